// Inside photosystem II: pheophytin takes the excited pair, and water is split to replace it.

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/lesson/places.h"

namespace zuve::lightreactions {
namespace {

using namespace lesson;

constexpr Vector REACTION_CENTRE = centre(30, -20);
constexpr Pair PAIR_ON_PHEOPHYTIN{centre(0, -50), centre(20, -70)};
constexpr Pair PAIR_ON_QA{centre(-17, -104), centre(-3, -104)};
constexpr Pair PAIR_FROM_WATER{centre(-20, 45), centre(0, 45)};
/// Below the oxygen, so that the water is bent as it really is, at about 105 degrees.
constexpr Pair HYDROGENS_ON_OEC{centre(10, 75), centre(-30, 75)};

}  // namespace

void LearnLightReactions::handPairToPheophytin() {
    baseCenter.at(PS_TWO_CLOSE_UP).show();
    showPair(electrons, {centre(15, 0), centre(35, -10)});

    // Pheophytin's name stands between P680 and pheophytin, so each electron in turn passes round its right-hand end
    // and comes down onto pheophytin from above, leaving the name readable.
    travel(eTwo, centre(35, -10), {centre(50, -28), centre(50, -48), PAIR_ON_PHEOPHYTIN.second}, t(50), t(600));
    travel(eOne, centre(15, 0), {centre(48, -25), centre(48, -50), PAIR_ON_PHEOPHYTIN.first}, t(350), t(800));
    unlock(t(1200));
}

void LearnLightReactions::leaveP680Charged() {
    showSeparatedCharges(baseCenter, electrons);
    plusPlus.hide();

    tween(plusPlus).fadeIn().after(t(1000)).over(t(200));
    unlock(t(1200));
}

void LearnLightReactions::defineRedox() {
    showSeparatedCharges(baseCenter, electrons);

    unlock(t(1200));
}

void LearnLightReactions::nameOxidisedAndReduced() {
    showSeparatedCharges(baseCenter, electrons);

    unlock(t(100));
}

void LearnLightReactions::pointOutOec() {
    showSeparatedCharges(baseDotted, electrons);
    highlight.at(centre(-8, 65)).scaled(0.8, 0.95).toFront();

    tween(highlight).toAlpha(0.6).after(t(1000)).over(t(300));
    tween(highlight).fadeOut().after(t(1600)).over(t(300));
    unlock(t(2000));
}

void LearnLightReactions::bringWater() {
    constexpr Vector FROM_AFAR{-400, 0};
    showSeparatedCharges(baseDotted, electrons);
    showPair(hydrogens, HYDROGENS_ON_OEC + FROM_AFAR);
    showOxygenOnOec().at(OXYGEN_ON_OEC + FROM_AFAR);

    movePair(hydrogens, HYDROGENS_ON_OEC, t(500), t(1000));
    tween(o).to(OXYGEN_ON_OEC).after(t(500)).over(t(1000));
    unlock(t(2000));
}

void LearnLightReactions::splitWater() {
    showSeparatedCharges(baseDotted, waitingElectrons);
    showPair(hydrogens, HYDROGENS_ON_OEC);
    showOxygenOnOec();
    showPair(firstProtons, HYDROGENS_ON_OEC);
    showPair(electrons, PAIR_FROM_WATER);

    for (DisplayObject& freed : firstProtons + electrons) tween(freed.hide()).fadeIn().after(t(1000)).over(t(100));
    unlock(t(1500));
}

void LearnLightReactions::releaseWaterProtons() {
    showSplitWater(HYDROGENS_ON_OEC);

    movePair(firstProtons, PROTONS_IN_LUMEN, t(500), t(2000));
    unlock(t(2000));
}

void LearnLightReactions::refillP680() {
    showSplitWater(PROTONS_IN_LUMEN);

    // As far apart as they set off, so that the two stay two all the way into the special pair.
    movePair(electrons, {REACTION_CENTRE + c(-10, 0), REACTION_CENTRE + c(10, 0)}, t(500), t(1000));
    fadeAway({eOne, eTwo, plusPlus}, t(2200), t(200));
    unlock(t(3000));
}

void LearnLightReactions::leaveOxygenBehind() {
    showRefilledPsTwo(baseDotted, waitingElectrons);

    unlock(t(1));
}

void LearnLightReactions::passPairToQuinones() {
    showRefilledPsTwo(baseCenter, electrons);

    movePair(electrons, PAIR_ON_QA, t(1000), t(1000));
    for (DisplayObject& electron : electrons)
        tween(electron).toScale(ELECTRON_ON_A_QUINONE).after(t(1000)).over(t(1000));
    movePair(electrons, PAIR_ON_QB, t(2200), t(1000));
    unlock(t(4500));
}

void LearnLightReactions::showSeparatedCharges(Image& picture, const Objects& pair) {
    picture.at(PS_TWO_CLOSE_UP).show();
    plusPlus.at(REACTION_CENTRE).show().toFront();
    showPair(pair, PAIR_ON_PHEOPHYTIN);
}

void LearnLightReactions::showSplitWater(Pair protonPlaces) {
    showSeparatedCharges(baseDotted, waitingElectrons);
    showOxygenOnOec();
    showPair(firstProtons, protonPlaces);
    showPair(electrons, PAIR_FROM_WATER);
}

void LearnLightReactions::showRefilledPsTwo(Image& picture, const Objects& pair) {
    picture.at(PS_TWO_CLOSE_UP).show();
    showOxygenOnOec();
    showPair(firstProtons, PROTONS_IN_LUMEN);
    showPair(pair, PAIR_ON_PHEOPHYTIN);
}

DisplayObject& LearnLightReactions::showOxygenOnOec() {
    return o.at(OXYGEN_ON_OEC).scaled(1).show().toFront();
}

}  // namespace zuve::lightreactions
