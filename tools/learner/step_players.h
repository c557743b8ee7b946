#pragma once

#include "learner/player.h"
#include "shell/interact_scene_base.h"

namespace zuve::tools {

/// Presses Next through a step machine's lesson, and End.
class LessonPlayer : public Player {
public:
    using Player::Player;

    int position() const override { return scene_.currentStep(); }
    bool isAtLast() const override { return position() == scene_.stepCount(); }
    bool isReady() const override { return wayOn().shownAlpha() == ENABLED; }

protected:
    void act() override { learner.tap(wayOn().position()); }

private:
    const Button& wayOn() const { return isAtLast() ? scene_.endButton : scene_.nextButton; }

    ContentSceneBase& scene_ = learner.scene<ContentSceneBase>();
};

/// Also taps and drags a simulation's targets, with touches that have to find them as a finger would.
class SimulationPlayer : public LessonPlayer {
public:
    using LessonPlayer::LessonPlayer;

    bool isReady() const override;
    /// Taps or drags one target, and returns at once.
    void doOneErrand();

protected:
    void act() override;

private:
    InteractSceneBase& simulation_ = learner.scene<InteractSceneBase>();
};

}  // namespace zuve::tools
