/*
 * Plays single quiz questions through simulated touches and checks what a learner would see and
 * score. A Sitting opens one question of a test; the tests tap or drag at places taken from its
 * images or worked out from the photosystem's layout, let time pass where something moves or
 * fades, and then look for crosses, ticks, highlights and the score. Mistakes and selections stay
 * with their sitting, so cases that must not influence one another get a fresh one.
 */
#include "quiz/landmarks.h"
#include "sitting.h"

namespace zuve {
namespace {

constexpr const char* ATP = "img/Light Reactions/Test/Q15/ATP.png";
constexpr const char* PROTON = "lightreactions/learn/11/h+.png";
constexpr Vector ATP_BOX{100, 190};
constexpr Vector OXYGEN_BOX{100, 270};

TEST(Questions, ATapCountsWhereItIsLiftedAndACancelledOneNowhere) {
    Sitting sitting(LIGHT_TEST, 1);
    const Vector right = placeOf(sitting.image("menu/a.png"));
    const Vector wrong = placeOf(sitting.image("menu/b.png"));
    sitting.touch(Phase::began, wrong);
    sitting.touch(Phase::cancelled, wrong);
    // Begins on the wrong letter and lifts on the right one. The full score shows that neither
    // this start nor the cancelled touch before it counted as a mistake.
    sitting.drag(wrong, right);
    EXPECT_TRUE(sitting.sees("menu/aGreen.png"));
    EXPECT_EQ(sitting.question().score, 1);
}

TEST(Questions, EachLetterQuestionAcceptsOnlyItsOneRightLetter) {
    struct Case {
        const char* test;
        int question;
        std::string letters;
        char right;
    };
    for (const auto& [test, question, letters, right] : {Case{PHOTO_TEST, 9, "abcd", 'c'},
                                                         {PHOTO_TEST, 10, "abcde", 'a'},
                                                         {PHOTO_TEST, 11, "abcd", 'a'},
                                                         {LIGHT_TEST, 1, "abcd", 'a'},
                                                         {LIGHT_TEST, 2, "abcd", 'd'}}) {
        // From the top down to the right letter, and from the bottom up to it: each wrong letter is tried once.
        for (const bool upwards : {false, true}) {
            Sitting sitting(test, question);
            std::string order = letters;
            if (upwards) std::ranges::reverse(order);
            for (const char letter : order) {
                SCOPED_TRACE(test + std::to_string(question) + letter);
                sitting.tap("menu/" + std::string(1, letter) + ".png");
                EXPECT_EQ(sitting.player.isAnswered(), letter == right);
                // With c right among abcd, the downward pass taps a, b, c and stops, and the
                // upward one taps d, c.
                if (letter == right) break;
            }
            EXPECT_TRUE(sitting.sees("menu/" + std::string(1, right) + "Green.png"));
        }
    }
}

TEST(Questions, TheCrossJumpsToTheLatestMistakeAndTicksStay) {
    Sitting sitting(PHOTO_TEST, 6);
    sitting.tap({375, 185});
    EXPECT_THAT(placeOf(sitting.image(CROSS)), isNear({325, 185}));
    sitting.wait(1000);
    sitting.tap({250, 185});
    EXPECT_THAT(placeOf(sitting.image(CROSS)), isNear({190, 185}));
    sitting.player.answer();
    sitting.wait(510);
    EXPECT_FALSE(sitting.sees(CROSS));
    EXPECT_THAT(placeOf(sitting.image(TICK)), isNear({40, 185}));
}

TEST(Questions, OnlyTheSelectedPartOfTheChloroplastIsLit) {
    const std::string folder = "img/Dorovadoz Uzavu/3/";
    Sitting sitting(PHOTO_TEST, 2);
    // A selected part shows its picture and swaps its button for the one ending in _d. Selecting
    // the lamella must undo both for the stroma.
    sitting.tap(folder + "stroma_btn.png");
    sitting.tap(folder + "lamella_btn.png");
    EXPECT_FALSE(sitting.sees(folder + "stroma.png") || sitting.sees(folder + "stroma_btn_d.png"));
    EXPECT_TRUE(sitting.sees(folder + "lamella.png") && sitting.sees(folder + "lamella_btn_d.png"));
    sitting.tap(folder + "lamella_btn_d.png");
    EXPECT_FALSE(sitting.sees(folder + "lamella.png") || sitting.sees(folder + "lamella_btn_d.png"));
    // The thylakoid that makes up both the grana and the lamellae is the whole system, not one disc.
    sitting.tap(folder + "thylakoid_btn.png");
    EXPECT_TRUE(sitting.sees("img/Dorovadoz Uzavu/Test/thylakoids.png"));
    EXPECT_FALSE(sitting.sees(folder + "thylakoid.png"));
}

TEST(Questions, EachChloroplastQuestionHasOneRightNameAmongSix) {
    const std::string folder = "img/Dorovadoz Uzavu/3/";
    const std::vector<std::string> common{"outermembrane", "intermemb_btn", "inner_btn", "stroma_btn", "lamella_btn"};
    struct Case {
        int question;
        const char* last;  // The name that ends the column.
        const char* right;
    };
    // The thylakoid makes up the stroma lamellae too, so where they are the answer it gives way to the granum.
    for (const auto& [question, last, right] : {Case{2, "thylakoid_btn", "thylakoid_btn"},
                                                {3, "thylakoid_btn", "stroma_btn"},
                                                {4, "granum_btn", "lamella_btn"}}) {
        std::vector<std::string> names = common;
        names.emplace_back(last);
        for (const std::string& name : names) {
            SCOPED_TRACE(std::to_string(question) + ": " + name);
            // Five shared names and a sixth that varies make 18 sittings for the three questions,
            // each with a single tap that no earlier one can have affected.
            Sitting sitting(PHOTO_TEST, question);
            // The name that gave way must be absent: the thylakoid in question 4, the granum in
            // the others.
            EXPECT_FALSE(sitting.sees(folder + (question == 4 ? "thylakoid_btn.png" : "granum_btn.png")));
            sitting.tap(folder + name + ".png");
            EXPECT_EQ(sitting.player.isAnswered(), name == right);
        }
    }
}

/// Where a place of photosystem II's own layout lands on screen in the questions that take it apart.
Vector onPhotosystem(Vector place) {
    // The place is enlarged first and then shifted, and the final 0.67 shrinks both, so the shift
    // has to stay inside the brackets.
    return (centre(115, 105) + place * quiz::parts::ENLARGED) * 0.67;
}

TEST(Questions, EachAntennaPigmentAnswersOnItsOwnMoleculesAndNowhereElse) {
    const std::string folder = "img/Light Reactions/Test/Q4/";
    const std::string chlorophyll = folder + "chlorophyllHighlited.png";
    const std::string carotenoid = folder + "carotenoidHihlighted.png";
    std::vector<std::pair<Vector, bool>> molecules;  // Whether it is a chlorophyll.
    molecules.reserve(quiz::parts::CHLOROPHYLL_B.size() + quiz::parts::CAROTENOIDS.size());
    for (const Vector place : quiz::parts::CHLOROPHYLL_B) molecules.emplace_back(place, true);
    for (const Vector place : quiz::parts::CAROTENOIDS) molecules.emplace_back(place, false);
    for (const auto& [place, isChlorophyll] : molecules) {
        SCOPED_TRACE(std::to_string(place.x) + ", " + std::to_string(place.y));
        // A fresh sitting for each molecule, since a highlight left by an earlier tap would spoil
        // the check that the other pigment stays dark.
        Sitting sitting(LIGHT_TEST, 4);
        sitting.tap(onPhotosystem(place));
        EXPECT_EQ(sitting.sees(chlorophyll), isChlorophyll);
        EXPECT_EQ(sitting.sees(carotenoid), !isChlorophyll);
    }

    // Each of these lies where a tap once counted for a pigment, or for the oxygen-evolving complex.
    const std::vector<std::pair<const char*, Vector>> elsewhere{
        {"a chlorophyll a showing above a chlorophyll b", {167, 92}},
        {"a chlorophyll a in a notch low in the right antenna", onPhotosystem({104, 60})},
        {"the antenna's protein between two chlorophyll b", {168, 122}},
        {"the protein between two of the right antenna's chlorophyll b", onPhotosystem({88, 29})},
        {"the protein above the oxygen-evolving complex", {218, 249}},
    };
    for (const int question : {4, 6}) {
        // One sitting takes all five taps, so a tap that counted would also show in the final
        // score, which must still be full.
        Sitting sitting(LIGHT_TEST, question);
        for (const auto& [what, point] : elsewhere) {
            SCOPED_TRACE(std::to_string(question) + ": " + what);
            sitting.tap(point);
            EXPECT_FALSE(sitting.player.isAnswered());
            EXPECT_FALSE(sitting.sees(CROSS));
            for (const char* highlight : {"h2oHighlighted", "carotenoidHihlighted", "chlorophyllHighlited",
                                          "pairHighlighted", "QaHighlighted", "QbHighlighted", "singleHighlighted"}) {
                EXPECT_FALSE(sitting.sees(folder + highlight + ".png")) << highlight;
            }
        }
        EXPECT_EQ(sitting.finalScore(), 1);
    }
}

TEST(Questions, TheSpecialPairIsRingedOnlyWhereItMayBeTheAnswer) {
    const std::string ring = "img/Dorovadoz Uzavu/Test/p680Spot.png";
    Sitting acceptors(PHOTO_TEST, 13);
    EXPECT_FALSE(acceptors.sees(ring));

    // The ring lies over the photosystem, and a tap on it still answers.
    Sitting oxidised(PHOTO_TEST, 12);
    ASSERT_TRUE(oxidised.sees(ring));
    // Aims at the centre of the ring, so the tap would be lost if the ring kept touches from the
    // photosystem beneath it.
    oxidised.tap(placeOf(oxidised.image(ring)));
    EXPECT_TRUE(oxidised.player.isAnswered());
    EXPECT_EQ(oxidised.question().score, 1);
}

TEST(Questions, AWrongCountRestoresEvenAProtonThatIsStillFading) {
    Sitting sitting(LIGHT_TEST, 8);
    sitting.tap(PROTON);
    sitting.wait(100);
    // Asks for a check with one proton tapped, which is a wrong count, while that proton is still
    // on its way out.
    sitting.tap(NEXT_ARROW);
    sitting.wait(500);
    // A fade left running would go on lowering the restored opacity, so after half a second each
    // proton must be at exactly 1.
    for (const Image* proton : sitting.imagesOf(PROTON)) EXPECT_EQ(proton->alpha, 1);
    EXPECT_TRUE(sitting.seesClearly(CROSS));

    sitting.player.answer();
    EXPECT_TRUE(sitting.sees(TICK));
    EXPECT_FALSE(sitting.sees(CROSS));
    EXPECT_EQ(sitting.player.position(), 8) << "the press that confirms is not a press of Next";
}

TEST(Dragging, OnlyADropOnAnotherTargetIsAMistake) {
    struct Case {
        std::vector<Vector> drops;
        double score;
    };
    // Drops on nothing are free, even 61 to the side of the right box. Two drops running on the
    // oxygen box leave 0.5, but with a drop on nothing between them they leave 0, so a wrong drop
    // repeated directly is not counted again.
    for (const Case& attempt : {Case{{{250, 200}, ATP_BOX + c(61, 0)}, 1}, Case{{OXYGEN_BOX, OXYGEN_BOX}, 0.5},
                                Case{{OXYGEN_BOX, {250, 200}, OXYGEN_BOX}, 0}}) {
        Sitting sitting(LIGHT_TEST, 15);
        const Image& atp = sitting.image(ATP);
        const Vector home = atp.position();
        for (const Vector drop : attempt.drops) {
            sitting.drag(home, drop);
            // At 490 ms the item still lies where it was dropped, and at 1010 ms it is home, which
            // holds both the pause and the return to about half a second.
            sitting.wait(490);
            EXPECT_THAT(atp.position(), isNear(drop));
            sitting.wait(520);
            EXPECT_THAT(atp.position(), isNear(home));
        }
        EXPECT_EQ(sitting.finalScore(), attempt.score);
    }
}

TEST(Dragging, AnItemObeysOnlyATouchThatBeganOnItAndSeesItThrough) {
    Sitting sitting(LIGHT_TEST, 15);
    const Image& atp = sitting.image(ATP);
    const Vector home = atp.position();

    sitting.drag(home - c(100, 0), home + c(20, 0));
    EXPECT_THAT(atp.position(), isNear(home)) << "a passing swipe";

    sitting.touch(Phase::began, home);
    sitting.touch(Phase::moved, ATP_BOX);
    sitting.touch(Phase::cancelled, ATP_BOX);
    // Half a second of rest and half of a return just as long put the item midway. Being over its
    // own box did not place it, since the touch was cancelled.
    sitting.wait(750);
    const Vector halfway = lerp(ATP_BOX, home, 0.5);
    EXPECT_THAT(atp.position(), isNear(halfway)) << "a cancelled drag";

    // The touch takes hold 20 to the right of the centre and 10 below it, and the item keeps that
    // distance: a touch at (170, 230) puts it at (150, 220).
    const Vector grip{20, 10};
    sitting.touch(Phase::began, halfway + grip);
    sitting.wait(500);
    EXPECT_THAT(atp.position(), isNear(halfway)) << "caught on its way home";
    sitting.touch(Phase::moved, ATP_BOX + c(50, 30) + grip);
    // An item 50 and 30 off the box's place is close enough, where 61 to the side was not in the
    // test above. It then settles on the exact place.
    sitting.touch(Phase::ended, ATP_BOX + c(50, 30) + grip);
    sitting.drag(ATP_BOX, OXYGEN_BOX);
    EXPECT_THAT(atp.position(), isNear(ATP_BOX)) << "placed for good";
}

TEST(Dragging, TheLabelsComeInThreeOrders) {
    std::set<std::vector<double>> orders;
    // The set keeps one copy of each order, so ten seeds must bring up all three and no fourth.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        const Sitting sitting(PHOTO_TEST, 8, {.seed = seed});
        std::vector<double> rows;
        for (const std::string label : {"psII", "psI", "p680", "p700"}) {
            // Heights are taken in the fixed sequence psII, psI, p680, p700, so {230, 50, 170,
            // 110} has psI at the top and psII at the bottom.
            rows.push_back(sitting.image("img/Dorovadoz Uzavu/Test/" + label + ".png").y);
        }
        orders.insert(rows);
    }
    EXPECT_EQ(orders, (std::set<std::vector<double>>{{50, 110, 170, 230}, {230, 50, 170, 110}, {110, 230, 50, 170}}));
}

}  // namespace
}  // namespace zuve
