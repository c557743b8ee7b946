// Cyclic flow begins like the second half of non-cyclic flow: from light to ferredoxin.

#include <memory>

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Photosystem I stands a little higher and further left than in non-cyclic flow, and its electrons stand where they
/// stood there, on it: the excited pair on P700, and the pair side by side across the acceptor's lower half, leaving
/// its top, its name and its leader in sight.
constexpr Vector PS_ONE_SHIFT{-6, -5};
constexpr Pair CYCLE_EXCITED_PAIR = Pair{centre(0, 14), centre(18, 14)} + PS_ONE_SHIFT;
constexpr Pair PAIR_ON_ACCEPTOR = Pair{centre(-4, -1), centre(-21, -1)} + PS_ONE_SHIFT;
/// Drawn smaller, as on the other quinones, and side by side across its lower half, clear of its name on the right.
constexpr Pair PAIR_ON_VITAMIN_K = sideBySide(centre(-3.5, -41), ON_A_QUINONE);
/// One between the clusters and one on the right-hand cluster, both inside the dome.
constexpr Pair PAIR_ON_IRON_SULPHUR{centre(25, -75), centre(42.5, -85)};

/// Once its excited pair has left, P700 stays oxidised until plastocyanin brings the pair back.
void showOxidised(DisplayObject& charge) {
    charge.at(OXIDISED_IN_CLOSE_UP).show().toFront();
}

}  // namespace

void InteractLightReactions::shineForCycle() {
    showSunlitCycle();

    askForSun();
    shiftRays(RAYS_OVER_SUNLIT_PS_ONE);
}

void InteractLightReactions::choose700ForCycle() {
    showSunlitCycle();

    emerge({bkg2});
    askForRay(rayYellowTwo, {bkg2});
    shiftRays(RAYS_OVER_SUNLIT_PS_ONE);
}

void InteractLightReactions::harvestCycleChlorophylls() {
    emerge(showLitCyclingPsOne());

    askForEnergy(pigments, ENERGY_TRAP);
}

void InteractLightReactions::harvestCycleCarotenoids() {
    showLitCyclingPsOne();

    askForEnergy(placePsOneCarotenoids(), ENERGY_TRAP);
}

void InteractLightReactions::exciteP700ForCycle() {
    showLitCyclingPsOne();

    askForExcitation(CYCLE_EXCITED_PAIR);
}

void InteractLightReactions::cyclePairToAcceptor() {
    showLitCyclingPsOne();
    showElectrons(CYCLE_EXCITED_PAIR);

    // P700 is oxidised as soon as the first of its electrons reaches the acceptor.
    const auto reachesAcceptor = [this, left = std::make_shared<int>(2), next = moveOn()] {
        showOxidised(plusPlus);
        // The one still waiting on P700 stays in sight over the mark.
        for (DisplayObject& electron : electrons) electron.toFront();
        if (--*left == 0) next();
    };
    // The first goes to the far place, so that the second never passes over it.
    setMovables({{electrons.front(), PAIR_ON_ACCEPTOR.second}}, reachesAcceptor);
    setMovables({{electrons.back(), PAIR_ON_ACCEPTOR.first}}, reachesAcceptor);
}

void InteractLightReactions::cyclePairToVitaminK() {
    showLitCyclingPsOne();
    showElectrons(PAIR_ON_ACCEPTOR);
    showOxidised(plusPlus);

    // Each goes up on its own side, so that neither crosses the other's way.
    Moves moves = movesOf(electrons, {PAIR_ON_VITAMIN_K.second, PAIR_ON_VITAMIN_K.first});
    for (Move& move : moves) move.activate = [this, &electron = move.object.get()] { settleOnQuinone(electron); };
    setMovables(moves, moveOn());
}

void InteractLightReactions::cyclePairToIronSulphur() {
    showLitCyclingPsOne();
    showElectrons(PAIR_ON_VITAMIN_K);
    scaleAll(electrons, ELECTRON_ON_A_QUINONE);
    showOxidised(plusPlus);

    // The iron–sulphur clusters carry them at full size.
    Moves moves = movesOf(electrons, PAIR_ON_IRON_SULPHUR);
    for (Move& move : moves) {
        move.activate = [this, &electron = move.object.get()] { tween(electron).toScale(1).over(t(200)); };
    }
    setMovables(moves, moveOn(), {.snapDistance = 30});
}

void InteractLightReactions::cyclePairToFerredoxin() {
    showLitCyclingPsOne();
    showElectrons(PAIR_ON_IRON_SULPHUR);
    showOxidised(plusPlus);

    askForPair(electrons, CYCLING_PAIR_ON_FERREDOXIN, {.snapDistance = 40});
    fadeOut = Objects{wavelengthText, light, membrane} + sideNames;
}

/// Light for cyclic flow falls on photosystem I as it fell before plastocyanin brought its electrons back: the picture
/// of photosystem I in its own membrane, drawn to the scale of its close-up. Photosystem I laid over photosystem II's
/// membrane would stand taller than that membrane, with its special pair in the lumen.
void InteractLightReactions::showSunlitCycle() {
    showSunlit(bkg2, SUNLIT_PS_ONE_SCALE);
}

Objects InteractLightReactions::showCyclingPsOne() {
    psOneA.at(centre(10, -20)).scaled(0.75).show().toBack();
    showMembrane(PS_ONE_MEMBRANE.at.y).scaled(PS_ONE_MEMBRANE.scale);
    nameSides(STROMA_BY_PS_ONE, LUMEN_BY_PS_ONE);
    ferredoxin.at(centre(12, -113)).scaled(0.5).show().toFront();
    pc.at(centre(11, 56)).scaled(0.5).show().toFront();
    centerActual.at(REACTION_CENTRE).show().toFront();
    return Objects{membrane, psOneA, ferredoxin, pc, centerActual} + showPsOnePigments();
}

Objects InteractLightReactions::showLitCyclingPsOne() {
    const Objects photosystem = showCyclingPsOne();
    const Objects light = showLight("700 nm");
    reachIntoPsOne(PS_ONE_SHIFT);
    return photosystem + sideNames + light;
}

}  // namespace zuve::lightreactions
