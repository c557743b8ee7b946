/*
 * Tests the ten-minute break, whose clock counts down, sounds an alarm and then counts up. The
 * fixture opens the break with the scene to return to as its topic; clockAt() then moves the
 * system clock to a time measured from the start and reads the display.
 */
#include "support/checks.h"

namespace zuve {
namespace {

constexpr double SECOND = 1000;
constexpr double MINUTE = 60 * SECOND;
constexpr Vector CONTINUE = centre(150, 134);

class Break : public testing::Test {
protected:
    Break() { learner.open("pausescene", {.topic = "interactcalvincycle"}); }

    /// The device sleeps until this long after the break began, and then shows a frame or two.
    std::string clockAt(double time) {
        learner.system.now = start + time;
        learner.app.stage.advance(2 * FRAME_TIME);
        for (const Text* text : learner.shown<Text>()) {
            // The clock is recognised by its five characters, as in "09:59"; if none is shown, the
            // empty result fails the comparison.
            if (text->text().size() == 5) return text->text();
        }
        return {};
    }
    long alarms() const { return std::ranges::count(learner.mixer.played, "sound/alarm.mp3"); }

    Learner learner;
    const double start = learner.system.now;
};

TEST_F(Break, CountsDownToOneAlarmThenUpAndStops) {
    // The display fits 600 seconds minus the elapsed time, rounded down: 30.5 s leaves 569.5,
    // shown as 09:29, and 660.75 s gives -61, shown as 01:01. Counting up stops at 10:00.
    EXPECT_EQ(clockAt(17), "09:59");
    EXPECT_EQ(clockAt(30.5 * SECOND), "09:29");
    EXPECT_EQ(clockAt(2 * MINUTE), "08:00");
    EXPECT_EQ(clockAt(599 * SECOND), "00:01");
    learner.tap(CONTINUE);
    EXPECT_FALSE(learner.app.scenes.isChanging());
    EXPECT_EQ(alarms(), 0);

    EXPECT_EQ(clockAt(599.5 * SECOND), "00:00");
    EXPECT_EQ(learner.mixer.channels[ALARM_CHANNEL].repeats, 4);
    EXPECT_EQ(clockAt(660.75 * SECOND), "01:01");
    EXPECT_EQ(clockAt(25 * MINUTE), "10:00");
    EXPECT_EQ(alarms(), 1);

    learner.wait(2100);
    EXPECT_EQ(learner.app.stage.scheduler.idleTime(), std::nullopt);
    learner.drag(CONTINUE, centre());
    EXPECT_FALSE(learner.app.scenes.isChanging()) << "a press that slides off the button is abandoned";
    learner.tap(CONTINUE);
    learner.waitForScene("interactcalvincycle");
    EXPECT_FALSE(learner.mixer.isPlaying(ALARM_CHANNEL));
    EXPECT_THAT(learner.console.lines(), Contains("DESTROYED PAUSE SCENE"));
}

TEST_F(Break, ADeviceThatSleptPastTheEndShowsHowLongAgoThatWas) {
    EXPECT_EQ(clockAt(13 * MINUTE), "03:00");
    EXPECT_EQ(alarms(), 1);
}

}  // namespace
}  // namespace zuve
