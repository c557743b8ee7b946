/*
 * Runs a scene as a row of captioned steps. An arrow press goes through `leaveStep`, which fades
 * out the old step, and then `lock`, which calls `doStep` or `undoStep`; `show` enters the first
 * step through `lock` directly. `doStep` clears the old step before it counts on, so a subclass
 * stages its objects after calling the base's. The arrows stay dimmed, and deaf to presses, until
 * `unlock` enables them. The scopes decide what a step change cancels and what runs on.
 */
#include "shell/content_scene_base.h"

#include "engine/console.h"

namespace zuve {

ContentSceneBase::ContentSceneBase(App& app, std::vector<std::string> captions, std::string nextScene,
                                   std::string modeScene)
    : SceneObject(app),
      MenuChrome(*this, Motion::slide),
      text(std::move(captions)),
      nextScene(std::move(nextScene)),
      modeScene(std::move(modeScene)),
      prevButton(addButton(view, {PREV_ARROW, "", ARROW_SIZE}, {L + 30, B - 37})),
      nextButton(addButton(view, {NEXT_ARROW, "", ARROW_SIZE}, {R - 30, B - 40})),
      textBox(addTextBox(view)),
      textLabel(addCaption(view, text.front())),
      endButton(addButton(view, {END_BUTTON, "", ARROW_SIZE}, nextButton.position())) {
    lockPrev();
    endButton.isVisible = false;

    nextButton.onPress = [this] { press(nextButton, NEXT); };
    prevButton.onPress = [this] { press(prevButton, PREV); };
    endButton.onRelease = [this] { endSection(); };
    info.onRelease = [this] {
        instructions.isVisible = true;
        menuToFront();
    };
    restart.onRelease = [this, &app] {
        // The name of this scene goes along as `prevScene`, and `shouldPause` with it, so that the
        // choice about breaks is not lost on the way through the refresh scene.
        app.scenes.gotoScene("refreshscene", AT_ONCE,
                             {.shouldPause = shouldPause, .prevScene = app.scenes.currentName()});
        endButton.isVisible = false;
    };
    exit.onRelease = [&app] { app.scenes.gotoScene("topicscene", SCENE_FADE); };
}

void ContentSceneBase::create(const SceneParameters& parameters) {
    app.audio.pause(MUSIC_CHANNEL);
    shouldPause = parameters.shouldPause;
    // Back to front: the instructions cover the arrows and text box, while the caption, End and
    // the menu button stay above them.
    view.insert({menuBar, barBlocker, prevButton, nextButton, textBox, instructions, textLabel, endButton, menuButton});
    hideAssets();
}

void ContentSceneBase::show(ScenePhase phase, const SceneParameters& /*parameters*/) {
    // One before the first step, since `doStep` adds 1: `lock(NEXT)` then lands on step 1 once the
    // scene is fully shown.
    current = STEP - 1;
    if (phase == ScenePhase::did) return lock(NEXT);

    // After a restart, the step that was left must not show again while the scene fades in.
    clearStep();
    textLabel.setText(text.front());
    lockPrev();
    instructions.isVisible = false;
    if (menuBar.isVisible) toggleMenuBar();
    printLine("showing content scene base");
    app.scenes.removeHidden(Drop::wholly);
}

void ContentSceneBase::fadeIn(const Objects& objects) {
    for (DisplayObject& object : objects) tween(object).fadeIn().over(t(300));
}

Group& ContentSceneBase::stepGroup(const Objects& members) {
    Group& group = view.addGroup();
    group.insert(members);
    groups_.push_back({&group, members});
    return group;
}

void ContentSceneBase::unlock(double delay) {
    toUnlock_ = current;
    work.after(delay, [this] {
        // The timer belongs to `work`, which a step change does not cancel, so it may fire in
        // another step. It does nothing unless the current step is the one that last called
        // `unlock`, nor while that step is fading out.
        if (current != toUnlock_ || isLeavingStep()) return;
        if (current > STEP) prevButton.alpha = ENABLED;
        if (current < stepCount()) nextButton.alpha = ENABLED;
    });
}

void ContentSceneBase::autoNext(double delay) {
    timers.after(t(delay), [this] { leaveStep(NEXT); });
}

void ContentSceneBase::showEnd(double delay) {
    transitions.tween(endButton).fadeIn().after(delay).over(t(300));
}

void ContentSceneBase::menuToFront() {
    if (instructions.isVisible) view.insert({instructions, textLabel, endButton});
    view.insert({menuBar, barBlocker, menuButton});
}

void ContentSceneBase::doStep() {
    clearStep();
    // The clamp keeps the caption lookup in range: after step 5 of 5, 6 becomes 5 again.
    current = std::clamp(current + 1, STEP, stepCount());
    swapText();

    const bool isLast = current == stepCount();
    nextButton.isVisible = !isLast;
    // End is made visible on the last step but still hidden by `hide`, until `showEnd` fades it
    // in.
    endButton.hide().isVisible = isLast;
}

void ContentSceneBase::undoStep() {
    // Two back, because `doStep` adds one: from step 3 to 1 and then 2. From step 1 it gives -1,
    // then 0, which is clamped to 1.
    current -= 2;
    doStep();
}

void ContentSceneBase::lock(Direction direction) {
    nextButton.alpha = prevButton.alpha = DISABLED;
    direction == NEXT ? doStep() : undoStep();
}

void ContentSceneBase::leaveStep(Direction direction) {
    if (isLeavingStep()) return;
    nextButton.alpha = prevButton.alpha = DISABLED;
    // The fade takes t(250) = 300 ms and the change comes at t(300) = 360 ms, so the objects are
    // gone before the step is cleared. Both run in `stepChange_`, which `clearStep` leaves alone
    // because it is called from there.
    for (DisplayObject& object : fadeOut) stepChange_.tween(object).fadeOut().over(t(250));
    stepChange_.after(t(300), [this, direction] { lock(direction); });
}

void ContentSceneBase::clearStep() {
    hideAssets();
    dissolveGroups();
    transitions.cancel();
    timers.cancel();
    frameHandler.cancel();
    fadeOut.clear();
}

void ContentSceneBase::press(const Button& arrow, Direction direction) {
    if (arrow.alpha == ENABLED) leaveStep(direction);
}

void ContentSceneBase::endSection() {
    if (shouldPause) {
        app.scenes.gotoScene("pausescene", SCENE_FADE, {.topic = nextScene});
    } else {
        app.scenes.gotoScene("topicscene", SCENE_FADE);
    }
}

void ContentSceneBase::dissolveGroups() {
    for (const StepGroup& made : groups_) view.insert(made.listed);
    // After the first pass, the children still in a group are those inserted later. They have to
    // be moved out before the group removes itself.
    for (const StepGroup& made : groups_) view.insert(made.group->children());
    for (const StepGroup& made : groups_) made.group->removeSelf();
    groups_.clear();
}

}  // namespace zuve
