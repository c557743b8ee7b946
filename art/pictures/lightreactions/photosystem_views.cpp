#include "art/kit/bilayer.h"
#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "lightreactions/simulation/places.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

constexpr Size SUNLIT_SIZE{638.4, 403.2};
/// The middle of the area in which the simulation takes a tap on the sun, and the scale at which it shows the picture.
constexpr Vector SUN_TOUCH_AREA{-190, -166};
constexpr double SIMULATION_SCALE = 0.8;
/// Towards that area's corner, where the lesson's menu button and the top of its screen leave the sun in sight.
constexpr Vector SUN = SUN_TOUCH_AREA + c(40, 27);
constexpr double SUN_RADIUS = 31;
constexpr Vector SUNLIT_PS_TWO{9, -24};
constexpr double SUNLIT_SCALE = 0.8;

/// Where the lesson's electrons and energy bursts stop in its close-up of photosystem I.
constexpr landmarks::PsOne PS_ONE_CLOSE_UP{
    .specialPair = {5, 42},
    .acceptor = {-38, 9},
    .acceptorName = {21, 12},
    .vitaminK = {-14, -20},
    .fX = {4, -47},
    .fA = {-8, -70},
    .fB = {22, -68},
    .ferredoxinDock = {0, -113},
    .plastocyaninDock = {0, 88},
    .chlorophylls = {c(-88, -38), c(-92, -17), c(-87, 4), c(-92, 25), c(-88, 46),  //
                     c(88, -38), c(82, -17), c(82, 4), c(92, 25), c(88, 46)},
    .carotenoids = {c(-108, -17), c(-108, 25), c(110, -6)},
};

/// Where the simulation shows this picture, and lays its own reaction centre over the picture's.
constexpr Vector ROOMY_PS_ONE_SHOWN_AT{16, -15};
constexpr double ROOMY_PS_ONE_SCALE = lightreactions::simulation::PS_ONE_SHOWN_SCALE;
constexpr Vector SIMULATION_REACTION_CENTRE{24, 19};

/// The chlorophylls that the scenes lay over it are larger than its own, so its antennae are wider. Its core ends just
/// below the special pair, where plastocyanin docks from the lumen.
constexpr landmarks::PsOne roomyPsOne() {
    landmarks::PsOne layout = landmarks::PS_ONE;
    layout.specialPair = (SIMULATION_REACTION_CENTRE - ROOMY_PS_ONE_SHOWN_AT) / ROOMY_PS_ONE_SCALE;
    layout.plastocyaninDock = {0, 70};
    layout.acceptorName = {7, 1};
    for (std::size_t i = 0; i < layout.chlorophylls.size(); ++i) {
        layout.chlorophylls.at(i) = lightreactions::simulation::PS_ONE_CHLOROPHYLLS.at(i) / ROOMY_PS_ONE_SCALE;
    }
    for (std::size_t i = 0; i < layout.carotenoids.size(); ++i) {
        layout.carotenoids.at(i) = lightreactions::simulation::PS_ONE_CAROTENOIDS.at(i) / ROOMY_PS_ONE_SCALE;
    }
    return layout;
}

constexpr landmarks::PsTwo completeCloseUp() {
    landmarks::PsTwo layout = landmarks::PS_TWO_CLOSE_UP;
    layout.specialPair = {27, 14};
    layout.pheophytin = {10, -35};
    layout.pheophytinName = {12, -11};
    layout.qA = {-10, -80};
    layout.qB = {45, -80};
    return layout;
}

/// In the membrane views the lesson shows it low enough for its quinones to lie in the membrane's stromal row of lipid
/// heads, and large, so that its oxygen-evolving complex would reach down to the caption panel: the complex hangs a
/// little higher under the core, and the lobe that holds it a little closer below it, which leaves a clear margin
/// between its rim and the panel on every screen.
constexpr landmarks::PsTwo oecRaised() {
    landmarks::PsTwo layout = landmarks::PS_TWO;
    layout.oec.y -= 7;
    return layout;
}

PhotosystemLook oecCloseHeld() {
    PhotosystemLook look = NAMED_LARGE;
    look.oecLobeFoot = 3;
    return look;
}

