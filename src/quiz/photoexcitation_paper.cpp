/*
 * Builds the thirteen questions on photoexcitation and gathers them into one paper. Each constant
 * is a function that holds a copy of its content and adds the question to a view when the test
 * reaches it. The shared stem endings and the `label` helper stand above the questions that use
 * them, because the constants are initialised in the order written. Positions on the photosystem
 * pictures come from the shared landmarks, so that marks and drop places follow the artwork.
 */
#include "quiz/families/chloroplast_part.h"
#include "quiz/families/drag.h"
#include "quiz/families/hot_spot.h"
#include "quiz/families/kingdom.h"
#include "quiz/families/letter_button.h"
#include "quiz/families/pigment.h"
#include "quiz/landmarks.h"
#include "quiz/papers.h"

namespace zuve::quiz {
namespace {

using Part = ChloroplastPartQuestion::Part;
using Pigment = PigmentQuestion::Pigment;
using Spot = HotSpotQuestion::Spot;

const auto Question001a = ask<KingdomQuestion>({
    .stem =
        "1. Which of these groups of living things include organisms that photosynthesise?\nTap each of those groups.",
});

// The std::string is needed because + cannot join two C strings; the stems below can then add this
// ending to a plain literal.
const std::string PICK_PART = std::string("\nTap its name.") + WATCH_THE_ARROW;

// Grana are stacks of thylakoids and the stroma lamellae are the thylakoids that run between them,
// so the one name covers both.
const auto Question002a = ask<ChloroplastPartQuestion>({
    .stem = "2. Where do the light reactions take place? Choose the part that makes up both the grana and the stroma "
            "lamellae." +
            PICK_PART,
    .right = Part::thylakoid,
});

const auto Question003a = ask<ChloroplastPartQuestion>({
    .stem = "3. Where does the Calvin cycle, the light-independent stage, run?" + PICK_PART,
    .right = Part::stroma,
});

// The only one of the three chloroplast questions to set `last`; the other two leave it at its
// default.
const auto Question004a = ask<ChloroplastPartQuestion>({
    .stem = "4. Which structure connects one granum to another?" + PICK_PART,
    .right = Part::lamella,
    .last = Part::granum,
});

const std::string PICK_ALL = "\nThen tap the arrow.";

// Chlorophyll a is left out because it forms the reaction centre's special pair, while these two
// pass the energy they absorb on to it.
const auto Question005a = ask<PigmentQuestion>({
    .stem = "5. Tap every accessory pigment of a photosystem’s antenna." + PICK_ALL,
    .right = {Pigment::carotenoid, Pigment::chlorophyllB},
});

// This question and the next share one answer: the chlorophyll a of the special pair is what gives
// electrons to the primary acceptor.
const auto Question006a = ask<PigmentQuestion>({
    .stem = "6. Tap every pigment that can give electrons to the primary acceptor." + PICK_ALL,
    .right = {Pigment::chlorophyllA},
});

const auto Question007a = ask<PigmentQuestion>({
    .stem = "7. Tap every pigment that makes up a reaction centre’s special pair." + PICK_ALL,
    .right = {Pigment::chlorophyllA},
});

// A label is scaled like the picture behind it, to 50.4 by 53.1, so the two stay in proportion if
// `slots::SCALE` changes. `slot` is the place where it belongs.
DragQuestion::Item label(const std::string& name, Vector slot) {
    return {"img/Dorovadoz Uzavu/Test/" + name + ".png", {56, 59}, slots::SCALE, slot};
}

// The labels wait in a column at x = 445. One centred there reaches left to about 420, so the stem
// wraps at 414 to keep clear of them. Each order is a full permutation of the indices 0 to 3 into
// `items`, and has to stay one when a label is added or removed.
const auto Question008a = ask<DragQuestion>({
    .stem = "8. Name the two photosystems and their reaction centres. Drag each label to its box.",
    .header = {.wrapsAt = 414},
    .figures = {{"img/Dorovadoz Uzavu/Test/PSI&II.png",
                 slots::PICTURE_SIZE,
                 {.at = slots::PICTURE, .scale = slots::SCALE}}},
    .items = {label("psII", slots::PS_TWO), label("psI", slots::PS_ONE), label("p680", slots::P680),
              label("p700", slots::P700)},
    .targetSize = {40, 40},
    .columnTop = {445, 50},
    .orders = {{{0, 1, 2, 3}, {1, 3, 2, 0}, {2, 0, 3, 1}}},
});

/// The letter questions' stems are as wide as the others', so that every stem starts at the same place.
constexpr double STEM_WIDTH = Header{}.width;

const auto Question009a = ask<LetterButtonQuestion>({
    .stem = "9. Which of these is a major difference between photosystem II and photosystem I? Tap the letter of the "
            "best answer.",
    .options = {{"In photosystem II the primary electron acceptor is a chlorophyll a molecule with its Mg²⁺ ion.",
                 true},
                {"In photosystem I the primary electron acceptor is pheophytin."},
                {"In photosystem I the primary electron acceptor is a chlorophyll a molecule; in photosystem II it is "
                 "pheophytin.",
                 true},
                {"In photosystem II the only accessory pigments are carotenoids."}},
    .right = 'c',
    .firstRow = CY - 53,
    .rowSpacing = 45,
    .stemWidth = STEM_WIDTH,
});

// A photon's energy falls as its wavelength grows: about 3.0 eV at 410 nm against 1.8 eV at 680
// nm. The options run from short to long wavelengths, so the first is right. Five rows, 40 apart,
// end at CY + 120.
const auto Question010a = ask<LetterButtonQuestion>({
    .stem = "10. Which of these carries the most energy per photon?\nTap the letter of the best answer.",
    .options = {{"Violet light, about 410 nm"},
                {"Green light, about 530 nm"},
                {"Yellow light, about 580 nm"},
                {"Orange light, about 610 nm"},
                {"Red light, about 680 nm"}},
    .right = 'a',
    .firstRow = CY - 40,
    .rowSpacing = 40,
    .stemWidth = STEM_WIDTH,
});

// The other options each change one fact: which pigment gives up the electron, which way the
// energy travels, or whether the electron leaves at all.
const auto Question011a = ask<LetterButtonQuestion>({
    .stem = "11. What happens during photoexcitation in a photosystem?\nTap the letter of the best answer.",
    .options = {{"An electron of the reaction centre’s chlorophyll a is excited and passes to the primary acceptor.",
                 true},
                {"An electron of the antenna’s chlorophyll b is excited and passes to the primary acceptor.", true},
                {"Energy passes outwards from the reaction centre to the pigments of the antenna around it.", true},
                {"Electrons fall from a higher energy level back down to their ground state and stay there.", true}},
    .right = 'a',
    .firstRow = CY - 53,
    .rowSpacing = 45,
    .stemWidth = STEM_WIDTH,
});

const std::string PICK_SPOT = "\nTap inside its circle.";

// Oxidation is the loss of electrons, and here the special pair loses one to pheophytin. Its extra
// picture takes both position and scale from the landmarks, so that it stays on the pair.
const auto Question012a = ask<HotSpotQuestion>({
    .stem =
        "12. Electrons move from chlorophyll a to pheophytin. Which part of photosystem II is oxidised?" + PICK_SPOT,
    .right = Spot::specialPair,
    .scaleAnswers = 0.82,
    .figures = {{"img/Dorovadoz Uzavu/Test/p680Spot.png",
                 {36, 36},
                 {.at = spots::SPECIAL_PAIR, .scale = spots::SCALE}}},
});

// Electrons move towards the acceptor that attracts them more strongly, so the last of the three
// in the chain is the answer.
const auto Question013a = ask<HotSpotQuestion>({
    .stem = "13. Excited P680 (P680*) gives an electron to pheophytin, then to Q<sub>A</sub> and Q<sub>B</sub>. "
            "Which of these three acceptors attracts it most strongly?" +
            PICK_SPOT,
    .right = Spot::qB,
    .scaleAnswers = 0.84,
});

}  // namespace

// Keep this list in the order of the numbers written in the stems, since the test asks the
// questions in list order.
Paper photoexcitationPaper() {
    return {PHOTOEXCITATION_TITLE,
            "Photo",
            {Question001a, Question002a, Question003a, Question004a, Question005a, Question006a, Question007a,
             Question008a, Question009a, Question010a, Question011a, Question012a, Question013a}};
}

}  // namespace zuve::quiz
