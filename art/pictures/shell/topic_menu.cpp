#include "art/kit/chloroplast.h"
#include "art/kit/chloroplast_layers.h"
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/pictures/shell/backdrop.h"
#include "art/pictures/tables.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

constexpr Vector SUN{46, 40};
constexpr double SUN_RADIUS = 38;
constexpr Colour DEEP_GREEN = palette::brand.darker(0.3);

/// Sky, sunbeams and foliage, in the screen's own coordinates.
void drawSunlitAir(Canvas& canvas) {
    const Path all = rectangle(canvas.frame().moved(centre()));
    canvas.fill(all, Paint::linear({0, -20}, {0, 340},
                                   {{0, palette::sky}, {0.55, palette::sky.lighter(0.65)}, {1, palette::stroma}}));
    drawGlow(canvas, SUN, 250, palette::sun.lighter(0.7));
    const auto beam = Paint::radial(SUN, 480, {{0, WHITE.withAlpha(0.6)}, {1, WHITE.withAlpha(0)}});
    for (int ray = 0; ray < 20; ++ray) {
        canvas.fill(polygon({SUN, SUN + polar(600, 18 * ray), SUN + polar(600, 18 * ray + 7)}), beam);
    }

    drawFoliage(canvas,
                {{{14, 262}, 0.56, -100}, {{76, 300}, 0.52, -42}, {{470, 250}, 0.6, -82}, {{330, 326}, 0.5, -165}},
                0.25);
    drawFoliage(canvas, {{{20, 305}, 0.42, -68}, {{464, 300}, 0.46, -100}, {{420, 326}, 0.42, -155}}, 0.55);
}

void drawTitle(Canvas& canvas, Vector centre) {
    const Lettering title{.size = 35, .colour = DEEP_GREEN, .weight = Weight::extraBold};
    canvas.text("Zuve Biology", centre + c(0, 1.2), {.size = title.size, .colour = WHITE, .weight = title.weight});
    canvas.text("Zuve Biology", centre, title);
    canvas.text("<span letter_spacing='24000'>PHOTOSYNTHESIS</span>", centre + c(0, 29),
                {.size = 9.5, .colour = DEEP_GREEN});
}

/// The lessons' chloroplast, stretched over the middle of the screen; its envelope keeps the lessons' thin membranes,
/// so the stroma holds the buttons.
void drawOpenChloroplast(Canvas& canvas) {
    constexpr double OUTLINE = 0.7;
    const auto placed = canvas.transformed(Transform::placing({219, 146.5}, {1.756, 1.595}));
    const auto share = [](double depth) { return depth * OUTLINE; };
    const std::array<EnvelopeLayer, 3> layers{{{share(0.37), share(0.63), INTERMEMBRANE_LAYER.colour, false},
                                               {0, share(0.37), INNER_MEMBRANE_LAYER.colour},
                                               {share(0.63), OUTLINE, OUTER_MEMBRANE_LAYER.colour}}};
    drawShadow(canvas, envelopeContour(OUTLINE), 5);
    drawStromaFluid(canvas, palette::stroma.lighter(0.2));
    for (const EnvelopeLayer& layer : layers) drawEnvelopeLayer(canvas, layer);
}

/// The granum that the light reactions' button names stands clear above it, between the two topic buttons.
void drawGrana(Canvas& canvas) {
    for (const Points& lamella :
         {Points{{112, 178}, {128, 174}, {142, 168}, {156, 162}}, Points{{205, 121}, {219, 113}, {236, 108}}}) {
        canvas.stroke(spline(lamella), LAMELLA_GREEN.darker(0.5), 6);
        canvas.stroke(spline(lamella), LAMELLA_GREEN, 4.6);
    }
    for (const GranumPlace& place : {GranumPlace{{240, 105}, 0.44}, {{110, 176}, 0.55}, {{183, 141}, 1.4}}) {
        drawAt(canvas, place.centre, place.scale, granum({.opened = place.scale > 1}));
    }
}

/// A carrier named in letters alone, as a textbook's overview writes it.
void drawToken(Canvas& canvas, std::string_view name, Colour colour) {
    drawBody(canvas, roundedRectangle(Box::around({}, {44, 25}), 10), colour);
    canvas.text(name, {}, {.size = 14});
}

