#pragma once

#include "learner/learner.h"

namespace zuve::tools {

/// The automatic learner: knows how to get through one lesson, simulation or test by touch.
/// It is made for the scene on screen, and serves until that scene is left or built anew.
class Player {
public:
    explicit Player(Learner& learner) : learner(learner) {}
    virtual ~Player() = default;

    /// The number of the step, page or question on screen.
    virtual int position() const = 0;
    virtual bool isAtLast() const = 0;
    /// Whether the learner can act: a lesson's arrows have unlocked, a task or a question is there to be done.
    virtual bool isReady() const = 0;

    /// Waits until ready, with the instructions and the menu bar out of the way.
    void waitUntilReady();
    /// Does what the screen asks and returns as the next position begins; from the last, once the scene is left.
    void moveOn();
    /// Presses Prev as soon as it is enabled and returns as the position before begins.
    void goBack();
    void playTo(int target);
    /// From wherever it is until the next scene is on screen.
    void finish();

protected:
    /// Does the task or gives the answer, and presses Next or End where the scene needs that.
    virtual void act() = 0;

    Learner& learner;

private:
    const std::string sceneName_ = learner.sceneName();
};

/// The six scenes that have a player.
inline const std::vector<std::string> CONTENT_SCENES{"learnphotoexcitation",   "interactphotoexcitation",
                                                     "testphotoexcitation",    "learnlightreactions",
                                                     "interactlightreactions", "testlightreactions"};

/// Every other scene that shows anything.
inline const std::vector<std::string> OTHER_SCENES{"splashscene",        "topicscene",          "modephotoexcitation",
                                                   "modelightreactions", "instructionscene",    "pausescene",
                                                   "refreshscene",       "testscorescene",      "modecalvincycle",
                                                   "learncalvincycle",   "interactcalvincycle", "testcalvincycle"};

/// None for a scene with nothing to get through.
std::unique_ptr<Player> playerFor(Learner& learner);

}  // namespace zuve::tools
