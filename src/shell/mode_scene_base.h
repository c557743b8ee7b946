#pragma once

#include "shell/scene_object.h"

namespace zuve {

/// A topic's menu of Learn, Interact and Test.
class ModeSceneBase : public SceneObject {
public:
    /// `topic` ends the names of the three scenes. A topic with a `category` reports their starts as usage events.
    ModeSceneBase(App& app, const std::string& topic, const std::string& title, std::optional<std::string> category);

    void show(ScenePhase phase, const SceneParameters& parameters) override;

protected:
    Image& background;
    Image& arrow;
    Button& learn;
    Button& interact;
    Button& test;
    Button& back;

private:
    void reportStart(const std::string& mode);

    std::optional<std::string> category_;
};

class ModePhotoexcitation : public ModeSceneBase {
public:
    explicit ModePhotoexcitation(App& app) : ModeSceneBase(app, "photoexcitation", PHOTOEXCITATION_TITLE, "Photo") {}
};

class ModeLightReactions : public ModeSceneBase {
public:
    explicit ModeLightReactions(App& app) : ModeSceneBase(app, "lightreactions", LIGHT_REACTIONS_TITLE, "Light") {}
};

}  // namespace zuve
