#pragma once

#include "shell/scene_object.h"

namespace zuve::quiz {

/// The result of a test as a whole percentage, which the learner can share by e-mail.
class ScoreScene : public SceneObject {
public:
    explicit ScoreScene(App& app);

    void create(const SceneParameters& parameters) override;
    void show(ScenePhase phase, const SceneParameters& parameters) override;
    void hide(ScenePhase phase) override;

private:
    void addScoreButton(const std::string& name, Size size, const Placement& placement, const Action& action);
    bool onScoreButtonTouch(Image& button, const Touch& touch, const Action& action) const;
    void share();
    void leave();

    const bool isIPad_ = app.stage.device.system.model() == "iPad";
    Text& scoreTitle_;
    Text& percentLabel_;
    bool inputLocked_ = true;
};

}  // namespace zuve::quiz
