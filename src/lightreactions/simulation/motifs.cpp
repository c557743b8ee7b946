// Stagings and tasks that several chapters use.

#include "engine/console.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Down the left column, then down the right.
constexpr std::array PIGMENTS{centre(-57, -77), centre(-61, -51), centre(-64, -25), centre(-56, 1), centre(-60, 27),
                              centre(97, -77),  centre(93, -51),  centre(89, -25),  centre(97, 1),  centre(95, 27)};
constexpr std::array CAROTENOIDS{centre(-78, -52), centre(-78, 2), centre(100, -38), centre(100, 14)};

}  // namespace

Objects InteractLightReactions::showPigments() {
    for (std::size_t i = 0; i < PIGMENTS.size(); ++i) pigments[i].get().at(PIGMENTS[i]).show().toFront();
    return pigments;
}

Objects InteractLightReactions::showPsOnePigments() {
    for (std::size_t i = 0; i < PS_ONE_CHLOROPHYLLS.size(); ++i) {
        pigments[i].get().at(psOneA.position() + PS_ONE_CHLOROPHYLLS[i]).show().toFront();
    }
    return pigments;
}

// The strip is held near its left end, and must run off both sides of the widest screen.
DisplayObject& InteractLightReactions::showMembrane(double belowCentre) {
    return membrane.at(centre(-150, belowCentre)).show().toBack();
}

Objects InteractLightReactions::showLight(const std::string& wavelength) {
    showLightOnAntenna();
    showWavelength(wavelength, centre(7, -143));
    energy.at({CX, T - 40}).show().toFront();
    return {light, wavelengthText, energy};
}

void InteractLightReactions::showSunlit(Image& backdrop) {
    backdrop.at(centre(0, 30)).scaled(0.8).show();
    sun.at(centre(-152, -103));
}

Objects InteractLightReactions::placeRays() {
    rayYellowOne.at(centre(-100, -100));
    rayYellowTwo.at(centre(0, -100));
    rayYellowThree.at(centre(100, -100));
    wavelengthText.setText("680 nm   700 nm   720 nm");
    wavelengthText.at(centre(0, -150));

    Objects rays{rayYellowOne, rayYellowTwo, rayYellowThree, wavelengthText};
    view.insert(rays);
    return rays;
}

void InteractLightReactions::askForSun() {
    sun.isHitTestable = true;
    setTouchables({sun}, moveOn(t(1000)), [this, rays = placeRays()](DisplayObject& tapped) {
        tapped.isHitTestable = false;
        fadeIn(rays);
    });
}

void InteractLightReactions::askForRay(Image& chosen, const Objects& fadingWithRays) {
    const Objects rays = placeRays();
    showAll(rays);

    setTouchables({chosen}, moveOn());
    fadeOut = rays + fadingWithRays;
}

void InteractLightReactions::askForEnergy(const Objects& sources, Vector reactionCentre) {
    setTouchables(sources, moveOn(), [this, reactionCentre](DisplayObject& source) {
        source.isHitTestable = false;
        energy.at(source.position()).toFront();
        tween(energy).fadeIn().over(t(300));
        tween(energy).to(reactionCentre).over(t(500)).then([this] { tween(energy).fadeOut().over(t(300)); });
    });
}

Objects InteractLightReactions::placeCarotenoids(std::size_t count) {
    Objects areas{carotOne, carotTwo, carotThree, carotFour};
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(count), areas.end());
    for (std::size_t i = 0; i < count; ++i) areas[i].get().at(CAROTENOIDS.at(i)).isHitTestable = true;
    return areas;
}

Objects InteractLightReactions::placePsOneCarotenoids() {
    Objects areas{carotOne, carotTwo, carotThree};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        areas[i].get().at(psOneA.position() + PS_ONE_CAROTENOIDS.at(i)).isHitTestable = true;
    }
    return areas;
}

void InteractLightReactions::askForExcitation(Pair released) {
    centerActual.at(REACTION_CENTRE + c(1, 0));
    showElectrons(released);
    hideAll(electrons);

    setTouchables({centerActual}, [this] {
        printLine("dispatching");
        releaseElectrons();
    });
}

void InteractLightReactions::releaseElectrons() {
    for (DisplayObject& electron : electrons) tween(electron).fadeIn().over(t(500));
    doStepFadeAfter(t(1000));
}

void InteractLightReactions::showElectrons(Pair where) {
    showPair(electrons, where);
    eOne.toFront();
}

void InteractLightReactions::askForPair(const Objects& pair, Pair to, const DragRules& rules) {
    setMovables(movesOf(pair, to), moveOn(), rules);
}

Moves InteractLightReactions::movesOf(const Objects& pair, Pair to) {
    return {{pair.front(), to.first}, {pair.back(), to.second}};
}

}  // namespace zuve::lightreactions
