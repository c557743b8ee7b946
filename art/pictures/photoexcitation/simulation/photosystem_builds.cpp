#include <algorithm>

#include "art/kit/bilayer.h"
#include "art/kit/cofactors.h"
#include "art/kit/controls.h"
#include "art/kit/labels.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::art {
namespace {

constexpr const char* FA_NAME = "F<sub>A</sub>";
constexpr const char* FB_NAME = "F<sub>B</sub>";
constexpr const char* FX_NAME = "F<sub>X</sub>";

/// Where look-alike pieces go to different sockets, each socket bears its piece's name.
void nameSocket(Canvas& canvas, std::string_view name, Vector socket) {
    canvas.text(name, socket - c(0, 0.8), {.size = 11, .colour = palette::ink.lighter(0.1)});
}

/// Where the photosystems' builds name the stroma and the lumen, on the screen from its middle: left of the
/// photosystem, clear of the trays and of the menu button at every shape.
constexpr Vector STROMA_NAME = c(-120, -130);
constexpr Vector LUMEN_NAME = c(-120, 70);

/// Of the loose oxygen-evolving complex's drawing in its picture, which is shown at scale 1.
constexpr double OEC_PIECE_SCALE = 0.81;

landmarks::PsTwo socketsOfPsTwo() {
    landmarks::PsTwo sockets = simulation::PS_TWO;
    const auto unscale = [](Vector& place) { place = place / simulation::PS_TWO_SCALE; };
    for (Vector* place :
         {&sockets.specialPair, &sockets.pheophytin, &sockets.pheophytinName, &sockets.qA, &sockets.qB, &sockets.oec}) {
        unscale(*place);
    }
    std::ranges::for_each(sockets.chlorophylls, unscale);
    std::ranges::for_each(sockets.carotenoids, unscale);
    sockets.lumenFace /= simulation::PS_TWO_SCALE;
    return sockets;
}

/// Photosystem II with empty sockets for all but the fitted pieces, its quinone sockets named.
/// `quinoneScale` is of the quinones' sockets.
void drawSocketedPsTwo(Canvas& canvas, const landmarks::PsTwo& sockets, const Cofactors& fitted,
                       double quinoneScale = 1) {
    Cofactors missing = allCofactorsBut(Cofactor::oec);
    for (const Cofactor cofactor : fitted) missing.erase(cofactor);
    drawPsTwo(canvas,
              {.without = missing,
               .sockets = true,
               .labels = PhotosystemLabels::parts,
               .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE,
               .quinoneScale = quinoneScale},
              sockets);
    nameSocket(canvas, QA_NAME, sockets.qA);
    nameSocket(canvas, QB_NAME, sockets.qB);
    // Named as where the learner later drags its electron: in the lumen, beside its oxygen-evolving complex.
    canvas.text("PSII", sockets.oec + c(OEC_SIZE.width / 2 + 40, 11), haloedLettering(19));
}

void drawEmptyPsTwo(Canvas& canvas) {
    const landmarks::PsTwo sockets = socketsOfPsTwo();
    drawSocketedPsTwo(canvas, sockets, {});
    // A pale complex and not a hole, since the later steps show the photosystem without this piece.
    canvas.fill(oecOutline().moved(sockets.oec), WHITE.withAlpha(0.55));
}

/// Once the learner has fitted the oxygen-evolving complex, the photosystem is shown with it, as the piece looked.
void drawPsTwoWithOec(Canvas& canvas, const Cofactors& fitted) {
    const landmarks::PsTwo sockets = socketsOfPsTwo();
    drawSocketedPsTwo(canvas, sockets, fitted);
    drawAt(canvas, sockets.oec, OEC_PIECE_SCALE / simulation::PS_TWO_SCALE, drawOec);
}

/// Where the learner excites the built photosystem, its carriers lie a little apart from the sockets that they were
/// fitted to, and its frame has them where they lie, under them. Its quinones' sockets are smaller than the pieces
/// over them: so the antenna's chlorophyll a stands back from Q<sub>B</sub> only as far as the quinone needs, and not
/// onto the chlorophyll b beside it.
void drawOpenPsTwo(Canvas& canvas) {
    constexpr double SMALLER_QUINONES = 0.85;
    landmarks::PsTwo sockets = socketsOfPsTwo();
    const auto unscaled = [](Vector place) { return place / simulation::PS_TWO_SCALE; };
    // A smaller quinone shrinks down onto its lower edge: its landmark makes up for that, so that these stay centred
    // under their pieces.
    const Vector madeUp{0, quinoneRise(SMALLER_QUINONES)};
    sockets.qB = unscaled(simulation::PS_TWO_OPEN_CARRIERS.qB) + madeUp;
    sockets.qA = unscaled(simulation::PS_TWO_OPEN_CARRIERS.qA) + madeUp;
    sockets.pheophytin = unscaled(simulation::PS_TWO_OPEN_CARRIERS.pheophytin);
    sockets.specialPair = unscaled(simulation::PS_TWO_OPEN_CARRIERS.specialPair);
    drawSocketedPsTwo(canvas, sockets, {Cofactor::chlorophylls, Cofactor::carotenoids}, SMALLER_QUINONES);
    drawAt(canvas, sockets.oec, OEC_PIECE_SCALE / simulation::PS_TWO_SCALE, drawOec);
}

/// Photosystem II is built in its membrane, which runs from edge to edge, drawn as where its antenna is then excited:
/// the stroma above, the lumen below, which holds the oxygen-evolving complex. The step's loose molecules wait on trays
/// over it, in the white. The picture is shown enlarged, and all placed on it is given on the screen.
Drawing psTwoMembrane(int step) {
    return [step](Canvas& canvas) {
        constexpr double SCALE = simulation::CLOSE_UP_MEMBRANE_SCALE;
        const auto onPicture = [](Vector onScreen) {
            return (onScreen - simulation::PS_TWO_BUILD_MEMBRANE_AT) / SCALE;
        };
        const Box frame = canvas.frame();
        drawBilayer(canvas,
                    {.box = {frame.left, landmarks::STRIP_STROMAL_FACE, frame.right, landmarks::STRIP_LUMEN_FACE},
                     .lumenDepth = frame.bottom - landmarks::STRIP_LUMEN_FACE,
                     .headRadius = headRadiusFor(92)});
        // On the left, as where the built photosystem is then excited and photosystem I is built: above the trays,
        // and below them in the lumen.
        drawRegionName(canvas, "Stroma", onPicture(STROMA_NAME), 12 / SCALE);
        drawRegionName(canvas, "Lumen", onPicture(LUMEN_NAME), 12 / SCALE);
        const auto& trays = simulation::psTwoBuildTraysOf(step);
        for (const Box& tray : trays.trays) {
            if (tray.width() <= 0) continue;
            const Vector topLeft = onPicture({tray.left, tray.top});
            const Vector bottomRight = onPicture({tray.right, tray.bottom});
            drawTray(canvas, {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
        }
    };
}

/// Photosystem I is built in its membrane, drawn as thick, for the photosystem's size, as where the learner later
/// excites it: the stroma above, the lumen below, and the iron–sulphur clusters that stand out into the stroma. It runs
/// from edge to edge, and the loose molecules wait on a tray over it.
void drawPsOneMembrane(Canvas& canvas) {
    constexpr double MEMBRANE_SCALE = simulation::CLOSE_UP_MEMBRANE_SCALE;
    constexpr double PHOTOSYSTEM_SCALE = 0.8;
    constexpr double THICKNESS =
        (landmarks::STRIP_LUMEN_FACE - landmarks::STRIP_STROMAL_FACE) * MEMBRANE_SCALE / PHOTOSYSTEM_SCALE;
    const Box frame = canvas.frame();
    constexpr double STROMAL_FACE = landmarks::PS_ONE_STROMAL_FACE;
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, STROMAL_FACE + THICKNESS},
                         .lumenDepth = frame.bottom - STROMAL_FACE - THICKNESS});
}

