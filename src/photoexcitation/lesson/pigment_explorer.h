#pragma once

#include "photoexcitation/lesson/photosystems.h"

namespace zuve::photoexcitation {

/// The three pigments side by side, and a window that enlarges whichever part of them the learner touches.
class PigmentExplorer : Chapter {
public:
    PigmentExplorer(PageContext& context, Photosystems& photosystems) : Chapter(context), photosystems_(photosystems) {}

    void explorePigments();
    void undoExplorePigments();

    void leave();

private:
    static constexpr Vector WINDOW = centre(125, -21.5);

    Image& addEnlarged(const std::string& name, double x);
    Objects enlarged() const { return {bigCarotenoid_, cha_, chb_}; }
    void showLargePigments(Vector finger);

    Photosystems& photosystems_;
    /// The carotenoid fades into the window, unless the learner is quicker and chooses another pigment.
    Scope choosing_{&page.motion};

    Image& pigments_ = addPicture(LESSON_ART + "11/pigments.png", {257, 262}, {.at = centre(-90, -15), .scale = 0.8});
    Image& zoomWindowEleven_ = addPicture(LESSON_ART + "11/zoomWindowEleven.png", {193, 194}, {.at = centre(125, -21)});
    Image& bigCarotenoid_ = addEnlarged("bigCarotenoid", WINDOW.x);
    Image& cha_ = addEnlarged("cha", WINDOW.x);
    Image& chb_ = addEnlarged("chb", WINDOW.x + 30);
};

}  // namespace zuve::photoexcitation
