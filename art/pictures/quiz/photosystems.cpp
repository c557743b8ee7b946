#include "art/kit/photosystems.h"

#include "art/kit/bilayer.h"
#include "art/kit/cofactors.h"
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/tables.h"
#include "photoexcitation/simulation/landmarks.h"
#include "quiz/landmarks.h"

namespace zuve::art {
namespace {

namespace slots = quiz::slots;
namespace spots = quiz::spots;

constexpr Size LABEL{48, 42};
constexpr double SPOT_RADIUS = 17;
/// The special pair's ring, with room for its dashes.
constexpr double SPECIAL_PAIR_SPOT = 2 * SPOT_RADIUS + 2;
/// The marks are shown smaller than the photosystem, and their rings must fall on its own.
constexpr double MARK_RADIUS = SPOT_RADIUS * spots::SCALE / 0.83;

Vector inPicture(Vector slot) {
    return (slot - slots::PICTURE) / slots::SCALE;
}

/// Nothing is named: the oxygen-evolving complex and the iron–sulphur clusters tell the two apart.
void drawPhotosystemsToLabel(Canvas& canvas) {
    // One membrane, as thick as the photosystems' cores: photosystem II stands lower, so that its quinones lie just
    // inside the stromal face, above which photosystem I holds its last two iron-sulphur clusters.
    // Both to one scale, and photosystem II, its antennae included, as wide as photosystem I.
    constexpr double PS_TWO_SCALE = 0.62;
    constexpr double PS_ONE_SCALE = 0.62;
    constexpr Vector PS_TWO{-92, 50};
    constexpr double STROMAL_FACE = PS_TWO.y + landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE;
    constexpr Vector PS_ONE{89, STROMAL_FACE - landmarks::PS_ONE_STROMAL_FACE * PS_ONE_SCALE};
    // Down to photosystem II's lumen face, with the lipids of a membrane 82 thick.
    constexpr double LUMEN_FACE = PS_TWO.y + landmarks::PS_TWO_LUMEN_FACE * PS_TWO_SCALE;
    // Over a lumen that reaches the picture's foot, so that the oxygen-evolving complex lies in it: edge to edge,
    // from beyond the screen's left edge to beyond its right one at every shape, as a piece of a longer membrane. The
    // labels wait over it at the right, each on its own tile.
    const Box frame = canvas.frame();
    drawBilayer(canvas, {.box = {frame.left, STROMAL_FACE, frame.right, LUMEN_FACE},
                         .lumenDepth = frame.bottom - LUMEN_FACE,
                         .headRadius = headRadiusFor(82)});
    drawAt(canvas, PS_TWO, PS_TWO_SCALE, [](Canvas& on) {
        drawPsTwo(on, {}, widenedPsTwo(landmarks::PS_TWO, PS_TWO_WIDENING));
        nameQuinones(on, PS_TWO_SCALE * slots::SCALE);
    });
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, [](Canvas& on) {
        drawPsOne(on, {.fXInCore = true});
        nameVitaminK(on, PS_ONE_SCALE * slots::SCALE);
    });

