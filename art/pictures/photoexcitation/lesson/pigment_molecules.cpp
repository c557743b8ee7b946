#include "art/kit/formulas.h"
#include "art/kit/labels.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/pigment_landmarks.h"

namespace zuve::art {
namespace {

constexpr double BOND = 13;

// Where the lesson shows the two chlorophylls side by side.
constexpr Vector PLACE_OF_A{pigments::CHLOROPHYLL_LEFT, pigments::CHLOROPHYLL_Y};
constexpr Vector PLACE_OF_B{pigments::CHLOROPHYLL_RIGHT, pigments::CHLOROPHYLL_Y};

// From the centre of each picture. The lesson lays the excited ring lower over chlorophyll b by as much as they differ.
using pigments::MAGNESIUM_OF_A;
using pigments::MAGNESIUM_OF_B;
constexpr Vector MAGNESIUM_OF_EXCITED_RING{0, -8.3};

Drawing head(Chlorophyll kind, Vector magnesium) {
    return moved(magnesium, chlorophyllFormula({.kind = kind, .bond = BOND, .withTail = false}));
}

Drawing name(const char* text) {
    return moved({0, -0.5}, words(text, {.size = 10.2}));
}

Drawing sideGroupHighlight(Vector magnesium, double width) {
    return [=](Canvas& canvas) {
        const Vector group = magnesium + CHLOROPHYLL_SIDE_GROUP * BOND;
        const Box box = Box::around(group, {21, 16});
        const Path outline = roundedRectangle({box.left, box.top, box.left + width, box.bottom}, 4.5);
        canvas.fill(outline, palette::sun.lighter(0.15));
        canvas.stroke(outline, palette::sun.darker(0.25), 0.7);
    };
}

/// The ring of delocalised electrons, aglow with the light that it has absorbed.
Drawing excitedRing(double nanometres) {
    return [nanometres](Canvas& canvas) {
        constexpr double REACH = 34;
        const Colour light = wavelengthColour(nanometres);
        const auto placed = canvas.at(MAGNESIUM_OF_EXCITED_RING);
        canvas.fill(circle({}, REACH), Paint::radial({}, REACH,
                                                     {{0.25, light.withAlpha(0)},
                                                      {0.65, light.withAlpha(0.22)},
                                                      {0.9, light.withAlpha(0.6)},
                                                      {1, light.withAlpha(0.1)}}));
        canvas.stroke(circle({}, CHLOROPHYLL_RING_RADIUS * BOND), light, 1.3);
    };
}

/// It leans across the photons' path, in the haze of its delocalised electrons, where the lesson shakes one of them.
void drawLeaningCarotene(Canvas& canvas) {
    constexpr double HAZE = 108;
    canvas.text("Carotenoid", {322, 77}, {.size = 10.2});
    const auto leaning = canvas.at(pigments::CAROTENOID_MIDDLE, 1, pigments::CAROTENOID_ANGLE);
    {
        const auto flattened = canvas.transformed(Transform::placing({}, {1, 0.28}));
        drawGlow(canvas, {}, HAZE, palette::carotenoid.withAlpha(0.45));
    }
    caroteneFormula(10.4)(canvas);
}

}  // namespace

Pictures pigmentMoleculePictures() {
    const std::string& folder = PHOTOEXCITATION_LESSON;
    constexpr Size NAME{67, 19};
    constexpr Size EXCITED_RING{73, 85};
    return {
        // The simulation shows this one as well.
        {PHOTOEXCITATION_SIMULATION + "50/chlorophylla.png", {119, 140}, head(Chlorophyll::a, MAGNESIUM_OF_A)},
        {folder + "18/chlorophyllb.png", {119, 154}, head(Chlorophyll::b, MAGNESIUM_OF_B)},
        {folder + "18/chlorophyllaLabel.png", NAME, name("Chlorophyll a")},
        {folder + "18/chlorophyllbLabel.png", NAME, name("Chlorophyll b")},
        pictureAt(folder + "18/highlight1.png", Box::around({169.5, 101}, {22, 22}),
                  sideGroupHighlight(PLACE_OF_A + MAGNESIUM_OF_A, 20.7)),
        pictureAt(folder + "18/highlight2.png", Box::around({363.5, 98}, {39, 39}),
                  sideGroupHighlight(PLACE_OF_B + MAGNESIUM_OF_B, 23.2)),
        {folder + "19/excitedBlue.png", EXCITED_RING, excitedRing(BLUE_LIGHT)},
        {folder + "19/excitedOrange.png", EXCITED_RING, excitedRing(ORANGE_LIGHT)},
        {folder + "19/excitedRed.png", EXCITED_RING, excitedRing(RED_LIGHT)},
        pictureAt(folder + "11/bigCarotenoid2.png", pigments::CAROTENOID_PICTURE, drawLeaningCarotene),
    };
}

}  // namespace zuve::art
