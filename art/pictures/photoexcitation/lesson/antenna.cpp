#include "art/kit/bilayer.h"
#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

/// The lesson shows all of these pictures at this scale.
constexpr double SHOWN = 0.9;

// Placed so that the special pair lies under the picture of it that the lesson pulses.
constexpr Vector SPECIAL_PAIR{256.5, 131.5};
constexpr double PHOTOSYSTEM_SCALE = 0.82;
constexpr Vector PHOTOSYSTEM = SPECIAL_PAIR - landmarks::PS_TWO.specialPair * PHOTOSYSTEM_SCALE;

constexpr Vector inOpenPhotosystem(Vector landmark) {
    return PHOTOSYSTEM + landmark * PHOTOSYSTEM_SCALE;
}

/// Its sides go unnamed: wherever the names stood, some step would half cover them or some screen cut them off.
/// It is as thick as the photosystems' antennae need, and lies above the strip's middle: each screen sets it where the
/// quinones of photosystem II lie just inside its stromal face, and photosystem I's last clusters stand above it. Its
/// lipids' heads are those of the thinner membranes elsewhere; its tails are longer.
void drawSharedMembrane(Canvas& canvas) {
    constexpr double THINNER = 92;
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, landmarks::STRIP_STROMAL_FACE, frame.right, landmarks::STRIP_LUMEN_FACE},
                         .fade = 80,
                         .lumenDepth = frame.bottom - landmarks::STRIP_LUMEN_FACE,
                         .headRadius = headRadiusFor(THINNER)});
}

/// Close up, beside the photosystem on the left, where the screen leaves the sides free at every shape, and where the
/// photosystems' builds name them too.
void drawNamedMembrane(Canvas& canvas) {
    constexpr double BESIDE_PHOTOSYSTEM = -105;
    drawSharedMembrane(canvas);
    drawRegionName(canvas, "Stroma", {BESIDE_PHOTOSYSTEM, landmarks::STRIP_STROMAL_FACE - 22});
    drawRegionName(canvas, "Lumen", {BESIDE_PHOTOSYSTEM, landmarks::STRIP_LUMEN_FACE + 16});
}

/// The membrane is as thick as the protein's core needs: the quinones lie just inside its stromal face, and the
/// oxygen-evolving complex stands out of it in the lumen. On the left it melts away before the menu button, which
/// would otherwise cover its top heads.
void drawOpenPhotosystem(Canvas& canvas) {
    constexpr double STROMAL_FACE = inOpenPhotosystem(landmarks::PS_TWO.qA).y - 18;
    drawBilayer(canvas, {.box = {64, STROMAL_FACE, 496, 178}, .fade = 40, .lumenDepth = 70});
    drawAt(canvas, PHOTOSYSTEM, PHOTOSYSTEM_SCALE, psTwo({.quinonesNamed = true}));
    drawRegionName(canvas, "Stroma", {442, STROMAL_FACE - 12});
    drawRegionName(canvas, "Lumen", {430, 193});
    canvas.text("Photosystem II", {PHOTOSYSTEM.x, 29}, {.size = 15});
    for (const auto& [name, antenna] : {std::pair{c(124, 38), c(172, 70)}, {c(376, 38), c(333, 58)}}) {
        canvas.text("Antenna", name, {.size = 11});
        drawLeader(canvas, name + (antenna - name).scale(26), antenna);
    }
}

Drawing highlightOf(Cofactor pigments) {
    return moved(PHOTOSYSTEM, scaled(PHOTOSYSTEM_SCALE, psTwo(highlightAlone(pigments))));
}

/// A name on a tag of the pigment's colour, with an arrow through the points to the pigment.
Drawing callout(const char* name, Colour colour, Vector tag, const Points& arrow, double width = 1.4) {
    return [=](Canvas& canvas) {
        const Lettering lettering{.size = 11.5, .colour = inkOn(colour)};
        drawCasedArrow(canvas, arrow, palette::ink, width);
        drawBody(canvas, pill(Box::around(tag, {canvas.textWidth(name, lettering) + 16, 19})), colour);
        canvas.text(name, tag, lettering);
    };
}

