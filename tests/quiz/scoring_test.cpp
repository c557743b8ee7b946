/*
 * Checks how mistakes turn into scores, first for single questions and then for a whole test. The
 * two tables name a question, the wrong taps and the expected score; expectScores() opens a fresh
 * Sitting for each row, makes the taps and then lets the player answer correctly. The steep ladder
 * gives 1, 0.5 and 0 for no, one and two mistakes, the gentle one 1, 0.6, 0.2 and 0, so a score
 * tells how many taps were counted.
 */
#include "sitting.h"
#include "support/bare_stage.h"

namespace zuve {
namespace {

struct Attempt {
    const char* what;
    int question;
    std::vector<Vector> taps;  ///< Before the right answer.
    double score;
    double pause = 1510;  ///< After each tap: just long enough for the cross to fade.
};

// Ends 20 ms before the default pause, while the cross is still fading, so that a second tap falls
// inside the gate.
constexpr double QUICKLY = 1490;

void expectScores(const std::string& test, const std::vector<Attempt>& attempts) {
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE(std::to_string(attempt.question) + ": " + attempt.what);
        Sitting sitting(test, attempt.question);
        for (const Vector point : attempt.taps) {
            sitting.tap(point);
            sitting.wait(attempt.pause);
        }
        // Guards the table: a listed tap that happened to complete the answer would make the row
        // meaningless.
        EXPECT_FALSE(sitting.player.isAnswered());
        EXPECT_EQ(sitting.finalScore(), attempt.score);
    }
}

TEST(Scoring, MistakesInThePhotoexcitationTest) {
    const Vector animals{270, 130}, archaea{160, 260}, plants{170, 140};
    const Vector outerMembrane{377, 88}, stroma{377, 193};
    const Vector chlorophyllA{90, 185}, chlorophyllB{250, 185}, carotenoid{375, 185};
    const Vector qA{218, 107}, specialPair{250, 181};
    // A pause of 10 shows that a question has no gate, as both taps count. In the row for question
    // 7 the carotenoid counts, chlorophyll b comes 1490 ms later and is not counted, and its
    // second tap comes after the first cross has faded. That tap would bring the score to 0 if the
    // pigment were still live; 0.5 shows that it is spent.
    expectScores(PHOTO_TEST,
                 {
                     {"animals are wrong every time", 1, {animals, animals}, 0},
                     {"but not counted while the cross fades", 1, {animals, animals}, 0.5, QUICKLY},
                     {"archaea are wrong once", 1, {archaea, archaea}, 0.5},
                     {"plants are found once", 1, {plants, plants, plants}, 1},
                     {"the rims of archaea and bacteria are no answer", 1, {{202, 280}, {250, 275}}, 1},
                     {"deselecting is free", 2, {stroma, stroma}, 0.5},
                     {"selecting again is not", 2, {stroma, stroma, stroma}, 0},
                     {"labels have no gate", 4, {outerMembrane, stroma}, 0, 10},
                     {"a pigment answers once", 5, {chlorophyllA, carotenoid, carotenoid, chlorophyllA}, 0.5},
                     {"both wrong pigments", 6, {carotenoid, chlorophyllB}, 0},
                     {"an uncounted pigment is spent too", 7, {carotenoid, chlorophyllB, chlorophyllB}, 0.5, QUICKLY},
                     {"a letter counts once, its text never", 9, {{65, 107}, {65, 107}, {150, 152}}, 0.6},
                     {"two letters", 11, {{65, 152}, {65, 242}}, 0.2, 10},
                     {"four letters", 10, {{65, 160}, {65, 200}, {65, 240}, {65, 280}}, 0},
                     {"a tap between the spots", 12, {{150, 290}}, 0.5},
                     {"a marked spot counts again", 12, {qA, qA}, 0, 10},
                     {"the answer to the question before", 13, {specialPair}, 0.5},
                 });
}

TEST(Scoring, MistakesInTheLightReactionsTest) {
    const Vector qA{218, 110}, qB{271, 110}, carotenoid{314, 165}, chlorophyll{314, 190};
    const Vector confirm{444, 277};
    // In question 8 the protons are chosen first and the confirm point submits them, so confirming
    // a wrong choice is one mistake, however many protons were tapped. In question 4 chlorophyll
    // is a right find: of its three taps only the one on QA costs anything.
    expectScores(
        LIGHT_TEST,
        {
            {"three letters", 1, {{65, 157}, {65, 197}, {65, 237}}, 0},
            {"one letter", 2, {{65, 117}}, 0.6},
            {"700 nm counts once", 3, {{375, 110}, {375, 110}}, 0.5},
            {"a mistake between the two finds", 4, {chlorophyll, qA, chlorophyll}, 0.5},
            {"bare protein is no answer", 5, {{200, 200}}, 1},
            {"both pigments", 5, {carotenoid, chlorophyll}, 0},
            {"two parts in a flurry", 6, {qA, qB}, 0.5, QUICKLY},
            {"the same part twice", 7, {qB, qB}, 0.5},
            {"no proton", 8, {confirm}, 0.5},
            {"one proton, tapped twice", 8, {{100, 40}, {100, 40}, confirm}, 0.5},
            {"three protons, then none, with no gate", 8, {{100, 40}, {130, 40}, {370, 40}, confirm, confirm}, 0, 10},
            {"plastoquinone", 9, {{170, 135}}, 0.5},
            {"FNR", 10, {{360, 170}}, 0.5},
            {"a tile counts once", 11, {{340, 260}, {340, 260}}, 0.5},
            {"two tiles", 12, {{140, 260}, {290, 260}}, 0, 10},
        });
}

/// A question with nothing on it but its count of tries.
struct Plain : quiz::Question {
    Plain(Stage& stage, Scope& hostWork) : Question(stage, hostWork, "1. A question") {}