void drawEmptyPsOne(Canvas& canvas) {
    using enum Cofactor;
    const landmarks::PsOne& sockets = simulation::PS_ONE;
    drawPsOneMembrane(canvas);
    drawTray(canvas, simulation::PS_ONE_BUILD_TRAY.moved(-simulation::PS_ONE_BUILD_AT));
    drawPsOne(canvas,
              {.without = {acceptor, vitaminK, ironSulphur},
               .sockets = true,
               .labels = PhotosystemLabels::parts,
               .specialPairNamed = true,
               .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE},
              sockets);
    // Left of the protein, above the membrane and below it, as where photosystem II is built.
    drawRegionName(canvas, "Stroma", STROMA_NAME - simulation::PS_ONE_BUILD_AT);
    drawRegionName(canvas, "Lumen", LUMEN_NAME - simulation::PS_ONE_BUILD_AT);
    nameSocket(canvas, FA_NAME, sockets.fA);
    nameSocket(canvas, FB_NAME, sockets.fB);
    nameSocket(canvas, FX_NAME, sockets.fX);
    // Below its special pair, as large on screen as where the learner later excites it.
    constexpr double LATER_SCALE = 0.8;
    canvas.text("PSI", sockets.plastocyaninDock + c(26, 1), haloedLettering(25 * LATER_SCALE));
}

/// Its ground hides the socket's name, which its own then stands in for.
Drawing namedCluster(const char* name) {
    return [name](Canvas& canvas) {
        drawBody(canvas, circle({-0.5, 0}, 11), palette::ironSulphur.lighter(0.85), 0.5);
        canvas.text(name, {15.3, 2}, {.size = 9.5, .halo = WHITE.withAlpha(0.8)});
        drawAt(canvas, {-0.5, 0}, 0.85, drawIronSulphur);
    };
}