/// Pheophytin named below its ring, near where the next close-up names it, clear of the antenna's inner chlorophylls
/// and of the energy that they pass inwards; a little higher and further left, so that it stays clear of the special
/// pair and its charge where the simulation lays them beneath it.
constexpr landmarks::PsTwo pheophytinNamedAside() {
    landmarks::PsTwo layout = landmarks::PS_TWO_CLOSE_UP;
    layout.pheophytinName = {6, -19.5};
    return layout;
}

struct LumenGround {
    double floor = LUMEN_FLOOR;  ///< Below the picture's middle.
    double fade = 16;
};

/// A membrane across the whole picture, with its two sides named at `namesX`. Its ends melt away over `endFade`, or are
/// cut cleanly where they lie beyond the edges of every screen.
void drawNamedMembrane(Canvas& canvas, double top, double bottom, double namesX, double nameSize = 12,
                       LumenGround lumen = {}, double endFade = 16) {
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, top, frame.right, bottom},
                         .fade = endFade,
                         .lumenDepth = std::min(frame.bottom, lumen.floor) - bottom,
                         .lumenFade = lumen.fade});
    drawRegionName(canvas, "Stroma", {namesX, top - nameSize * 1.2}, nameSize);
    drawRegionName(canvas, "Lumen", {namesX, bottom + nameSize * 1.2}, nameSize);
}

/// Photosystem I's picture stands higher, with its membrane's stromal face near the sun's lower rim, so there the sun
/// shines from the top of its touch area, clear of the menu button to its left.
constexpr Vector SUN_OVER_PS_ONE = SUN_TOUCH_AREA + c(15, -9);

/// The sun's disc, and its rays only on the side away from the lesson's menu button, which stands to its left.
Path awayFromMenuButton(Vector sun) {
    constexpr double RAYS_FROM = -125;
    constexpr double RAYS_TO = 125;
    const double disc = SUN_RADIUS * 0.6;
    return Path()
        .arc(sun, {SUN_RADIUS * 1.2, SUN_RADIUS * 1.2}, RAYS_FROM, RAYS_TO)
        .arc(sun, {disc, disc}, RAYS_TO, RAYS_FROM + 360)
        .close();
}

void drawSunshine(Canvas& canvas, Vector sun = SUN) {
    const Colour glow = palette::sun.lighter(0.35);
    canvas.fill(polygon({sun + c(0, -17), {110, -128}, {-10, -60}, {-105, -50}, sun + c(-12, 12)}),
                Paint::radial(sun, 190, {{0.15, glow.withAlpha(0.36)}, {1, glow.withAlpha(0)}}));
    const auto rays = canvas.clippedTo(awayFromMenuButton(sun));
    drawSun(canvas, sun, SUN_RADIUS);
}

/// The disc alone: its rays would not fit, and the picture beneath has them. Only photosystem I's photon step shows it.
void drawTouchableSun(Canvas& canvas) {
    const auto placed = canvas.at((SUN_OVER_PS_ONE - SUN_TOUCH_AREA) * SIMULATION_SCALE, SIMULATION_SCALE);
    const auto disc = canvas.clippedTo(circle({}, SUN_RADIUS * 0.55));
    drawSun(canvas, {}, SUN_RADIUS);
}

/// The simulation lays photosystem I over this one, so its name must lie inside the protein. The stroma is named
/// right of the 720 nm ray, which falls from the right onto the right-hand antenna.
/// Its membrane is cut cleanly at the picture's edges, as a piece of a longer membrane is drawn; the simulation shows
/// it large enough for those edges to lie beyond a wide screen's.
void drawSunlitPsTwo(Canvas& canvas) {
    drawSunshine(canvas);
    const Box frame = canvas.frame();
    constexpr double STROMAL_FACE = SUNLIT_PS_TWO.y + landmarks::PS_TWO_STROMAL_FACE * SUNLIT_SCALE;
    constexpr double LUMEN_FACE = 12;
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, LUMEN_FACE},
                         .lumenDepth = frame.bottom - LUMEN_FACE,
                         .headRadius = headRadiusFor(120)});
    for (const double x : {frame.left + 0.6, frame.right - 0.6}) {
        canvas.stroke(line({x, STROMAL_FACE}, {x, LUMEN_FACE}), palette::mutedInk, 1.2);
    }
    // The lumen's name stands further out than the stroma's, clear of photosystem I.
    drawRegionName(canvas, "Stroma", {160, STROMAL_FACE - 12 * 1.2}, 12);
    drawRegionName(canvas, "Lumen", {185, LUMEN_FACE + 12 * 1.2}, 12);
    drawAt(canvas, SUNLIT_PS_TWO, SUNLIT_SCALE, psTwo(NAMED));
}

