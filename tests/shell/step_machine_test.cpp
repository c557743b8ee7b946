/*
 * Exercises the machinery that lessons and simulations share for moving between steps. Fixture
 * builds a three-step scene with two discs on either base class and hands each step to a script,
 * so a test can stage just what it needs. StepMachine registers that scene with the app, opens it
 * and drives it with taps and drags. Lessons move on by arrows or timers; simulations also by
 * touching or dragging their targets.
 */
#include "shell/interact_scene_base.h"
#include "support/checks.h"

namespace zuve {
namespace {

constexpr double STEP_CHANGE = t(300);
constexpr const char* RESTART = "menu/restart.png";

/// Three steps with two discs, staged by whatever the test says.
template <class Base>
class Fixture : public Base {
public:
    using Script = std::function<void(Fixture&)>;

    Fixture(App& app, Script script)
        : Base(app, {"one", "two", "three"}, "testcalvincycle"), script_(std::move(script)) {}

    // Both discs belong to the view, which the base class has built by the time these members are
    // initialised.
    Shape& red = this->view.addCircle(10, {1, 0, 0});
    Shape& blue = this->view.addCircle(10, {0, 0, 1});

    using Base::autoNext, Base::current, Base::fadeOut, Base::showEnd, Base::stepGroup, Base::timers, Base::transitions,
        Base::tween, Base::unlock;

private:
    // Hides both discs, so a script has to show again whatever its step needs.
    void hideAssets() override {
        red.hide();
        blue.hide();
    }
    // The order matters: the script comes after the base has set up the step, and the menu is
    // raised last so that a disc the script brought to the front does not cover it.
    void doStep() override {
        Base::doStep();
        script_(*this);
        this->menuToFront();
    }

    Script script_;
};

// Opens up the members that the scripts call, since a script is a lambda outside the class.
class OpenSimulation : public InteractSceneBase {
public:
    using InteractSceneBase::InteractSceneBase;
    using InteractSceneBase::moveOn, InteractSceneBase::offerNext, InteractSceneBase::setMovables,
        InteractSceneBase::setTouchables;
};

using Lesson = Fixture<ContentSceneBase>;
using Simulation = Fixture<OpenSimulation>;

class StepMachine : public testing::Test {
protected:
    template <class SceneClass>
    SceneClass& open(const typename SceneClass::Script& script, bool shouldPause = false) {
        const std::string name = std::is_same_v<SceneClass, Lesson> ? "learnfixture" : "interactfixture";
        learner.app.addScene<SceneClass>(name, script);
        learner.open(name, {.shouldPause = shouldPause});
        // This millisecond counts in the timings of the tests below.
        learner.wait(1);
        return learner.scene<SceneClass>();
    }
    void press(const char* arrow) {
        learner.tap(arrow);
        // One millisecond past the change, so the new step is in place on return.
        learner.wait(STEP_CHANGE + 1);
    }

