// Stagings and animations that several chapters use.

#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {
namespace {

/// The two ends of a pigment's vibration, as x from the centre.
struct Ends {
    double first;
    double second;
};

struct Pigment {
    Vector rest;
    Ends narrow;
    Ends wide;
};

/// Down the left column, then down the right.
constexpr std::array<Pigment, 10> PIGMENTS{{
    {centre(-55, -115), {-57, -53}, {-57, -53}},
    {centre(-55, -75), {-53, -57}, {-50, -60}},
    {centre(-70, -45), {-72, -68}, {-75, -65}},
    {centre(-50, -15), {-58, -62}, {-55, -65}},
    {centre(-60, 25), {-68, -70}, {-75, -65}},
    {centre(99, -114), {101, 97}, {101, 97}},
    {centre(100, -80), {98, 102}, {95, 105}},
    {centre(85, -43), {83, 87}, {80, 90}},
    {centre(98, -6), {100, 96}, {103, 91}},
    {centre(98, 31), {96, 100}, {91, 101}},
}};

constexpr std::size_t COLUMN = PIGMENTS.size() / 2;

}  // namespace

// It stops with its step: the last fade would leave the highlight standing over the next picture.
void LearnLightReactions::blink(DisplayObject& object) {
    for (int beat = 0; beat < 5; ++beat) {
        transitions.tween(object).toAlpha(beat % 2 == 0 ? 1 : 0).after(t(500 * beat)).over(t(500));
    }
}

void LearnLightReactions::showPigments() {
    for (std::size_t i = 0; i < PIGMENTS.size(); ++i) pigments[i].get().at(PIGMENTS[i].rest).show();
}

void LearnLightReactions::vibratePigments(Swing swing) {
    timers.loop(t(110), [this, swing] {
        for (std::size_t i = 0; i < PIGMENTS.size(); ++i) {
            DisplayObject& pigment = pigments[i];
            const Ends ends = swing == Swing::wide ? PIGMENTS[i].wide : PIGMENTS[i].narrow;
            const Easing outwards = swing == Swing::wide && &pigment == &chThree ? linear : outExpo;
            transitions.tween(pigment).toX(CX + ends.first).over(50).eased(outwards);
            transitions.tween(pigment).toX(CX + ends.second).after(t(55)).over(t(50)).eased(outExpo);
        }
    });
}

std::array<Vector, 10> LearnLightReactions::pigmentPlaces() const {
    std::array<Vector, PIGMENTS.size()> now;
    for (std::size_t i = 0; i < now.size(); ++i) now[i] = pigments[i].get().position();
    return now;
}

// One burst runs down each column of pigments, and both end in the reaction centre, where they stay about as long
// as on a pigment before they fade, so that the arrival reads as clearly as every hop before it.
void LearnLightReactions::hopEnergy(const std::array<Vector, 10>& landings, Vector reactionCentre,
                                    std::optional<Vector> start) {
    const auto runDown = [&](Image& burst, std::size_t firstPigment) {
        burst.at(start.value_or(energyStart())).show();
        for (std::size_t hop = 0; hop <= COLUMN; ++hop) {
            const Vector landing = hop < COLUMN ? landings.at(firstPigment + hop) : reactionCentre;
            transitions.tween(burst).to(landing).after(t(500 + 1000 * hop)).over(t(300));
        }
        transitions.tween(burst).fadeOut().after(ENERGY_FADE).over(t(200));
    };
    runDown(energy, 0);
    runDown(energy2, COLUMN);
}

void LearnLightReactions::shakeE() {
    const auto jolt = [this](Image& electron, double by) {
        transitions.tween(electron).toY(electron.y + by).over(t(150)).eased(outExpo);
        transitions.tween(electron).toY(CY).after(t(170)).over(t(150)).eased(outExpo);
    };
    jolt(eOne, -20);
    jolt(eOneA, 20);
}

void LearnLightReactions::travel(DisplayObject& object, Vector from, std::initializer_list<Vector> route, double delay,
                                 double duration) {
    double length = 0;
    Vector previous = from;
    for (const Vector place : route) {
        length += previous.distance(place);
        previous = place;
    }
    previous = from;
    for (const Vector place : route) {
        const double leg = length > 0 ? duration * previous.distance(place) / length : duration / route.size();
        tween(object).to(place).after(delay).over(leg);
        delay += leg;
        previous = place;
    }
}

}  // namespace zuve::lightreactions
