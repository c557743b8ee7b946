#pragma once

#include <random>

#include "learner/player.h"

namespace zuve::tools {

/// Does at random whatever a finger or a device can do to the app, to find a crash or a dead end.
class Monkey {
public:
    Monkey(Learner& learner, unsigned seed) : learner_(learner), random_(seed) {}

    /// Runs riot in a scene from one of its steps, pages or questions for about so many events. The automatic learner
    /// must then be able to finish the scene, or this throws Stuck.
    void tryToBreak(const std::string& scene, int position, long events);

    /// Touch phases, application events and stalls so far.
    long eventCount() const { return events_; }

private:
    void doSomething();
    void gesture(Vector from, Vector to);
    void touch(Phase phase, Vector point, Finger finger = 0);
    void hesitate();
    Vector anywhere();
    Vector somethingTouchable();
    bool chance(double share) { return between(0, 1) < share; }
    double between(double least, double most) { return std::uniform_real_distribution(least, most)(random_); }

    Learner& learner_;
    std::mt19937 random_;
    long events_ = 0;
};

/// Lets a monkey loose from every position of a scene, each time in a fresh app on one of the three screen shapes.
/// Returns the number of events.
long riotThrough(const std::string& scene, unsigned seed, long eventsAPosition);

}  // namespace zuve::tools
