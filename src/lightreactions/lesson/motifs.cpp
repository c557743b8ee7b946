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
    {centre(-57, -102), {-59, -55}, {-59, -55}},
    {centre(-61, -76), {-59, -63}, {-56, -66}},
    {centre(-64, -50), {-66, -62}, {-69, -59}},
    {centre(-56, -24), {-64, -68}, {-61, -71}},
    {centre(-60, 2), {-68, -70}, {-75, -65}},
    {centre(97, -102), {99, 95}, {99, 95}},
    {centre(93, -76), {91, 95}, {88, 98}},
    {centre(89, -50), {87, 91}, {84, 94}},
    {centre(97, -24), {99, 95}, {102, 90}},
    {centre(95, 2), {93, 97}, {88, 98}},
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

// Each pigment swings about the place where it stands, which photosystem I's antenna moves.
void LearnLightReactions::vibratePigments(Swing swing) {
    std::array<double, PIGMENTS.size()> shifts{};
    for (std::size_t i = 0; i < PIGMENTS.size(); ++i) shifts[i] = pigments[i].get().x - PIGMENTS[i].rest.x;
    timers.loop(t(110), [this, swing, shifts] {
        for (std::size_t i = 0; i < PIGMENTS.size(); ++i) {
            DisplayObject& pigment = pigments[i];
            const Ends ends = swing == Swing::wide ? PIGMENTS[i].wide : PIGMENTS[i].narrow;
            const Easing outwards = swing == Swing::wide && &pigment == &chThree ? linear : outExpo;
            transitions.tween(pigment).toX(CX + ends.first + shifts[i]).over(50).eased(outwards);
            transitions.tween(pigment).toX(CX + ends.second + shifts[i]).after(t(55)).over(t(50)).eased(outExpo);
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

// Both jolt upwards, towards pheophytin: a lifted electron stands higher than P680, never lower.
void LearnLightReactions::shakeE() {
    const auto jolt = [this](Image& electron, double by) {
        transitions.tween(electron).toY(electron.y + by).over(t(150)).eased(outExpo);
        transitions.tween(electron).toY(CY).after(t(170)).over(t(150)).eased(outExpo);
    };
    jolt(eOne, -20);
    jolt(eOneA, -20);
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
