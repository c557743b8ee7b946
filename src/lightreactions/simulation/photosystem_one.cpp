// Light excites photosystem I, which passes two electrons to ferredoxin and replaces them from plastocyanin.

#include "engine/console.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Just under photosystem I's lumen face, docked against it rather than over its outline.
constexpr Vector PC_DOCK = centre(16, 55);
/// On its sides, clear of its name, as in the sunlit view.
constexpr Pair PAIR_ON_PC = Pair{c(20, -4), c(-20, -4)} + PC_DOCK;
/// P700, the special pair, in the close-up.
constexpr Vector P700_IN_CLOSE_UP = centre(24, 19);
/// On the upper edges of the special pair's two chlorophylls, one each, clear of each other and of P700's leader below.
constexpr Pair RELEASED{c(-2, -8), c(14, -2)};
/// Side by side across the chlorophyll's lower half, so that its top, its name and the leader to it stay in sight. Each
/// comes up on its own side.
constexpr Pair PAIR_ON_ACCEPTOR{centre(-21, -1), centre(-4, -1)};
/// Side by side across its middle, clear of each other and of its name, each straight above its place on the acceptor.
constexpr Pair PAIR_ON_VITAMIN_K{centre(-9, -39.75), centre(8, -39.75)};
constexpr Pair PAIR_ON_IRON_SULPHUR{centre(22, -74), centre(42, -74)};
constexpr DragRules SHORT_HOP{.snapDistance = 40};

}  // namespace

void InteractLightReactions::shineOnPsOne() {
    showSunlitPsOne();
    sun.show();

    emerge({pc, eOne, eOneA});
    askForSun();
    shiftRays(RAYS_OVER_SUNLIT_PS_ONE);
    fadeOut = {sun};
}

void InteractLightReactions::choose700() {
    showSunlitPsOne();

    askForRay(rayYellowTwo, {pc, eOne, eOneA});
    shiftRays(RAYS_OVER_SUNLIT_PS_ONE);
}

void InteractLightReactions::harvestPsOneCarotenoids() {
    const Objects photosystem = showLitPsOne();
    // The electrons that plastocyanin brought wait on it while the antenna gathers light.
    showPair(replacementElectrons, PAIR_ON_PC);
    emerge(photosystem + replacementElectrons);

    askForEnergy(placePsOneCarotenoids(), centre(27, 16));
}

void InteractLightReactions::harvestPsOneChlorophylls() {
    showLitPsOne();
    showPair(replacementElectrons, PAIR_ON_PC);

    askForEnergy(pigments, centre(25, 21));
}

void InteractLightReactions::exciteP700() {
    showLitPsOne();
    centerActual.at(P700_IN_CLOSE_UP).scaled(P700_OVER_PS_ONE).show().toFront();
    showPair(replacementElectrons, PAIR_ON_PC);
    showElectrons(RELEASED + centerActual.position());
    hideAll(electrons);

    printLine("set the touchable");
    setTouchables({centerActual}, [this] { releaseElectrons(); });
}

void InteractLightReactions::passPairToAcceptor() {
    showLitPsOne();
    showPair(replacementElectrons, PAIR_ON_PC);
    showElectrons(RELEASED + P700_IN_CLOSE_UP);

    askForPair(electrons, PAIR_ON_ACCEPTOR);
}

void InteractLightReactions::refillP700() {
    showLitPsOne();
    showElectrons(PAIR_ON_ACCEPTOR);
    // Beside P700 rather than on it, so that the pair it marks stays in sight.
    plusPlus.at(centre(35, 9)).toFront();
    showPair(replacementElectrons, PAIR_ON_PC);

    emerge({plusPlus});
    askForPair(replacementElectrons, bothAt(centre(35, 9)));
    fadeOut = {plusPlus, eOneB, eOneC};
}

void InteractLightReactions::passPairToVitaminK() {
    showLitPsOne();
    showElectrons(PAIR_ON_ACCEPTOR);

    askForPair(electrons, PAIR_ON_VITAMIN_K, SHORT_HOP);
}

void InteractLightReactions::passPairToIronSulphur() {
    showLitPsOne();
    showElectrons(PAIR_ON_VITAMIN_K);

    askForPair(electrons, PAIR_ON_IRON_SULPHUR, SHORT_HOP);
}

void InteractLightReactions::dockFerredoxin() {
    showPsOne();
    ferredoxin.at(centre(0, -132)).scaled(0.5).toFront();
    showElectrons(PAIR_ON_IRON_SULPHUR);

    emerge({ferredoxin});
    setMovables({{ferredoxin, FERREDOXIN_DOCK}}, moveOn(), SHORT_HOP);
}

void InteractLightReactions::loadFerredoxin() {
    showPsOne();
    ferredoxin.at(FERREDOXIN_DOCK).scaled(0.5).show().toFront();
    showElectrons(PAIR_ON_IRON_SULPHUR);

    askForPair(electrons, PAIR_ON_FERREDOXIN, SHORT_HOP);
    fadeOut = Objects{membrane} + sideNames;
}

void InteractLightReactions::showSunlitPsOne() {
    showSunlit(bkg2, SUNLIT_PS_ONE_SCALE);
    pc.at(SUNLIT_PLASTOCYANIN).scaled(0.5).show().toFront();
    // On its rim, clear of its name and of photosystem I, and on the lumen’s blue well above the caption box.
    showElectrons(Pair{c(-20, -4), c(20, -4)} + pc.position());
}

Objects InteractLightReactions::showPsOne() {
    psOneA.at(centre(16, -15)).scaled(0.75).show().toBack();
    showMembrane(PS_ONE_MEMBRANE.at.y).scaled(PS_ONE_MEMBRANE.scale);
    nameSides(STROMA_BY_PS_ONE, LUMEN_BY_PS_ONE);
    pc.at(PC_DOCK).scaled(0.5).show().toFront();
    return Objects{membrane, psOneA, pc} + sideNames + showPsOnePigments();
}

/// The light moves with its wavelength, which stands beside its right-hand ray.
void InteractLightReactions::reachIntoPsOne(Vector shift) {
    const Vector by = LIGHT_INTO_PS_ONE.at + shift;
    light.at(light.position() + by).scaled(LIGHT_INTO_PS_ONE.scale);
    wavelengthText.at(wavelengthText.position() + c(by.x + WAVELENGTH_BESIDE_RAY, 0));
}

Objects InteractLightReactions::showLitPsOne() {
    const Objects photosystem = showPsOne();
    const Objects light = showLight("700 nm");
    reachIntoPsOne();
    return photosystem + light;
}

}  // namespace zuve::lightreactions
