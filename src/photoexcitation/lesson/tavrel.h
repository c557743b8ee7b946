#pragma once

#include "photoexcitation/lesson/pages.h"
#include "shell/hosted_content.h"

namespace zuve::photoexcitation {

/// The photoexcitation lesson: the machine that turns its pages. pages.cpp lists them with their captions.
/// Everything is built and loaded at the start, so that a page only has to animate it.
class Tavrel : public HostedContent {
public:
    Tavrel(Stage& stage, Scope& hostWork);

    /// The caption, which the host takes into its own view.
    Text& textLabel;

    static int lastStep() { return static_cast<int>(pages().size()); }
    /// The page on screen; one more than the last once the lesson has finished.
    int getStep() const { return currentStep_; }

    void nextStep();
    void prevStep();
    /// Stops all that is running and removes the lesson from its host.
    void destroy();

private:
    void settlePage();
    void doNextStep(int step);
    void doPrevStep(int step, const Page& left);
    void lockButtons();
    void onUnlockButtons();

    int currentStep_ = STEP;
    Shape& whiteBackground_ = addRectangle(FULL_SCREEN, WHITE, {.at = centre()});
    PageContext page_{*this, addGroup(), work, [this] { onUnlockButtons(); }};
    Chapters chapters_{page_};
};

}  // namespace zuve::photoexcitation
