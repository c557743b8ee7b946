#pragma once

#include "shell/scene_object.h"

namespace zuve {

/// Where every restart button leads: a second of "Loading...", then the restarting scene again.
class RefreshScene : public SceneObject {
public:
    using SceneObject::SceneObject;

    void create(const SceneParameters& parameters) override;
    void show(ScenePhase phase, const SceneParameters& parameters) override;

private:
    bool shouldPause_ = false;
};

}  // namespace zuve