    Learner learner;
};

TEST_F(StepMachine, TheArrowsWaitForEachStepsUnlock) {
    Lesson& lesson = open<Lesson>([](Lesson& step) {
        step.fadeOut = {step.red.show()};
        step.unlock(1000);
    });
    press(NEXT_ARROW);
    EXPECT_TRUE(learner.reads("one"));

    // Together with the 1 ms of open() and the 361 ms of press() this makes 1002, just past the
    // unlock at 1000.
    learner.wait(640);
    EXPECT_FALSE(learner.seesClearly(PREV_ARROW));
    learner.tap(NEXT_ARROW);
    // The second tap falls into the change already under way and must not skip a step.
    learner.tap(NEXT_ARROW);
    learner.wait(STEP_CHANGE - 1);
    EXPECT_TRUE(learner.reads("one"));
    EXPECT_EQ(lesson.red.alpha, 0);
    // Covers the last millisecond of the change and the 1000 ms until step two unlocks, without
    // which the press on the back arrow would do nothing.
    learner.wait(1001);
    EXPECT_TRUE(learner.reads("two"));

    press(PREV_ARROW);
    EXPECT_TRUE(learner.reads("one"));
}

// The times fit a stretch by 1.2: t(1000) is 1200, stretched again 1440, and the step change adds
// 360, which makes 1800. open() has used 1 ms, so after 1798 more the old step still stands, and
// the next millisecond brings the new one.
TEST_F(StepMachine, AutoNextStretchesItsDelayOnceMore) {
    open<Lesson>([](Lesson& step) { step.autoNext(t(1000)); });
    learner.wait(1798);
    EXPECT_TRUE(learner.reads("one"));
    learner.wait(1);
    EXPECT_TRUE(learner.reads("two"));
}

TEST_F(StepMachine, EndTakesThePlaceOfNextAndLeadsThroughTheBreakEvenAfterARestart) {
    open<Lesson>([](Lesson& step) { step.unlock(0), step.showEnd(500); }, true);
    learner.chooseFromMenu(RESTART);
    EXPECT_TRUE(learner.reads("Loading..."));
    learner.wait(1401);
    EXPECT_TRUE(learner.reads("one"));
    EXPECT_FALSE(learner.sees(RESTART));

    press(NEXT_ARROW);
    press(NEXT_ARROW);
    // On the last step Next goes at once, while the end button appears after its delay.
    EXPECT_FALSE(learner.sees(NEXT_ARROW) || learner.sees(END_BUTTON));
    learner.wait(500 + t(300));
    press(PREV_ARROW);
    EXPECT_TRUE(learner.sees(NEXT_ARROW) && !learner.sees(END_BUTTON));

    press(NEXT_ARROW);
    learner.wait(500 + t(300));
    learner.tap(END_BUTTON);
    learner.waitForScene("pausescene");
    // The break lets the learner continue only when its ten minutes are over, so the clock is
    // moved on by that much.
    learner.system.now += 600'000;
    learner.wait(100);
    learner.tap("pause/continue.png");
    learner.waitForScene("testcalvincycle");
}

TEST_F(StepMachine, ListedWorkEndsWithItsStepAndTheRestWithTheScene) {
    // Red is moved by work held in the step's own timers and transitions, blue by a tween that may
    // outlast the step. Blue's 4,000,000 ms are longer than the hour below, so it is still moving
    // when the step changes.
    Lesson& lesson = open<Lesson>([](Lesson& step) {
        step.unlock(0);
        if (step.current != 1 || step.blue.x != 0) return;
        step.timers.loop(100, [&step] { step.transitions.tween(step.red).by({1, 0}).over(50); });
        step.tween(step.blue).toX(100).over(4'000'000);
    });
    learner.app.stage.advance(3'600'000);
    // The loop has started a short tween about 36,000 times by now; finished ones must not pile
    // up.
    EXPECT_LT(learner.app.stage.scheduler.taskCount(), 5U) << "an hour on a looping step";

    press(NEXT_ARROW);
    const double red = lesson.red.x;
    const double blue = lesson.blue.x;
    learner.chooseFromMenu(RESTART);
    // Red has stood still since its step ended, while blue moves on until the scene is left.
    EXPECT_EQ(lesson.red.x, red);
    EXPECT_GT(lesson.blue.x, blue);
    learner.waitForScene("learnfixture");
    learner.wait(1000);
    EXPECT_EQ(learner.app.stage.scheduler.taskCount(), 0U);
}

TEST_F(StepMachine, EveryMemberOfAStepGroupComesBackAndTheGroupGoes) {
    Lesson& lesson = open<Lesson>([](Lesson& step) {
        step.unlock(0);
        if (step.current != 2) return;
        // Red goes beneath blue in one group, and that group into a second, so going back has to
        // undo nested groups.
        Group& zoom = step.stepGroup({step.blue});
        zoom.insert(0, step.red);
        step.stepGroup({}).insert(zoom.scaled(2));
    });
    const std::size_t objects = learner.allObjects().size();
    press(NEXT_ARROW);
    press(PREV_ARROW);

    lesson.red.show();
    lesson.blue.show();
    EXPECT_THAT(learner.shown<Shape>(), ElementsAre(&lesson.blue, &lesson.red));
    EXPECT_EQ(lesson.red.parent(), &lesson.view);
    // An unchanged count shows that the groups themselves are gone too.
    EXPECT_EQ(learner.allObjects().size(), objects);
}

TEST_F(StepMachine, TheInstructionsCoverWhatAStepRaisedButNotTheMenu) {
    Simulation& simulation = open<Simulation>(
        [](Simulation& step) { step.setTouchables({step.red.at(centre()).show().toFront()}, step.moveOn()); });
    learner.chooseFromMenu("menu/i.png");
    // The disc lies under this point, raised to the front by its script. The tap closes the
    // instructions and must not reach the disc, or the step would change.
    learner.tap(centre());
    learner.wait(1000);
    EXPECT_EQ(simulation.current, 1);
    EXPECT_FALSE(learner.sees("menu/interfaceInstruction.png"));

    learner.chooseFromMenu("menu/i.png");
    learner.chooseFromMenu("menu/x.png");
    learner.waitForScene("topicscene");
}

// The discs have a radius of 10 and overlap between x = 205 and 210. A tap at 195 meets red alone
// and one at 220 blue alone, so the first step needs both. The tap at 207 meets both, blue first
// as it is drawn on top, and finishes the second step by itself.
TEST_F(StepMachine, ATapCountsOnceAndReachesTheTargetsBeneath) {
    std::vector<const DisplayObject*> activated;
    Simulation& simulation = open<Simulation>([&](Simulation& step) {
        step.setTouchables({step.red.at({200, 100}).show(), step.blue.at({215, 100}).show()}, step.moveOn(),
                           [&](DisplayObject& object) { activated.push_back(&object); });
    });
    EXPECT_FALSE(learner.sees(NEXT_ARROW) || learner.seesClearly(PREV_ARROW));
    learner.tap({195, 100});
    learner.tap({195, 100});
    learner.wait(1000);
    EXPECT_EQ(simulation.current, 1);
    learner.tap({220, 100});
    learner.wait(STEP_CHANGE);
    EXPECT_TRUE(learner.seesClearly(PREV_ARROW));

    learner.tap({207, 100});
    learner.wait(STEP_CHANGE);
    EXPECT_EQ(simulation.current, 3);
    EXPECT_THAT(activated, ElementsAre(&simulation.red, &simulation.blue, &simulation.blue, &simulation.red));
}

TEST_F(StepMachine, ADragSnapsOnlyInsideTheSnapDistance) {
    int activations = 0;
    Simulation& simulation = open<Simulation>([&](Simulation& step) {
        if (step.current != 1) return;
        step.stepGroup({step.red.at({100, 50}).show()}).scaled(2);
        step.setMovables({{step.red, {150, 50}, [&] { ++activations; }}}, step.moveOn(), {.lockY = true});
    });
    // The group doubles all lengths, so 60 on stage is 30 for the disc: it goes from 100 to 130,
    // and the locked y ignores the 40. That leaves 20 to the target at 150, which is not yet close
    // enough.
    learner.drag({200, 100}, {260, 140});
    learner.wait(1000);
    EXPECT_EQ(simulation.red.position(), c(130, 50)) << "exactly the snap distance away";

    // Two more on stage are one for the disc; at 131 it is 19 away and snaps.
    learner.drag({260, 100}, {262, 100}, 1);
    learner.wait(t(200));
    EXPECT_EQ(simulation.red.position(), c(150, 50));
    learner.wait(1000);
    EXPECT_EQ(simulation.current, 2);
    EXPECT_EQ(activations, 1);
}

TEST_F(StepMachine, OfOverlappingPiecesTheFingerTakesTheOneNearestItsMiddle) {
    Simulation& simulation = open<Simulation>([](Simulation& step) {
        step.setMovables({{step.red.at({200, 100}).show(), {300, 100}}, {step.blue.at({212, 100}).show(), {300, 200}}},
                         step.moveOn());
    });
    // The finger is 4 from red's middle and 8 from blue's, so red is taken although blue is drawn
    // above it. Red is let go at 304, close enough to snap to 300.
    learner.drag({204, 100}, {304, 100});
    learner.wait(t(200));
    EXPECT_EQ(simulation.red.position(), c(300, 100));
    EXPECT_EQ(simulation.blue.position(), c(212, 100));

    // With the other piece gone, the same spot takes the one drawn there.
    learner.drag({204, 100}, {292, 200});
    learner.wait(t(200) + STEP_CHANGE);
    EXPECT_EQ(simulation.current, 2);
}

TEST_F(StepMachine, ATargetDroppedOutOfReachComesBack) {
    Simulation& simulation = open<Simulation>([](Simulation& step) {
        step.setMovables({{step.red.at({200, 100}).show(), {400, 100}}}, step.moveOn());
    });
    // Over the menu button, over the back arrow and off the top of the screen. Each round grabs at
    // the same place, so it relies on the disc having returned.
    for (const Vector drop : {simulation.menuButton.position(), simulation.prevButton.position(), c(200, -5)}) {
        learner.drag({200, 100}, drop);
        learner.wait(t(200));
        EXPECT_EQ(simulation.red.position(), c(200, 100)) << drop;
    }
}

TEST_F(StepMachine, PrevLeavesNothingOfASimulationStepBehind) {
    Simulation& simulation = open<Simulation>([](Simulation& step) {
        step.red.at({100, 100}).show();
        if (step.current != 2) return step.offerNext();
        // Blue is touchable here without being shown, a setting that hiding it would not undo.
        step.blue.at({200, 100}).isHitTestable = true;
        step.setTouchables({step.blue}, step.moveOn());
        step.setTouchables({step.red}, step.moveOn(200),
                           [&step](DisplayObject& red) { step.tween(red).fadeOut().over(5000); });
    });
    press(NEXT_ARROW);
    // Starts red's five-second fade and the delayed move to the next step; going back has to
    // cancel both.
    learner.tap({100, 100});
    press(PREV_ARROW);
    learner.tap({200, 100});
    // As long as the fade, so one that was still running would have changed red's alpha by now.
    learner.wait(5000);

    EXPECT_EQ(simulation.current, 1);
    EXPECT_EQ(simulation.red.alpha, 1);
    EXPECT_FALSE(simulation.blue.isHitTestable);
}

}  // namespace
}  // namespace zuve
