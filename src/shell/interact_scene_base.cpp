/*
 * Turns the steps into tasks that the learner completes by touching objects or dragging them into
 * place. `setTouchables` and `setMovables` make one task per call and one target per object;
 * `complete` counts a task down and runs its `onAllDone` at 0, which can move the scene on through
 * `moveOn`. Dragging goes through `drag`, which may hand the touch to a nearer piece or trade
 * places between look-alikes. Handlers refer to targets and targets to tasks, so leaving a step
 * disarms the handlers before it clears either.
 */
#include "shell/interact_scene_base.h"

namespace zuve {
namespace {

/// How many of the view's members are drawn behind the object.
std::ptrdiff_t layerOf(const DisplayObject& object, const Group& view) {
    const Objects members = view.children();
    return std::ranges::find_if(members, [&](const DisplayObject& member) { return object.isWithin(member); }) -
           members.begin();
}

/// So that look-alikes that trade places look as if each had gone to its own.
void swapLayers(DisplayObject& one, DisplayObject& other) {
    Group* const group = one.parent();
    if (!group || group != other.parent()) return;
    const bool isOneBehind = layerOf(one, *group) < layerOf(other, *group);
    DisplayObject& back = isOneBehind ? one : other;
    DisplayObject& front = isOneBehind ? other : one;
    // Both layers are read before the first insert shifts the members between. With layers 2 and
    // 5, the front object goes to 2 and the back one to 5.
    const auto backLayer = static_cast<std::size_t>(layerOf(back, *group));
    const auto frontLayer = static_cast<std::size_t>(layerOf(front, *group));
    group->insert(backLayer, front);
    group->insert(frontLayer, back);
}

/// Of the armed drag targets under the point, the one whose middle is nearest it.
template <class Targets>
auto* nearestDragTarget(Targets& targets, const TouchRouter& touches, Vector point) {
    decltype(&targets.front()) nearest = nullptr;
    double nearestDistance = 0;
    for (const DisplayObject* object : touches.listenersAt(point)) {
        for (auto& target : targets) {
            // Touch-only targets have no `finalPos` and are passed over, as are completed ones. At
            // equal distances the first one found stays.
            if (target.errand.object != object || target.activated || !target.errand.finalPos) continue;
            const double distance = object->contentBounds().centre().distance(point);
            if (!nearest || distance < nearestDistance) {
                nearest = &target;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

/// The finger's travel, in the coordinates of the object's parent. None while the parent is squashed flat.
std::optional<Vector> travelInParent(const DisplayObject& object, const Touch& touch) {
    const Group* parent = object.parent();
    if (!parent) return touch.travel();
    const Transform toContent = parent->toContent();
    if (!toContent.isInvertible()) return std::nullopt;
    const Transform fromContent = toContent.inverse();
    // Subtracting two converted points cancels the parent's offset and leaves its scale and
    // rotation: in a parent at scale 0.5, 10 units of finger travel become 20.
    return fromContent(touch.point) - fromContent(touch.start);
}

}  // namespace

std::vector<InteractSceneBase::Errand> InteractSceneBase::errands() const {
    std::vector<Errand> open;
    for (const Target& target : targets_) {
        if (!target.activated && target.errand.object->onTouch) open.push_back(target.errand);
    }
    return open;
}

const InteractSceneBase::Errand* InteractSceneBase::dragTargetAt(Vector point) const {
    const Target* const target = nearestDragTarget(targets_, app.stage.touches, point);
    return target ? &target->errand : nullptr;
}

void InteractSceneBase::create(const SceneParameters& parameters) {
    ContentSceneBase::create(parameters);
    nextButton.isVisible = false;
}

void InteractSceneBase::setTouchables(const Objects& objects, Action onAllDone,
                                      const std::function<void(DisplayObject&)>& activate) {
    // The count covers all the objects, armed or not. An empty list never runs `onAllDone`, since
    // only `complete` calls it.
    Task& task = tasks_.emplace_back(Task{objects.size(), std::move(onAllDone)});
    for (DisplayObject& object : objects) {
        if (!canArm()) continue;
        const Action effect = activate ? [activate, &object] { activate(object); } : Action();
        // The handler and the target keep references to these elements, so `targets_` and `tasks_`
        // must be containers that do not move their elements as they grow.
        Target& target = targets_.emplace_back(Errand{&object}, effect, task, work);
        listen(object, on(Phase::began, [&target] { complete(target); }));
    }
}

void InteractSceneBase::setMovables(const Moves& moves, Action onAllDone, const DragRules& rules) {
    Task& task = tasks_.emplace_back(Task{moves.size(), std::move(onAllDone)});
    for (const Move& move : moves) {
        if (!canArm()) continue;
        Target& target =
            targets_.emplace_back(Errand{&move.object.get(), move.finalPos, rules}, move.activate, task, work);
        target.look = move.look;
        listen(move.object, [this, &target](const Touch& touch) {
            drag(target, touch);
            return true;
        });
    }
}

void InteractSceneBase::listen(DisplayObject& object, TouchHandler handler) {
    // A late timer or callback must not arm an object while its step is fading out.
    if (isLeavingStep()) return;
    object.onTouch = std::move(handler);
    listeners_.emplace_back(object);
}

// Runs in `timers`, so leaving the step drops it. The delay is used as given, without `t`.
void InteractSceneBase::doStepFadeAfter(double delay) {
    timers.after(delay, [this] { doStepFade(); });
}

Action InteractSceneBase::moveOn(double delay) {
    return [this, delay] { delay > 0 ? doStepFadeAfter(delay) : doStepFade(); };
}

void InteractSceneBase::doStep() {
    ContentSceneBase::doStep();
    // The base shows Next on all but the last step; here it is hidden again, as completed tasks
    // move the scene on. `unlock` is still needed for Prev.
    nextButton.isVisible = false;
    unlock(t(0));
}

void InteractSceneBase::leaveStep(Direction direction) {
    if (isLeavingStep()) return;
    // Disarmed before the fade begins, so that no touch completes a target while the step is on
    // its way out. Going on with Next leaves `oneShots` running, and a piece can finish gliding
    // into place.
    disarm();
    if (direction == PREV) {
        // Whatever the step still has under way would act on the targets of the step before.
        for (Scope* scope : {&oneShots, &transitions, &timers}) scope->cancel();
    }
    ContentSceneBase::leaveStep(direction);
}

void InteractSceneBase::clearStep() {
    disarm();
    targets_.clear();
    tasks_.clear();
    ContentSceneBase::clearStep();
}

bool InteractSceneBase::canArm() const {
    // The steps are staged under any scene name, but objects respond only when the current name
    // holds "interact" and not "learn", which `getSceneType` looks for first.
    return app.getSceneType() == SceneType::interact;
}

void InteractSceneBase::drag(Target& target, const Touch& touch) {
    if (touch.phase == Phase::began) {
        // Drawn on top is not enough: where pieces overlap, the finger takes the one whose middle it is nearest.
        Target* const nearest = nearestDragTarget(targets_, app.stage.touches, touch.point);
        // Recurses once at most: called with the same touch, the nearest target finds itself and
        // goes on.
        if (nearest && nearest != &target) return drag(*nearest, touch);
    }
    DisplayObject& object = *target.errand.object;
    if (touch.phase == Phase::began) {
        // A piece caught while gliding home keeps its old start; otherwise the point where it was
        // caught would become its home.
        if (!target.returning.isBusy()) target.start = object.position();
        target.returning.cancel();
        object.at(target.start).takeFocus();
    }
    if (!object.isFocus()) return;

    if (touch.phase == Phase::moved) {
        const auto& [snapDistance, lockY] = target.errand.rules;
        const std::optional<Vector> travel = travelInParent(object, touch);
        if (!travel) return;
        // Placed from the start plus the whole travel, not moved by increments, so a skipped touch
        // event causes no drift.
        object.at(target.start + c(travel->x, lockY ? 0 : travel->y));
        takeLookAlikePlace(target);
        // The limit itself is outside: with a `snapDistance` of 30, a piece 30 away stays with the
        // finger and one 29 away snaps.
        if (object.position().distance(*target.errand.finalPos) >= snapDistance) return;
        object.releaseFocus();
        tween(object).to(*target.errand.finalPos).over(GLIDE_TIME);
        complete(target);
    } else if (touch.isOver() && isOutOfReach(object)) {
        target.returning.tween(object).to(target.start).over(GLIDE_TIME);
    }
}

bool InteractSceneBase::isOutOfReach(const DisplayObject& object) const {
    const Vector middle = object.contentBounds().centre();
    const auto covers = [&](const DisplayObject& cover) {
        return cover.isShown() && cover.contentBounds().contains(middle);
    };
    return !app.stage.device.visibleArea.contains(middle) ||
           std::ranges::any_of(Objects{menuButton, menuBar, prevButton, nextButton}, covers) ||
           (covers(textBox) && layerOf(object, view) < layerOf(textBox, view));
}

void InteractSceneBase::complete(Target& target) {
    // Marked before the callbacks run, so that `errands` and `nearestDragTarget` already pass it
    // over.
    target.activated = true;
    target.errand.object->onTouch = nullptr;
    if (target.activate) target.activate();
    if (--target.task.remaining == 0 && target.task.onAllDone) target.task.onAllDone();
}

void InteractSceneBase::takeLookAlikePlace(Target& target) {
    if (target.look.empty()) return;
    DisplayObject& object = *target.errand.object;
    const auto distanceTo = [&](const Target& place) { return object.position().distance(*place.errand.finalPos); };
    for (Target& other : targets_) {
        const bool isLookAlike = &other != &target && &other.task == &target.task && other.look == target.look;
        if (!isLookAlike || other.activated || distanceTo(other) >= target.errand.rules.snapDistance ||
            distanceTo(other) >= distanceTo(target)) {
            continue;
        }
        // Trading the places keeps each one owned by a single target. With a `snapDistance` of 30,
        // a piece 80 from its own place and 20 from a look-alike's takes the latter, and `drag`
        // then snaps it at once. Later look-alikes are compared with the new place, so the nearest
        // one wins.
        std::swap(target.errand.finalPos, other.errand.finalPos);
        swapLayers(object, *other.errand.object);
    }
}

void InteractSceneBase::disarm() {
    for (DisplayObject& object : listeners_) {
        object.onTouch = nullptr;
        object.isHitTestable = false;
        // A piece still held by the finger is let go, and `drag` ignores touches for an object
        // without focus.
        object.releaseFocus();
    }
    listeners_.clear();
}

}  // namespace zuve
