/*
 * Makes the parts that scenes share: a background at least as wide as the screen, and buttons that
 * respond as soon as they are pressed.
 */
#include "shell/scene_object.h"

#include "shell/loading_screen.h"

namespace zuve {

Image& SceneObject::addBandedBackground(Size size) {
    return view.addImage("mode/background1.png", {std::max(size.width, R - L), size.height}, {.at = centre()});
}

Button& SceneObject::addMenuButton(const ButtonLook& look, Vector position, Action onRelease) {
    Button& button = addButton(view, look, position);
    button.onPress = [this] { app.G_playClick(); };
    button.onRelease = std::move(onRelease);
    return button;
}

Button& SceneObject::addLeaveButton(const ButtonLook& look, Vector position, Action onRelease) {
    Button& button = addMenuButton(look, position, std::move(onRelease));
    // Replaces the handler from addMenuButton, since onLeave clicks by itself. The capture calls
    // onLeave at the press, not when the button is abandoned, so each press removes its own
    // overlay.
    button.onPress = [this, &button] { button.onAbandon = [&overlay = onLeave(view)] { overlay.removeSelf(); }; };
    return button;
}

Group& SceneObject::onLeave(Group& group) {
    Group& overlay = loadingscreen::show(group);
    app.G_playClick();
    return overlay;
}

}  // namespace zuve
