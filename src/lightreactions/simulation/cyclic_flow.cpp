// Cyclic flow begins like the second half of non-cyclic flow: from light to ferredoxin.

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

// Far enough apart for neither electron to hide the other.
constexpr Pair PAIR_ON_ACCEPTOR{centre(-9, -8), centre(-26, -8)};
constexpr Pair PAIR_ON_VITAMIN_K{centre(5, -41), centre(-11, -36)};
constexpr Pair PAIR_ON_IRON_SULPHUR{centre(27, -76), centre(47, -77)};

/// Once its excited pair has left, P700 stays oxidised until plastocyanin brings the pair back.
void showOxidised(DisplayObject& charge) {
    charge.at(centre(20, 15)).show().toFront();
}

}  // namespace

void InteractLightReactions::shineForCycle() {
    showSunlitCycle();

    askForSun();
}

void InteractLightReactions::choose700ForCycle() {
    showSunlitCycle();

    emerge({bkg, psOne});
    askForRay(rayYellowTwo, {bkg});
}

void InteractLightReactions::harvestCycleChlorophylls() {
    emerge(showLitCyclingPsOne());

    askForEnergy(pigments, ENERGY_TRAP);
}

void InteractLightReactions::harvestCycleCarotenoids() {
    showLitCyclingPsOne();

    askForEnergy(placeCarotenoids(3), ENERGY_TRAP);
}

void InteractLightReactions::exciteP700ForCycle() {
    showLitCyclingPsOne();

    askForExcitation();
}

void InteractLightReactions::cyclePairToAcceptor() {
    showLitCyclingPsOne();
    showElectrons(EXCITED_PAIR);

    askForPair(electrons, PAIR_ON_ACCEPTOR);
}

void InteractLightReactions::cyclePairToVitaminK() {
    showLitCyclingPsOne();
    showElectrons(PAIR_ON_ACCEPTOR);
    showOxidised(plusPlus);

    askForPair(electrons, PAIR_ON_VITAMIN_K);
}

void InteractLightReactions::cyclePairToIronSulphur() {
    showLitCyclingPsOne();
    showElectrons(PAIR_ON_VITAMIN_K);
    showOxidised(plusPlus);

    askForPair(electrons, PAIR_ON_IRON_SULPHUR, {.snapDistance = 30});
}

void InteractLightReactions::cyclePairToFerredoxin() {
    showLitCyclingPsOne();
    showElectrons(PAIR_ON_IRON_SULPHUR);
    showOxidised(plusPlus);

    askForPair(electrons, CYCLING_PAIR_ON_FERREDOXIN, {.snapDistance = 40});
    fadeOut = Objects{wavelengthText, light, membrane, plusPlus} + sideNames;
}

void InteractLightReactions::showSunlitCycle() {
    showSunlit(bkg);
    psOne.at(centre(10, 10)).scaled(0.86).show().toFront();
}

Objects InteractLightReactions::showCyclingPsOne() {
    psOneA.at(centre(10, -20)).scaled(0.75).show().toBack();
    showMembrane(PS_ONE_MEMBRANE.at.y).scaled(PS_ONE_MEMBRANE.scale);
    nameSides(STROMA_BY_PS_ONE, LUMEN_BY_PS_ONE);
    ferredoxin.at(centre(12, -113)).scaled(0.5).show().toFront();
    pc.at(centre(11, 56)).scaled(0.5).show().toFront();
    centerActual.at(REACTION_CENTRE).show().toFront();
    return Objects{membrane, psOneA, ferredoxin, pc, centerActual} + showPigments();
}

Objects InteractLightReactions::showLitCyclingPsOne() {
    const Objects photosystem = showCyclingPsOne();
    const Objects light = showLight("700 nm");
    wavelengthText.at(centre(138, -143));  // Beside the light, clear of ferredoxin.
    return photosystem + sideNames + light;
}

}  // namespace zuve::lightreactions
