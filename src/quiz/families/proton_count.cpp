/*
 * Lets protons be picked one by one and checks their number when the arrow is tapped.
 * onProtonToggle() counts the picks in selectedCount_, onConfirmToggle() compares that count with
 * right_, and a wrong count resets the row through clearSelection() for another go.
 */
#include "quiz/families/proton_count.h"

namespace zuve::quiz {
namespace {

constexpr Vector MARK = centre(0, -80);

/// Under the picture, and short of the arrow.
Header headerFor(const ScreenEdges& screen) {
    return {.bottom = CY + 100, .wrapsAt = screen.R - 64};
}

}  // namespace

ProtonCountQuestion::ProtonCountQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : Question(stage, hostWork, content.stem, headerFor(ScreenEdges(stage))),
      right_(content.right),
      tickMark_(addTick(MARK)),
      crossMark_(addCross(MARK)) {
    for (int icon = 1; icon <= 10; ++icon) {
        protonIcons_.emplace_back(
            addImage("lightreactions/learn/11/h+.png", {27, 27}, {.at = centre(-170 + 30 * icon, -120)}));
    }
    addImage("img/Light Reactions/Test/Q8/q8.png", FULL_SCREEN, {.at = centre(0, 20)});
    insert({headerGroup, tickMark_, crossMark_});

    clearSelection();
    onTap(confirmArrow_, [this](Vector) { onConfirmToggle(); });
}

void ProtonCountQuestion::clearSelection() {
    selectedCount_ = 0;
    // Fades still running are cancelled before the icons are shown, or they would dim them again.
    iconFades_.cancel();
    // Setting the first tap anew lets each icon count once in the next try.
    for (DisplayObject& icon : protonIcons_) onFirstTap(icon.show(), [this, &icon] { onProtonToggle(icon); });
}

void ProtonCountQuestion::onProtonToggle(DisplayObject& icon) {
    // A picked proton cannot be put back singly; only a confirmation resets the count.
    ++selectedCount_;
    iconFades_.tween(icon).toAlpha(0.4).over(t(300));
}

void ProtonCountQuestion::onConfirmToggle() {
    // Both marks have one place, so an earlier cross gives way to this verdict.
    crossFade_.cancel();
    if (selectedCount_ == right_) {
        confirmArrow_.hide();
        crossMark_.hide();
        tickMark_.show();
        return solve();
    }
    ++numberOfTrials;
    clearSelection();
    crossFade_.tween(crossMark_.show()).fadeOut().after(1000).over(t(1000));
}

}  // namespace zuve::quiz