/// Photosystem I's sunlit picture is shown a little larger than photosystem II's, so that its membrane and lumen reach
/// both edges of a wide screen. It draws in the content area's own units, from its middle, so the sun and its glow
/// keep the places that the simulation's touch area gives them.
constexpr double SUNLIT_PS_ONE_SHOWN_SCALE = lightreactions::simulation::SUNLIT_PS_ONE_SCALE;
constexpr Vector SUNLIT_SHOWN_AT = lightreactions::simulation::SUNLIT_SHOWN_AT;

/// Drawn as in the close-up that follows: the membrane's faces meet its own, with the antenna pigments, the acceptor
/// and vitamin K between them and the iron–sulphur cap above, and its core ends at the lumen face, where plastocyanin
/// docks. It stands high enough for the 700 nm ray to end on its right-hand antenna.
void drawSunlitPsOne(Canvas& canvas) {
    const auto content = canvas.at(SUNLIT_SHOWN_AT / -SUNLIT_PS_ONE_SHOWN_SCALE, 1 / SUNLIT_PS_ONE_SHOWN_SCALE);
    {
        const auto asPsTwo = canvas.at(SUNLIT_SHOWN_AT, SIMULATION_SCALE);
        drawSunshine(canvas, SUN_OVER_PS_ONE);
    }
    const Box frame = canvas.frame();
    const double left = frame.left * SUNLIT_PS_ONE_SHOWN_SCALE;
    const double right = frame.right * SUNLIT_PS_ONE_SHOWN_SCALE;
    constexpr Placement PS_ONE_AT = lightreactions::simulation::SUNLIT_PS_ONE;
    const landmarks::PsOne layout = roomyPsOne();
    const double top = PS_ONE_AT.at.y + landmarks::PS_ONE_STROMAL_FACE * PS_ONE_AT.scale;
    const double bottom = PS_ONE_AT.at.y + landmarks::PS_ONE_LUMEN_FACE * PS_ONE_AT.scale;
    constexpr double LUMEN_BOTTOM = SUNLIT_SHOWN_AT.y + LUMEN_FLOOR * SIMULATION_SCALE;
    drawBilayer(
        canvas,
        {.box = {left, top, right, bottom}, .lumenDepth = LUMEN_BOTTOM - bottom, .lumenFade = 16 * SIMULATION_SCALE});
    constexpr double NAME_SIZE = 12 * SIMULATION_SCALE;
    drawRegionName(canvas, "Stroma", {205, top - NAME_SIZE * 1.2}, NAME_SIZE);
    drawRegionName(canvas, "Lumen", {205, bottom + NAME_SIZE * 1.2}, NAME_SIZE);
    drawAt(canvas, PS_ONE_AT.at, PS_ONE_AT.scale, psOne(NAMED, layout));
    // P700 is named in the lumen, beside plastocyanin and its electrons rather than next to them, with a leader up to
    // the special pair, clear of the rays above.
    const Vector pair = PS_ONE_AT.at + layout.specialPair * PS_ONE_AT.scale;
    constexpr Vector P700_NAME{44, 26};
    drawLeader(canvas, P700_NAME + c(-1, -6), pair + c(6, 2));
    canvas.text("P700", P700_NAME, haloedLettering(NAME_SIZE, Align::left));
}

void drawAntennaHighlight(Canvas& canvas) {
    constexpr Vector SHOWN_AT{5, -44};
    constexpr double SHOWN_SCALE = 0.9;
    const auto placed = canvas.at((SUNLIT_PS_TWO - SHOWN_AT) / SHOWN_SCALE, SUNLIT_SCALE / SHOWN_SCALE);
    canvas.fill(antennaOutline(), palette::sun.withAlpha(0.3));
    drawHighlight(canvas, antennaOutline());
    drawPsTwoChlorophyllsA(canvas, NAMED);
    drawPsTwo(canvas,
              {.without = {Cofactor::specialPair, Cofactor::acceptor, Cofactor::qA, Cofactor::qB, Cofactor::oec},
               .protein = false});
}

