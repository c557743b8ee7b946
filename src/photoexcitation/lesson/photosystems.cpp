/*
 * Steps through a set of slides by fading pictures in and out, from two labelled structures in a
 * membrane to an enlarged one with its parts pointed out. Each forward step ends in unlock, and
 * the undo steps never call it. When page.goBackToSlide is set, a step restores or keeps its end
 * state instead of playing its entrance.
 */
#include "photoexcitation/lesson/photosystems.h"

namespace zuve::photoexcitation {

Image& Photosystems::addOpened(const std::string& name, Size size, Vector place) {
    return addPicture(LESSON_ART + name, size, {.at = place, .scale = OPENED_SCALE});
}

void Photosystems::showBoth() {
    if (page.goBackToSlide) {
        fadeIn({titleOne_, titleTwo_});
        return unlock(1000);
    }
    tour_.leave();
    fadeIn(membraneWithBoth());
    dropTitlesIn(titleOne_, titleTwo_);
    unlock(2000);
}

void Photosystems::undoShowBoth() {
    fadeOut(membraneWithBoth() + Objects{titleOne_, titleTwo_});
}

void Photosystems::abbreviatePsTwo() {
    fadeOut({titleTwo_});
    fadeIn({titleTwoB_});
    unlock(1000);
}

void Photosystems::undoAbbreviatePsTwo() {
    // The full title is not restored here: showBoth fades it in when page.goBackToSlide is set.
    fadeOut({titleTwoB_});
}

void Photosystems::abbreviatePsOne() {
    fadeOut({titleOne_});
    fadeIn({titleOneB_});
    unlock(1000);
}

void Photosystems::undoAbbreviatePsOne() {
    fadeOut({titleOneB_});
    fadeIn({titleOne_});
}

void Photosystems::openPsTwo() {
    // Growth has to start from a hidden speck. On the way back the picture keeps its size and is
    // not shrunk.
    if (!page.goBackToSlide) psTwo_.scaled(SPECK).hide();

    fadeOut(membraneWithBoth() + Objects{titleOneB_, titleTwoB_});
    tween(psTwo_).fadeIn().toScale(OPENED_SCALE).after(500);
    unlock(501);
}

void Photosystems::undoOpenPsTwo() {
    fadeOut({psTwo_});
    fadeIn(membraneWithBoth());
    dropTitlesIn(titleOneB_, titleTwoB_);
}

void Photosystems::pointOutAntenna() {
    blinkTwice(page.motion, chlorophylls_, 500);
    fadeIn({chlorophyllbTwo_}, 2500);
    blinkTwice(page.motion, carotenoids_, 3000);
    fadeIn({carotenoid_}, 5000);
    unlock(5500);
}

void Photosystems::undoPointOutAntenna() {
    fadeOut({chlorophyllbTwo_, carotenoid_});
}

void Photosystems::pointOutReactionCentre() {
    center_.scaled(0.24);

    undoPointOutAntenna();
    fadeIn({center_});
    // Two pulses: growth starts at 1000 and 2000, shrinking at 1500 and 2500, and the label
    // follows at 3000.
    for (const double beat : {1000, 2000}) {
        tween(center_).toScale(0.44).after(beat);
        tween(center_).toScale(0.22).after(beat + 500);
    }
    fadeIn({reactionCenter_}, 3000);
    unlock(3500);
}

void Photosystems::undoPointOutReactionCentre() {
    fadeOut({center_, reactionCenter_});
}

void Photosystems::dropTitlesIn(Image& first, Image& second) {
    constexpr Vector HIGHER{0, -30};
    tween(first).by(HIGHER).backwards().fadeIn().after(1000);
    tween(second).by(HIGHER).backwards().fadeIn().after(1500);
}

}  // namespace zuve::photoexcitation
