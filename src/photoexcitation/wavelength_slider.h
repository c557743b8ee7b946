#pragma once

#include "engine/group.h"
#include "engine/scope.h"

namespace zuve::photoexcitation {

/// The spectrum chart with a slider, and below it a wave of dots that lengthens and turns from violet to red as the
/// slider goes right. It builds its parts in a group of its user's, who shows and hides them.
///
/// In free mode the slider moves between `attach` and `detach`; in targeted mode from `setSliderTarget` until it has
/// reached the target.
class WavelengthSlider {
public:
    /// Chart and slider start at the given opacity. The slider starts detached, with no wave.
    WavelengthSlider(Group& group, Scope& owner, double alpha = 1);

    Image& chart;
    Image& slider;

    void attach();
    /// Also ends a drag that is under way, and gives up a target.
    void detach();

    /// `onReached` runs once, in the first frame in which the slider lies near the target, moved there or not; the
    /// slider then stands exactly on it. A later target replaces an earlier one.
    void setSliderTarget(double targetX, Action onReached);
    /// Whether a target is still to be reached.
    bool sliderArmed() const { return watchTarget_.isBusy(); }
    double targetX() const { return targetX_; }

    /// Shows the wave before the slider has been moved, with the wavelength of the slider's place.
    void firstDraw();
    void clearWave();

private:
    void moveSlider(const Touch& touch);
    void slideTo(double x);
    void setup();
    void draw();
    void removeWave();

    Group& group_;
    Scope watchTarget_;
    double targetX_ = 0;
    double x0_ = 0;  ///< How far right of the slider's middle the finger holds it.

    double period_ = 0;  ///< Along x, in content units.
    double phase_ = 0;
    double phaseStep_ = 0;  ///< From one dot to the next.
    Colour dotColour_ = BLACK;
    Group* ellipses_ = nullptr;  ///< The dots, while there is a wave.
};

}  // namespace zuve::photoexcitation
