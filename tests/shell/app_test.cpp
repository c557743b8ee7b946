#include "support/checks.h"

namespace zuve {
namespace {

using testing::StartsWith;

constexpr const char* CLICK = "sound/buttonsound.wav";

TEST(StartUp, TheMusicLoopsAndFadesInOnTheTopicMenu) {
    Learner learner;
    const auto& music = learner.mixer.channels[MUSIC_CHANNEL];
    EXPECT_EQ(music.sound, "sound/bkgsound.mp3");
    EXPECT_EQ(music.repeats, Mixer::FOREVER);
    EXPECT_TRUE(music.isPlaying);

    learner.wait(500);
    // The fade-in takes about a second: half the volume after half the time, full volume before
    // the next menu opens. A fade started afresh by that menu would show as less than 1.
    EXPECT_NEAR(music.volume, 0.5, 0.05);
    learner.wait(500);
    learner.open("modelightreactions");
    EXPECT_EQ(music.volume, 1) << "a menu leaves playing music alone";
}

TEST(StartUp, ThePlatformDecidesTheBackKeyTheClickTheTrackingIdAndTheExitButton) {
    {
        // The inner block ends this app before the second one starts with the other platform.
        Learner learner({.platform = "Android"});
        EXPECT_FALSE(learner.app.stage.onKey({"back", true}));
        EXPECT_FALSE(learner.app.stage.onKey({"A", false}));
        EXPECT_TRUE(learner.app.stage.onKey({"back", false}));
        // Three keys were sent but one line is logged, so the two unhandled ones leave no trace.
        EXPECT_THAT(learner.console.lines(), ElementsAre("Back key ignored"));

        learner.tap("start/exit.png");
        EXPECT_TRUE(learner.system.wasAskedToExit);
        EXPECT_EQ(learner.mixer.played.back(), CLICK);
        // On Android the click is played without occupying the sound channel.
        EXPECT_FALSE(learner.mixer.channels.contains(SOUND_CHANNEL));
        learner.app.G_analytics.logEventFunc("Light", "Learn");
        EXPECT_EQ(learner.usage.lastTrackingId, buildSettings().otherTrackingId);
    }
    Learner learner({.platform = "iPhone OS"});
    // Without a handler the platform's keys are not intercepted at all.
    EXPECT_FALSE(learner.app.stage.onKey);
    EXPECT_FALSE(learner.sees("start/exit.png"));
    learner.app.G_analytics.logEventFunc("Light", "Learn");
    EXPECT_EQ(learner.usage.lastTrackingId, buildSettings().iosTrackingId);
}

TEST(StartUp, DiagnosticsAreConsoleLines) {
    Learner learner;
    learner.app.stage.notify(ApplicationEvent::suspend);
    learner.app.stage.notify(ApplicationEvent::resume);
    learner.app.G_analytics.logEventFunc("Light", "Learn", "Start");
    learner.app.stage.onMemoryWarning();

    const std::string rule(36, '*');
    // The matcher fixes number and order of the lines. A missing fourth argument is printed as
    // nil, and the memory figure is left open because just the start of its line is compared.
    EXPECT_THAT(learner.console.lines(),
                ElementsAre("applicationSuspend", "applicationResume", "Analytics: Light --> Learn --> Start --> nil",
                            rule, "", StartsWith("* lowMemory warning - texture memory in use: \t"), "", rule));
    EXPECT_THAT(learner.usage.events, ElementsAre("Light Learn_Start"));
}

TEST(TopicMenu, MusicSwitchedOffRunsOnSilentlyAndStaysOffAfterALesson) {
    Learner learner;
    const auto& music = learner.mixer.channels[MUSIC_CHANNEL];
    learner.tap("start/music.png");
    // Twice the length of the fade-in, so a fade still running from the start would have raised
    // the volume again.
    learner.wait(2000);
    EXPECT_TRUE(music.isPlaying);
    EXPECT_EQ(music.volume, 0);

    learner.open("learncalvincycle");
    // A lesson stops the music itself, unlike the switch, which just silences it. Back on the
    // topic menu it plays again, and the new fade-in must respect the switch.
    EXPECT_FALSE(music.isPlaying);
    learner.open("topicscene");
    learner.wait(2000);
    EXPECT_TRUE(music.isPlaying);
    EXPECT_EQ(music.volume, 0);
    EXPECT_EQ(learner.shown<Line>().size(), 2U) << "the rebuilt menu still strikes the switch out";

    learner.tap("start/music.png");
    // Checked without a wait: switching on restores full volume at once, with no fade.
    EXPECT_EQ(music.volume, 1);
    EXPECT_THAT(learner.shown<Line>(), IsEmpty());
}

TEST(TopicMenu, OnlyThePressThatSwitchesTheSoundOffStillClicks) {
    Learner learner;
    // Off, a button, on: the first press still clicks, the second is silent, and so is the third,
    // because the sound is still off when it is pressed.
    for (const char* button : {"start/sound.png", "start/calvinCycle.png", "start/sound.png"}) learner.tap(button);
    EXPECT_EQ(std::ranges::count(learner.mixer.played, CLICK), 1);
}

TEST(TopicMenu, TheCalvinCycleOnlyTogglesItsBadge) {
    for (const auto& [screen, x] : {std::pair{SCREEN_3_2, 349}, {SCREEN_16_9, 352}}) {
        Learner learner({.screen = screen});
        EXPECT_THAT(placeOf(learner.image("start/calvinCycle.png")), isNear(c(x, 199)));
        // The first tap brings the badge and the second removes it; the wait covers its
        // transition.
        for (const bool isShown : {true, false}) {
            learner.tap("start/calvinCycle.png");
            learner.wait(1000);
            EXPECT_EQ(learner.sees("start/comingSoon.png"), isShown);
        }
        EXPECT_EQ(learner.sceneName(), "topicscene");
    }
}

TEST(ModeMenu, EachButtonLeadsToItsSceneAndReportsTheStart) {
    struct Row {
        const char* menu;
        const char* button;
        const char* scene;
        std::vector<std::string> events;
    };
    for (const Row& row : {
             // Learning leads through the instructions first, yet the start is reported at this
             // press. The back button and the Calvin cycle's buttons report nothing.
             Row{"modephotoexcitation", "mode/learnBase.png", "instructionscene", {"Photo Learn_Start"}},
             Row{"modephotoexcitation",
                 "mode/interactionBase.png",
                 "interactphotoexcitation",
                 {"Photo Interaction_Start"}},
             Row{"modelightreactions", "mode/testBase.png", "testlightreactions", {"Light Test_Start"}},
             Row{"modelightreactions", "mode/backButton.png", "topicscene", {}},
             Row{"modecalvincycle", "mode/interactionBase.png", "interactcalvincycle", {}},
             Row{"modecalvincycle", "mode/testBase.png", "testcalvincycle", {}},
         }) {
        Learner learner;
        learner.open(row.menu);
        learner.tap(row.button);
        learner.wait(400);
        EXPECT_EQ(learner.sceneName(), row.scene);
        EXPECT_EQ(learner.usage.events, row.events);
    }
}

TEST(ModeMenu, LoadingGoesWithAnAbandonedPress) {
    for (const auto& [scene, button] :
         {std::pair{"modelightreactions", "mode/testBase.png"}, {"instructionscene", "pause/YES.png"}}) {
        Learner learner;
        learner.open(scene, {.topic = "learncalvincycle"});
        const Vector place = placeOf(learner.image(button));

        // A finger lifted away from the button and a touch cancelled right on it must both take
        // the notice away. The following wait is long enough for a wrongly started scene change to
        // show.
        for (const auto& [phase, point] : {std::pair{Phase::ended, c(0, 0)}, {Phase::cancelled, place}}) {
            learner.touch(Phase::began, place);
            EXPECT_TRUE(learner.reads("Loading..."));
            learner.touch(phase, point);
            learner.wait(1000);
            EXPECT_FALSE(learner.reads("Loading..."));
            EXPECT_EQ(learner.sceneName(), scene);
        }
    }
}

TEST(Splash, LeadsToTheTopicMenuAfterThreeSeconds) {
    Learner learner;
    learner.open("splashscene");
    // One millisecond short of three seconds nothing has begun; 401 ms later the change, too, is
    // over.
    learner.wait(2999);
    EXPECT_FALSE(learner.app.scenes.isChanging());
    learner.wait(401);
    EXPECT_EQ(learner.sceneName(), "topicscene");
}

}  // namespace
}  // namespace zuve
