/*
 * Turns a touch that begins on the button into its actions, with focus deciding whether later
 * phases are followed, and swaps two pictures to show whether it is pressed.
 */
#include "engine/button.h"

namespace zuve {
namespace {

/// Takes a copy, since the action may replace itself.
template <class Handler, class... Arguments>
void call(const Handler& handler, const Arguments&... arguments) {
    if (handler) Handler{handler}(arguments...);
}

}  // namespace

Button::Button(Stage& stage, const ButtonLook& look, Vector position)
    : Group(stage),
      id(look.id),
      normal_(addImage(look.picture, look.size)),
      pressed_(
          addImage(look.pressedPicture.empty() ? look.picture : look.pressedPicture, look.size, {.isVisible = false})) {
    at(position);
    onTouch = [this](const Touch& touch) {
        if (touch.phase == Phase::began) takeFocus();
        if (isFocus()) follow(touch);
        return true;
    };
}

void Button::follow(const Touch& touch) {
    const bool isUnderFinger = isShown() && contentBounds().contains(touch.point);
    // Sliding off the button brings back the normal picture, and sliding on again the pressed one.
    pressed_.isVisible = isUnderFinger && !touch.isOver();
    normal_.isVisible = !pressed_.isVisible;

    call(onEvent, touch);
    if (touch.phase == Phase::began) call(onPress);
    // A cancelled touch counts as abandoned even when the finger is still on the button.
    if (touch.isOver()) call(touch.phase == Phase::ended && isUnderFinger ? onRelease : onAbandon);
}

Button& addButton(Group& parent, const ButtonLook& look, Vector position) {
    return parent.add<Button>(look, position);
}

}  // namespace zuve
