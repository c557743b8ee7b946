#pragma once

#include <cstdint>
#include <memory>

#include "engine/tween.h"

namespace zuve {

class Scope;

/// The engine's clock with all the work that waits on it. Content reaches it through a Scope.
///
/// Work falls due in time order, then in the order in which it was started. While a callback runs, the clock and
/// every running tween stand at the callback's due time, so a chain of callbacks never drifts.
class Scheduler {
public:
    /// `run` calls a callback as one event.
    explicit Scheduler(std::function<void(const Action&)> run) : run_(std::move(run)) {}

    void advance(double milliseconds);
    double now() const { return static_cast<double>(now_) / 1000; }
    /// How long nothing will change by itself: 0 while a tween runs, and nothing if no work waits.
    std::optional<double> idleTime() const;
    std::size_t taskCount() const { return tasks_.size(); }

    Tween& addTween(const Scope& owner, DisplayObject& target);
    void addTimer(const Scope& owner, double delay, bool repeats, Action action);
    void addFrameFunction(const Scope& owner, Action action);

    void cancel(const Scope& scope);
    void finish(const Scope& scope);
    void cancelTweensOf(const DisplayObject& target);
    bool hasWorkOf(const Scope& scope) const;

private:
    using Microseconds = std::int64_t;
    enum class Kind { timer, repeatingTimer, frameFunction, waitingTween, runningTween };

    struct Task {
        Kind kind;
        const Scope* owner;
        std::uint64_t order;
        Microseconds since;  ///< When the wait or the run began.
        Microseconds wait = 0;
        Action action;
        std::optional<Tween> tween;

        Microseconds due() const;
        /// When it will be over; never, if it repeats.
        std::optional<Microseconds> end() const;
    };
    using Tasks = std::vector<std::unique_ptr<Task>>;

    Task& add(Kind kind, const Scope& owner, Action action);
    Tasks::const_iterator earliest() const;
    Tasks::const_iterator firstToEnd(const Scope& scope) const;
    void moveClockTo(Microseconds time);
    void fire(Tasks::const_iterator place);

    std::function<void(const Action&)> run_;
    Tasks tasks_;  ///< Running tweens lie in the order in which they began, so the latest has the last word.
    Microseconds now_ = 0;
    std::uint64_t started_ = 0;
};

}  // namespace zuve
