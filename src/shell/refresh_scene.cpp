#include "shell/refresh_scene.h"

#include "shell/loading_screen.h"

namespace zuve {

void RefreshScene::create(const SceneParameters& parameters) {
    loadingscreen::show(view);
    shouldPause_ = parameters.shouldPause;
}

void RefreshScene::show(ScenePhase phase, const SceneParameters& parameters) {
    if (phase != ScenePhase::did) return;
    const std::string& prevScene = parameters.prevScene;

    // A step machine starts over by itself whenever it is shown; these three have to be built anew.
    if (prevScene == "testphotoexcitation" || prevScene == "testlightreactions" ||
        prevScene == "learnphotoexcitation") {
        app.scenes.removeScene(prevScene, Drop::wholly);
    }
    work.after(1000, [this, prevScene] { app.scenes.gotoScene(prevScene, SCENE_FADE, {.shouldPause = shouldPause_}); });
}

}  // namespace zuve
