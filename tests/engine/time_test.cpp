/*
 * Checks everything that runs on the stage's clock: timers, tweens, frame callbacks, sprites and
 * volume fades, and the scopes that own them. Time passes only through stage.advance(), which
 * makes exact values and orders testable. Handlers made by note() append a word to the log, so the
 * log shows what ran and in which order.
 */
#include "engine/audio.h"
#include "engine/sprite.h"
#include "support/bare_stage.h"

namespace zuve {
namespace {

using Time = BareStage;

TEST_F(Time, WorkFallsDueInTimeOrderThenInStartOrder) {
    scope.after(30, note("late"));
    // This ends at 5 + 15 = 20, when the timer below and the chained one (10 + 10) are due as
    // well. The tie is settled by which was started first.
    scope.tween(addSquare()).toX(1).after(5).over(15).then(note("tween"));
    scope.after(20, note("timer"));
    scope.after(10, [this] { scope.after(10, note("chained")); });

    stage.advance(1000);
    EXPECT_THAT(log, ElementsAre("tween", "timer", "chained", "late"));
}

TEST_F(Time, ChainsAndFramesDoNotDependOnHowTimeIsCutUp) {
    // Each round lasts 7000 in all, cut into 1000, 100 or 1 advances. Even the single big one must
    // run all 70 links and 420 frames, 60 a second, so links started during an advance have to
    // fall due within it.
    for (const double step : {7.0, 70.0, 7000.0}) {
        int frames = 0;
        int links = 0;
        Scope run(stage.scheduler);
        const std::function<void()> link = [&] { run.after(100, [&] { ++links, link(); }); };
        link();
        run.eachFrame([&] { ++frames; });
        for (int i = 0; i < 7000 / step; ++i) stage.advance(step);
        EXPECT_EQ(links, 70) << step;
        EXPECT_EQ(frames, 420) << step;
    }
}

TEST_F(Time, ATweenTakesItsStartValuesAfterItsDelay) {
    Shape& square = addSquare();
    scope.tween(square).toX(0).after(1000).over(100);
    // This one runs from 0 to 100 within the first 500. The tween above starts at 1000 and must
    // find 100 there; had it noted its start value when it was made, it would go from 0 to 0.
    scope.tween(square).toX(100);

    stage.advance(250);
    EXPECT_DOUBLE_EQ(square.x, 50) << "half a second unless told otherwise, and linear";
    stage.advance(800);
    EXPECT_DOUBLE_EQ(square.x, 50) << "on the way back from 100";
}

TEST_F(Time, FinishingAScopeSkipsToWhereItsWorkWouldHaveEnded) {
    Shape& square = addSquare();
    Scope other(stage.scheduler);
    other.after(200, note("other"));
    scope.tween(square).toX(30).after(2000).then(note("waiting"));
    scope.tween(square).to({10, 20}).then(note("running"));
    scope.after(1000, [&] { scope.tween(square).fadeOut(); });
    scope.every(150, note("repeating"));

    stage.advance(100);
    scope.finish();
    // The waiting tween would have ended last, at 2500, so x is its 30 while y comes from the
    // running one. The fade is started by a timer during the finish and is completed too.
    EXPECT_EQ(square.position(), c(30, 20));
    EXPECT_EQ(square.alpha, 0);
    stage.advance(5000);
    // The other scope is not touched and fires at its own time.
    EXPECT_THAT(log, ElementsAre("running", "waiting", "other"));
}

TEST_F(Time, OfTwoTweensOnOnePropertyTheLaterHasTheLastWord) {
    Shape& square = addSquare();
    // Made first, but its delay lets it begin later, at 50. Both end at 100, and the one that
    // began later sets the final value.
    scope.tween(square).toAlpha(0.25).after(50).over(50);
    scope.tween(square).toAlpha(0.75).over(100);
    stage.advance(200);
    EXPECT_EQ(square.alpha, 0.25);
}

TEST_F(Time, TweensRunBackwardsEasedAndThroughColours) {
    Shape& square = addSquare({10, 0});
    scope.tween(square).toX(110).backwards().over(100).eased(outExpo);
    colorTransition(scope, square, BLACK, WHITE);
    // Running backwards puts the object at its target at once, before any time has passed.
    EXPECT_EQ(square.x, 110);

    stage.advance(10);
    // A tenth of the way in, outExpo has covered 1 - 2^-1 = half of the distance from 110 to 10.
    EXPECT_DOUBLE_EQ(square.x, 60);
    stage.advance(490);
    EXPECT_EQ(square.x, 10);
    EXPECT_EQ(square.fill, (Colour{0.5, 0.5, 0.5}));
}

TEST_F(Time, CancellingAScopeStopsItsWorkAndThatOfTheScopesInside) {
    Scope step(&scope);
    Scope loop(&step);
    Shape& square = addSquare();
    step.tween(square).toX(100).over(100).then(note("arrived"));
    loop.every(20, note("tick"));
    // Cancels the enclosing scope from a handler of the inner one. The ticks at 20 and 40 have
    // run, the tween stops halfway without its handler, and the outermost scope goes on.
    loop.after(50, [&] { step.cancel(); });
    scope.after(60, note("outer"));

    stage.advance(1000);
    EXPECT_THAT(log, ElementsAre("tick", "tick", "outer"));
    EXPECT_DOUBLE_EQ(square.x, 50);
    EXPECT_EQ(stage.scheduler.taskCount(), 0U);
}

TEST_F(Time, ARemovedObjectTakesItsTweensWithIt) {
    Group& group = stage.root.addGroup();
    Shape& member = group.addCircle(5, BLACK);
    scope.tween(member).toX(100).over(100).then(note("arrived"));
    // Ends at 50, when the member's own tween is only half done. Removing the group has to drop
    // that tween, though it belongs to the scope and not to the group.
    scope.tween(group).fadeOut().over(50).then([&] {
        group.removeSelf();
        member.x = 1;  // Still there until this handler returns.
    });

    stage.advance(1000);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(stage.scheduler.taskCount(), 0U);
}

TEST_F(Time, AStillScreenLetsTheLoopSleep) {
    Shape& square = addSquare();
    // No value means that nothing is scheduled at all, as opposed to 0, which means that something
    // moves right now.
    EXPECT_EQ(stage.scheduler.idleTime(), std::nullopt);

    scope.tween(square).toX(1).after(300);
    const DrawList before = stage.drawList();
    stage.advance(100);
    // 300 less the 100 already waited: nothing can change on screen before the delay is over.
    EXPECT_EQ(stage.scheduler.idleTime(), 200);
    EXPECT_EQ(stage.drawList(), before);

    stage.advance(300);
    EXPECT_EQ(stage.scheduler.idleTime(), 0);
    EXPECT_NE(stage.drawList(), before);
}

TEST_F(Time, ASpritePlaysOncePerRequestAndRestsOnItsLastFrame) {
    auto& sprite = stage.root.add<Sprite>(
        scope, ImageSheet{"sheet.png", {30, 10}, {{0, 0, 10, 10}, {10, 0, 20, 10}, {20, 0, 30, 10}}},
        std::vector<Sequence>{{"turn", {1, 2, 3}, 600}});
    for (int play = 0; play < 2; ++play) {
        sprite.play();
        // Three frames share 600, so each lasts 200. The fourth look comes at the end of the
        // sequence and finds it resting on the last frame; the next play() starts from 1 again.
        for (const int frame : {1, 2, 3, 3}) {
            EXPECT_EQ(sprite.frame(), frame);
            stage.advance(200);
        }
    }
    sprite.play();
    stage.advance(200);
    // Setting the sequence in the middle of a play goes back to its first frame and stops there.
    sprite.setSequence("turn");
    stage.advance(1000);
    EXPECT_EQ(sprite.frame(), 1);
}

TEST_F(Time, AVolumeSetByHandEndsItsFade) {
    Audio audio(stage);
    audio.play(*audio.load("music"), {.channel = 1, .fadeIn = 1000});
    stage.advance(500);
    // One frame of a sixtieth of a second changes this fade by about 0.017, which the tolerance
    // covers.
    EXPECT_NEAR(mixer.channels[1].volume, 0.5, 0.02);

    audio.setVolume(1, 0);
    stage.advance(1000);
    // A fade still running would have brought the volume up to 1 by now.
    EXPECT_EQ(mixer.channels[1].volume, 0);
}

}  // namespace
}  // namespace zuve
