/*
 * Checks the order in which a scene change creates, shows, hides and destroys scenes, and what
 * happens to timers and touches meanwhile. LoggingScene writes each of these calls to the
 * fixture's log, and the fixture registers a factory each for "a" and "b" that numbers what it
 * builds. Every test starts on the first "a" with the log emptied.
 */
#include "engine/scene_manager.h"

#include "support/bare_stage.h"

namespace zuve {
namespace {

class LoggingScene : public Scene {
public:
    LoggingScene(Stage& stage, std::string name, std::vector<std::string>& log)
        : Scene(stage), name_(std::move(name)), log_(log) {}

    Shape& pad = view.addRectangle({20, 20}, BLACK);

    void create(const SceneParameters& parameters) override { note("create " + parameters.topic); }
    void show(ScenePhase phase, const SceneParameters& /*parameters*/) override {
        note(phase == ScenePhase::will ? "will show" : "did show");
    }
    void hide(ScenePhase phase) override { note(phase == ScenePhase::will ? "will hide" : "did hide"); }
    void destroy() override { note("destroy"); }

private:
    void note(const std::string& event) { log_.push_back(name_ + " " + event); }

    std::string name_;
    std::vector<std::string>& log_;
};

class Scenes : public BareStage {
protected:
    Scenes() {
        for (const std::string name : {"a", "b"}) {
            // The counter lives in the closure itself, so "a" and "b" count separately, and a
            // factory that starts afresh counts from 1 again.
            scenes.add(name, [this, name, builds = 0]() mutable {
                return std::make_unique<LoggingScene>(stage, name + std::to_string(++builds), log);
            });
        }
        scenes.gotoScene("a", AT_ONCE);
        log.clear();
    }

    // The cast holds because every scene registered here is a LoggingScene. The pad is that of the
    // current scene, so fetch it again after a change.
    Shape& pad() { return static_cast<LoggingScene*>(scenes.current())->pad; }

    SceneManager scenes{stage};
};

TEST_F(Scenes, AFadeTakesTheOldSceneOutAndThenTheNewOneIn) {
    scenes.current()->work.after(100, note("stale timer"));
    scenes.gotoScene("b", Fade{}, {.topic = "x"});
    stage.advance(499);
    // The old scene's timer was due at 100 but is not in the log: its work ended with it.
    EXPECT_THAT(log, ElementsAre("a1 will hide", "a1 did hide", "b1 create x", "b1 will show"));
    stage.advance(1);
    EXPECT_EQ(log.back(), "b1 did show");
    // Only the new scene's pad is drawn.
    EXPECT_EQ(stage.drawList().marks.size(), 1U);
}

TEST_F(Scenes, WhatSurvivesDependsOnTheKindOfDrop) {
    const auto reenteredAfter = [this](std::optional<Drop> drop) {
        scenes.gotoScene("b", AT_ONCE);
        if (drop) scenes.removeHidden(*drop);
        log.clear();
        scenes.gotoScene("a", AT_ONCE);
        // Entries 0 and 1 are "b" hiding, so entry 2 is the first thing that happens to "a".
        return log.at(2);
    };
    // A scene that was merely hidden is shown again without being created. Dropping its display
    // content builds a second one with the same factory, while a whole drop also loses the
    // factory's counter, so the number is back at 1.
    EXPECT_EQ(reenteredAfter({}), "a1 will show");
    EXPECT_EQ(reenteredAfter(Drop::displayContent), "a2 create ");
    EXPECT_EQ(reenteredAfter(Drop::wholly), "a1 create ");
}

TEST_F(Scenes, AHandlerMayLeaveAndDropItsOwnScene) {
    pad().onTouch = on(Phase::began, [this] {
        scenes.gotoScene("b", AT_ONCE);
        scenes.removeScene("a", Drop::wholly);
        log.push_back("still " + scenes.currentName());
    });
    tap({});
    // Inside the handler the current scene is still "a": the change waits until the handler has
    // returned. The drop takes effect once "a" is hidden and before "b" is created.
    EXPECT_THAT(log, ElementsAre("still a", "a1 will hide", "a1 did hide", "a1 destroy", "b1 create ", "b1 will show",
                                 "b1 did show"));
}

TEST_F(Scenes, AChangeCancelsTheTouchUnderWayAndTakesNoneUntilItIsOver) {
    std::vector<Phase> phases;
    const TouchHandler record = [&](const Touch& touch) {
        phases.push_back(touch.phase);
        return true;
    };
    pad().onTouch = record;
    touch(Phase::began, {});
    // The change itself sends the cancellation, so the lift after it reaches nobody.
    scenes.gotoScene("b", Fade{400});
    touch(Phase::ended, {});
    stage.advance(300);
    pad().onTouch = record;
    // At 300 of 400 the new scene is current but the fade is not over, so this touch is refused.
    // Its lift at 400 then has no beginning to belong to.
    touch(Phase::began, {});
    stage.advance(100);
    touch(Phase::ended, {});

    EXPECT_THAT(phases, ElementsAre(Phase::began, Phase::cancelled));
}

TEST_F(Scenes, AnUnknownNameLeavesTheSceneOnScreen) {
    scenes.gotoScene("nowhere", AT_ONCE);
    // The name is checked before anything is hidden, so the only trace is one line on the console.
    EXPECT_EQ(scenes.currentName(), "a");
    EXPECT_THAT(log, IsEmpty());
    EXPECT_THAT(console.lines(), ElementsAre(testing::HasSubstr("nowhere")));
}

}  // namespace
}  // namespace zuve
