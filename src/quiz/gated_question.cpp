/*
 * Turns pictures into answers that judge themselves: a tap reveals the highlight, and a right one
 * lowers `answers` until zero solves the question. The other pictures cost a try.
 */
#include "quiz/gated_question.h"

namespace zuve::quiz {

void GatedQuestion::offer(Image& picture, const Choice& choice) {
    Objects revealed;
    if (!choice.highlight.empty()) {
        revealed.emplace_back(
            pictures.addImage(choice.highlight, picture.size(), {.at = picture.position(), .alpha = 0}));
    }
    if (choice.isRight) {
        revealed.emplace_back(addTick(choice.mark));
        ++answers;
    }

    const auto judge = [this, revealed, choice] {
        for (DisplayObject& object : revealed) object.show();
        if (choice.isRight) return onGoodAnswer();
        crossMark.at(choice.mark);
        onBadAnswer();
    };
    onFirstTap(picture, judge, choice.zones);
}

void GatedQuestion::onBadAnswer() {
    // A mistake made during the fade has already moved the cross, since `judge` places it before
    // calling here, but it adds no try.
    if (crossFade_.isBusy()) return;
    ++numberOfTrials;
    crossFade_.tween(crossMark.show()).fadeOut().after(500).over(1000);
}

void GatedQuestion::onGoodAnswer() {
    if (--answers == 0) solve();
}

}  // namespace zuve::quiz
