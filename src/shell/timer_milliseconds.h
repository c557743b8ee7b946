#pragma once

#include "engine/scope.h"

namespace zuve {

/// A stopwatch on the device's real clock, so that it counts through stalls, suspension and sleep.
class TimerMilliseconds {
public:
    TimerMilliseconds(Scope& owner, const System& system, int direct = +1)
        : direct(direct), system_(system), ticking_(&owner) {}

    const int direct;  ///< +1 counts up, -1 counts down.
    double totalTime = 0;

    /// Counts on from the last reading of the clock.
    void start() {
        ticking_.cancel();
        ticking_.eachFrame([this] { frameTick(); });
    }
    void pause() { ticking_.cancel(); }
    bool paused() const { return !ticking_.isBusy(); }

private:
    void frameTick() {
        const double reading = system_.clock();
        totalTime += direct * (reading - lastTick_);
        lastTick_ = reading;
    }

    const System& system_;
    double lastTick_ = system_.clock();
    Scope ticking_;
};

}  // namespace zuve
