/*
 * Runs two charts in turn: a slider that stretches a wave, and a handle dragged along the energy
 * curve. Each step puts away what the one before it showed, Sunlight's pictures included, and its
 * undo brings that back.
 */
#include "photoexcitation/lesson/wavelengths.h"

namespace zuve::photoexcitation {

Wavelengths::Wavelengths(PageContext& context, Sunlight& sunlight) : Chapter(context), sunlight_(sunlight) {
    // The header places the handle at x = 0; only here does it move onto the curve.
    curveHandle_.x = spectrum::energyCurveAt(HANDLE_START).x;
}

void Wavelengths::stretchWave() {
    sunlight_.leave();
    bringSlider();
    unlock(600);
}

void Wavelengths::undoStretchWave() {
    putSliderAway();
    sunlight_.comeBack();
}

void Wavelengths::followEnergyCurve() {
    putSliderAway();
    fadeIn({curveChart_, curvePointer_, curveHandle_});
    after(1000, [this] {
        curveHandle_.onTouch = [this](const Touch& touch) {
            moveHandle(touch);
            return true;
        };
    });
    unlock(1000);
}

void Wavelengths::undoFollowEnergyCurve() {
    leave();
    bringSlider();
}

void Wavelengths::leave() {
    curveHandle_.onTouch = nullptr;

    fadeOut({curveChart_, curvePointer_, curveHandle_});
}

void Wavelengths::bringSlider() {
    wavelength_.attach();

    fadeIn({contentEighteen_, wavelength_.slider});
    after(500, [this] { wavelength_.firstDraw(); });
}

void Wavelengths::putSliderAway() {
    wavelength_.detach();
    wavelength_.clearWave();

    fadeOut({contentEighteen_, wavelength_.slider});
}

void Wavelengths::moveHandle(const Touch& touch) {
    if (touch.phase == Phase::began) {
        curveHandle_.toFront().takeFocus();
        y0_ = touch.point.y - curveHandle_.y;
    }
    if (touch.phase != Phase::moved || !curveHandle_.isFocus()) return;

    const double y = touch.point.y - y0_;
    // A move onto or past either end is ignored, not clamped, so the handle stays at its last
    // accepted place. With a grip of y0_ = 6, a touch at 130 asks for 124.
    if (y <= spectrum::CHART_SHORTEST_POINT.y || y >= spectrum::CHART_LONGEST_POINT.y) return;
    curveHandle_.at(spectrum::energyCurveAt(y));
    curvePointer_.y = y;
}

}  // namespace zuve::photoexcitation
