/*
 * Draws sunlight being taken apart in steps: the sun in space, the fan of radiation with its
 * visible part spread into colours, then a ray sampled under a magnifier that shows its photons.
 * Most drawings work in screen coordinates and share SUN, VISIBLE_DIRECTION, VISIBLE_PANEL,
 * SAMPLED_SPOT and LENS, so that separate pictures line up when laid over one another. The rest
 * are drawn about their own middle. The list at the end ties each drawing to its file and its box
 * or size.
 */
#include <array>

#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/lesson/photon_stream.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

constexpr Box SKY = Box::around(centre(), FULL_SCREEN);
constexpr Colour NIGHT = Colour::hex(0x0C1630);
constexpr Vector SUN{96, 86};
constexpr double SUN_RADIUS = 44;
constexpr Lettering NAME{.size = 11, .colour = WHITE, .align = Align::left};

// Shared by the white arrow and the rainbow beam, so the arrow runs down the beam's middle: the
// beam spans 15 to 26 degrees. The arrow's tip stops 3 short of the beam's outer edge.
constexpr double VISIBLE_DIRECTION = 20.5;
constexpr double VISIBLE_REACH = 142;
constexpr Box VISIBLE_PANEL{288, 151, 468, 231};

constexpr Vector SAMPLED_SPOT{310, 193};
// Taken from the photon stream's own constants, so that the glass drawn here and the stream and
// mask made from the same namespace keep to one geometry.
constexpr Vector LENS = photoexcitation::photon_stream::LENS;
constexpr double LENS_RADIUS = photoexcitation::photon_stream::LENS_RADIUS;

void drawSpace(Canvas& canvas) {
    canvas.fill(rectangle(SKY),
                Paint::radial(SUN, 460, {{0, Colour::hex(0x263A68)}, {0.5, NIGHT}, {1, NIGHT.darker(0.3)}}));
    // Each star takes three successive indices, for x, y and radius, so no index serves twice.
    // With the halving, a wobble of 1 lands exactly on an edge of the sky.
    for (int star = 0; star < 110; ++star) {
        const Vector place = SKY.centre() + c(wobble(3 * star) * SKY.width(), wobble(3 * star + 1) * SKY.height()) / 2;
        canvas.fill(circle(place, 0.55 + 0.25 * wobble(3 * star + 2)), WHITE.withAlpha(0.35));
    }
    drawGlow(canvas, SUN, 2 * SUN_RADIUS, palette::sun.withAlpha(0.5));
    drawSun(canvas, SUN, SUN_RADIUS);
}

/// The kinds of radiation fan out from the sun in the order of their wavelengths.
void drawRadiation(Canvas& canvas) {
    struct Kind {
        const char* name;
        double direction;
        double reach;
        double period;
        Colour colour;
    };
    const std::array<Kind, 7> kinds{{{"Gamma rays", -29, 132, 3.4, Colour::hex(0xB9C4E6)},
                                     {"X-rays", -13, 134, 4.6, Colour::hex(0xB4B6FA)},
                                     {"Ultraviolet", 1.5, 128, 7, Colour::hex(0xCE9CFF)},
                                     {"Visible\nlight", VISIBLE_DIRECTION, VISIBLE_REACH - 3, 10.5, WHITE},
                                     {"Infrared", 44, 132, 17, Colour::hex(0xFF9484)},
                                     {"Microwaves", 68, 128, 27, Colour::hex(0xF0BE94)},
                                     {"Radio waves", 97, 132, 52, Colour::hex(0xD5D8CC)}}};
    for (const Kind& kind : kinds) {
        const Vector along = polar(1, kind.direction);
        const Vector tip = SUN + along * kind.reach;
        // Rounds the wave down to whole half periods, so that a sine starting on its axis also
        // ends there and meets the straight neck without a jog. Radio waves have 132 - 44 - 7 = 81
        // to fill; three half periods of 26 fit, giving 78.
        const double length = kind.period * std::floor(2 * (kind.reach - SUN_RADIUS - 7) / kind.period) / 2;
        const Vector neck = tip - along * 9;
        canvas.stroke(
            sineWave(neck, neck - along * length, 4, kind.period, kind.period).add(line(neck, tip - along * 4)),
            kind.colour, 1);
        drawArrowhead(canvas, tip, along, 7, kind.colour);

        Lettering name = NAME;
        const bool pointsDown = kind.direction > 40;
        if (pointsDown) name.align = Align::centre;
        // Steep arrows carry their name centred below the tip, shifted a little the way they lean.
        // The others carry it to the right, pulled back towards the horizontal: at -29 degrees the
        // name moves about 10.7 down.
        canvas.text(kind.name, tip + (pointsDown ? c(along.x * 18, 10) : c(9, -along.y * 22)), name);
    }
}

