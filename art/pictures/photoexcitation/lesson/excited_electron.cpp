#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "art/kit/atom.h"
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/lesson/reaction_centre_places.h"
#include "photoexcitation/pigment_landmarks.h"

namespace zuve::art {
namespace {

using landmarks::PS_ONE;

/// The lesson shows it as little as 20 across, so the disc fills much of the picture; but no more than leaves an
/// electron on either orbit of the atom clear of the excited state's name between them.
void drawGlowingElectron(Canvas& canvas) {
    drawGlow(canvas, {}, canvas.frame().right);
    drawAt(canvas, {}, 1.55, drawElectron);
}

Drawing atom(EnergyLevel occupied) {
    constexpr double SHOWN = 0.9;
    return scaled(1 / SHOWN, [occupied](Canvas& canvas) {
        drawAtomModel(canvas, {.occupied = occupied,
                               .lettering = 9.5,
                               .isNamedAbove = true,
                               .excitedNameSize = 7.8,
                               .excitedNameShift = 4});
    });
}

/// It runs down the picture's diagonal, between the given shares of the way from the centre to the corners.
Drawing redPhoton(double tail, double tip) {
    return [=](Canvas& canvas) {
        const Vector corner{canvas.frame().right, canvas.frame().bottom};
        drawPhoton(canvas, {.from = corner * -tail,
                            .to = corner * tip,
                            .colour = wavelengthColour(RED_LIGHT),
                            .wavelength = 21,
                            .amplitude = 6.5,
                            .width = 2.6});
    };
}

/// A ring round a molecule, with the charge and the state that losing or gaining the electron has left it in.
Drawing charged(const Path& ring, Vector badge, const char* sign, Colour colour, const char* state, double stateY,
                const Drawing& cause = {}) {
    return [=](Canvas& canvas) {
        drawHighlight(canvas, ring);
        drawChargeBadge(canvas, badge, sign, colour);
        canvas.text(state, {0, stateY}, {.size = 11, .colour = colour.darker(0.2), .halo = WHITE});
        if (cause) cause(canvas);
    };
}

/// The electron where it rests on a carrier, as large as the one that photosystem II hands down its chain.
void drawRestingElectron(Canvas& canvas, Vector place) {
    constexpr double SHOWN = 0.5;
    drawGlow(canvas, place, 20 * SHOWN);
    drawAt(canvas, place, 1.55 * SHOWN, drawElectron);
}

/// Where the electron stopped on its way to the carrier that now holds it: a pale, dashed outline of it, which lets
/// the carrier beneath show through.
void drawPassedElectron(Canvas& canvas, Vector place) {
    constexpr double SHOWN = 0.5 * 1.55;
    constexpr double RADIUS = 8;
    const auto placed = canvas.at(place, SHOWN);
    const Path disc = circle({}, RADIUS);
    canvas.fill(disc, WHITE.withAlpha(0.6));
    canvas.stroke(disc, palette::electron.darker(0.35), 1.2, {2.4, 1.6});
    const Colour faint = palette::mutedInk;
    canvas.text("e", {-1.8, -0.6}, {.size = 11.5, .colour = faint});
    canvas.stroke(line({2.2, -2.6}, {5.2, -2.6}), faint, 1.2);
}

using Hops = std::vector<std::pair<Vector, Vector>>;

/// Arrowheads along the electron's way through photosystem I's chain, each just short of the carrier it points at:
/// the dotted way itself leaves out the short hops between the clusters, which lie almost touching.
void drawHopHeads(Canvas& canvas, const Hops& hops) {
    constexpr double SHORT_OF = 12.5;
    for (const auto& [from, to] : hops) {
        const Vector along = (to - from).scale(1);
        const Vector tip = to - along * std::min(SHORT_OF, from.distance(to) / 2 - 2);
        drawArrowhead(canvas, tip + along * 0.8, along, 7.4, WHITE.withAlpha(0.85));
        drawArrowhead(canvas, tip, along, 5.2, palette::mutedInk);
    }
}

/// The hop that reduced pheophytin: a short arrow along the dotted way from photosystem II's special pair, from the
/// pair's near molecule over its ring, as far as the picture reaches, to pheophytin's ring.
/// Around pheophytin at `pheophytin`, ringed at the radius `ring`, in a picture shown at `shown`.
Drawing hopFromSpecialPair(Vector pheophytin, double ring, double shown) {
    return [=](Canvas& canvas) {
        const Vector pair = pheophytin + landmarks::PS_TWO.specialPair - landmarks::PS_TWO.pheophytin;
        const Vector along = (pheophytin - pair).scale(1);
        const double from = (canvas.frame().bottom - 2 - pheophytin.y) / -along.y;
        drawCasedArrow(canvas, {pheophytin - along * from, pheophytin - along * (ring + 2)}, palette::ink, 1.3 / shown);
    };
}

void drawCarrierName(Canvas& canvas, const char* name, Vector place) {
    const Lettering lettering{.size = 8.8};
    const Path tag = roundedRectangle(Box::around(place, {canvas.textWidth(name, lettering) + 4, 12.5}), 4);
    canvas.fill(tag, WHITE);
    canvas.stroke(tag, palette::sun.darker(0.2), 0.8);
    canvas.text(name, place, lettering);
}

/// Photosystem I's primary acceptor is named here, above its ring.
constexpr Vector ACCEPTOR_NAME = PS_ONE.acceptor + Vector{1, -23};

/// One carrier of photosystem I, lit and named, around the centre of that photosystem; with the electron on the
/// carrier at `electron`, where it has come to rest, arrowheads on the `hops` that lead to it, and its outline on the
/// carriers it `passed` on the way.
struct Carrier {
    Cofactor cofactor;
    const char* name;
    Vector namePlace;
    std::optional<Vector> electron;
    Hops hops;
    Points passed;
    /// The acceptor, which the electron left, keeps its name.
    bool isAcceptorNamed = false;
};

Drawing carrier(const Carrier& shown) {
    return [=](Canvas& canvas) {
        drawPsOne(canvas, highlightAlone(shown.cofactor));
        drawHopHeads(canvas, shown.hops);
        for (const Vector place : shown.passed) drawPassedElectron(canvas, place);
        drawCarrierName(canvas, shown.name, shown.namePlace);
        if (shown.isAcceptorNamed) drawCarrierName(canvas, "Acceptor", ACCEPTOR_NAME);
        if (shown.electron) drawRestingElectron(canvas, *shown.electron);
    };
}

}  // namespace

Pictures excitedElectronPictures() {
    const std::string& folder = PHOTOEXCITATION_SIMULATION;
    constexpr Size ATOM{244, 242};
    return {
        {PHOTOEXCITATION_LESSON + "19/el1.png", {40, 40}, drawGlowingElectron, 1.5},
        {folder + "56/normal.png", ATOM, atom(EnergyLevel::ground)},
        {folder + "56/excited.png", ATOM, atom(EnergyLevel::excited)},
        // Its tip is the picture's place, so that it ends where it is sent. Short enough to stay hidden behind
        // photosystem II where it ends there.
        {folder + "56/wave.png", {135, 180}, redPhoton(0.8, 0)},
        // Shown 60 by 90 here and 111 square in the simulation; these proportions are halfway between.
        {folder + "51/wave.png", {90, 111}, redPhoton(0.72, 0.98), 1.25},
        {folder + "57/highlight1.png",
         {67.5, 62},
         charged(ellipse({}, {25, 17}, 20), {24, -14}, "+", palette::proton, "Oxidised", 25.3)},
        {folder + "57/highlight2.png",
         {58.5, 59.25},
         charged(circle({0, 1}, 16), {20.5, -4}, "−", palette::acceptor, "Reduced", -22,
                 hopFromSpecialPair({0, 1}, 16, pigments::PS_TWO_SCALE))},
        pictureAt(PHOTOEXCITATION_LESSON + "27/single.png", Box::around({-31.5, 5}, {57, 64.75}),
                  carrier({.cofactor = Cofactor::acceptor,
                           .name = "Acceptor",
                           .namePlace = ACCEPTOR_NAME,
                           .electron = PS_ONE.acceptor})),
        // The electron has passed on from the acceptor, which keeps its name, and stopped on vitamin K on its way.
        pictureAt(PHOTOEXCITATION_LESSON + "27/K.png", photoexcitation::reaction_centres::CHAIN_K,
                  carrier({.cofactor = Cofactor::vitaminK,
                           .name = "Vitamin K",
                           .namePlace = PS_ONE.vitaminK + c(-0.6, -21),
                           .hops = {{PS_ONE.acceptor, PS_ONE.vitaminK}},
                           .passed = {PS_ONE.vitaminK},
                           .isAcceptorNamed = true})),
        // The electron that the acceptor held has stopped on vitamin K and the first two clusters, outlined there, and
        // rests on the last of them. The hop from vitamin K into the clusters is left without an arrowhead, which would
        // stand against vitamin K's name.
        pictureAt(PHOTOEXCITATION_LESSON + "27/F.png", Box::around({19, -81}, {103.5, 72}),
                  carrier({.cofactor = Cofactor::ironSulphur,
                           .name = "Iron–sulphur clusters",
                           .namePlace = {20, -106},
                           .electron = PS_ONE.fB,
                           .hops = {{PS_ONE.fX, PS_ONE.fA}, {PS_ONE.fA, PS_ONE.fB}},
                           .passed = {PS_ONE.fX, PS_ONE.fA}})),
    };
}

}  // namespace zuve::art