Drawing title(const char* text) {
    return moved({0, -0.5}, words(text, {.size = 17}));
}

}  // namespace

Pictures antennaPictures() {
    const std::string& folder = PHOTOEXCITATION_LESSON;
    const auto shown = [&](const char* name, Vector position, Size size, const Drawing& draw) {
        return pictureAt(folder + name, Box::around(position, size), draw, SHOWN);
    };
    return {
        // The simulation shows these three as well.
        {PHOTOEXCITATION_SIMULATION + "44/membrane.png", {650, 250}, drawSharedMembrane},
        {PHOTOEXCITATION_SIMULATION + "44/membraneNamed.png", {650, 250}, drawNamedMembrane},
        // Their quinones and vitamin K are lettered, as everywhere else in the app.
        {PHOTOEXCITATION_SIMULATION + "44/PS2.png", PS_TWO_SIZE, psTwo(SIMULATION_NAMED_LARGE)},
        {PHOTOEXCITATION_SIMULATION + "44/PSI.png", PS_ONE_SIZE,
         psOne({.labels = PhotosystemLabels::name,
                .quinonesNamed = true,
                .vitaminKLettered = true,
                .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE})},
        // Shown at 0.7 and more, where the quinones can bear their names. Neither photosystem is named on its body:
        // their pages name them in titles above them and in the captions, which bring in "PSII" and "PSI" one at a
        // time, and lay their own labels where the names would stand. Photosystem II's quinones are named above them,
        // where the electron that the lesson hands down the chain to Q_B leaves the names clear.
        {folder + "20/PS2.png", PS_TWO_SIZE, psTwo({.quinoneNamesAbove = true, .quinonesNamed = true})},
        {folder + "20/PSI.png", PS_ONE_SIZE, psOne({.quinonesNamed = true})},
        {folder + "7/title1.png", {143, 22}, title("Photosystem I")},
        {folder + "7/title2.png", {149, 22}, title("Photosystem II")},
        {folder + "8/title1a.png", {37, 17}, title("PSI")},
        {folder + "8/title2a.png", {44, 17}, title("PSII")},
        shown("9/PS2.png", {240, 135}, {570, 262}, drawOpenPhotosystem),
        shown("9/chlorophylls.png", {248, 121}, {214, 195}, highlightOf(Cofactor::chlorophylls)),
        shown("9/carotenoids.png", {248, 122}, {221, 143}, highlightOf(Cofactor::carotenoids)),
        // Each arrow ends on a molecule of its kind: the lower carotenoid of the left antenna, on its near side so that
        // the arrowhead stays whole in its picture, and the lowest chlorophyll b of the right one.
        shown("9/carotenoid.png", {117, 196}, {106, 122},
              callout("Carotenoids", palette::carotenoid.lighter(0.2), {113, 219},
                      {{138, 211}, inOpenPhotosystem(landmarks::PS_TWO.carotenoids[1] + c(-4, 12))})),
        shown("9/chlorophyllb2.png", {348, 201}, {129, 120},
              callout("Chlorophyll b", palette::chlorophyllB, {358, 231},
                      {{336, 223}, inOpenPhotosystem(landmarks::PS_TWO.chlorophylls[9] + c(2, 9))})),
        // Set high enough that its arrow reaches the special pair, which stands above the picture's lower half.
        shown("10/reactionCenter.png", {334, 188}, {155, 109},
              callout("Reaction centre", palette::chlorophyllA, {349, 227}, {{306, 220}, {265, 142.5}})),
        // Wide enough on the left for its arrow to reach the molecule. The arrow finds its way through the right
        // antenna between its pigments: below the end of the upper carotenoid, between two chlorophyll b, up between
        // the chlorophyll b and the file of chlorophyll a, and through that file where two of them leave a gap.
        shown("20/pheophytin.png", {344, 112}, {247.5, 27.25},
              callout("Pheophytin", palette::acceptor.darker(0.08), {390, 111},
                      {{353, 119}, {300.2, 119}, {300.2, 100}, {237, 103.7}}, 1)),
    };
}

}  // namespace zuve::art