    const Vector p680 = PS_TWO + (landmarks::PS_TWO.specialPair + c(-16, 10)) * PS_TWO_SCALE;
    drawLeader(canvas, inPicture(slots::P680), p680);
    // Photosystem I's right antenna stands between its special pair and the name's box, so the leader goes round it:
    // down from the box through the bare membrane into the lumen, then under the antenna to the pair.
    const Vector p700 = PS_ONE + (landmarks::PS_ONE.specialPair + c(20, 8)) * PS_ONE_SCALE;
    const Vector p700Box = inPicture(slots::P700);
    const Vector fromBox = p700Box + c(-20, LABEL.height / 2 + 2);
    drawLeader(canvas, {fromBox, {fromBox.x - 3, LUMEN_FACE + 13}, p700});
    for (const Vector slot : {slots::PS_TWO, slots::PS_ONE}) {
        const auto placed = canvas.at(inPicture(slot));
        // As wide as either photosystem.
        const Path bracket = polyline({{-82, 42}, {-82, 35}, {82, 35}, {82, 42}}).add(line({}, {0, 35}));
        canvas.stroke(bracket, palette::ink, 0.9);
    }
    for (const Vector slot : {slots::PS_TWO, slots::PS_ONE, slots::P680, slots::P700}) {
        drawSlot(canvas, Box::around(inPicture(slot), LABEL).grown(2));
    }
}

Picture label(const std::string& file, std::string_view text) {
    return {PHOTOEXCITATION_TEST + file + ".png", {56, 59}, [text](Canvas& canvas) {
                drawTileButton(canvas, LABEL, {.colour = palette::sun, .label = text, .labelSize = 15});
            }};
}

/// A place that answers: the molecule on a white disc in a dashed ring.
void drawSpot(Canvas& canvas, Vector middle, double scale, const Drawing& molecule) {
    canvas.fill(circle(middle, SPOT_RADIUS), WHITE);
    canvas.stroke(circle(middle, SPOT_RADIUS), palette::mutedInk, 1, {3, 2.8});
    drawAt(canvas, middle, scale, molecule);
}

constexpr double SPECIAL_PAIR_SCALE = 0.7;

/// A tap that misses costs a try, so a ring shows each place that answers. The three acceptors are ringed in both
/// questions; the special pair is ringed only where it may be the answer, by a ring of its own laid over it.
void drawPsTwoWithSpots(Canvas& canvas) {
    const auto place = [](Vector spot) { return (spot - spots::PICTURE) / spots::SCALE; };
    // Its antenna as the simulation draws it, with the chlorophyll b as large as the chlorophyll a beside it, so that
    // no pigment touches another.
    landmarks::PsTwo layout = simulation::PS_TWO_ANTENNA;
    layout.specialPair = place(spots::SPECIAL_PAIR);
    layout.pheophytin = place(spots::PHEOPHYTIN);
    layout.qA = place(spots::QA);
    layout.qB = place(spots::QB);

    drawPsTwo(canvas,
              {.without = {Cofactor::specialPair, Cofactor::acceptor, Cofactor::qA, Cofactor::qB},
               .chlorophyllBScale = ANTENNA_CHLOROPHYLL_A_SCALE,
               .quinoneRings = SPOT_RADIUS + 1},
              layout);
    drawAt(canvas, layout.specialPair, SPECIAL_PAIR_SCALE, drawSpecialPair);
    drawSpot(canvas, layout.pheophytin, 0.95, drawPheophytin);
    drawSpot(canvas, layout.qA, 0.95, quinone(QA_NAME));
    drawSpot(canvas, layout.qB, 0.95, quinone(QB_NAME));

    // The core has no room beside the ring between the antennae, so the name stands in the clear tucked under the
    // right antenna, away from the oxygen-evolving complex's lobe. Its leader runs from the molecule's side between
    // the special pair's ring and that antenna, and turns into the name's near end.
    constexpr Lettering NAME = haloedLettering(9.2, Align::left);
    const double across = layout.specialPair.x + SPOT_RADIUS + 9;
    const Vector name{across + 6, layout.specialPair.y + 52};
    const Vector onPheophytin = layout.pheophytin + c(9, 4);
    drawLeader(canvas, {name - c(2, 0), {across, name.y}, {across, layout.pheophytin.y + 6}, onPheophytin});
    canvas.text("Pheophytin", name, NAME);
    // On the left, where the core leaves room between the ring and the antenna.
    canvas.text("P680", layout.specialPair - c(SPOT_RADIUS + 3, 0), haloedLettering(9.2, Align::right));
}

/// The special pair's ring, for the question in which it may be the answer.
void drawSpecialPairSpot(Canvas& canvas) {
    drawSpot(canvas, {}, SPECIAL_PAIR_SCALE, drawSpecialPair);
}

/// A ring that leaves the molecule in view, with the verdict on its shoulder.
Drawing verdict(Icon icon, Colour colour) {
    return [=](Canvas& canvas) {
        canvas.stroke(circle({}, MARK_RADIUS), WHITE, 4);
        canvas.stroke(circle({}, MARK_RADIUS), colour, 2.6);
        const Vector badge = c(-1, 1) * MARK_RADIUS * 0.76;
        canvas.fill(circle(badge, 9.2), WHITE);
        drawBody(canvas, circle(badge, 8), colour, 0);
        const auto placed = canvas.at(badge, 0.5);
        drawIcon(canvas, icon, WHITE);
    };
}

Picture rightMark(const std::string& number, Size size) {
    return {PHOTOEXCITATION_TEST + "right" + number + ".png", size, verdict(Icon::tick, palette::right)};
}

Picture wrongMark(const std::string& number, Size size) {
    return {PHOTOEXCITATION_TEST + "wrong" + number + ".png", size, verdict(Icon::close, palette::wrong)};
}

Picture wavelengthButton(int nanometres) {
    const std::string number = std::to_string(nanometres);
    return {LIGHT_REACTIONS_TEST + "Q3/" + number + ".png", {278, 66}, [=](Canvas& canvas) {
                const auto enlarged = canvas.at({}, 1.6);
                const auto face = canvas.at(drawPillButton(canvas, {164, 33}, {.colour = palette::panel}));
                drawPhoton(canvas, {.from = {-68, 0},
                                    .to = {2, 0},
                                    .colour = wavelengthColour(nanometres),
                                    .wavelength = nanometres / 40.0});
                canvas.text(number + " nm", {40, 0}, {.size = 16});
            }};
}

}  // namespace

Pictures photosystemQuestionPictures() {
    return {
        {PHOTOEXCITATION_TEST + "PSI&II.png", quiz::slots::PICTURE_SIZE, drawPhotosystemsToLabel},
        label("psII", "PSII"),
        label("psI", "PSI"),
        label("p680", "P680"),
        label("p700", "P700"),
        {PHOTOEXCITATION_LESSON + "20/PS2Twenty.png", PS_TWO_SIZE, drawPsTwoWithSpots},
        {PHOTOEXCITATION_TEST + "p680Spot.png", {SPECIAL_PAIR_SPOT, SPECIAL_PAIR_SPOT}, drawSpecialPairSpot},
        wavelengthButton(680),
        wavelengthButton(700),
        {LIGHT_REACTIONS_TEST + "Q3/PSII.png",
         {140, 166},
         scaled(0.6,
                [](Canvas& canvas) {
                    drawPsTwo(canvas, NAMED);
                    nameQuinones(canvas, 0.6);
                })},
        rightMark("1", {57, 52}),
        wrongMark("1", {57, 52}),
        wrongMark("2", {49, 51}),  // Pheophytin is the answer to neither question.
        rightMark("3", {60, 54}),
        wrongMark("3", {60, 54}),
    };
}

}  // namespace zuve::art
