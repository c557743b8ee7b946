#pragma once

#include "shell/scene_object.h"

/// The controls around every lesson, simulation and test.
namespace zuve {

inline constexpr const char* NEXT_ARROW = "menu/interfaceArrowRight.png";
inline constexpr const char* PREV_ARROW = "menu/interfaceArrowLeft.png";
inline constexpr const char* END_BUTTON = "menu/End.png";
inline constexpr Size ARROW_SIZE{45, 63};

/// An arrow's opacity is its state.
inline constexpr double ENABLED = 1;
inline constexpr double DISABLED = 0.22;

/// For a host whose arrows are plain pictures: they have a handler only while they are enabled.
void enableArrow(Image& arrow, Action onPress);
void disableArrow(Image& arrow);

Image& addTextBox(Group& view);
Text& addCaption(Group& view, std::string text);

/// The menu button, the bar of restart, info and exit that it opens, and the instructions that info shows.
/// The host gives restart and exit their release actions, and stacks the parts.
class MenuChrome {
public:
    enum class Motion {
        slide,   ///< Out from behind the bar blocker and the menu button.
        unfold,  ///< By growing from the top edge, with no blocker.
    };

    MenuChrome(Scene& scene, Motion motion);

    Group& menuBar;
    Button& info;
    Button& restart;
    Button& exit;
    Shape& barBlocker;
    Button& menuButton;
    Button& instructions;

    void toggleMenuBar();

private:
    Tween& moveBar(bool open);
    void setBarVisible(bool isVisible);

    Motion motion_;
    Scope moving_;
};

}  // namespace zuve