void drawCentreHighlight(Canvas& canvas) {
    const auto placed = canvas.at({}, 0.8);
    const Path ring = ellipse({}, {24, 19}, 20);
    canvas.fill(ring, palette::sun.lighter(0.55));
    drawHighlight(canvas, ring);
    drawAt(canvas, {}, 1.08, drawSpecialPair);
}

void drawOecHighlight(Canvas& canvas) {
    // Undoes the uneven scale and the small offset at which the lesson shows it.
    const auto placed = canvas.transformed(Transform::placing({-1.5, 0.5}, {1.16, 0.9}));
    canvas.fill(oecOutline(), palette::sun.withAlpha(0.5));
    drawHighlight(canvas, oecOutline());
}

/// The close-up in which the learner lets protons into the lumen: its lumen holds them and its complex, and melts
/// away behind the top of the caption panel, which the scenes lay over the picture, so that the lowest proton stands
/// on the blue. The simulation lets this close-up hang over the panel's rim, so its lumen ends there.
constexpr LumenGround PS_TWO_LUMEN{.floor = 136, .fade = 8};
/// The lesson's own close-ups lie behind the caption panel, and their lumen runs on to the foot of the tallest screen.
constexpr LumenGround DEEP_PS_TWO_LUMEN{.floor = 232, .fade = 8};

/// The lumen that the lesson alone lays behind pictures whose own lumen ends short of its caption panel, such as the
/// antenna close-up: it carries on to the foot of the tallest screen, as in the close-ups that follow.
constexpr Size LUMEN_BELOW_SIZE{1054.25, 118};

void drawLumenBelow(Canvas& canvas) {
    const Box frame = canvas.frame();
    const double held = 1 - DEEP_PS_TWO_LUMEN.fade / frame.height();
    canvas.fill(
        rectangle(frame),
        Paint::linear({0, frame.top}, {0, frame.bottom},
                      {{0, palette::deepLumen}, {held, palette::deepLumen}, {1, palette::deepLumen.withAlpha(0)}}));
}

/// The special pair stands lower in the antenna close-up than in the close-ups that follow it. "P680" stands in the
/// middle of the room left of the pair, between the antenna's edge and the pair, or the electrons that light lifts on
/// it; no lower, where the electrons from water rise past it to the pair.
constexpr Vector P680_NAME_BESIDE_LOW_PAIR{3, 0};
constexpr Vector P680_NAME_BESIDE_HIGH_PAIR{-2.4, 0};

/// `anchor` is the share of the picture's width at which the scenes hold it.
Drawing psTwoCloseUp(double anchor, const landmarks::PsTwo& layout, Vector p680NameShift, const Cofactors& without = {},
                     LumenGround lumen = {}) {
    return [=](Canvas& canvas) {
        const double origin = canvas.frame().width() * (anchor - 0.5);
        // The stromal face lies just above the quinones, so that they sit in its row of lipid heads. Each close-up
        // reaches beyond both sides of a wide screen, so the membrane and its lumen run cleanly to its edges: a faded
        // end there would read as a gap in them.
        drawNamedMembrane(canvas, -90, layout.lumenFace, origin + 170, 12, lumen, 0);
        drawAt(canvas, {origin, 0}, 1,
               psTwo({.without = without,
                      .labels = PhotosystemLabels::parts,
                      .quinoneNamesAbove = true,
                      .centreNameAside = true,
                      .centreNameShift = p680NameShift},
                     layout));
    };
}

/// Photosystem I in the membrane views: its core ends a little below the membrane's lumen face, where plastocyanin
/// docks, so that the small protein stands clear in the lumen under it. Its vitamin K is as large as in the close-up
/// to which the lesson zooms from it. P700 is named to the lower left of the special pair, between it and the left
/// antenna, below the acceptor's way to it, in letters large enough to read where the whole chain is shown small.
/// It stands far enough right for a clear gap to that antenna, and low enough to keep clear of the special pair.
void drawPsOneInMembrane(Canvas& canvas) {
    landmarks::PsOne layout = landmarks::PS_ONE;
    layout.plastocyaninDock.y = 66;
    PhotosystemLook look = NAMED;
    look.vitaminKScale = 1.6;
    drawPsOne(canvas, look, layout);
    const Vector name = layout.specialPair + c(-16, 12.5);
    drawLeader(canvas, name + c(1, -4), layout.specialPair + c(-11, 3));
    canvas.text("P700", name, haloedLettering(17.5, Align::right));
}

