#pragma once

#include "shell/scene_object.h"

namespace zuve {

/// The app's title picture, shown for three seconds. No scene leads here.
class SplashScene : public SceneObject {
public:
    explicit SplashScene(App& app) : SceneObject(app) {
        view.addImage("start/image.png", FULL_SCREEN, {.at = centre()});
    }

    void show(ScenePhase phase, const SceneParameters& /*parameters*/) override {
        if (phase == ScenePhase::did) work.after(3000, [this] { app.scenes.gotoScene("topicscene", SCENE_FADE); });
    }
};

}  // namespace zuve