/// ADP and a free phosphate, Pᵢ: what is left when ATP gives up its energy.
void drawAdpAndPhosphate(Canvas& canvas) {
    drawAt(canvas, {-22, 0}, 1, [](Canvas& on) { drawToken(on, "ADP", palette::atp.lighter(0.7)); });
    canvas.text("+", {10, 0}, {.size = 15});
    drawBall(canvas, {30, 0}, 11.5, palette::phosphate);
    canvas.text("P<sub>i</sub>", {30, 0.5}, {.size = 13, .colour = WHITE});
}

/// What the two stages take in, give out and hand to each other.
void drawTraffic(Canvas& canvas) {
    const auto flow = [&](const Points& through, Colour colour) { drawArrow(canvas, through, colour, 2.6); };
    // Both leave and reach the granum's thylakoids, where the light reactions make ATP and NADPH.
    flow({{213, 173}, {226, 185}, {246, 186}, {272, 186}, {296, 190}}, palette::carotenoid);
    drawAt(canvas, {260, 153}, 0.72, [](Canvas& on) { drawToken(on, "ATP", palette::atp); });
    drawAt(canvas, {260, 172}, 0.72, drawNadph);
    flow({{295, 208}, {271, 213}, {246, 212}, {222, 200}, {207, 174}}, palette::mutedInk);
    drawAt(canvas, {260, 227}, 0.72, drawNadp);
    drawAt(canvas, {260, 246}, 0.72, drawAdpAndPhosphate);

    struct Exchange {
        Points path;
        const char* name;
        Vector label;
    };
    // Water goes into the granum's thylakoids and oxygen comes out of them, behind the light reactions' button,
    // which names what happens there.
    for (const Exchange& exchange :
         std::vector<Exchange>{{{{176, 294}, {173, 250}, {172, 215}, {174, 183}}, "H₂O", {178, 303}},
                               {{{196, 175}, {199, 215}, {203, 250}, {218, 296}}, "O₂", {225, 306}},
                               {{{434, 91}, {407, 117}, {384, 149}}, "CO₂", {445, 82}},
                               {{{376, 252}, {386, 272}, {402, 290}}, "Sugar", {414, 301}}}) {
        drawAura(canvas, spline(exchange.path), 3, WHITE);
        canvas.stroke(spline(exchange.path), WHITE, 4.4);
        flow(exchange.path, palette::oxygen);
        canvas.text(exchange.name, exchange.label, {.size = 11, .halo = WHITE});
    }
}

/// The photoexcitation button stands where the envelope curves round the chloroplast's end: it stands on a pale plate
/// of its own, so that the envelope stops short of it and does not run on under its name.
void drawButtonPlate(Canvas& canvas) {
    constexpr Vector BUTTON{77, 136};
    const Path plate = pill(Box::around(BUTTON, {150, 52}));
    drawAura(canvas, plate, 4, WHITE.withAlpha(0.5));
    // Opaque, so that no trace of the envelope shows through round the name.
    canvas.fill(plate, WHITE);
}

void drawTopicBackground(Canvas& canvas) {
    drawAt(canvas, -centre(), 1, drawSunlitAir);
    meltSides(canvas);
    const auto onScreen = canvas.at(-centre());
    drawOpenChloroplast(canvas);
    drawButtonPlate(canvas);
    drawGrana(canvas);
    drawTraffic(canvas);
    drawSun(canvas, SUN, SUN_RADIUS);
    drawPhoton(canvas, {.from = {84, 62}, .to = {170, 103}, .width = 2.4});
    drawPhoton(canvas, {.from = {62, 79}, .to = {78, 113}, .width = 2.4});
    drawTitle(canvas, {276, 26});
}

/// An electron leaps to a higher energy level.
void drawExcitationSign(Canvas& canvas) {
    for (const double y : {-5.5, 8.0}) canvas.stroke(line({-8.5, y}, {8.5, y}), palette::mutedInk, 1.2);
    drawArrow(canvas, {{0, 8}, {0, -1}}, palette::carotenoid.darker(0.1), 1.4);
    drawGlow(canvas, {0, -5.5}, 9);
    drawBall(canvas, {0, -5.5}, 4.3, palette::electron);
}

/// The bolt of the energy that the light reactions store.
void drawEnergySign(Canvas& canvas) {
    drawBody(canvas, polygon({{3, -11}, {-7, 2}, {-1, 2}, {-3, 11}, {7, -2.5}, {1, -2.5}}), palette::sun);
}

