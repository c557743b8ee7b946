/*
 * Records a tween's changes as pointers to fields with their goals, then moves those fields. The
 * start values are read again when the tween begins, and each later step writes a blend of start
 * and goal straight into the fields, which must therefore outlive the tween.
 */
#include "engine/tween.h"

#include <cmath>

#include "engine/scope.h"
#include "engine/shape.h"

namespace zuve {

double linear(double time) {
    return time;
}

double outExpo(double time) {
    // At 1 the formula would give only about 0.999, so the end is set exactly.
    return time >= 1 ? 1 : 1 - std::exp2(-10 * time);
}

Tween& Tween::change(double& field, double value) {
    channels_.push_back({&field, field, value});
    return *this;
}

Tween& Tween::backwards() {
    // With alpha at 1 and a goal of 0, alpha becomes 0 now and the goal 1.
    for (Channel& channel : channels_) std::swap(*channel.field, channel.to);
    return *this;
}

Tween& Tween::after(double delay) {
    delay_ = delay;
    return *this;
}

Tween& Tween::over(double duration) {
    duration_ = duration;
    return *this;
}

Tween& Tween::eased(Easing easing) {
    easing_ = easing;
    return *this;
}

Tween& Tween::then(Action onComplete) {
    onComplete_ = std::move(onComplete);
    return *this;
}

void Tween::begin() {
    for (Channel& channel : channels_) channel.from = *channel.field;
}

void Tween::apply(double time) const {
    const double share = easing_(time);
    for (const Channel& channel : channels_) *channel.field = std::lerp(channel.from, channel.to, share);
}

Tween& colorTransition(Scope& scope, Shape& shape, Colour from, Colour to) {
    // Set before the tween begins, so that it is read as the start.
    shape.fill = from;
    return scope.tween(shape)
        .change(shape.fill.red, to.red)
        .change(shape.fill.green, to.green)
        .change(shape.fill.blue, to.blue)
        .change(shape.fill.alpha, to.alpha)
        .over(1000);
}

}  // namespace zuve