Pictures psTwoPieces() {
    constexpr Size SMALL{25, 25.5};
    constexpr Size MEDIUM{28.5, 29};
    constexpr Size LARGE{29, 29.5};
    constexpr std::array<Size, 10> CHLOROPHYLLS{
        {MEDIUM, SMALL, {29, 29.75}, SMALL, {28.75, 29.75}, LARGE, {24.75, 25.5}, LARGE, SMALL, MEDIUM}};
    constexpr std::array<Size, 4> CAROTENOIDS{{{16.38, 41.58}, {18.27, 41.37}, {37.8, 29.19}, {34.65, 33.39}}};
    constexpr Size QUINONE{28.75, 28.25};
    const std::string folder = PHOTOEXCITATION_SIMULATION + "45/PSIIcomponents/";
    Pictures table{
        {folder + "PS.png", {228.25, 249}, drawEmptyPsTwo},
        // The antenna's chlorophyll b and carotenoids, once fitted, lie in the protein as they do in every other
        // picture of the photosystem, with no pocket left glowing round them to make them look larger or to crowd
        // their neighbours.
        {folder + "PSwithOec.png",
         {228.25, 249},
         [](Canvas& canvas) {
             drawPsTwoWithOec(canvas, {Cofactor::chlorophylls, Cofactor::carotenoids});
         }},
        {folder + "PSopen.png", {228.25, 249}, drawOpenPsTwo},
        {folder + "chRed.png", {37, 30.5}, scaled(0.9, drawSpecialPair)},
        {folder + "chBlue.png", {28.5, 28.5}, drawPheophytin},
        {folder + "ballPurple.png", QUINONE, scaled(simulation::PS_TWO_SCALE, quinone(QA_NAME))},
        {folder + "ballRed.png", QUINONE, scaled(simulation::PS_TWO_SCALE, quinone(QB_NAME))},
        {PHOTOEXCITATION_SIMULATION + "49/h2o.png", {73.8, 62.4}, scaled(OEC_PIECE_SCALE, drawOec)},
    };
    // The antenna's pigments and the quinones are drawn as large as in the photosystem's picture, which is shown at
    // that scale, so that once in place they neither outgrow the chlorophyll a beside them nor crowd the names.
    for (std::size_t i = 0; i < CHLOROPHYLLS.size(); ++i) {
        table.push_back({folder + "ch" + std::to_string(i + 1) + ".png", CHLOROPHYLLS[i],
                         scaled(simulation::PS_TWO_SCALE * ANTENNA_CHLOROPHYLL_A_SCALE, drawChlorophyllBIcon)});
    }
    for (std::size_t i = 0; i < CAROTENOIDS.size(); ++i) {
        table.push_back({folder + "carot" + std::to_string(i + 1) + ".png", CAROTENOIDS[i],
                         scaled(simulation::PS_TWO_SCALE, carotenoidIcon(simulation::PS_TWO.carotenoidAngles.at(i)))});
    }
    return table;
}

}  // namespace

Pictures photosystemBuildPictures() {
    constexpr Size CLUSTER{42.25, 28.75};
    // Wider than the protein, for the membrane out to the edges of the widest screens.
    constexpr Size PS_ONE_BASE{600, 241.25};
    const std::string folder = PHOTOEXCITATION_SIMULATION + "46/PSIcomponents/";
    const Pictures rows{
        {folder + "base.png", PS_ONE_BASE, drawEmptyPsOne},
        {folder + "Rcenter.png", {43.5, 38}, drawSpecialPair},
        {folder + "single.png", {34.5, 35.25}, drawAcceptor},
        {folder + "vitaminK.png", {31, 31}, scaled(1.12, quinone("K"))},
        {folder + "FA.png", CLUSTER, namedCluster(FA_NAME)},
        {folder + "FB.png", CLUSTER, namedCluster(FB_NAME)},
        {folder + "FX.png", CLUSTER, namedCluster(FX_NAME)},
        // Each photosystem as it waits, small, beside the spectrum chart.
        {PHOTOEXCITATION_SIMULATION + "44/PS2besideChart.png", PS_TWO_SIZE,
         psTwo({.labels = PhotosystemLabels::name,
                .nameSize = simulation::NAME_SIZE_BESIDE_CHART,
                .nameClearOfParts = true,
                .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE},
               simulation::PS_TWO_ANTENNA)},
        {PHOTOEXCITATION_SIMULATION + "44/PSIbesideChart.png", PS_ONE_SIZE,
         psOne({.labels = PhotosystemLabels::name,
                .nameSize = simulation::NAME_SIZE_BESIDE_CHART,
                .nameClearOfParts = true,
                .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE},
               simulation::PS_ONE_ANTENNA)},
    };
    Pictures membranes;
    for (const simulation::BuildTrays& trays : simulation::PS_TWO_BUILD_TRAYS) {
        membranes.push_back({PHOTOEXCITATION_SIMULATION + "44/membraneOfBuild" + std::to_string(trays.step) + ".png",
                             {650, 250},
                             psTwoMembrane(trays.step)});
    }
    return joined({rows, membranes, psTwoPieces()});
}

}  // namespace zuve::art
