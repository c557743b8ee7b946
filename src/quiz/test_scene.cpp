/*
 * Runs a paper one question at a time. Each question's events lock and unlock the Next arrow; a
 * tap on it adds the score, fades the old question out and either asks the next one or moves to
 * the score scene.
 */
#include "quiz/test_scene.h"

#include <utility>

namespace zuve::quiz {
namespace {

constexpr double QUESTION_FADE = 1000;

}  // namespace

void TestScene::create(const SceneParameters& /*parameters*/) {
    app.audio.pause(MUSIC_CHANNEL);
    chrome_.restart.onRelease = [this] {
        app.scenes.gotoScene("refreshscene", AT_ONCE, {.prevScene = app.scenes.currentName()});
    };
    chrome_.exit.onRelease = [this] { app.scenes.gotoScene("topicscene", AT_ONCE); };
    // The help covers the question, and the menu stays above the help, as in every content scene.
    view.insert({chrome_.menuBar, chrome_.barBlocker, chrome_.menuButton});
    askQuestion();
    // The arrow is enabled only until the question's delayed LOCKNEXT arrives.
    onUnlockNext();
}

void TestScene::show(ScenePhase phase, const SceneParameters& /*parameters*/) {
    if (phase == ScenePhase::will) app.scenes.removeHidden(Drop::displayContent);
}

Question& TestScene::askQuestion() {
    // Question numbers start at 1 and list positions at 0.
    Question& question = paper_.questionList.at(questionNumber_ - 1)(view, work);
    // The order matters: the question goes behind the menu, then the backdrop goes behind the
    // question.
    question.toBack();
    backdrop_.toBack();
    question.addEventListener(NavigationEvents::LOCKNEXT, [this] { onLockNext(); });
    question.addEventListener(NavigationEvents::UNLOCKNEXT, [this] { onUnlockNext(); });
    currentQuestion_ = &question;
    return question;
}

void TestScene::onLockNext() {
    disableArrow(nextButton_);
}

void TestScene::onUnlockNext() {
    enableArrow(nextButton_, [this] { onNextButton(); });
}

void TestScene::onNextButton() {
    // A finger that lingers on the arrow must not answer the next question when it lifts.
    nextButton_.takeFocus();
    // Cleared so that a second tap during the fade cannot score the same question twice.
    nextButton_.onTouch = nullptr;

    Question& passed = *std::exchange(currentQuestion_, nullptr);
    // Kept in whole tenths, so 0.5 adds 5.
    totalScore_ += static_cast<int>(std::lround(passed.score * 10));
    const auto fadeAway = [this, &passed]() -> Tween& {
        return work.tween(passed).fadeOut().after(1).over(QUESTION_FADE);
    };

    if (++questionNumber_ <= questionCount()) {
        fadeAway();
        // Hidden at first, the new question waits out the old one's fade before it appears.
        work.tween(askQuestion().hide()).fadeIn().after(QUESTION_FADE).over(QUESTION_FADE);
    } else {
        fadeAway().then(
            [this] { app.scenes.gotoScene("testscorescene", {}, {.topic = paper_.topic, .percent = percent()}); });
        app.G_analytics.logEventFunc(paper_.category, "Test", "Done");
    }
}

double TestScene::percent() const {
    // Scores are in tenths, so ten times their sum over the count is a percentage: 125 from 13
    // questions gives 1250 / 13, about 96.15.
    return totalScore_ * 10.0 / questionCount();
}

}  // namespace zuve::quiz