void drawTopicButton(Canvas& canvas, const char* label, const Drawing& sign, bool pressed) {
    canvas.fill(pill(Box::around({}, {136, 42})), WHITE.withAlpha(0.9));
    const auto face = canvas.at(drawPillButton(canvas, {131, 36}, {.pressed = pressed}));
    const bool twoLines = std::string_view(label).find('\n') != std::string_view::npos;
    canvas.text(label, {14, 0}, {.size = twoLines ? 10.5 : 11.5, .colour = WHITE});
    const auto badge = canvas.at({-47.5, 0});
    canvas.fill(circle({}, 14), WHITE);
    sign(canvas);
}

/// Three arrows chase each other: fixation, reduction and regeneration.
void drawCalvinButton(Canvas& canvas, bool pressed) {
    constexpr double RING = 39.5;
    canvas.fill(circle({}, 53.5), WHITE.withAlpha(0.9));
    const auto face = canvas.at(drawRoundButton(canvas, 50.5, {.pressed = pressed}));
    for (double from = -80; const Colour colour : {palette::oec, palette::sun, palette::chlorophyllB.lighter(0.3)}) {
        canvas.stroke(Path().arc({}, {RING, RING}, from, from + 90), colour, 5.5);
        drawArrowhead(canvas, polar(RING + 1, from + 107), polar(1, from + 184), 15, colour);
        from += 120;
    }
    canvas.text("Calvin\nCycle", {0, -4}, {.size = 14.5, .colour = WHITE});
}

/// A ribbon low in its picture, so that it clears the name on the button under it.
void drawComingSoon(Canvas& canvas) {
    const Path badge = roundedRectangle({-31.6, -2, 31.6, 14.6}, 4);
    drawBody(canvas, badge, palette::proton.darker(0.12), 0);
    canvas.stroke(badge, WHITE, 1.1);
    canvas.text("Coming soon", {0, 6}, {.size = 9, .colour = WHITE});
}

void drawSwitch(Canvas& canvas, Icon icon, bool pressed = false) {
    drawIconButton(canvas, icon, 17, {.colour = palette::panel, .pressed = pressed});
}

void drawSplash(Canvas& canvas) {
    {
        const auto onScreen = canvas.at(-centre());
        drawSunlitAir(canvas);
        drawSun(canvas, SUN, SUN_RADIUS);
    }
    meltSides(canvas);
    drawTitle(canvas, {0, -98});
    drawAt(canvas, {0, 44}, 1, drawChloroplastCentred);
}

void drawAppIcon(Canvas& canvas) {
    const Path tile = roundedRectangle(canvas.frame().grown(-1), 26);
    const auto within = canvas.clippedTo(tile);
    canvas.fill(tile, Paint::linear({0, -60}, {0, 60}, {{0, palette::sky}, {1, WHITE}}));
    drawGlow(canvas, {-34, -36}, 60, palette::sun.lighter(0.5));
    drawSun(canvas, {-36, -37}, 20);
    canvas.fill(rectangle({-60, 34, 60, 60}), palette::brand);
    canvas.text("Zuve Biology", {0, 45}, {.size = 13, .colour = WHITE});
    drawAt(canvas, {4, -2}, 0.33, turned(-12, drawChloroplastCentred));
}

Pictures topicButton(const std::string& stem, const char* label, const Drawing& sign) {
    return pushButton(stem + ".png", stem + "Over.png", {137, 48},
                      [=](Canvas& canvas, bool pressed) { drawTopicButton(canvas, label, sign, pressed); });
}

}  // namespace

Pictures topicMenuPictures() {
    constexpr Size SWITCH{40, 40};
    Pictures table{
        {"start/dadezaderozideMain.png", FULL_SCREEN, drawTopicBackground},
        {"start/image.png", FULL_SCREEN, drawSplash},
        {"start/comingSoon.png", {64.6, 30.77}, drawComingSoon},
        {"start/music.png", SWITCH, [](Canvas& canvas) { drawSwitch(canvas, Icon::music); }},
        {"start/sound.png", SWITCH, [](Canvas& canvas) { drawSwitch(canvas, Icon::sound); }},
        {"img/Email/EmailIcon.png", {120, 120}, drawAppIcon},
    };
    append(table, topicButton("start/photoexcitation", "Photoexcitation\n&amp; Pigments", drawExcitationSign));
    append(table, topicButton("start/lightReactions", "Light Reactions", drawEnergySign));
    append(table, pushButton("start/calvinCycle.png", "start/calvinCycleOver.png", {110, 110}, drawCalvinButton));
    append(table, pushButton("start/exit.png", "start/exitOff.png", SWITCH,
                             [](Canvas& canvas, bool pressed) { drawSwitch(canvas, Icon::power, pressed); }));
    return table;
}

}  // namespace zuve::art
