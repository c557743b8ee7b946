/*
 * Plays slides that lead from groups of organisms to a leaf, its sugar and its cut section, mostly
 * by fades set off at staggered delays. A forward step unlocks the page once its sequence has been
 * scheduled, and each undo prepares the pictures for the slide before. The ray is a wipe with its
 * own state, so it is reset apart from the fades.
 */
#include "photoexcitation/lesson/plants.h"

namespace zuve::photoexcitation {

Plants::Plants(PageContext& context) : Chapter(context) {
    masked(threeGroups_, LESSON_ART + "1/maskOne.png", {0, 1.5 * threeGroups_.size().height});
}

Image& Plants::addKingdom(const std::string& name, Size size, Vector place) {
    return addPicture(TOPIC_ART + "40/" + name + ".png", size, {.at = TREE_OF_LIFE + place});
}

Image& Plants::addRay() {
    Image& ray = addPicture(TOPIC_ART + "41/ray.png", {242, 23}, {.at = centre(-10, -40), .rotation = 15});
    const Box onScreen = ray.contentBounds();
    return masked(ray, LARGE_MASK, {onScreen.width() / 2 - 400, onScreen.height() / 2 - 400}, 30);
}

void Plants::playIntro() {
    fadeIn({archea_, threeGroups_}, 1000);
    fadeIn({bacteria_}, 1500);
    fadeIn({protista_}, 2000);
    fadeIn({bacteriaDown_, protistaDown_, plantaeDown_}, 4000);
    unlock(4500);
}

void Plants::singleOutPlants() {
    // Here plantaeDown_ is left alone, since undoMakeSugar has faded it in.
    if (page.goBackToSlide) {
        fadeIn({leaf_});
        return unlock(1000);
    }
    fadeOut({archea_, bacteria_, protista_, threeGroups_});
    fadeOut({bacteriaDown_}, 1000);
    fadeOut({protistaDown_}, 2000);
    tween(plantaeDown_).toX(CX - 160).after(3000);
    fadeIn({leaf_}, 4000);
    unlock(4500);
}

void Plants::undoSingleOutPlants() {
    fadeOut({plantaeDown_, leaf_});
    // The slide to the left must be reversed for playIntro; the delay lets the fade start first,
    // and the move takes just 1.
    tween(plantaeDown_).to(TREE_OF_LIFE + kingdoms::PLANTAE_GREEN).after(501).over(1);
}

void Plants::makeSugar() {
    // Start place and size are set anew, because an earlier run leaves the sugar at its end point.
    gthreep_.at(centre(90, -30)).scaled(SPECK);

    fadeOut({plantaeDown_});
    fadeIn({leafBackground_});
    // The ray is uncovered from 1500 to 2400; the sugar then grows from 2500 to 3300, when the
    // page unlocks.
    rayTwo_.slideMask(page.motion, {}).after(1500).over(900);
    tween(gthreep_).fadeIn().toScale(SUGAR_SCALE).to(SUGAR).after(2500).over(800);
    unlock(3300);
}

void Plants::undoMakeSugar() {
    rayTwo_.reset();

    fadeOut({leafBackground_, gthreep_});
    fadeIn({plantaeDown_});
}

void Plants::cutLeafOpen() {
    rayTwo_.reset();

    fadeOut({leafBackground_, gthreep_, leaf_});
    fadeIn({sectionTwo_}, 1000);
    unlock(1500);
}

void Plants::undoCutLeafOpen() {
    fadeOut({sectionTwo_});
    // Only the leaf returns here, as makeSugar fades in the background and the sugar itself.
    fadeIn({leaf_});
}

void Plants::pointOutChloroplasts() {
    fadeIn({chloroplastHighlight_});
    unlock(1000);
}

void Plants::undoPointOutChloroplasts() {
    fadeOut({chloroplastHighlight_});
}

}  // namespace zuve::photoexcitation
