#pragma once

#include "photoexcitation/lesson/tavrel.h"
#include "shell/chrome.h"

namespace zuve::photoexcitation {

/// Hosts the lesson: passes the arrows' taps to it, follows its events, and leaves when it has finished.
class LearnPhotoexcitation : public SceneObject {
public:
    using SceneObject::SceneObject;

    /// None once it has finished.
    Tavrel* lesson() const { return lesson_; }

    void create(const SceneParameters& parameters) override;
    void show(ScenePhase phase, const SceneParameters& parameters) override;

private:
    Image& addArrow(const std::string& picture, double x);
    void listenToLesson();

    void onUnlockNext();
    void onLockNext();
    void onUnlockPrev();
    void onLockPrev();
    void onHideEndButton();
    void onShowEndButton();
    void onNextButton();
    void onPrevButton();
    void onLearnFinish();
    void leaveFor(const std::string& scene, const SceneParameters& parameters = {});

    Text& loadingText_ = view.addText("Loading ...", {systemFontBold(11), Colour::hex(0x4D4646)}, {.at = centre()});
    Image& textBox_ = addTextBox(view);
    Image& nextButton_ = addArrow(NEXT_ARROW, R - 27.5);
    /// Only a picture: a tap on it reaches the hidden Next arrow beneath.
    Image& endButton_ = addArrow(END_BUTTON, nextButton_.x);
    Image& prevButton_ = addArrow(PREV_ARROW, L + 27.5);
    MenuChrome chrome_{*this, MenuChrome::Motion::unfold};

    bool shouldPause_ = false;
    Tavrel* lesson_ = nullptr;
};

}  // namespace zuve::photoexcitation
