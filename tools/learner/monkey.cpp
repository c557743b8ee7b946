/*
 * Plays scenes at random, repeatably for a given seed, to see whether they can still be finished
 * afterwards. `riotThrough` first plays a scene through to count its positions, then gives each
 * position a new app and a monkey, which plays up to it and starts its random gestures there.
 * Their touches all pass through one method that counts them and may let time pass or suspend the
 * app, so a gesture can be interrupted halfway.
 */
#include "learner/monkey.h"

#include <stdexcept>

#include "shell/chrome.h"

namespace zuve::tools {
namespace {

// Plays on a learner of its own, which is dropped afterwards. The player is ready whenever
// `isAtLast` is asked, and the position at the last step is the count.
int positionCount(const std::string& scene) {
    Learner learner;
    learner.open(scene);
    const auto player = playerFor(learner);
    if (!player) throw std::invalid_argument(scene + " has no steps to play: name a lesson, simulation or test");
    for (player->waitUntilReady(); !player->isAtLast(); player->waitUntilReady()) player->moveOn();
    return player->position();
}

}  // namespace

// The scene must have a player, which `positionCount` has made sure of for `riotThrough`.
void Monkey::tryToBreak(const std::string& scene, int position, long events) {
    learner_.open(scene, {.shouldPause = chance(0.5)});
    playerFor(learner_)->playTo(position);

    // A restart is part of the scene; once the monkey has really left it, a few more events see the change out.
    const auto hasLeft = [&] { return learner_.sceneName() != scene && learner_.sceneName() != "refreshscene"; };
    // The limit is checked between gestures, so the last one may exceed it. A plain wait adds
    // nothing to the count.
    for (const long end = events_ + events; events_ < end && !hasLeft();) doSomething();
    for (int more = 0; more < 5; ++more) doSomething();

    learner_.wait(2000);
    learner_.waitUntil([&] { return !learner_.app.scenes.isChanging() && learner_.sceneName() != "refreshscene"; });
    // Made anew, since the monkey may have restarted the scene or ended up in another.
    if (const auto player = playerFor(learner_)) player->finish();
}

// The limits are running totals: 35 in 100 are taps on something touchable, 30 drags from it, 15
// drags between random points, 12 arrows and 8 waits. A choice of 70 is thus a drag between random
// points.
void Monkey::doSomething() {
    const double choice = between(0, 100);
    if (choice < 35) {
        const Vector point = somethingTouchable();
        gesture(point, point);
    } else if (choice < 65) {
        gesture(somethingTouchable(), chance(0.5) ? anywhere() : somethingTouchable());
    } else if (choice < 80) {
        gesture(anywhere(), anywhere());
    } else if (choice < 92) {
        if (const char* arrow = chance(0.5) ? PREV_ARROW : NEXT_ARROW; learner_.sees(arrow)) {
            const Vector point = learner_.image(arrow).contentBounds().centre();
            gesture(point, point);
        }
    } else {
        learner_.wait(between(0, 4000));
    }
}

void Monkey::gesture(Vector from, Vector to) {
    touch(Phase::began, from);
    const int moves = from == to ? 0 : static_cast<int>(between(1, 8));
    for (int move = 1; move <= moves; ++move) touch(Phase::moved, lerp(from, to, static_cast<double>(move) / moves));
    // A second finger taps while the first is still down. Its two points are chosen separately, so
    // it may lift over another object than it pressed.
    if (chance(0.1)) {
        touch(Phase::began, somethingTouchable(), 1);
        touch(Phase::ended, somethingTouchable(), 1);
    }
    touch(chance(0.2) ? Phase::cancelled : Phase::ended, to);
}

void Monkey::touch(Phase phase, Vector point, Finger finger) {
    ++events_;
    learner_.touch(phase, point, finger);
    hesitate();
}

// Each chance applies only to what the ones before it left over: 0.99 * 0.995 * 0.7, or about 69
// touches in 100, are followed by an ordinary wait, and about 30 by nothing.
void Monkey::hesitate() {
    Stage& stage = learner_.app.stage;
    if (chance(0.01)) {
        events_ += 2;
        stage.notify(ApplicationEvent::suspend);
        // Up to an hour passes on the clock alone; the stage gets no frames while suspended.
        learner_.system.now += between(0, 3'600'000);
        stage.notify(ApplicationEvent::resume);
    } else if (chance(0.005)) {
        ++events_;
        // One single frame of up to 20 seconds, where `wait` would split the time into short ones.
        stage.advance(between(100, 20'000));
    } else if (chance(0.7)) {
        learner_.wait(between(0, chance(0.2) ? 500 : 40));
    }
}

Vector Monkey::anywhere() {
    // Reaches 10 beyond each edge, so that some touches fall off the screen.
    const Box area = learner_.app.stage.device.visibleArea.grown(10);
    return {between(area.left, area.right), between(area.top, area.bottom)};
}

Vector Monkey::somethingTouchable() {
    Objects touchable = learner_.allObjects();
    // The menu bar leads out of the scene, so it is chosen less often than the rest.
    const bool mayLeave = chance(0.15);
    std::erase_if(touchable, [&](const DisplayObject& object) {
        // A button that does not hang directly from the scene's view counts as part of the menu
        // bar.
        const bool isInMenuBar =
            dynamic_cast<const Button*>(&object) && object.parent() != &learner_.app.scenes.current()->view;
        // Objects that are not shown stay in if they can still be hit.
        return !object.onTouch || !(object.isShown() || object.isHitTestable) || (isInMenuBar && !mayLeave);
    });
    if (touchable.empty()) return anywhere();

    // Anywhere in the object's box, which may be covered or partly off screen, so the touch need
    // not reach it.
    const Box box = touchable[random_() % touchable.size()].get().contentBounds();
    return box.centre() + c(box.width() * between(-0.5, 0.5), box.height() * between(-0.5, 0.5));
}

long riotThrough(const std::string& scene, unsigned seed, long eventsAPosition) {
    constexpr std::array SCREENS{SCREEN_3_2, SCREEN_16_9, SCREEN_4_3};
    long events = 0;
    for (int position = 1, last = positionCount(scene); position <= last; ++position) {
        // Seed 3 at position 7 gives 3007, and 3007 % 3 = 1 picks the 16:9 screen. Neighbouring
        // positions get different screens, and runs share no seeds while a scene has fewer than
        // 1000 positions.
        const unsigned ownSeed = seed * 1000 + position;
        Learner learner({.screen = SCREENS[ownSeed % SCREENS.size()], .seed = ownSeed});
        Monkey monkey(learner, ownSeed);
        try {
            monkey.tryToBreak(scene, position, eventsAPosition);
        } catch (const Stuck& stuck) {
            // Names the seed and position needed to repeat the run. Other exceptions pass through
            // as they are.
            throw Stuck(scene + ", seed " + std::to_string(seed) + ", from " + std::to_string(position) + ": " +
                        stuck.what());
        }
        events += monkey.eventCount();
    }
    return events;
}

}  // namespace zuve::tools
