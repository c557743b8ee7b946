/*
 * Builds fifteen question constants and lists them as one paper. `ask` copies each content block
 * when the program starts, and nothing is drawn until a test calls the resulting function with its
 * view. Variables here are initialised from top to bottom, so a shared string or figure must stand
 * above the questions that copy it. The numbers that open the stems are plain text and have to be
 * kept in step with the list at the end.
 */
#include "quiz/families/drag.h"
#include "quiz/families/letter_button.h"
#include "quiz/families/number_tile.h"
#include "quiz/families/photosystem_part.h"
#include "quiz/families/proton_count.h"
#include "quiz/families/two_picture.h"
#include "quiz/papers.h"

namespace zuve::quiz {
namespace {

using Part = PhotosystemPartQuestion::Part;

std::string file(const std::string& name) {
    return "img/Light Reactions/Test/" + name + ".png";
}

std::string lessonFile(const std::string& name) {
    return "lightreactions/learn/" + name + ".png";
}

// The first two options are fixed, and the caller supplies the other two. Rows start at CY - 43
// and stand 40 apart, so the four lie at CY - 43, CY - 3, CY + 37 and CY + 77.
QuestionClass askWhereInChloroplast(const std::string& stem, const std::string& thirdOption,
                                    const std::string& lastOption, char right) {
    return ask<LetterButtonQuestion>({
        .stem = stem,
        .options = {{"Thylakoid membrane"}, {"Stroma"}, {thirdOption}, {lastOption}},
        .right = right,
        .firstRow = CY - 43,
        .rowSpacing = 40,
        .showsChloroplast = true,
    });
}

const auto Question001b = askWhereInChloroplast(
    "1. Where in the chloroplast do the light reactions take place?\nTap the letter of the best answer.",
    "Outer membrane", "Intermembrane space", 'a');

// The letters follow the order of the options, so 'd' is the fourth, which is `lastOption`: the
// thylakoid lumen.
const auto Question002b = askWhereInChloroplast(
    "2. Where do the protons (H⁺) from the light reactions build up?\nTap the letter of the best answer.",
    "Intermembrane space", "Thylakoid lumen", 'd');

// The mark sits 50 below the picture's middle. Scaled by 0.6, the picture is 166.8 wide, so at x =
// -135 and x = 135 the two options stay about 103 apart. No highlight is given, so `offer` lays
// nothing over the tapped picture.
TwoPictureQuestion::Option wavelength(const std::string& nanometres, double x) {
    return {{file("Q3/" + nanometres), {278, 66}, {.at = centre(x, -50), .scale = 0.6}}, centre(x, 0)};
}

const auto Question003b = ask<TwoPictureQuestion>({
    .stem = "3. Which wavelength of light does the reaction centre of\nphotosystem II (PSII) absorb best? Tap it.",
    .base = {file("Q3/PSII"), {140, 166}, {.at = centre(0, 60)}},
    .right = wavelength("680", -135),
    .wrong = wavelength("700", 135),
});

const auto Question004b = ask<PhotosystemPartQuestion>({
    .stem = "4. The antenna of PSII holds two kinds of accessory pigment.\nTap one molecule of each kind.",
    .right = {Part::carotenoid, Part::chlorophyll},
});

const auto Question005b = ask<PhotosystemPartQuestion>({
    .stem = "5. Which molecules form the special pair in the reaction centre of PSII?\nTap them.",
    .right = {Part::pair},
});

const auto Question006b = ask<PhotosystemPartQuestion>({
    .stem = "6. Which part of photosystem II is the oxygen-evolving complex?\nTap it.",
    .right = {Part::hTwoO},
});

// The excited special pair hands its electron to pheophytin before any other carrier, so
// pheophytin is the first to be reduced.
const auto Question007b = ask<PhotosystemPartQuestion>({
    .stem = "7. Which molecule is the first to be reduced when photosystem II is photoexcited? Tap it.",
    .right = {Part::single},
});

// These two protons come on top of the two that plastoquinol brings, four in all for each pair.
// The answer to question 12 is built on the same count.
const auto Question008b = ask<ProtonCountQuestion>({
    .stem = "8. With each electron pair, plastoquinol brings two protons into the lumen. How many more does cytochrome "
            "b₆f move in for the pair? Tap that many, then the green arrow.",
    .right = 2,
});

// The highlight has no place of its own: `offer` gives it the position and size of the picture, so
// both files have to be drawn to the same frame. Questions 9 and 10 share this option and differ
// only in where it stands.
TwoPictureQuestion::Option bSixF(Vector position, Vector mark) {
    return {{file("Q9/b6f"), {119, 103}, {.at = position}}, mark, file("Q9/b6fhighlighted")};
}

// Electrons run from plastoquinone to cytochrome b₆f, towards the higher redox potential, which
// makes the complex the right answer. Both marks stand at the same height, 68 above the middle of
// the screen, clear of the pictures below them.
const auto Question009b = ask<TwoPictureQuestion>({
    .stem =
        "9. Which of these two electron carriers holds electrons more strongly (has the higher redox potential)?\nTap "
        "plastoquinone (PQ) or cytochrome b₆f.",
    .base = {file("Q9/base"), {570, 154}, {.at = centre(0, 10)}},
    .right = bSixF(centre(20, 7), centre(20, -68)),
    .wrong = {{file("Q9/PQ"), {38, 38}, {.at = centre(-70, -25)}}, centre(-70, -68), file("Q9/highlited")},
});

const auto Question010b = ask<TwoPictureQuestion>({
    .stem = "10. In cyclic electron flow, ferredoxin (Fd) hands its electron back to the electron transport chain. "
            "Which complex does the electron pass through next? Tap cytochrome b₆f or FNR.",
    .base = {file("Q10/base"), {568, 167}, {.at = centre(0, 10)}},
    .right = bSixF(centre(-110, 28), centre(-110, -60)),
    .wrong = {{file("Q10/fnr"), {47, 66}, {.at = centre(120, 10)}}, centre(120, -60), file("Q10/fnr")},
});

// Shared by questions 11, 12 and 14, which copy these figures as they are built.
const Figure CHAIN{lessonFile("22/22source"), FULL_SCREEN, {.at = centre()}};
const Figure FERREDOXIN{lessonFile("21/ferredoxin"), {131.25, 80.25}, {.at = centre(91, -65), .scale = 0.4}};
const Figure PLASTOCYANIN{lessonFile("15/PC"), {67, 66.25}, {.at = centre(88, 39), .scale = 0.4}};

// Two atoms make the molecule: with middles at -187 and -167 and a width of 25.5, they overlap by
// 5.5 and read as one O₂.
Figure oxygenAtom(double x) {
    return {lessonFile("11/O"), {25.5, 25.5}, {.at = centre(x, 84)}};
}

const std::vector<Figure> CHAIN_MAKING_OXYGEN{oxygenAtom(-187), oxygenAtom(-167), CHAIN, FERREDOXIN, PLASTOCYANIN};

// The first piece is made a std::string because + cannot join two C strings.
const std::string PICK_NUMBER = std::string("\nTap the number.") + WATCH_THE_ARROW;

// One O₂ takes four electrons from two water molecules, and a pass carries two, so 4 / 2 = 2
// passes.
const auto Question011b = ask<NumberTileQuestion>({
    .stem = "11. In one pass of non-cyclic flow, an electron pair is photoexcited in PSII, then in PSI. How many "
            "passes make one O₂ molecule?" +
            PICK_NUMBER,
    .guesses = {0, 1, 2, 3, 4},
    .right = 2,
    .figures = CHAIN_MAKING_OXYGEN,
});

// `right` is the number itself and not its place among the guesses. Splitting two water molecules
// releases 4 protons, and each of the two electron pairs brings 2 + 2 more through plastoquinol
// and cytochrome b₆f: 4 + 2 × 4 = 12.
const auto Question012b = ask<NumberTileQuestion>({
    .stem = "12. In non-cyclic electron flow, how many protons in all are added to the thylakoid lumen for each O₂ "
            "molecule made?" +
            PICK_NUMBER,
    .guesses = {6, 12, 18, 24},
    .right = 12,
    .figures = CHAIN_MAKING_OXYGEN,
});

// The answer counts four protons for each ATP: 12 / 4 = 3.
const auto Question013b = ask<NumberTileQuestion>({
    .stem = "13. Twelve protons flow through ATP synthase. How many ATP molecules does it make?" + PICK_NUMBER,
    .guesses = {2, 3, 4, 6},
    .right = 3,
    .figures = {{file("Q13/base"), {629.97, 287.27}, {.at = centre(0, 5)}}},
});

// The four electrons released with one O₂ reduce two NADP⁺, at two electrons each. This question
// lists its own figures, since it shows a proton and NADP⁺ in place of the oxygen atoms.
const auto Question014b = ask<NumberTileQuestion>({
    .stem = "14. In non-cyclic electron flow, how many NADPH molecules are made for each O₂ molecule?" + PICK_NUMBER,
    .guesses = {2, 4, 6, 8},
    .right = 2,
    .figures = {{lessonFile("11/h+"), {27, 27}, {.at = centre(198, -52)}},
                CHAIN,
                {lessonFile("21/nadp"), {88.25, 28.75}, {.at = centre(196, -85), .scale = 0.7}},
                PLASTOCYANIN,
                FERREDOXIN},
});

// The containers' middles stand 80 apart and each is 72 high, which leaves a gap of 8 between
// them. A taller container needs wider steps in the three positions below.
constexpr Size CONTAINER{122, 72};
constexpr Vector FOR_NADPH{100, 110};
constexpr Vector FOR_ATP{100, 190};
constexpr Vector FOR_OXYGEN{100, 270};

Figure container(Vector position) {
    return {file("Q15/container"), CONTAINER, {.at = position}};
}

// Anchored by its left edge, so captions of different widths line up at x = 180, which is 19 to
// the right of the containers (100 + 61 = 161). Only the height is taken from the container.
Figure caption(const std::string& name, Size size, Vector container) {
    return {file("Q15/" + name), size, {.at = {180, container.y}, .anchor = {0, 0.5}}};
}

// Each position constant serves a container, its caption and the item that belongs there, so the
// three move together. `targetSize` is likewise the size of the drawn container. The orders hold
// indices into `items`, and across the three of them each item takes each place once; a new item
// needs its index in every order.
const auto Question015b = ask<DragQuestion>({
    .stem = "15. Two products of the light reactions supply the Calvin cycle, and one does not. Drag each to the box "
            "that describes it.",
    .figures = {{file("Q15/products"), {16, 79}, {.at = {350, 160}}},
                {file("Q15/destination"), {16, 101}, {.at = {19, 190}}},
                container(FOR_NADPH),
                container(FOR_ATP),
                container(FOR_OXYGEN),
                caption("NADP+Answer", {95.25, 29}, FOR_NADPH),
                caption("ATPAnswer", {128.25, 14}, FOR_ATP),
                caption("O2Answer", {125, 13.75}, FOR_OXYGEN)},
    .items = {{file("Q15/ATP"), {92, 39}, 1, FOR_ATP},
              {lessonFile("33/nadph"), {65, 18}, 1.5, FOR_NADPH},
              {file("Q15/O2"), {61, 44}, 1, FOR_OXYGEN}},
    .targetSize = CONTAINER,
    .columnTop = {410, 100},
    .orders = {{{0, 1, 2}, {1, 2, 0}, {2, 0, 1}}},
});

}  // namespace

// The order of this list is the order in which the test asks the questions.
Paper lightReactionsPaper() {
    return {
        LIGHT_REACTIONS_TITLE,
        "Light",
        {Question001b, Question002b, Question003b, Question004b, Question005b, Question006b, Question007b, Question008b,
         Question009b, Question010b, Question011b, Question012b, Question013b, Question014b, Question015b}};
}

}  // namespace zuve::quiz
