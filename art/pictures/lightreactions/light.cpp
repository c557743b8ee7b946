#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "lightreactions/simulation/places.h"

namespace zuve::art {
namespace {

constexpr Size RAY_SIZE{135, 50.5};
constexpr Size ARROW_SIZE{105.25, 52};

/// The scenes label this light 680 to 720 nm.
Colour redLight() {
    return wavelengthColour(680);
}

/// The beam down which the ray slides, at the slope of its run.
void drawBeam(Canvas& canvas) {
    const auto sloped = canvas.at({0, -6.2}, 1, 15.3);
    const Colour gold = palette::sun.lighter(0.3);
    canvas.fill(polygon({{-50, -6}, {8, -9}, {8, -15}, {28, 0}, {8, 15}, {8, 9}, {-50, 6}}),
                Paint::linear({-50, 0}, {28, 0}, {{0, gold.withAlpha(0.1)}, {1, gold.withAlpha(0.85)}}));
}

/// The tip is at the picture's centre, so that each run ends in the antenna. Short enough to set off from the sun.
void drawSlidingRay(Canvas& canvas) {
    drawPhoton(canvas, {.from = {-30, -8.2}, .to = {}, .colour = palette::carotenoid});
}

/// Along the picture's length, above its middle line, so that the scenes can turn it to fall from under its
/// wavelength onto an antenna, and the picture then reaches far out only on the side away from the next ray to the
/// right. Its waves swing little, so that it stays clear of photosystem I's iron–sulphur cap.
void drawRedRay(Canvas& canvas) {
    constexpr double HALF = lightreactions::simulation::RAY_LENGTH / 2;
    constexpr double LINE = -lightreactions::simulation::RAY_ABOVE_MIDDLE;
    drawPhoton(canvas, {.from = {-HALF, LINE},
                        .to = {HALF, LINE},
                        .colour = redLight(),
                        .wavelength = 15,
                        .amplitude = 3.5,
                        .width = 2.3});
}

/// One photon for each antenna, with room for the wavelength between them.
void drawFallingLight(Canvas& canvas) {
    for (const double x : {-78.0, 88.0}) {
        drawPhoton(canvas, {.from = {x * 0.8, -120},
                            .to = {x, 125},
                            .colour = redLight(),
                            .wavelength = 19,
                            .amplitude = 6,
                            .width = 2.8});
    }
}

}  // namespace

Pictures lightPictures() {
    const std::string& folder = LIGHT_REACTIONS_LESSON;
    return {
        {folder + "7/arrow.png", ARROW_SIZE, drawBeam},
        {folder + "7/arrowMask.png", ARROW_SIZE, mask(rectangle(Box::around({}, ARROW_SIZE)))},
        {folder + "7/ray.png", RAY_SIZE, drawSlidingRay},
        {folder + "9/light.png", {201.5, 254.75}, drawFallingLight},
        {folder + "9/energy.png", {67, 67}, drawEnergyBurst},
        {LIGHT_REACTIONS_SIMULATION + "35/rayYellow.png", RAY_SIZE, drawRedRay},
    };
}

}  // namespace zuve::art
