// Light excites photosystem II, which passes two electrons on and replaces them from water.

#include <algorithm>

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Each ray ends on a chlorophyll a of an antenna of photosystem II, since chlorophyll b takes in almost no light
/// beyond 660 nm: the 680 nm ray on the left-hand one rather than in the stroma above it, the 700 nm ray, right of
/// Q_B, on the top of the right-hand one's inner file, and the 720 nm ray on the one at its outer corner.
constexpr RaysOver RAYS_OVER_PS_TWO{.wavelengthsAt = centre(44, -144), .ends = {{{204, 94}, {291, 122}, {320.5, 102}}}};
/// Shown a little larger than the photon picture's own scale, as photosystem I's is, so that its membrane and lumen
/// reach both edges of a wide screen.
constexpr double SUNLIT_PS_TWO_SCALE = 0.9;
/// On the ring's upper lobes, a little apart, so that its blue middle and lower lobes stay in sight between and under
/// them.
constexpr Pair PAIR_ON_PHEOPHYTIN{centre(2, -51.5), centre(22, -51.5)};
/// Side by side across the quinone's lower half, clear of its name above it.
constexpr Pair PAIR_ON_QA = sideBySide(centre(-3, -71.5), ON_A_QUINONE);
constexpr Pair PAIR_FROM_WATER{centre(-7, 75), centre(10, 65)};

/// The water's atoms keep their places in their group; this origin puts the group on the oxygen-evolving complex.
constexpr Vector WATER_ON_OEC{CX - 110, 0};
constexpr Pair BOUND_PROTONS{centre(-150, 86), centre(-130, 86)};
constexpr Vector BOUND_OXYGEN = centre(-140, 100);
/// The lower one a little up and out, clear of the one above it and of the caption box.
constexpr Pair SPLIT_PROTONS{centre(-125, 91), centre(-119, 108)};
constexpr Vector SPLIT_OXYGEN = centre(-155, 100);
/// Across and a little up, so that the lower proton keeps clear of the caption box.
constexpr Vector INTO_LUMEN{100, -6};
/// The light that falls on photosystem II's close-up is drawn larger and a little higher than on the antenna alone, so
/// that each of its rays ends on the chlorophyll a at the top of an antenna's outer file, outside the chlorophyll b
/// beside it. It rises with the photosystem, in front of its antennas.
constexpr Placement LIGHT_INTO_PS_TWO{.at = {3.5, -7}, .scale = 1.2};

}  // namespace

void InteractLightReactions::zoomIntoMembrane() {
    showChloroplast();
    // Each closer view fades in over the one before, which then fades out unseen behind it, so that no name of the
    // wider view is left lying on the closer one.
    two.toFront();
    closeup.toFront();

    setTouchables({chloroplast}, [this] {
        tween(chloroplast).fadeOut().after(t(500)).over(t(200));
        tween(one).fadeIn().after(t(300)).over(t(300));
        tween(two).fadeIn().after(t(1700)).over(t(300));
        tween(one).fadeOut().after(t(2000)).over(t(1000));
        tween(closeup).fadeIn().after(t(4700)).over(t(300));
        tween(two).fadeOut().after(t(5000)).over(t(300));
        doStepFadeAfter(t(6000));
    });
    fadeOut = {closeup};
}

void InteractLightReactions::shineOnPsTwo() {
    showSunlit(bkg, SUNLIT_PS_TWO_SCALE);

    askForSun();
    shiftRays(RAYS_OVER_PS_TWO);
}

void InteractLightReactions::choose680() {
    showSunlit(bkg, SUNLIT_PS_TWO_SCALE);

    askForRay(rayYellowOne, {bkg});
    shiftRays(RAYS_OVER_PS_TWO);
}

void InteractLightReactions::harvestPsTwoChlorophylls() {
    emerge(showLitPsTwo());
    raisePsTwo();
    layLumenUnder(base);
    emerge({lumenBelow});

    askForEnergy(pigments, ENERGY_TRAP);
}

void InteractLightReactions::harvestPsTwoCarotenoids() {
    showLitPsTwo();
    const Objects carotenoids = placeCarotenoids(4);
    raisePsTwo(carotenoids);

    askForEnergy(carotenoids, ENERGY_TRAP);
}

void InteractLightReactions::exciteP680() {
    showLitPsTwo();
    askForExcitation(EXCITED_PAIR);
    raisePsTwo();
}

void InteractLightReactions::reducePheophytin() {
    showLitPsTwo();
    showElectrons(EXCITED_PAIR);
    raisePsTwo();

    askForPair(electrons, PAIR_ON_PHEOPHYTIN);
}

