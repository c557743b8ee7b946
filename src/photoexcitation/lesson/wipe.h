#pragma once

#include "photoexcitation/lesson/chapter.h"

namespace zuve::photoexcitation {

/// The mask that wipes in the rays of sunlight and the magnifier.
inline const std::string LARGE_MASK = LESSON_ART + "13/largeMask.png";

/// A picture that is hidden by a mask pushed off it. Sliding the mask back wipes it in.
class Wipe {
public:
    explicit Wipe(Image& masked) : image(masked) {
        image.show();
        reset();
    }

    Image& image;

    Tween& slideMask(Scope& scope, Vector offset) {
        image.isVisible = true;
        return scope.tween(image).change(image.maskOffset, offset);
    }
    Tween& wipeOut(Scope& scope) {
        return slideMask(scope, initMask_).then([this] { reset(); });
    }
    /// At once back where it was built. It is not drawn there: masking is costly even when it leaves nothing to see.
    void reset() {
        image.at(init_);
        image.maskOffset = initMask_;
        image.isVisible = false;
    }

private:
    const Vector init_ = image.position();
    const Vector initMask_ = image.maskOffset;
};

}  // namespace zuve::photoexcitation
