#pragma once

#include "engine/display_object.h"

namespace zuve {

class Scope;
class Shape;

/// Maps the share of the time that has passed to the share of the way.
using Easing = double (*)(double);

double linear(double time);
/// A fast start and a slow end.
double outExpo(double time);

/// A change of an object over time, described in the statement that starts it:
///
///     tween(pc).to(pcAtB6f).after(500).over(1000).then([this] { ... });
///
/// It takes its start values when it begins, after its delay, so staggered tweens follow on from each other.
class Tween {
public:
    static constexpr double DEFAULT_DURATION = 500;

    explicit Tween(DisplayObject& target) : target_(target) {}

    Tween& to(Vector position) { return toX(position.x).toY(position.y); }
    Tween& toX(double x) { return change(target_.x, x); }
    Tween& toY(double y) { return change(target_.y, y); }
    /// From where the object stands now, when the tween is described.
    Tween& by(Vector offset) { return to(target_.position() + offset); }
    Tween& toScale(double scale) { return toScale(scale, scale); }
    Tween& toScale(double xScale, double yScale) {
        return change(target_.xScale, xScale).change(target_.yScale, yScale);
    }
    Tween& toRotation(double degrees) { return change(target_.rotation, degrees); }
    Tween& toAlpha(double alpha) { return change(target_.alpha, alpha); }
    Tween& fadeIn() { return toAlpha(1); }
    Tween& fadeOut() { return toAlpha(0); }
    /// Any other number of the same object, such as its `yScale` or its `maskOffset`.
    Tween& change(double& field, double value);
    Tween& change(Vector& field, Vector value) { return change(field.x, value.x).change(field.y, value.y); }
    /// Turns the changes named so far round: the object jumps to their values now and returns to its present ones.
    Tween& backwards();

    Tween& after(double delay);
    Tween& over(double duration);
    Tween& eased(Easing easing);
    Tween& then(Action onComplete);

private:
    friend class Scheduler;

    struct Channel {
        double* field;
        double from;
        double to;
    };

    void begin();
    void apply(double time) const;

    DisplayObject& target_;
    std::vector<Channel> channels_;
    double delay_ = 0;
    double duration_ = DEFAULT_DURATION;
    Easing easing_ = linear;
    Action onComplete_;
};

/// Tweens a shape's fill from one colour to another, over a second unless told otherwise.
Tween& colorTransition(Scope& scope, Shape& shape, Colour from, Colour to);

}  // namespace zuve
