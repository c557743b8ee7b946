#include "photoexcitation/lesson/wavelengths.h"

#include <algorithm>

namespace zuve::photoexcitation {
namespace {

/// The energy curve at every hundredth of its parameter, from the top down.
const std::vector<Vector>& handlePath() {
    static const auto path = spectrum::ENERGY_CURVE.points(100);
    return path;
}

// The handle stays between these points of its path.
constexpr std::size_t HIGHEST = 24;
constexpr std::size_t LOWEST = 98;

/// The upper end of the piece of the path that passes this height.
std::vector<Vector>::const_iterator pointAbove(double y) {
    return std::ranges::upper_bound(handlePath(), y, {}, &Vector::y) - 1;
}

}  // namespace

Wavelengths::Wavelengths(PageContext& context, Sunlight& sunlight) : Chapter(context), sunlight_(sunlight) {
    curveHandle_.x = pointAbove(HANDLE_START)->x;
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
    if (y <= handlePath()[HIGHEST].y || y >= handlePath()[LOWEST].y) return;
    const Vector above = pointAbove(y)[0];
    const Vector below = pointAbove(y)[1];
    curveHandle_.at(lerp(above, below, (y - above.y) / (below.y - above.y)));
    curvePointer_.y = y;
}

}  // namespace zuve::photoexcitation
