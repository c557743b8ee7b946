#include "learner/step_players.h"

namespace zuve::tools {

bool SimulationPlayer::isReady() const {
    if (simulation_.isSettling()) return false;
    const auto errands = simulation_.errands();
    if (errands.empty()) return LessonPlayer::isReady();
    const auto takesTouches = [](const auto& errand) {
        return errand.object->isHitTestable || errand.object->isShown();
    };
    return std::ranges::all_of(errands, takesTouches);
}

void SimulationPlayer::doOneErrand() {
    // Where targets overlap the touch goes to the upper one, so that is the one to deal with first.
    const auto errands = simulation_.errands();
    for (const auto& errand : errands) {
        const std::optional<Vector> grip = learner.reach(*errand.object);
        if (!grip) continue;
        if (!errand.finalPos) return learner.tap(*grip);

        const DisplayObject* const topmost = learner.app.stage.touches.listenersAt(*grip).front();
        const auto upper = std::ranges::find(errands, topmost, &InteractSceneBase::Errand::object);
        const auto& taken = upper == errands.end() ? errand : *upper;
        const Vector travel = (*taken.finalPos - taken.object->position()) * taken.rules.dragScale;
        const Box screen = learner.app.stage.device.visibleArea;
        const Vector drop = *grip + travel;
        return learner.drag(
            *grip, {std::clamp(drop.x, screen.left, screen.right), std::clamp(drop.y, screen.top, screen.bottom)});
    }
    throw Stuck("no target of step " + std::to_string(position()) + " can be reached");
}

void SimulationPlayer::act() {
    if (simulation_.errands().empty()) return LessonPlayer::act();
    const int step = position();
    for (int tries = 0; position() == step && !simulation_.errands().empty(); ++tries) {
        if (tries == 50) throw Stuck("the task of step " + std::to_string(step) + " cannot be done");
        doOneErrand();
        learner.wait(100);
    }
}

}  // namespace zuve::tools
