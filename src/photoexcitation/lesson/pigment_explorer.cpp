/*
 * Shows a picture of pigments beside a window, and turns a touch into a choice of enlarged picture
 * and a scroll position. The touch handler lives from explorePigments until leave, which
 * undoExplorePigments also calls.
 */
#include "photoexcitation/lesson/pigment_explorer.h"

namespace zuve::photoexcitation {
namespace {

const std::string PIGMENT_MASK = LESSON_ART + "11/zoomWindowElevenMask.png";
constexpr double MAGNIFICATION = 2.4;
// Where the columns of chlorophyll b and of the carotenoid begin.
constexpr double SECOND_COLUMN = 100;
constexpr double THIRD_COLUMN = 200;

}  // namespace

Image& PigmentExplorer::addEnlarged(const std::string& name, double x) {
    Image& picture = addPicture(LESSON_ART + "11/" + name + ".png", {257, 500}, {.at = {x, CY}});
    // The offset counts from the picture, so one placed 30 right of the window gets a mask 30 to
    // the left.
    return masked(picture, PIGMENT_MASK, WINDOW - picture.position());
}

void PigmentExplorer::explorePigments() {
    pigments_.onTouch = [this](const Touch& touch) {
        if (!touch.isOver()) showLargePigments(touch.point);
        return false;
    };

    photosystems_.leave();
    fadeIn({pigments_, zoomWindowEleven_});
    choosing_.tween(bigCarotenoid_).fadeIn().after(500);
    unlock(1000);
}

void PigmentExplorer::undoExplorePigments() {
    leave();
    photosystems_.comeBack();
}

void PigmentExplorer::leave() {
    pigments_.onTouch = nullptr;

    fadeOut(enlarged() + Objects{pigments_, zoomWindowEleven_});
}

// The tall pictures scroll behind the window, so their masks move the other way.
void PigmentExplorer::showLargePigments(Vector finger) {
    // Otherwise the delayed fade could still change the carotenoid's alpha after a choice.
    choosing_.cancel();
    // A touch at exactly 100 picks chb_, and one at exactly 200 bigCarotenoid_.
    const Image& touched = finger.x < SECOND_COLUMN ? cha_ : finger.x < THIRD_COLUMN ? chb_ : bigCarotenoid_;
    for (Image* picture : {&bigCarotenoid_, &cha_, &chb_}) {
        picture->alpha = picture == &touched ? 1 : 0;
        // A finger at CY puts the picture at CY - 48; 10 lower puts it at CY - 72.
        picture->y = CY - (finger.y - CY + 20) * MAGNIFICATION;
        picture->maskOffset = WINDOW - picture->position();
    }
}

}  // namespace zuve::photoexcitation
