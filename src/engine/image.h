#pragma once

#include "engine/display_object.h"

namespace zuve {

/// A picture through which an image is seen: white shows, and nothing shows outside it.
class Mask {
public:
    Mask(Stage& stage, const std::string& path);

private:
    friend class Image;

    std::shared_ptr<Texture> texture_;
};

/// A picture file shown at a size. It takes touches over its whole rectangle, transparent or masked parts included.
class Image : public DisplayObject {
public:
    /// With no size given, at the picture's own.
    Image(Stage& stage, const std::string& path, std::optional<Size> size = std::nullopt);

    /// The mask's centre from the image's, in the image's own coordinates.
    Vector maskOffset;
    double maskRotation = 0;

    void setMask(const Mask& mask) { mask_ = mask.texture_; }

    /// Another look of the same thing, at the same size.
    void showPicture(const std::string& path);
    const std::string& path() const { return texture_->path; }
    Size size() const { return size_; }
    Box localBounds() const override { return anchoredBox(size_); }

protected:
    /// Shows only this part of the picture, given in fractions of the whole.
    void showPart(const Box& part) { part_ = part; }

private:
    void paint(DrawList& list, const Transform& toContent, double opacity) const override;

    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Texture> mask_;
    Size size_;
    Box part_{0, 0, 1, 1};
};

}  // namespace zuve
