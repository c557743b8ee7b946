/*
 * Draws the base first, so that both options lie over it, then offers each option with its mark
 * and highlight. A tap on the single right one solves the question.
 */
#include "quiz/families/two_picture.h"

namespace zuve::quiz {

TwoPictureQuestion::TwoPictureQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : GatedQuestion(stage, hostWork, content.stem) {
    content.base.addTo(pictures);
    addOption(content.right, true);
    addOption(content.wrong, false);
}

void TwoPictureQuestion::addOption(const Option& option, bool isRight) {
    Image& picture = option.picture.addTo(pictures);
    offer(picture, {.isRight = isRight, .mark = option.mark, .highlight = option.highlight});
}

}  // namespace zuve::quiz
