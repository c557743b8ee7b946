/*
 * Drives a scene by touch in a fixed cycle: wait until the position is ready, act, then wait until
 * the position or the scene has changed. The subclasses supply position(), isReady() and act(),
 * and playerFor() picks the subclass by the scene's name.
 */
#include "learner/player.h"

#include "learner/excitation_player.h"
#include "learner/page_player.h"
#include "learner/step_players.h"
#include "learner/test_player.h"

namespace zuve::tools {

void Player::waitUntilReady() {
    if (learner.sees("menu/interfaceInstruction.png")) learner.tap(centre());
    if (learner.sees("menu/restart.png")) {
        learner.tap("menu/interfaceMainMenuButton.png");
        learner.wait(250);
    }
    learner.waitUntil([this] { return isReady(); }, "position " + std::to_string(position()) + " to be ready");
}

void Player::moveOn() {
    waitUntilReady();
    const int from = position();
    // Read before act(), since afterwards the position may be another one or the scene may be
    // gone.
    const bool isLeaving = isAtLast();
    act();
    learner.waitUntil(
        [&] {
            // On leaving, only the scene's name and the end of the change count; position() is not
            // asked, as it reads from the scene being left.
            return isLeaving ? learner.sceneName() != sceneName_ && !learner.app.scenes.isChanging()
                             : position() != from;
        },
        "the end of position " + std::to_string(from));
}

void Player::goBack() {
    learner.waitUntil([this] { return learner.seesClearly(PREV_ARROW); }, "Prev");
    const int from = position();
    learner.tap(PREV_ARROW);
    learner.waitUntil([&] { return position() != from; }, "the position before " + std::to_string(from));
}

void Player::playTo(int target) {
    while (position() < target) {
        // A task that is already done moves on by itself.
        waitUntilReady();
        // The wait may itself have ended at the target, and moving on would then overshoot it.
        if (position() < target) moveOn();
    }
}

void Player::finish() {
    for (bool wasLast = false; !wasLast; moveOn()) {
        waitUntilReady();
        // Noted before the loop's moveOn(), so the last position is still played, and position()
        // is not asked once the scene is left.
        wasLast = isAtLast();
    }
}

std::unique_ptr<Player> playerFor(Learner& learner) {
    const std::string& scene = learner.sceneName();
    if (scene == "learnphotoexcitation") return std::make_unique<PagePlayer>(learner);
    if (scene == "learnlightreactions") return std::make_unique<LessonPlayer>(learner);

    if (scene == "interactphotoexcitation") return std::make_unique<ExcitationPlayer>(learner);
    if (scene == "interactlightreactions") return std::make_unique<SimulationPlayer>(learner);

    if (scene == "testphotoexcitation" || scene == "testlightreactions") return std::make_unique<TestPlayer>(learner);

    return nullptr;
}

}  // namespace zuve::tools
