/*
 * Lists options under the letters a, b, c and so on, each a button with its text beside it. The
 * first tap on a button decides: the right one solves the question, a wrong one counts a try.
 */
#include "quiz/families/letter_button.h"

#include "engine/toggle.h"

namespace zuve::quiz {

LetterButtonQuestion::LetterButtonQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : Question(stage, hostWork, content.stem, {.y = CY - 110, .width = content.stemWidth}) {
    char letter = 'a';
    for (const Option& option : content.options) {
        // With firstRow 100 and rowSpacing 30, option c stands at 100 + 2 * 30 = 160.
        addOption(letter, option, content.firstRow + (letter - 'a') * content.rowSpacing, letter == content.right);
        ++letter;
    }
    if (content.showsChloroplast) {
        addImage("photoexcitation/interact/41/chloroplast.png", {299, 189}, {.at = centre(110, 0), .scale = 0.75});
    }
}

void LetterButtonQuestion::addOption(char letter, const Option& option, double row, bool isRight) {
    constexpr double RULED_OUT = 0.2;
    // Only an option that wraps gets a box, 350 by 52, and its text is set 10 further along the
    // column than its letter.
    Text& optionText = addText(option.text, questionStyle(11, option.wraps ? Size{350, 52} : Size{}),
                               {.at = {L + 90, option.wraps ? row + 10 : row}, .anchor = {0, 0.5}});
    const std::string picture = std::string("menu/") + letter;
    auto& letterButton = add<Toggle>(picture + ".png", picture + "Green.png", Size{28, 28});

    onFirstTap(letterButton.at({L + 65, row}), [this, &letterButton, &optionText, isRight] {
        if (isRight) {
            letterButton.stopAtFrame(2);
            return solve(GENTLE_LADDER);
        }
        ++numberOfTrials;
        work.tween(letterButton).toAlpha(RULED_OUT).after(1).over(1000);
        work.tween(optionText).toAlpha(RULED_OUT).after(1).over(2000);
    });
}

}  // namespace zuve::quiz
