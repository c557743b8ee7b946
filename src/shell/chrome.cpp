/*
 * Builds the menu controls, arrows, text box and caption that the scenes share, placing most of
 * them from the screen edges. A tap on the menu button goes through `toggleMenuBar`, which shows
 * or hides the bar around the tween that `moveBar` starts. Both motions share that path and differ
 * in what they animate: the bar's y or its vertical scale.
 */
#include "shell/chrome.h"

namespace zuve {
namespace {

constexpr double SLID_AWAY = -180;
constexpr double FOLDED = 0.1;
constexpr Size BAR_BUTTON{55, 55};

// `by` counts down from the menu button's middle: restart, at 40, lies at `screen.T` + 75, and the
// blocker, at -20, above the button.
Vector belowMenuButton(const Group& view, double by) {
    const ScreenEdges screen(view.stage());
    return {screen.L + 45, screen.T + 35 + by};
}

Button& addBarButton(Group& bar, const std::string& name, double belowMenu) {
    return addButton(bar, {"menu/" + name + ".png", "menu/" + name + "Down.png", BAR_BUTTON},
                     belowMenuButton(bar, belowMenu));
}

}  // namespace

void enableArrow(Image& arrow, Action onPress) {
    arrow.alpha = ENABLED;
    arrow.onTouch = on(Phase::began, std::move(onPress));
}

void disableArrow(Image& arrow) {
    arrow.alpha = DISABLED;
    arrow.onTouch = nullptr;
}

Image& addTextBox(Group& view) {
    const ScreenEdges screen(view.stage());
    return view.addImage("menu/sceneTextField.png", {screen.R - screen.L - 120, 70}, {.at = {CX, screen.B - 25}});
}

Text& addCaption(Group& view, std::string text) {
    const ScreenEdges screen(view.stage());
    return view.addText(std::move(text), {.font = systemFontBold(10), .width = screen.R - screen.L - 150},
                        {.at = {CX, screen.B - 25}});
}

MenuChrome::MenuChrome(Scene& scene, Motion motion)
    : menuBar(scene.view.addGroup()),
      info(addBarButton(menuBar, "i", 95)),
      restart(addBarButton(menuBar, "restart", 40)),
      exit(addBarButton(menuBar, "x", 142)),
      barBlocker(scene.view.addRectangle({BAR_BUTTON.width, 30}, WHITE, {.at = belowMenuButton(scene.view, -20)})),
      menuButton(
          addButton(scene.view, {"menu/interfaceMainMenuButton.png", "", {65, 55}}, belowMenuButton(scene.view, 0))),
      instructions(addButton(scene.view, {"menu/interfaceInstruction.png", "", {W * 1.2, H * 1.2}}, centre())),
      motion_(motion),
      moving_(&scene.work) {
    // The bar starts closed, in the state `moveBar(false)` ends in, so that the first opening has
    // somewhere to move from.
    if (motion == Motion::slide) {
        menuBar.y = SLID_AWAY;
    } else {
        menuBar.yScale = FOLDED;
    }
    setBarVisible(false);
    instructions.isVisible = false;

    menuButton.onRelease = [this] { toggleMenuBar(); };
    // A default that the host may replace, as `ContentSceneBase` does to raise the instructions as
    // well.
    info.onRelease = [this] { instructions.isVisible = true; };
    instructions.onPress = [this] { instructions.isVisible = false; };
}

void MenuChrome::toggleMenuBar() {
    if (menuBar.isVisible) {
        // The bar is hidden only when its move has ended, but shown before the opening one. It
        // thus counts as open while moving, and a tap in mid-opening closes it from where it is.
        moveBar(false).then([this] { setBarVisible(false); });
    } else {
        setBarVisible(true);
        moveBar(true);
    }
}

Tween& MenuChrome::moveBar(bool open) {
    // One move at a time: two tweens on the bar would pull it towards different ends.
    moving_.cancel();
    Tween& move = moving_.tween(menuBar).over(200);
    return motion_ == Motion::slide ? move.toY(open ? 0 : SLID_AWAY) : move.change(menuBar.yScale, open ? 1 : FOLDED);
}

// With no bar to hide, the blocker would only be a white patch on the step's picture.
void MenuChrome::setBarVisible(bool isVisible) {
    menuBar.isVisible = isVisible;
    barBlocker.isVisible = isVisible && motion_ == Motion::slide;
}

}  // namespace zuve
