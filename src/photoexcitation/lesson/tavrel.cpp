/*
 * Turns the lesson's pages: each turn settles the old page, moves currentStep_ past an empty page,
 * sets the caption and plays the new page's entry. Going back first plays the undo of the page
 * being left. Pages with an entry lock the navigation buttons, and onUnlockButtons() frees them
 * again.
 */
#include "photoexcitation/lesson/tavrel.h"

#include "engine/console.h"
#include "shell/chrome.h"

namespace zuve::photoexcitation {
namespace {

const Page& pageAt(int step) {
    static const Page BEYOND_THE_END;
    return step <= Tavrel::lastStep() ? pages().at(step - STEP) : BEYOND_THE_END;
}

bool isSkipped(int step) {
    // The bound keeps the step after the last page from being skipped as empty, which would carry
    // currentStep_ past the step that sends LEARNFINISH.
    return step <= Tavrel::lastStep() && pageAt(step).caption.empty();
}

}  // namespace

Tavrel::Tavrel(Stage& stage, Scope& hostWork)
    : HostedContent(stage, hostWork), textLabel(addCaption(*this, pageAt(STEP).caption)) {
    page_.motion.after(1, [this] { doNextStep(STEP); });
}

void Tavrel::nextStep() {
    settlePage();
    // Steps over one page without a caption at most, so two of them must not stand in a row.
    if (isSkipped(++currentStep_)) {
        printLine("Jump Empty Page Forward");
        ++currentStep_;
    }
    printLine("next step ", currentStep_);
    doNextStep(currentStep_);
}

void Tavrel::prevStep() {
    settlePage();
    const Page& left = pageAt(currentStep_);
    if (currentStep_ > STEP && isSkipped(--currentStep_)) {
        printLine("Jump Empty Page Backward");
        --currentStep_;
    }
    printLine("prev step ", currentStep_);
    doPrevStep(currentStep_, left);
}

void Tavrel::destroy() {
    printLine("jest desrtoy");
    work.cancel();
    removeSelf();
}

// However soon an arrow is pressed, nothing of the page that it leaves can come due on another.
void Tavrel::settlePage() {
    // Loops are cancelled, not finished, because a loop such as Sunlight's streams starts its next
    // round whenever one ends.
    page_.motion.finish();
    page_.loops.cancel();
}

void Tavrel::doNextStep(int step) {
    const Page& page = pageAt(step);
    textLabel.setText(page.caption);
    if (page.entry) lockButtons();
    page.entry.playIn(chapters_);

    if (step == lastStep() - 1) dispatchEvent(NavigationEvents::HIDEENDBUTTON);
    if (step == lastStep()) dispatchEvent(NavigationEvents::SHOWENDBUTTON);
    if (step == lastStep() + 1) dispatchEvent(NavigationEvents::LEARNFINISH);
}

void Tavrel::doPrevStep(int step, const Page& left) {
    printLine("doPrevStep");
    printLine("Back to the ", step, " step");
    left.undo.playIn(chapters_);

    // The flag is up only while the entry is played, so that a chapter can tell a return from a
    // step forward.
    page_.goBackToSlide = true;
    doNextStep(step);
    page_.goBackToSlide = false;
}

void Tavrel::lockButtons() {
    using enum NavigationEvents;
    const bool isIntro = currentStep_ == STEP;
    dispatchEvent(isIntro ? LOCKPREV : LOCKNEXT);
    dispatchEvent(isIntro ? LOCKNEXT : LOCKPREV);
}

void Tavrel::onUnlockButtons() {
    dispatchEvent(NavigationEvents::UNLOCKNEXT);
    if (currentStep_ != STEP) dispatchEvent(NavigationEvents::UNLOCKPREV);
}

}  // namespace zuve::photoexcitation