void InteractLightReactions::bringWater() {
    showOxidisedP680();
    Group& water = showWholeWater();
    water.at({0, 0});
    raisePsTwo({water});

    emerge(water.children() + Objects{plusPlus});
    setMovables({{water, WATER_ON_OEC}}, moveOn());
}

void InteractLightReactions::splitWater() {
    showOxidisedP680();
    Group& water = showWholeWater();
    showPair(replacementElectrons, PAIR_FROM_WATER);
    hideAll(replacementElectrons);
    raisePsTwo({water});

    setTouchables({water}, [this] {
        hideAll(hydrogens);
        movePair(firstProtons, SPLIT_PROTONS, 0, t(500));
        tween(o).to(SPLIT_OXYGEN).over(t(500));
        fadeIn(replacementElectrons);
        doStepFadeAfter(t(1000));
    });
}

void InteractLightReactions::releaseWaterProtons() {
    showOxidisedP680();
    Group& water = showWater(SPLIT_PROTONS, SPLIT_OXYGEN);
    showPair(replacementElectrons, PAIR_FROM_WATER);
    raisePsTwo({water});

    setTouchables(firstProtons, moveOn(t(1500)),
                  [this](DisplayObject& proton) { tween(proton).by(INTO_LUMEN).over(t(700)); });
}

void InteractLightReactions::refillP680() {
    showOxidisedP680();
    Group& water = showSpentWater();
    showPair(replacementElectrons, PAIR_FROM_WATER);
    raisePsTwo({water});

    setMovables(movesOf(replacementElectrons, sideBySide(centre(30, -2))), moveOn(t(1000)));
    fadeOut = {eOneB, eOneC, plusPlus};
}

void InteractLightReactions::passPairToQa() {
    showLitPsTwo();
    Group& water = showSpentWater();
    showElectrons(PAIR_ON_PHEOPHYTIN);
    raisePsTwo({water});

    Moves moves = movesOf(electrons, PAIR_ON_QA);
    for (Move& move : moves) move.activate = [this, &electron = move.object.get()] { settleOnQuinone(electron); };
    setMovables(moves, moveOn());
}

void InteractLightReactions::passPairToQb() {
    showLitPsTwo();
    Group& water = showSpentWater();
    showElectrons(PAIR_ON_QA);
    scaleAll(electrons, ELECTRON_ON_A_QUINONE);
    raisePsTwo({water});

    // A drop anywhere on the quinone lands them.
    askForPair(electrons, PAIR_ON_QB, {.snapDistance = 30});
}

Objects InteractLightReactions::showPsTwo() {
    // The oxygen-evolving complex hangs over the rim of the caption box.
    base.at(centre()).show().toFront();
    centerActual.at(REACTION_CENTRE).scaled(1).show().toFront();
    return Objects{base, centerActual} + showPigments();
}

// Its members keep their places, and their order from back to front.
void InteractLightReactions::raisePsTwo(const Objects& alsoRaised) {
    const Objects raised =
        Objects{base, centerActual, light, energy, plusPlus} + pigments + electrons + replacementElectrons + alsoRaised;
    Objects members;
    for (DisplayObject& child : view.children()) {
        if (holds(raised, child)) members.push_back(child);
    }
    stepGroup(members).at(PS_TWO_LIFT);
}

Objects InteractLightReactions::showLitPsTwo() {
    const Objects photosystem = showPsTwo();
    const Objects lit = showLight("680 nm");
    light.at(light.position() + LIGHT_INTO_PS_TWO.at).scaled(LIGHT_INTO_PS_TWO.scale);
    return photosystem + lit;
}

void InteractLightReactions::showOxidisedP680() {
    showLitPsTwo();
    showElectrons(PAIR_ON_PHEOPHYTIN);
    plusPlus.at(centre(28, 0)).show().toFront();
}

void InteractLightReactions::settleOnQuinone(DisplayObject& electron) {
    tween(electron).toScale(ELECTRON_ON_A_QUINONE).over(t(200));
}

Group& InteractLightReactions::showWater(Pair protonPlaces, Vector oxygenPlace) {
    showPair(firstProtons, protonPlaces);
    scaleAll(firstProtons, 1);
    o.at(oxygenPlace).show();

    Group& water = stepGroup({hPlus, hPlusTwo, h, hTwo, o});
    water.at(WATER_ON_OEC);
    return water;
}

// Until the water is split, hydrogen atoms cover its protons.
Group& InteractLightReactions::showWholeWater() {
    Group& water = showWater(BOUND_PROTONS, BOUND_OXYGEN);
    showPair(hydrogens, BOUND_PROTONS);
    o.toFront();
    return water;
}

Group& InteractLightReactions::showSpentWater() {
    return showWater(SPLIT_PROTONS + INTO_LUMEN, SPLIT_OXYGEN);
}

}  // namespace zuve::lightreactions