    // Takes the mistakes made before the right answer; the answering try itself is left for
    // solve() to count.
    double answerAfter(int mistakes, const quiz::Ladder& ladder) {
        numberOfTrials = mistakes;
        solve(ladder);
        return score;
    }
};

using QuestionFrame = BareStage;

// Seven mistakes lie beyond the end of both ladders and must still give 0. Every call gets a new
// question, so no count carries over.
TEST_F(QuestionFrame, TheAnsweringTryIsCountedEvenWhenNothingCameBefore) {
    for (const auto& [mistakes, steep, gentle] :
         std::vector<std::tuple<int, double, double>>{{0, 1, 1}, {1, 0.5, 0.6}, {2, 0, 0.2}, {3, 0, 0}, {7, 0, 0}}) {
        SCOPED_TRACE(mistakes);
        EXPECT_EQ(stage.root.add<Plain>(scope).answerAfter(mistakes, quiz::STEEP_LADDER), steep);
        EXPECT_EQ(stage.root.add<Plain>(scope).answerAfter(mistakes, quiz::GENTLE_LADDER), gentle);
    }
}

TEST(Scoring, ThePercentageIsExact) {
    // Added as doubles, eleven ones, a half and a fifth come to just under 90%.
    Sitting sitting(PHOTO_TEST, 11);
    // Two wrong letters leave 0.2 for question 11, and the tap below leaves 0.5 for question 13.
    // With eleven full points that makes 11.7 of 13, exactly 90%; a sum slightly below it would be
    // rounded down to 89%.
    for (const char* letter : {"menu/b.png", "menu/c.png"}) sitting.tap(letter);
    sitting.player.playTo(13);
    sitting.player.waitUntilReady();
    sitting.tap({218, 107});
    sitting.player.finish();
    EXPECT_TRUE(sitting.reads("90%"));
}

TEST(Scoring, AnAnsweredQuestionIgnoresEveryTouch) {
    for (const char* test : {PHOTO_TEST, LIGHT_TEST}) {
        Sitting sitting(test, 1);
        // Moving on from the last question leaves the test's scene, which ends the loop.
        for (; sitting.sceneName() == test; sitting.player.moveOn()) {
            SCOPED_TRACE(test + std::to_string(sitting.player.position()));
            sitting.player.waitUntilReady();
            EXPECT_EQ(sitting.finalScore(), 1);
            for (const DisplayObject& object : sitting.allObjects()) {
                // Handlers outside the question, such as those of the menu, may stay.
                EXPECT_FALSE(object.isWithin(sitting.question()) && object.onTouch);
            }
        }
    }
}

}  // namespace
}  // namespace zuve
