#pragma once

#include "engine/button.h"
#include "shell/app.h"
#include "shell/constants.h"

namespace zuve {

/// The edges of the visible area. They lie outside the content area where the screen is not 3:2.
struct ScreenEdges {
    explicit ScreenEdges(const Stage& stage) : ScreenEdges(stage.device.visibleArea) {}

    const double L;
    const double T;
    const double R;
    const double B;

private:
    explicit ScreenEdges(const Box& area) : L(area.left), T(area.top), R(area.right), B(area.bottom) {}
};

/// The base of every scene of the app.
class SceneObject : public Scene, protected ScreenEdges {
public:
    explicit SceneObject(App& app) : Scene(app.stage), ScreenEdges(app.stage), app(app) {}

protected:
    App& app;

    /// Green bands above and below a pale page. On a screen wider than `size` it is stretched, so that they never end.
    Image& addBandedBackground(Size size = FULL_SCREEN);
    /// A button that clicks when it is pressed.
    Button& addMenuButton(const ButtonLook& look, Vector position, Action onRelease = {});
    /// A button that leads to a scene with much to load, and says so for as long as it is pressed or has been released.
    Button& addLeaveButton(const ButtonLook& look, Vector position, Action onRelease = {});

    /// Clicks, and returns the loading overlay that it has put on top of the group.
    Group& onLeave(Group& group);
};

}  // namespace zuve
