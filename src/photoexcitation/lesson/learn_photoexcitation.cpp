/*
 * Runs the scene around the lesson. create() builds the lesson, and show() puts it on view with
 * the controls and starts listening. From then on taps go down to the lesson as nextStep() and
 * prevStep(), and its events come back to set the arrows. lesson_ is the shared state: it is null
 * once the lesson has finished or been left, so code that uses it after that point has to check it
 * first.
 */
#include "photoexcitation/lesson/learn_photoexcitation.h"

#include <utility>

#include "engine/console.h"

namespace zuve::photoexcitation {

Image& LearnPhotoexcitation::addArrow(const std::string& picture, double x) {
    return view.addImage(picture, ARROW_SIZE, {.at = {x, B - 37.5}, .alpha = DISABLED});
}

void LearnPhotoexcitation::create(const SceneParameters& parameters) {
    shouldPause_ = parameters.shouldPause;
    app.audio.pause(MUSIC_CHANNEL);
    endButton_.isVisible = false;
    chrome_.menuButton.isVisible = false;
    chrome_.restart.onRelease = [this] {
        // Passes shouldPause_ on, so that the restarted lesson still ends in the same scene as
        // this one would have.
        leaveFor("refreshscene", {.shouldPause = shouldPause_, .prevScene = app.scenes.currentName()});
    };
    chrome_.exit.onRelease = [this] { leaveFor("topicscene"); };

    printLine("\n05LearnScreen: create event");
    lesson_ = &view.add<Tavrel>(work);
    printLine("used this much texture mem ", app.stage.device.pictures.bytesInUse());
}

void LearnPhotoexcitation::show(ScenePhase phase, const SceneParameters& /*parameters*/) {
    // Acts on one phase, so the listeners are added once for each showing and not again in another
    // phase.
    if (phase != ScenePhase::will) return;
    app.scenes.removeHidden(Drop::displayContent);
    loadingText_.removeSelf();
    chrome_.menuButton.isVisible = true;
    view.insert({*lesson_, textBox_, nextButton_, endButton_, prevButton_, lesson_->textLabel, chrome_.menuBar,
                 chrome_.menuButton, chrome_.instructions});
    listenToLesson();
}

void LearnPhotoexcitation::listenToLesson() {
    using enum NavigationEvents;
    lesson_->addEventListener(UNLOCKNEXT, [this] { onUnlockNext(); });
    lesson_->addEventListener(LOCKNEXT, [this] { onLockNext(); });
    lesson_->addEventListener(UNLOCKPREV, [this] { onUnlockPrev(); });
    lesson_->addEventListener(LOCKPREV, [this] { onLockPrev(); });
    lesson_->addEventListener(HIDEENDBUTTON, [this] { onHideEndButton(); });
    lesson_->addEventListener(SHOWENDBUTTON, [this] { onShowEndButton(); });
    lesson_->addEventListener(LEARNFINISH, [this] { onLearnFinish(); });
}

void LearnPhotoexcitation::onUnlockNext() {
    printLine("onUnlockNext");
    enableArrow(nextButton_, [this] { onNextButton(); });
    // End copies Next's alpha even while it is hidden, so it already looks enabled or disabled
    // when it takes Next's place.
    endButton_.alpha = nextButton_.alpha;
}

void LearnPhotoexcitation::onLockNext() {
    printLine("onLockNext");
    disableArrow(nextButton_);
    endButton_.alpha = nextButton_.alpha;
}

void LearnPhotoexcitation::onUnlockPrev() {
    printLine("onUnlockPrev");
    enableArrow(prevButton_, [this] { onPrevButton(); });
}

void LearnPhotoexcitation::onLockPrev() {
    printLine("onLockPrev");
    disableArrow(prevButton_);
}

void LearnPhotoexcitation::onHideEndButton() {
    printLine("hide endButton");
    endButton_.isVisible = nextButton_.isHitTestable = false;
    nextButton_.isVisible = true;
}

void LearnPhotoexcitation::onShowEndButton() {
    printLine("show endButton");
    // An invisible object gets touches only if it is hit-testable, and Next has to go on getting
    // them for End to work.
    endButton_.isVisible = nextButton_.isHitTestable = true;
    nextButton_.isVisible = false;
}

void LearnPhotoexcitation::onNextButton() {
    printLine("next button");
    if (lesson_) lesson_->nextStep();
}

void LearnPhotoexcitation::onPrevButton() {
    printLine("prev button");
    if (lesson_) lesson_->prevStep();
}

void LearnPhotoexcitation::onLearnFinish() {
    app.G_analytics.logEventFunc("Photo", "Learn", "Done");
    // lesson_ is emptied before the fade starts: a tap during the fade then finds no lesson to
    // step, and leaveFor() does not destroy it a second time.
    Tavrel& finished = *std::exchange(lesson_, nullptr);
    work.tween(finished).fadeOut().after(1).over(1000).then([this, &finished] {
        finished.destroy();
        if (shouldPause_) {
            app.scenes.gotoScene("pausescene", SCENE_FADE, {.topic = "interactphotoexcitation"});
        } else {
            app.scenes.gotoScene("topicscene", {});
        }
    });
}

// Leaving cancels the scene's work, and with it a finishing fade and the change that would have followed.
void LearnPhotoexcitation::leaveFor(const std::string& scene, const SceneParameters& parameters) {
    // Emptied in the same step as it is destroyed, so no later call can reach the dead lesson.
    if (lesson_) std::exchange(lesson_, nullptr)->destroy();
    app.scenes.gotoScene(scene, AT_ONCE, parameters);
}

}  // namespace zuve::photoexcitation
