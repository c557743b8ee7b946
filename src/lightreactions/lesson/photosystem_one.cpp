// Inside photosystem I: light excites a second pair, which crosses to ferredoxin, and plastocyanin replaces it.

#include "lightreactions/lesson/learn_light_reactions.h"
#include "shell/landmarks.h"

namespace zuve::lightreactions {
namespace {

constexpr Placement CLOSE_UP{.at = centre(-600, -230), .scale = 1.6};

/// In the close-up's coordinates.
/// One on the upper half of each chlorophyll of the special pair: clear of each other, of the acceptor's name above
/// and of P700's leader below.
constexpr Pair PAIR_ON_P700{centre(164.5, -5.5), centre(151, -10)};
/// Both on the acceptor chlorophyll, one on its top and one on its lower right corner: an electron is nearly as large
/// as the chlorophyll, so only there do the two leave most of it in sight, clear of each other, of the antenna's inner
/// column to its left, of vitamin K above it and of the leader from its name, which meets it on the right.
constexpr Pair PAIR_ON_ACCEPTOR{centre(132.5, -29.5), centre(137.5, -15)};
/// Where the pair sets off on its hops up to the iron-sulphur clusters.
constexpr Pair PAIR_LEAVING_ACCEPTOR{centre(145, -23), centre(125, -23)};
/// The second hop, onto the lowest cluster, stands far enough right and up for the left electron to clear the
/// clusters' name and vitamin K.
constexpr std::array<Vector, 4> HOPS_FROM_ACCEPTOR{{{10, -15}, {24, -32}, {15, -40}, {30, -40}}};
constexpr Pair PAIR_BELOW_FERREDOXIN = PAIR_LEAVING_ACCEPTOR + HOPS_FROM_ACCEPTOR.back();

/// On screen: on plastocyanin's lower rim, below its name and above the caption.
constexpr Pair PAIR_ON_PC{centre(17, 90), centre(49, 91)};
/// The same places in the close-up's coordinates.
constexpr Pair PAIR_ON_PC_IN_CLOSE_UP{(PAIR_ON_PC.first - CLOSE_UP.at) / CLOSE_UP.scale,
                                      (PAIR_ON_PC.second - CLOSE_UP.at) / CLOSE_UP.scale};
constexpr std::array<Vector, 10> PIGMENT_PLACES{
    centre(-44, -52), centre(-47, -34), centre(-43, -16), centre(-47, 3), centre(-44, 21),
    centre(110, -52), centre(105, -34), centre(105, -16), centre(113, 3), centre(110, 21),
};

}  // namespace

void LearnLightReactions::shineOnP700() {
    showPsOneCloseUp(PAIR_ON_PC_IN_CLOSE_UP, 0.65);
    showFarRedLight();

    unlock(t(1));
}

void LearnLightReactions::exciteP700() {
    showPsOneCloseUp(PAIR_ON_P700);
    hideAll(electrons);
    showPair(replacementElectrons, PAIR_ON_PC);
    showFarRedLight();

    hopEnergy(PIGMENT_PLACES, centre(36, 17));
    timers.after(ENERGY_FADE + t(200), [this] { showPair(electrons, PAIR_ON_P700); });
    fadeOut = {wavelengthText, light};
    unlock(t(7000));
}

void LearnLightReactions::handPairToAcceptor() {
    showOxidisedP700(PAIR_ON_P700);

    movePair(electrons, PAIR_ON_ACCEPTOR, t(500), t(300));
    tween(plusPlus.hide()).fadeIn().after(t(1500));
    unlock(t(2500));
}

void LearnLightReactions::leaveP700Charged() {
    showOxidisedP700(PAIR_ON_ACCEPTOR);

    fadeOut = replacementElectrons;
    unlock(t(1));
}

void LearnLightReactions::refillP700() {
    showOxidisedP700(PAIR_ON_ACCEPTOR);

    // Off plastocyanin's rim quickly, then straight on and slowly enough up onto P700 for the climb to be seen; its
    // charges go as the pair arrives.
    tween(eOneA).toY(CY + 66).after(t(1000)).over(t(300));
    tween(eOneB).toY(CY + 69).after(t(1000)).over(t(300));
    tween(eOneA).toY(CY + 30).after(t(1300)).over(t(700));
    tween(eOneB).toY(CY + 30).after(t(1300)).over(t(700));
    fadeAway({plusPlus, eOneA, eOneB}, t(2000), t(300));
    unlock(t(3500));
}

void LearnLightReactions::crossPsOne() {
    showPsOneCloseUp(PAIR_ON_ACCEPTOR);

    for (std::size_t hop = 0; hop < HOPS_FROM_ACCEPTOR.size(); ++hop) {
        movePair(electrons, PAIR_LEAVING_ACCEPTOR + HOPS_FROM_ACCEPTOR[hop], t(500 + 1500 * hop), t(500));
    }
    unlock(t(6000));
}

void LearnLightReactions::pointOutFerredoxin() {
    showPsOneCloseUp(PAIR_BELOW_FERREDOXIN);

    unlock(t(1));
}

void LearnLightReactions::passPairToFerredoxin() {
    showPsOneCloseUp(PAIR_BELOW_FERREDOXIN);

    // Ferredoxin takes one electron at a time, so the second waits on the iron-sulphur clusters for its next trip.
    tween(eOne).to(centre(155, -86)).after(t(1000)).over(t(500));
    fadeOut = {fifteen, pc, eOne, eTwo, ferredoxin};
    unlock(t(3000));
}

void LearnLightReactions::showPsOneCloseUp(Pair electronPlaces, double electronScale) {
    stepGroup({fifteen, pc, ferredoxin, eOne, eTwo}).place(CLOSE_UP).toBack();
    fifteen.at(centre() + landmarks::PS_ONE_CLOSE_UP_SHIFT).show();
    // Docked against photosystem I's lumen face: plastocyanin is soluble and stays below the membrane.
    pc.at(centre(155, 32)).scaled(0.35).show();
    ferredoxin.at(centre(155, -90)).scaled(0.3).show();
    showPair(electrons, electronPlaces);
    scaleAll(electrons, electronScale);
}

void LearnLightReactions::showFarRedLight() {
    // Low enough for each photon to end on a pigment at the top of an antenna, not in the stroma above it.
    light.at(centre(22, -151)).show();
    // Beside the light, since ferredoxin stands between its rays.
    showWavelength("700 nm", {CX + 152, 15});
}

void LearnLightReactions::showOxidisedP700(Pair electronPlaces) {
    showPsOneCloseUp(electronPlaces);
    showPair(replacementElectrons, PAIR_ON_PC);
    // Beside the special pair, below its right-hand chlorophyll, so that the charge leaves both of them in sight.
    plusPlus.at(centre(59, 38)).show().toFront();
}

}  // namespace zuve::lightreactions