void drawRainbowBeam(Canvas& canvas) {
    constexpr int SLICES = 30;
    constexpr double SPREAD = 11;
    // Each slice reaches from its own start to the beam's far edge, and the next paints over all
    // but a thin strip of it. This overlap leaves no seams between neighbouring colours, but it
    // depends on painting from violet to red.
    for (int slice = 0; slice < SLICES; ++slice) {
        const double share = static_cast<double>(slice) / SLICES;
        const double from = VISIBLE_DIRECTION + SPREAD * (share - 0.5);
        const double to = VISIBLE_DIRECTION + SPREAD / 2;
        canvas.fill(Path()
                        .arc(SUN, {VISIBLE_REACH, VISIBLE_REACH}, from, to)
                        .arc(SUN, {SUN_RADIUS, SUN_RADIUS}, to, from)
                        .close(),
                    wavelengthColour(std::lerp(VIOLET_END, RED_END, share)));
    }
}

void drawDottedLines(Canvas& canvas) {
    // The lines begin about 144 from the sun, just past the beam's edge at 142. These starts are
    // fixed numbers, so they must be moved by hand if the beam changes; the far ends follow the
    // panel.
    for (const Path& path : {line({230, 140}, {VISIBLE_PANEL.left + 3, VISIBLE_PANEL.top + 2}),
                             line({225, 150}, {VISIBLE_PANEL.left + 2, VISIBLE_PANEL.bottom - 3})}) {
        canvas.stroke(path, WHITE, 1.6, {0.1, 4});
    }
}

void drawVisiblePanel(Canvas& canvas) {
    // The lesson squeezes this picture sideways.
    const auto stretched = canvas.transformed(Transform::placing({}, {1 / 0.85, 1}));
    // Only the size of VISIBLE_PANEL matters here, since the picture is drawn about its own
    // middle. Its width of 180 becomes about 212 when stretched, which fits the picture's 217.
    const Box panel = Box::around({}, VISIBLE_PANEL.size());
    canvas.fill(roundedRectangle(panel, 7), NIGHT.lighter(0.1));
    canvas.stroke(roundedRectangle(panel, 7), WHITE.withAlpha(0.7), 1);
    canvas.text("The visible spectrum", {0, -29}, {.size = 10, .colour = WHITE});
    drawVisibleBand(canvas,
                    {.scale = {{-75, -19, 75, 6}}, .numberEvery = 100, .lettering = {.size = 9, .colour = WHITE}});
}

void drawRay(Canvas& canvas) {
    // The ray is aimed through the sampled spot, about 239 from the sun, and runs on to 358. It
    // starts inside the disc, yet is still fading in there, and reaches full strength about 46
    // out, just beyond the rim at 44.
    const Vector along = (SAMPLED_SPOT - SUN).norm();
    const Vector start = SUN + along * (SUN_RADIUS - 8);
    const Vector end = SUN + along * 358;
    const Colour light = palette::sun.lighter(0.45);
    // Four wedges lie on one another, each narrower and more opaque than the last, which gives a
    // bright core with soft edges. Each is a quarter as wide at the sun as at its far end.
    for (const auto& [halfWidth, alpha] : {std::pair{11.0, 0.14}, {8.0, 0.22}, {5.0, 0.45}, {2.2, 0.9}}) {
        const Vector side = along.perpCW() * halfWidth;
        canvas.fill(polygon({start + side * 0.25, end + side, end - side, start - side * 0.25}),
                    Paint::linear(start, end,
                                  {{0, light.withAlpha(0)},
                                   {0.03, light.withAlpha(alpha)},
                                   {0.8, light.withAlpha(alpha)},
                                   {1, light.withAlpha(0)}}));
    }
}