void drawPsOneCloseUp(Canvas& canvas) {
    const Vector shift = -landmarks::PS_ONE_CLOSE_UP_SHIFT;
    drawNamedMembrane(canvas, -56, 4, 250 + shift.x, 7.5);
    // P700's leader meets the foot of the special pair, between its two chlorophylls, where the excited pair that the
    // lesson shows on them leaves it in sight. Vitamin K is drawn nearly as large for the protein as in the picture
    // that the zoom before shows, as large as the room between the clusters and the pair on the acceptor allows; its
    // name stands midway between it and the antenna, apart from both. The clusters' name stands a little towards
    // them, clear of the 700 nm light that falls on the antenna beside it.
    drawAt(canvas, c(155, -28) + shift, 0.55,
           psOne({.labels = PhotosystemLabels::parts,
                  .specialPairLeaderEnd = {-2, 10},
                  .specialPairNameSize = 14.8,
                  .specialPairNameShift = {11, 0},
                  .clustersNameShift = {3.5, 0},
                  .vitaminKScale = 1.4,
                  .vitaminKNameShift = {3, 0}},
                 PS_ONE_CLOSE_UP));
}

}  // namespace

Pictures photosystemPictures() {
    const std::string& folder = LIGHT_REACTIONS_LESSON;
    return {
        {folder + "7/bkg.png", SUNLIT_SIZE, drawSunlitPsTwo},
        {folder + "7/bkgps1.png", SUNLIT_SIZE, drawSunlitPsOne, SUNLIT_PS_ONE_SHOWN_SCALE},
        {LIGHT_REACTIONS_SIMULATION + "35/sun.png", {96, 77.5}, drawTouchableSun},
        {folder + "8/Bkg.png", FULL_SCREEN, scaled(0.88, drawSunlitPsTwo), 0.5},
        {folder + "8/antenna.png", {244.5, 194.25}, drawAntennaHighlight},
        {folder + "8/center.png", {45.75, 40}, drawCentreHighlight},
        // Wide enough on the left for its edge to lie beyond a wide screen's, also where the simulation shows it
        // shrunk.
        {folder + "9/base.png",
         {1110, 2 * PS_TWO_LUMEN.floor},
         psTwoCloseUp(0.27, pheophytinNamedAside(), P680_NAME_BESIDE_LOW_PAIR,
                      {Cofactor::chlorophylls, Cofactor::specialPair}, PS_TWO_LUMEN)},
        {folder + "9/lumen.png", LUMEN_BELOW_SIZE, drawLumenBelow},
        {folder + "10/base.png",
         {569.25, 2 * DEEP_PS_TWO_LUMEN.floor},
         psTwoCloseUp(0.5, completeCloseUp(), P680_NAME_BESIDE_HIGH_PAIR, {}, DEEP_PS_TWO_LUMEN)},
        // Held a quarter of the way across, it is wide enough for its left edge to lie beyond a wide screen's.
        {folder + "11/base.png",
         {1140, 2 * DEEP_PS_TWO_LUMEN.floor},
         psTwoCloseUp(0.25, completeCloseUp(), P680_NAME_BESIDE_HIGH_PAIR, {}, DEEP_PS_TWO_LUMEN)},
        {folder + "11/highlight.png", {105.25, 52}, drawOecHighlight},
        {folder + "14/PS2.png", PS_TWO_SIZE, psTwo(oecCloseHeld(), oecRaised())},
        {folder + "15/PSI.png", PS_ONE_SIZE, drawPsOneInMembrane},
        {folder + "15/15source.png", FULL_SCREEN, drawPsOneCloseUp, 1.6},
        {folder + "17/PSIa.png",
         {267.25, 241.25},
         psOne({.without = {Cofactor::chlorophylls},
                .labels = PhotosystemLabels::parts,
                .specialPairNameSize = 17.5,
                .vitaminKScale = 1.6},
               roomyPsOne())},
    };
}

}  // namespace zuve::art
