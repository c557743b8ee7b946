#pragma once

#include "engine/scheduler.h"

namespace zuve {

/// The owner of running work: a scene, a step, a page, a loop. Cancelling or destroying a scope stops all its tweens,
/// timers and frame functions, and those of the scopes inside it. Times are milliseconds.
class Scope {
public:
    explicit Scope(Scheduler& scheduler) : scheduler_(scheduler) {}
    /// A scope inside another, which must outlive it.
    explicit Scope(Scope* parent) : scheduler_(parent->scheduler_), parent_(parent) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cancel(); }

    /// The reference is for the rest of the statement only.
    Tween& tween(DisplayObject& target) { return scheduler_.addTween(*this, target); }
    void after(double delay, Action action) { scheduler_.addTimer(*this, delay, false, std::move(action)); }
    /// The first time one period from now.
    void every(double period, Action action) { scheduler_.addTimer(*this, period, true, std::move(action)); }
    /// Now, and again after every period.
    void loop(double period, const Action& cycle) {
        every(period, cycle);
        cycle();
    }
    /// Sixty times a second, whatever the display's own rate.
    void eachFrame(Action action) { scheduler_.addFrameFunction(*this, std::move(action)); }

    /// Tweens stop where they are. The scope can be used again.
    void cancel() { scheduler_.cancel(*this); }
    /// Skips to the end: tweens jump to their goals, timers and completions run, and whatever repeats stops.
    /// What they start in this scope is finished too, so it must hold no endless chain.
    void finish() { scheduler_.finish(*this); }
    bool isBusy() const { return scheduler_.hasWorkOf(*this); }

    bool isWithin(const Scope& other) const { return this == &other || (parent_ && parent_->isWithin(other)); }

private:
    Scheduler& scheduler_;
    const Scope* parent_ = nullptr;
};

}  // namespace zuve