/// The glass is clear, because the photons pass beneath this picture.
void drawMagnifier(Canvas& canvas) {
    constexpr double RIM = LENS_RADIUS + 2.5;
    const Vector towardsSpot = SAMPLED_SPOT - LENS;
    const double bearing = std::atan2(towardsSpot.y, towardsSpot.x) / radians(1);
    // The cone's sides are tangents from the spot to the rim. At the lens's centre, the angle
    // between the spot and a touching point has the cosine RIM / distance: 60 degrees if the spot
    // were two rims away. The spot must lie outside the rim, or acos has no answer. Dividing by
    // radians(1) turns the result into degrees for the arc, which follows the near side and leaves
    // the glass uncovered.
    const double halfAngle = std::acos(RIM / towardsSpot.len()) / radians(1);
    const Path cone =
        Path().moveTo(SAMPLED_SPOT).arc(LENS, {RIM, RIM}, bearing - halfAngle, bearing + halfAngle).close();
    canvas.fill(cone, WHITE.withAlpha(0.12));
    canvas.stroke(cone, WHITE.withAlpha(0.5), 0.7);
    {
        // Within this block x runs outwards along the handle. The wood starts 2 before the steel
        // ends, so no gap shows, and the block must close before the rim is drawn in screen
        // coordinates.
        const auto alongHandle = canvas.at(LENS, 1, 50);
        drawBody(canvas, rectangle({RIM, -4, RIM + 14, 4}), palette::steel);
        drawBody(canvas, roundedRectangle({RIM + 12, -7.5, RIM + 70, 7.5}, 6), palette::wood);
    }
    canvas.fill(circle(LENS, RIM),
                Paint::radial(LENS, RIM, {{0.6, WHITE.withAlpha(0.03)}, {1, WHITE.withAlpha(0.18)}}));
    // The wider dark stroke goes first and shows as an outline 1 wide on both sides of the bright
    // one, whose inner edge falls exactly on LENS_RADIUS.
    canvas.stroke(circle(LENS, RIM), palette::steel.darker(0.45), 7);
    canvas.stroke(circle(LENS, RIM),
                  Paint::linear(LENS - c(RIM, RIM), LENS + c(RIM, RIM), {{0, WHITE}, {1, palette::steel.darker(0.25)}}),
                  5);
    // The glint stands away from the diagonal that the photons cross.
    canvas.stroke(Path().arc(LENS, {LENS_RADIUS - 7, LENS_RADIUS - 7}, 292, 330), WHITE.withAlpha(0.45), 2.5);
    canvas.text("Photons", LENS + c(-57, -60), {.size = 11, .colour = WHITE});
}

/// White light is a mixture: photons of every colour, in pairs along the diagonal that slides under the lens. The
/// redder a photon, the longer its waves.
void drawPhotonStream(Canvas& canvas) {
    using namespace photoexcitation::photon_stream;
    // Dividing by 45 turns nanometres into drawn wavelengths: 450 nm gives waves 10 long, 675 nm
    // waves 15 long.
    for (const photoexcitation::photon_stream::Photon& photon : PHOTONS) {
        const Vector middle = placeOf(photon);
        drawPhoton(canvas, {.from = middle - ALONG * HALF_LENGTH,
                            .to = middle + ALONG * HALF_LENGTH,
                            .colour = wavelengthColour(photon.nanometres).lighter(0.2),
                            .wavelength = photon.nanometres / 45.0,
                            .amplitude = 3.4,
                            .width = 1.9});
    }
}

void drawSpot(Canvas& canvas) {
    drawGlow(canvas, {}, 15, WHITE.withAlpha(0.7));
    canvas.stroke(circle({}, 9), WHITE, 1.4);
    canvas.fill(circle({}, 3.5), WHITE);
}

}  // namespace

Pictures sunlightPictures() {
    const std::string& folder = PHOTOEXCITATION_LESSON;
    // Entries with a box take drawings in screen coordinates; those with a bare size take drawings
    // centred on the origin. Mixing the two would push a drawing out of its picture.
    return {
        pictureAt(folder + "12/background11.png", SKY, drawSpace),
        pictureAt(folder + "12/sunSpectrum.png", Box::around({126.5, 115.7}, {336, 275}), drawRadiation),
        pictureAt(folder + "12/visibleSpectrum.png", Box::around({184, 119}, {103, 68}), drawRainbowBeam),
        pictureAt(folder + "12/dottedLine.png", Box::around({260, 184.6}, {80, 93}), drawDottedLines),
        {folder + "12/visibleSpectrumChart.png", {217, 83}, drawVisiblePanel},
        pictureAt(folder + "13/ray.png", Box::around({274, 179}, {304, 158}), drawRay),
        pictureAt(folder + "13/magnify.png", Box::around({380, 110}, {169, 194}), drawMagnifier),
        {folder + "13/electronsStream.png", photoexcitation::photon_stream::PICTURE_SIZE, drawPhotonStream},
        {folder + "13/dot.png", {31, 31}, drawSpot},
        {folder + "13/magnifyMask.png", {124, 124}, mask(circle({}, photoexcitation::photon_stream::WINDOW_RADIUS))},
        {folder + "13/largeMask.png",
         {360, 300},
         mask(polygon({{0, -150}, {180, -150}, {180, 150}, {-180, 150}, {-180, -60}}))},
        {folder + "1/mask.png", {180, 260}, mask(rectangle({-90, -7, 90, 130}))},
    };
}

}  // namespace zuve::art
