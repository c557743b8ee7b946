#pragma once

#include "shell/spaced_learning_page.h"

namespace zuve {

/// Explains spaced learning before a lesson and asks whether to use it.
class InstructionScene : public SpacedLearningPage {
public:
    explicit InstructionScene(App& app);

    void create(const SceneParameters& parameters) override;

private:
    void onYesButton() { app.scenes.gotoScene(topic_, SCENE_FADE, {.shouldPause = true}); }
    void onNoButton() { app.scenes.gotoScene(topic_, SCENE_FADE, {.shouldPause = false}); }

    std::string topic_;
};

}  // namespace zuve
