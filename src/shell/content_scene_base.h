#pragma once

#include "shell/chrome.h"

namespace zuve {

/// The step machine: numbered steps with a caption each, moved through with Next and Prev and left with End.
///
/// A subclass builds its catalogue of objects with itself and overrides `hideAssets`, which hides them all before each
/// step, and `doStep`, which runs the base's, stages step `current`, and ends with `menuToFront`.
class ContentSceneBase : public SceneObject, public MenuChrome {
public:
    /// `nextScene` follows this one, after the break, when spaced learning is on.
    ContentSceneBase(App& app, std::vector<std::string> captions, std::string nextScene = {},
                     std::string modeScene = {});

    const std::vector<std::string> text;
    const std::string nextScene;
    const std::string modeScene;

    Button& prevButton;
    Button& nextButton;
    Image& textBox;
    Text& textLabel;
    Button& endButton;

    /// The step on screen, from 1; 0 before the first.
    int currentStep() const { return current; }
    int stepCount() const { return static_cast<int>(text.size()); }
    /// Whether the step on screen is fading out for another.
    bool isLeavingStep() const { return stepChange_.isBusy(); }

    void create(const SceneParameters& parameters) override;
    void show(ScenePhase phase, const SceneParameters& parameters) override;

protected:
    int current = 0;
    bool shouldPause = false;

    /// Work that stops when the step is left.
    Scope transitions{&work};
    Scope timers{&work};
    Scope frameHandler{&work};
    /// Work that runs on into the next step. Only leaving the scene stops it, and in a simulation Prev.
    Scope oneShots{&work};

    /// What fades away when the learner leaves the step.
    Objects fadeOut;

    Tween& tween(DisplayObject& object) { return oneShots.tween(object); }
    void after(double delay, Action action) { oneShots.after(delay, std::move(action)); }
    void fadeIn(const Objects& objects);

    /// A group on top of the view for this step alone. At the step change its members go back on top of the view with
    /// their own position and scale values: those listed here first, in this order, then any inserted later.
    Group& stepGroup(const Objects& members);

    /// Enables the arrows after the delay.
    void unlock(double delay);
    /// Moves on without a tap. The delay passes through `t` here.
    void autoNext(double delay);
    void showEnd(double delay);
    void lockPrev() { prevButton.alpha = DISABLED; }
    void menuToFront();

    virtual void hideAssets() {}
    virtual void doStep();
    virtual void undoStep();
    void lock(Direction direction);

    /// Fades `fadeOut` away and then changes the step. Does nothing while a change is already under way.
    virtual void leaveStep(Direction direction);
    /// Takes away all that belongs to the step on screen.
    virtual void clearStep();

private:
    void press(const Button& arrow, Direction direction);
    void swapText() { textLabel.setText(text.at(current - 1)); }
    void endSection();
    void dissolveGroups();

    struct StepGroup {
        Group* group;
        Objects listed;
    };

    std::vector<StepGroup> groups_;
    int toUnlock_ = 0;
    Scope stepChange_{&work};
};

}  // namespace zuve
