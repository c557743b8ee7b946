/*
 * Switches between named scenes behind a veil in the background colour. A request is stored, and
 * `beginChange` starts it after the dispatch: the veil covers the old scene, `swapScenes`
 * exchanges the two, the veil clears, and `finishChange` lets touches in again. Requests made
 * meanwhile wait in `requested_`, where a newer one replaces an older one.
 */
#include "engine/scene_manager.h"

#include <utility>

#include "engine/console.h"

namespace zuve {

SceneManager::SceneManager(Stage& stage)
    : stage_(stage),
      fading_(stage.scheduler),
      veil_(stage.root.addRectangle(stage.device.visibleArea.grown(1).size(), stage.background,
                                    {.at = stage.device.visibleArea.centre(), .alpha = 0})) {}

// The stage's root owns the veil, so it has to be removed explicitly.
SceneManager::~SceneManager() {
    for (auto& [name, loaded] : loaded_) destroyContent(loaded);
    veil_.removeSelf();
}

void SceneManager::gotoScene(const std::string& name, Fade fade, SceneParameters parameters) {
    if (!builders_.contains(name)) return printLine("There is no scene named \"", name, '"');
    requested_ = {name, fade, std::move(parameters)};
    stage_.afterDispatch([this] { beginChange(); });
}

void SceneManager::removeScene(const std::string& name, Drop drop) {
    const auto found = loaded_.find(name);
    if (found == loaded_.end()) return;
    if (name == currentName_) {
        // The current scene is only marked; `swapScenes` carries out the drop once it has been
        // left.
        found->second.dropWhenLeft = drop;
        return;
    }
    destroyContent(found->second);
    if (drop == Drop::wholly) loaded_.erase(found);
}

void SceneManager::removeHidden(Drop drop) {
    // Walks the builders because `removeScene` may erase from `loaded_` during the loop.
    for (const auto& [name, builder] : builders_) {
        if (name != currentName_) removeScene(name, drop);
    }
}

Scene* SceneManager::current() const {
    const auto found = loaded_.find(currentName_);
    return found == loaded_.end() ? nullptr : found->second.scene.get();
}

void SceneManager::beginChange() {
    if (isChanging_ || !requested_) return;
    isChanging_ = true;
    const Change change = *requested_;
    stage_.touches.setBlocked(true);
    stage_.touches.cancel();
    requested_.reset();  // Also whatever the cancelled touch asked for.
    veil_.fill = stage_.background;

    Scene* const leaving = current();
    // With nothing to fade out, the whole time goes to fading in: 500 ms rather than 250.
    if (!leaving) return swapScenes(change, change.fade.time);
    leaving->hide(ScenePhase::will);
    leaving->work.cancel();
    fadeVeil(1, change.fade.time / 2, [this, change] { swapScenes(change, change.fade.time / 2); });
}

void SceneManager::swapScenes(const Change& change, double fadeInTime) {
    if (Scene* const left = current()) {
        left->view.isVisible = false;
        left->hide(ScenePhase::did);
        // The name is cleared before the drop, or `removeScene` would take the scene for the
        // current one and merely mark it again.
        const std::string name = std::exchange(currentName_, {});
        if (const auto drop = std::exchange(loaded_.at(name).dropWhenLeft, {})) removeScene(name, *drop);
    }

    currentName_ = change.name;
    // An existing entry keeps its own builder and that builder's state. After a whole drop there
    // is none, so a fresh copy is made.
    Loaded& entered = loaded_.try_emplace(change.name, Loaded{builders_.at(change.name)}).first->second;
    if (!entered.scene) {
        entered.scene = entered.builder();
        entered.scene->create(change.parameters);
    }
    entered.scene->show(ScenePhase::will, change.parameters);
    entered.scene->view.isVisible = true;
    // A newly built scene adds its view on top of the root, so the veil must come forward again.
    veil_.show().toFront();
    // The parameters are copied because the fade can outlast `change`.
    fadeVeil(0, fadeInTime, [this, parameters = change.parameters] { finishChange(parameters); });
}

void SceneManager::finishChange(const SceneParameters& parameters) {
    isChanging_ = false;
    stage_.touches.setBlocked(false);
    current()->show(ScenePhase::did, parameters);
    // Starts a request that arrived during the change, when `beginChange` returned early.
    beginChange();
}

void SceneManager::fadeVeil(double alpha, double time, const Action& then) {
    if (time > 0) {
        fading_.tween(veil_).toAlpha(alpha).over(time).then(then);
    } else {
        veil_.alpha = alpha;
        // Without a fade the next step runs at once, inside the caller.
        then();
    }
}

// The view goes first: the scopes of its objects may lie inside the scene's.
void SceneManager::destroyContent(Loaded& loaded) {
    if (!loaded.scene) return;
    loaded.scene->destroy();
    loaded.scene->work.cancel();
    loaded.scene->view.removeSelf();
    stage_.discard(std::move(loaded.scene));
}

}  // namespace zuve
