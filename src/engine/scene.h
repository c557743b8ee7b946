#pragma once

#include "engine/stage.h"

namespace zuve {

/// What one scene hands to the next.
struct SceneParameters {
    std::string topic;         ///< The scene to open next, or the title of a finished test.
    bool shouldPause = false;  ///< Spaced learning is on.
    std::string prevScene;     ///< The scene that a restart enters again.
    double percent = 0;        ///< A test's result, unrounded.
};

/// Before or after a scene comes on screen or leaves it.
enum class ScenePhase { will, did };

/// One screen of the app. The object is the scene's display content: its members are built with it, and dropping the
/// content destroys it with its view and its work.
class Scene {
public:
    explicit Scene(Stage& stage) : work(stage.scheduler), view(stage.root.addGroup({.isVisible = false})) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    /// Everything that the scene has running. Leaving the scene cancels it.
    Scope work;
    Group& view;

    /// Once, right after construction, with the parameters of the change that caused it.
    virtual void create(const SceneParameters& /*parameters*/) {}
    virtual void show(ScenePhase /*phase*/, const SceneParameters& /*parameters*/) {}
    virtual void hide(ScenePhase /*phase*/) {}
    virtual void destroy() {}
};

}  // namespace zuve
