// The learner builds a chloroplast from the inside out. Places are in the build group's own coordinates.

#include "photoexcitation/chloroplast_landmarks.h"
#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::photoexcitation {
namespace {

constexpr Placement BUILD_GROUP{.at = centre(100, -200), .scale = 0.8};
constexpr Vector BUILD_SITE = centre(-250, 80);
/// In content units: from the waiting outer membrane to the far side of the site, with a little air. The outer
/// membrane waits close beside the site, so that the site's outline keeps clear of the screen's edge too.
constexpr double BUILD_LEFT = -34.8;
constexpr double BUILD_RIGHT = 440;

}  // namespace

void InteractPhotoexcitation::announceChloroplast() {
    showBuildSite();
    // The discs wait here at the same starts that stackThylakoids() uses, since both read
    // thylakoidPieces().
    for (const Piece& disc : thylakoidPieces()) disc.object.get().at(disc.start).show();
    stacksShadow.toFront();

    offerNext();
}

void InteractPhotoexcitation::stackThylakoids() {
    showBuildSite();
    showAll(thylakoids);
    // The shadow lay in front for the announcement; it goes behind before the discs are stacked on
    // the site.
    stacksShadow.toBack();

    assemble(thylakoidPieces(), thylakoids);
}

void InteractPhotoexcitation::placeGrana() {
    showAll({stackTwo, stackThree});
    buildChloroplast({stackTwo, stackThree});
}

void InteractPhotoexcitation::joinGrana() {
    buildChloroplast({bindOne, bindTwo});
}

void InteractPhotoexcitation::placeInnerMembrane() {
    buildChloroplast({membraneGreenTwo});
}

void InteractPhotoexcitation::placeStroma() {
    buildChloroplast({stroma});
}

void InteractPhotoexcitation::placeOuterMembrane() {
    membraneGreenOne.show();
    // Here fadeOut is a stored list, not a call: the build group is only recorded, and nothing
    // fades on this line.
    fadeOut = {buildChloroplast({membraneGreenOne})};
}

// Each step of the build comes through here, directly or by buildChloroplast(), so the site is
// laid out anew every time.
Group& InteractPhotoexcitation::showBuildSite() {
    Group& buildGroup =
        stepGroup(Objects{chloroplastBase, stroma, membraneTwo, membraneGreenOne, membraneOne, stacksShadow, bindOne,
                          bindTwo, membraneGreenTwo, stack, stackTwo, stackThree} +
                  thylakoids);
    // The second call replaces the position that place() set but keeps its scale of 0.8.
    buildGroup.place(BUILD_GROUP).at(BUILD_GROUP.at + shiftOntoScreen(BUILD_LEFT, BUILD_RIGHT));
    stacksShadow.at(BUILD_SITE).show();
    membraneOne.at(BUILD_SITE).show();
    membraneTwo.at(BUILD_SITE + chloroplast::INTERMEMBRANE_SPACE).show();
    return buildGroup;
}

InteractPhotoexcitation::Pieces InteractPhotoexcitation::thylakoidPieces() const {
    Pieces discs;
    for (std::size_t level = 0; level < thylakoids.size(); ++level) {
        // The waiting discs stand 30 apart, at heights 159, 129, 99, 69 and 39 for the five
        // levels. The factor is 30.0 because level is unsigned, and a whole-number product could
        // wrap round instead of going below zero. THYLAKOIDS needs an entry for each disc.
        discs.push_back({thylakoids[level], centre(-532, 159 - 30.0 * level),
                         BUILD_SITE + chloroplast::THYLAKOIDS.at(level), "disc"});
    }
    return discs;
}

Group& InteractPhotoexcitation::buildChloroplast(const Objects& loose) {
    using namespace chloroplast;
    Group& buildGroup = showBuildSite();
    // One picture of a finished granum stands for the discs that the learner stacked, which this
    // method does not show.
    stack.at(BUILD_SITE + LEFT_GRANUM).show();

    fadeIn(loose);
    // The table gives the start and the target of the pieces for all five later steps, from the
    // grana to the outer membrane; `loose` names those of the current step. A new piece needs a
    // row here, a place in showBuildSite()'s group and a step that passes it.
    assemble({{stackTwo, centre(-582, 59), BUILD_SITE + RIGHT_GRANUM, "granum"},
              {stackThree, centre(-492, 99), BUILD_SITE + MIDDLE_GRANUM, "granum"},
              {bindOne, centre(-600, 80), BUILD_SITE + SHORT_LAMELLA},
              {bindTwo, centre(-500, 80), BUILD_SITE + LONG_LAMELLA},
              {membraneGreenTwo, centre(-570, 80), BUILD_SITE + INNER_MEMBRANE},
              {stroma, centre(-550, 70), BUILD_SITE + STROMA},
              {membraneGreenOne, centre(-556, 100), BUILD_SITE + OUTER_MEMBRANE}},
             loose);
    return buildGroup;
}

}  // namespace zuve::photoexcitation
