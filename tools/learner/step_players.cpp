/*
 * Plays a simulation by working off the errands that it lists for the current step: a tap for one
 * without a final position, a drag for one with it. A step without errands is passed with the
 * arrows, as in a lesson.
 */
#include "learner/step_players.h"

namespace zuve::tools {

bool SimulationPlayer::isReady() const {
    if (simulation_.isSettling()) return false;
    const auto errands = simulation_.errands();
    if (errands.empty()) return LessonPlayer::isReady();
    const auto takesTouches = [](const auto& errand) {
        return errand.object->isHitTestable || errand.object->isShown();
    };
    // One errand that cannot yet take touches holds back the whole step.
    return std::ranges::all_of(errands, takesTouches);
}

void SimulationPlayer::doOneErrand() {
    for (const auto& errand : simulation_.errands()) {
        const std::optional<Vector> grip = learner.reach(*errand.object);
        if (!grip) continue;
        if (!errand.finalPos) return learner.tap(*grip);

        // Where targets overlap, the finger may take another than the one it reached for.
        const InteractSceneBase::Errand* taken = simulation_.dragTargetAt(*grip);
        if (!taken) taken = &errand;
        const Group* const parent = taken->object->parent();
        const Transform toContent = parent ? parent->toContent() : Transform{};
        // Both ends go through the parent's transform, because the finger moves in content units:
        // in a group drawn at twice its size, a move of 10 units is a drag of 20.
        const Vector travel = toContent(*taken->finalPos) - toContent(taken->object->position());
        const Box screen = learner.app.stage.device.visibleArea;
        const Vector drop = *grip + travel;
        // The drop is the grip plus the travel, so an object held off its centre still lands
        // right; clamping keeps the finger on the screen.
        return learner.drag(
            *grip, {std::clamp(drop.x, screen.left, screen.right), std::clamp(drop.y, screen.top, screen.bottom)});
    }
    throw Stuck("no target of step " + std::to_string(position()) + " can be reached");
}

void SimulationPlayer::act() {
    if (simulation_.errands().empty()) return LessonPlayer::act();
    const int step = position();
    // The errands are listed anew on each try, since a touch may finish one or miss. After 50
    // tries in the same step the task counts as impossible.
    for (int tries = 0; position() == step && !simulation_.errands().empty(); ++tries) {
        if (tries == 50) throw Stuck("the task of step " + std::to_string(step) + " cannot be done");
        doOneErrand();
        learner.wait(100);
    }
}

}  // namespace zuve::tools
