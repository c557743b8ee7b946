#include "art/kit/photosystems.h"

#include "art/kit/bilayer.h"
#include "art/kit/controls.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/quiz/groups.h"
#include "art/pictures/shell/icons.h"
#include "quiz/landmarks.h"

namespace zuve::art {
namespace {

namespace slots = quiz::slots;

constexpr Size LABEL{48, 42};

Vector inPicture(Vector slot) {
    return (slot - slots::PICTURE) / slots::SCALE;
}

/// Nothing is named: the oxygen-evolving complex and the iron–sulphur clusters tell the two apart.
void drawPhotosystemsToLabel(Canvas& canvas) {
    constexpr Vector PS_TWO{-88, 30};
    constexpr Vector PS_ONE{88, 24};
    constexpr double PS_TWO_SCALE = 0.7;
    constexpr double PS_ONE_SCALE = 0.62;
    drawBilayer(canvas, {.box = {-228, -18, 228, 46}, .fade = 30});
    drawAt(canvas, PS_TWO, PS_TWO_SCALE, [](Canvas& on) { drawPsTwo(on); });
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, [](Canvas& on) { drawPsOne(on); });

    const Vector p680 = PS_TWO + (landmarks::PS_TWO.specialPair + c(-16, 10)) * PS_TWO_SCALE;
    const Vector p700 = PS_ONE + (landmarks::PS_ONE.specialPair + c(22, -4)) * PS_ONE_SCALE;
    drawLeader(canvas, inPicture(slots::P680), p680);
    drawLeader(canvas, inPicture(slots::P700), p700);
    for (const Vector slot : {slots::PS_TWO, slots::PS_ONE}) {
        const auto placed = canvas.at(inPicture(slot));
        const Path bracket = polyline({{-78, 42}, {-78, 35}, {78, 35}, {78, 42}}).add(line({}, {0, 35}));
        canvas.stroke(bracket, palette::ink, 0.9);
    }
    for (const Vector slot : {slots::PS_TWO, slots::PS_ONE, slots::P680, slots::P700}) {
        drawSlot(canvas, Box::around(inPicture(slot), LABEL).grown(2));
    }
}

Picture label(const std::string& file, std::string_view text) {
    return {photoexcitationTestFile(file), {56, 59}, [text](Canvas& canvas) {
                drawTileButton(canvas, LABEL, {.colour = palette::sun, .label = text, .labelSize = 15});
            }};
}

/// A ring that leaves the molecule in view, with the verdict on its shoulder.
Drawing verdict(Size radii, Icon icon, Colour colour) {
    return [=](Canvas& canvas) {
        canvas.stroke(ellipse({}, radii), WHITE, 4);
        canvas.stroke(ellipse({}, radii), colour, 2.6);
        const Vector badge = c(-radii.width, radii.height) * 0.76;
        canvas.fill(circle(badge, 9.2), WHITE);
        drawBody(canvas, circle(badge, 8), colour, 0);
        const auto placed = canvas.at(badge, 0.5);
        drawIcon(canvas, icon, WHITE);
    };
}

Pictures spotMarks(const std::string& number, Size size, Size radii) {
    return {{photoexcitationTestFile("right" + number), size, verdict(radii, Icon::tick, palette::brand)},
            {photoexcitationTestFile("wrong" + number), size, verdict(radii, Icon::close, palette::proton)}};
}

Picture wavelengthButton(int nanometres) {
    const std::string number = std::to_string(nanometres);
    return {lightReactionsTestFile("Q3/" + number), {278, 66}, [=](Canvas& canvas) {
                const auto enlarged = canvas.at({}, 1.6);
                const auto face = canvas.at(drawPillButton(canvas, {164, 33}, {.colour = palette::panel}));
                drawPhoton(canvas, {.from = {-68, 0},
                                    .to = {2, 0},
                                    .colour = wavelengthColour(nanometres),
                                    .wavelength = nanometres / 40.0});
                canvas.text(number + " nm", {40, 0}, {.size = 16});
            }};
}

void drawNamedPsTwo(Canvas& canvas) {
    const auto reduced = canvas.at({}, 0.6);
    drawPsTwo(canvas, {.labels = PhotosystemLabels::name});
}

}  // namespace

Pictures photosystemQuestionPictures() {
    Pictures table{
        {photoexcitationTestFile("PSI&II"), {458, 257}, drawPhotosystemsToLabel},
        label("psII", "PSII"),
        label("psI", "PSI"),
        label("p680", "P680"),
        label("p700", "P700"),
        {"img/Dorovadoz Uzavu/20/PS2Twenty.png", PS_TWO_SIZE,
         [](Canvas& canvas) { drawPsTwo(canvas, {.labels = PhotosystemLabels::parts}); }},
        wavelengthButton(680),
        wavelengthButton(700),
        {lightReactionsTestFile("Q3/PSII"), {140, 166}, drawNamedPsTwo},
    };
    append(table, spotMarks("1", {57, 52}, {20, 20}));
    append(table, spotMarks("2", {49, 51}, {17, 18}));
    append(table, spotMarks("3", {60, 54}, {27, 22}));
    return table;
}

}  // namespace zuve::art
