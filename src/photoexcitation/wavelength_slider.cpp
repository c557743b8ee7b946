/*
 * Moves the slider and draws the wave that belongs to its place. A touch goes through moveSlider
 * to slideTo, which places the slider, then discards the wave and builds it anew with a period and
 * colour worked out from slider.x. With a target set, a check in each frame ends the drag once the
 * slider is near. The phase carries over from one wave to the next.
 */
#include "photoexcitation/wavelength_slider.h"

#include <utility>

#include "photoexcitation/spectrum_landmarks.h"
#include "shell/constants.h"

namespace zuve::photoexcitation {
namespace {

/// The slider follows a finger that is between these.
constexpr double LEFT_LIMIT = 30;
// The mark for 700 nm is at x = 430, beyond this limit, but a slider held by its middle and
// brought to 424 is 6 away, well within TARGET_REACH.
constexpr double RIGHT_LIMIT = 425;
constexpr double TARGET_REACH = 20;

constexpr Vector WAVE_START{28, CY + 47};
constexpr double WAVE_WIDTH = 402.5;
constexpr double DOT_SPACING = 1;
// The cast drops the half: 402.5 / 1 gives 402 dots, at x from 0 to 401.
constexpr int DOT_COUNT = static_cast<int>(WAVE_WIDTH / DOT_SPACING);
constexpr double DOT_RADIUS = 2;
constexpr double AMPLITUDE = 20;
/// In radians. It makes the wave ripple while the slider moves.
constexpr double PHASE_PER_DRAW = 0.02;

}  // namespace

WavelengthSlider::WavelengthSlider(Group& group, Scope& owner, double alpha)
    : chart(group.addImage("photoexcitation/interact/48/content.png", spectrum::SLIDER_CHART.size(),
                           {.at = spectrum::SLIDER_CHART.centre(), .alpha = alpha})),
      slider(group.addImage("photoexcitation/interact/48/slider.png", {13, 59},
                            {.at = spectrum::SLIDER_START, .alpha = alpha})),
      group_(group),
      watchTarget_(&owner) {}

void WavelengthSlider::attach() {
    slider.onTouch = [this](const Touch& touch) {
        moveSlider(touch);
        return true;
    };
}

void WavelengthSlider::detach() {
    slider.onTouch = nullptr;
    slider.releaseFocus();
    watchTarget_.cancel();
}

void WavelengthSlider::setSliderTarget(double targetX, Action onReached) {
    attach();
    targetX_ = targetX;
    watchTarget_.cancel();
    watchTarget_.eachFrame([this, onReached = std::move(onReached)] {
        if (std::abs(slider.x - targetX_) >= TARGET_REACH) return;
        // This comes before onReached, since detaching afterwards would cancel a new target set
        // there.
        detach();
        // Near is enough for a finger, but the wave must have the wavelength that the mark names.
        if (slider.x != targetX_) slideTo(targetX_);
        onReached();
    });
}

void WavelengthSlider::firstDraw() {
    setup();
    draw();
}

void WavelengthSlider::clearWave() {
    if (ellipses_) std::exchange(ellipses_, nullptr)->removeSelf();
}

void WavelengthSlider::moveSlider(const Touch& touch) {
    if (touch.phase == Phase::began) {
        slider.toFront().takeFocus();
        // Keeps the slider from jumping to the finger: taken at 175 while it stands at 170, the
        // offset is 5, and a move to 205 puts it at 200.
        x0_ = touch.point.x - slider.x;
    } else if (touch.phase == Phase::moved && slider.isFocus() && touch.point.x > LEFT_LIMIT &&
               touch.point.x < RIGHT_LIMIT) {
        slideTo(touch.point.x - x0_);
    }
}

void WavelengthSlider::slideTo(double x) {
    slider.x = x;
    removeWave();
}

void WavelengthSlider::setup() {
    // From the slider's place, also for the first wave: one of another length would teach a wrong colour.
    period_ = (slider.x + 100) * 0.4;
    phaseStep_ = radians(360) / period_ * DOT_SPACING;
    for (const auto& band : spectrum::COLOUR_BANDS) {
        // The bands run from left to right, so the last match wins: at 402 all six match and red
        // stays.
        if (slider.x >= band.from) dotColour_ = band.colour;
    }
}

void WavelengthSlider::draw() {
    if (!ellipses_) {
        ellipses_ = &group_.addGroup({.at = WAVE_START});
        for (int dot = 0; dot < DOT_COUNT; ++dot)
            ellipses_->addCircle(DOT_RADIUS, dotColour_, {.at = c(dot * DOT_SPACING, 0)});
    }
    phase_ += PHASE_PER_DRAW;
    double phase = phase_;
    for (DisplayObject& dot : ellipses_->children()) {
        dot.y = AMPLITUDE * std::sin(phase);
        phase += phaseStep_;
    }
}

void WavelengthSlider::removeWave() {
    clearWave();
    firstDraw();
}

}  // namespace zuve::photoexcitation
