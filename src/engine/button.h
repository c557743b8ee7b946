#pragma once

#include "engine/group.h"

namespace zuve {

struct ButtonLook {
    std::string picture;
    std::string pressedPicture;  ///< May be empty.
    Size size;
    std::string id;
};

/// A push button. It keeps a touch that began on it until that touch ends, and lets no touch through.
class Button : public Group {
public:
    Button(Stage& stage, const ButtonLook& look, Vector position);

    const std::string id;

    Action onPress;
    /// The finger was lifted on the button.
    Action onRelease;
    /// The press ended otherwise: off the button, or cancelled.
    Action onAbandon;
    /// Every phase of a touch that began on the button.
    std::function<void(const Touch&)> onEvent;

private:
    void follow(const Touch& touch);

    Image& normal_;
    Image& pressed_;
};

Button& addButton(Group& parent, const ButtonLook& look, Vector position);

}  // namespace zuve
