/*
 * Plays both quizzes through the simulated learner and checks what is drawn, where the buttons
 * lead and what the score screen says. A Sitting opens a test and answers its way to the wanted
 * question, so a test body starts in front of a question that is ready for touches. The score
 * screen tests open their scene directly, with topic and percentage as parameters where these
 * matter. Fades and scene changes take simulated time, so a wait has to come before their outcome
 * is checked.
 */
#include "sitting.h"

namespace zuve {
namespace {

constexpr const char* DONE = "test/done.png";
constexpr const char* EMAIL = "test/email.png";

/// Every text lies on screen, clear of the other texts and of whatever can be touched.
void expectLegible(const Sitting& sitting) {
    // The question's own text has to come first in this list: its number is checked here and its
    // box is used again below.
    const std::vector<Text*> texts = sitting.shown<Text>();
    EXPECT_TRUE(texts.front()->text().starts_with(std::to_string(sitting.player.position()) + ". "));
    for (const Text* text : texts) {
        const Box written = text->writtenBounds();
        // A box cut down to the visible area equals itself only if it lies wholly inside.
        EXPECT_EQ(written.intersected(sitting.app.stage.device.visibleArea), written) << text->text();
        for (const Text* other : texts) EXPECT_TRUE(other == text || !other->writtenBounds().overlaps(written));
    }
    const Box stem = texts.front()->writtenBounds();
    EXPECT_LE(texts.front()->lineCount(), 3U);
    for (const DisplayObject* object : sitting.shown<DisplayObject>()) {
        // Objects without a touch handler may overlap the question's text, so a failure needs both
        // conditions.
        EXPECT_FALSE(object->onTouch && object->contentBounds().overlaps(stem));
    }
}

TEST(TestScenes, AFaultlessRunIsLegibleThroughoutAndScoresAHundred) {
    struct Run {
        const char* test;
        int questions;
        const char* title;
        const char* event;
    };
    for (const Size screen : EVERY_SCREEN) {
        for (const Run& run : {Run{PHOTO_TEST, 13, "Ridezovurododa: Photoexcitation & Pigments", "Photo Test_Done"},
                               Run{LIGHT_TEST, 15, "Ridezovurododa: Light Reactions", "Light Test_Done"}}) {
            Sitting sitting(run.test, 1, {.screen = screen});
            EXPECT_FALSE(sitting.mixer.isPlaying(MUSIC_CHANNEL));
            for (int number = 1; number <= run.questions; ++number) {
                SCOPED_TRACE(run.test + std::to_string(number));
                sitting.player.waitUntilReady();
                EXPECT_EQ(sitting.image(NEXT_ARROW).alpha, DISABLED);
                expectLegible(sitting);
                sitting.player.moveOn();
            }
            EXPECT_TRUE(sitting.reads("100%"));
            EXPECT_TRUE(sitting.reads(run.title));
            // The exact list shows that finishing is reported once and that opening the test
            // directly adds no start event.
            EXPECT_THAT(sitting.usage.events, ElementsAre(run.event));
        }
    }
}

// Pressing Next at question 7 brings up question 8 while the finger is still down. Lifting it
// there must not count as a try, which the full score of 1 shows.
TEST(TestScenes, AFingerLeftOnNextDoesNotAnswerTheNextQuestion) {
    Sitting sitting(LIGHT_TEST, 7);
    sitting.player.answer();
    const Vector next = placeOf(sitting.image(NEXT_ARROW));
    sitting.touch(Phase::began, next);
    sitting.wait(2100);
    sitting.touch(Phase::ended, next);
    EXPECT_EQ(sitting.player.position(), 8);
    EXPECT_EQ(sitting.finalScore(), 1);
}

TEST(TestScenes, TheTapThatClosesTheHelpIsNoAnswer) {
    Sitting sitting(PHOTO_TEST, 12);
    sitting.chooseFromMenu("menu/i.png");
    sitting.tap({218, 107});
    EXPECT_FALSE(sitting.sees("menu/interfaceInstruction.png"));
    EXPECT_EQ(sitting.finalScore(), 1);
}

TEST(TestScenes, TheHelpCoversTheQuestionAndLeavesTheMenuAboveIt) {
    for (const Size screen : EVERY_SCREEN) {
        for (const char* test : {PHOTO_TEST, LIGHT_TEST}) {
            Sitting sitting(test, 1, {.screen = screen});
            const Text& stem = *sitting.shown<Text>().front();
            sitting.chooseFromMenu("menu/i.png");
            const Image& help = sitting.image("menu/interfaceInstruction.png");
            EXPECT_TRUE(isDrawnOver(sitting, help, stem));
            EXPECT_TRUE(isDrawnOver(sitting, sitting.image("menu/interfaceMainMenuButton.png"), help));
            EXPECT_TRUE(isDrawnOver(sitting, sitting.image("menu/x.png"), help));
        }
    }
}

// Question 13 is the last, so Next starts the way to the score screen and the menu has to override
// it. Three presses must still report the finished test once.
TEST(TestScenes, LeavingDuringTheLastFadeNeverShowsTheScore) {
    for (const auto& [button, scene] : {std::pair{"menu/x.png", "topicscene"}, {"menu/restart.png", PHOTO_TEST}}) {
        Sitting sitting(PHOTO_TEST, 13);
        sitting.player.answer();
        for (int press = 0; press < 3; ++press) sitting.tap(NEXT_ARROW);
        sitting.chooseFromMenu(button);
        sitting.wait(5000);
        EXPECT_EQ(sitting.sceneName(), scene);
        EXPECT_THAT(sitting.usage.events, ElementsAre("Photo Test_Done"));
    }
}

TEST(TestScenes, RestartForgetsTheMistakes) {
    Sitting sitting(LIGHT_TEST, 1);
    sitting.tap("menu/b.png");
    sitting.player.playTo(3);
    sitting.chooseFromMenu("menu/restart.png");
    sitting.waitForScene(LIGHT_TEST);
    // The restarted test gets a player of its own. A mistake kept from the first run would pull
    // the result below 100%.
    TestPlayer again(sitting);
    EXPECT_EQ(again.position(), 1);
    again.finish();
    EXPECT_TRUE(sitting.reads("100%"));
}

TEST(ScoreScreen, SharesThePercentageRoundedDown) {
    Learner learner;
    learner.open("testscorescene", {.topic = "Light Reactions", .percent = 99.9});
    EXPECT_TRUE(learner.reads("99%"));
    EXPECT_THAT(learner.pictures.saved, testing::SizeIs(1));
    learner.tap(EMAIL);
    learner.tap(EMAIL);

    // back() needs a filled list, so a missing mail has to end the test here.
    ASSERT_EQ(learner.mail.composed.size(), 2U);
    const Mail& mail = learner.mail.composed.back();
    EXPECT_EQ(mail.recipient, "");
    EXPECT_EQ(mail.subject, "Zuve Biology - Download for iPhone & Android");
    EXPECT_EQ(
        mail.htmlBody,
        "<html><body>I just scored 99% on the Zuve Biology: Ridezovurododa! Download for iPhone & Android at<BR>" +
            learner.app.settings.webAddress + "</body></html>");
    EXPECT_EQ(mail.attachment, "Icon.png");
}

TEST(ScoreScreen, ItsWhiteWritingHasABandBehindItOnTheWidestScreen) {
    Learner learner({.screen = {2560, 1080}});
    learner.open("testscorescene");
    const Box background = learner.image("mode/background1.png").contentBounds();
    for (const Text* text : learner.shown<Text>()) {
        EXPECT_EQ(text->writtenBounds().intersected(background), text->writtenBounds()) << text->text();
    }
    EXPECT_LT(learner.image(DONE).contentBounds().right, background.right);
}

// The first contact hides the button and decides the matter: lifting the finger elsewhere or
// losing the touch still leads to the topic menu, and a tap on the mail button in between composes
// nothing.
TEST(ScoreScreen, DoneLeavesHoweverItsTouchEndsAndLocksBothButtons) {
    for (const Phase end : {Phase::ended, Phase::cancelled}) {
        Learner learner;
        learner.open("testscorescene");
        learner.touch(Phase::began, placeOf(learner.image(DONE)));
        EXPECT_FALSE(learner.sees(DONE));
        learner.touch(end, centre());
        learner.tap(EMAIL);
        learner.wait(300);
        EXPECT_EQ(learner.sceneName(), "topicscene");
        EXPECT_THAT(learner.mail.composed, IsEmpty());
    }
}

}  // namespace
}  // namespace zuve
