// Plastoquinone, cytochrome b6f and plastocyanin take the electrons to photosystem I, and fill the lumen with protons.

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Photosystem II steps back to make room for its neighbours.
constexpr Placement SHRUNK{.at = centre(-250, -120), .scale = 0.7};
constexpr Vector QUINONE = centre(30, -30);
constexpr Vector QUINOL_AT_B6F = centre(81, -32);
constexpr Pair PAIR_IN_B6F = sideBySide(centre(137, -39));
/// In the shrunk group's coordinates.
constexpr Pair PAIR_ON_QUINONE{QUINONE + c(105, 0), QUINONE + c(155, 0)};
/// As on QB in the photosystem's own view, but further apart: drawn smaller here, they would otherwise read as one.
constexpr Pair PAIR_ON_SHRUNK_QB = sideBySide(PAIR_ON_QB.first + c(ON_A_QUINONE / 2, 0), ON_A_QUINONE + 7);

// The view along the whole membrane
/// Against photosystem I's lumen face, below the membrane's row of lipid heads: plastocyanin is soluble in the lumen.
constexpr Vector PC_AT_PS_ONE = centre(166, 54);
/// Beside cytochrome b6f's lumen lobe, low enough to stay in the lumen, clear below the lipid heads.
constexpr Vector PC_AT_B6F = centre(74, 61);
/// Side by side within cytochrome b6f's lower right-hand lobe, in the lumen, clear of each other.
constexpr Pair PAIR_AT_B6F_EXIT{centre(56.5, 37), centre(39, 37)};
/// On plastocyanin's sides, either side of its name, as photosystem I's views show them.
constexpr Pair PAIR_ON_PC = Pair{c(16, -3), c(-16, -3)} + PC_AT_B6F;
constexpr Pair PROTONS_IN_STROMA{centre(-18, -140), centre(20, -140)};
constexpr Pair PUMPED_PROTONS{centre(-38, 70), centre(40, 70)};
constexpr double PUMPED_INTO_LUMEN = t(500);

}  // namespace

void InteractLightReactions::reducePlastoquinone() {
    Group& shrunk = showPlastoquinone(PAIR_ON_SHRUNK_QB);
    shrunk.place({.at = PS_TWO_LIFT});
    scaleAll(electrons, ELECTRON_ON_A_QUINONE);

    tween(shrunk).to(SHRUNK.at).toScale(SHRUNK.scale).over(t(2000));
    emerge({pq, bSixF}, t(2500));
    // The free plastoquinone is drawn larger than the bound one, and carries them at full size.
    Moves moves = movesOf(electrons, PAIR_ON_QUINONE);
    for (Move& move : moves) {
        move.activate = [this, &electron = move.object.get()] { tween(electron).toScale(1).over(t(200)); };
    }
    setMovables(moves, moveOn(), {.snapDistance = 50});
}

void InteractLightReactions::loadPlastoquinone() {
    showPlastoquinone(PAIR_ON_QUINONE).insert(secondProtons);
    showPair(secondProtons, {centre(150, -145), centre(190, -145)});
    scaleAll(secondProtons, 1);

    emerge(secondProtons);
    askForPair(secondProtons, {QUINONE + c(120, 30), QUINONE + c(120, -30)}, {.snapDistance = 150});
}

void InteractLightReactions::carryPairToB6f() {
    showPsTwoAndB6f();
    Group& quinol = stepGroup(showPlastoquinol(QUINONE));

    setMovables({{quinol, {60, 0}}}, moveOn());
}

void InteractLightReactions::passPairIntoB6f() {
    showPsTwoAndB6f();
    showPlastoquinol(QUINOL_AT_B6F);

    askForPair(electrons, PAIR_IN_B6F, {.snapDistance = 150});
}

void InteractLightReactions::releaseCarriedProtons() {
    showPsTwoAndB6f();
    showPlastoquinol(QUINOL_AT_B6F);
    showElectrons(PAIR_IN_B6F);
    // Having handed on its electrons, the quinol is plastoquinone again; the protons it held wait beside it.
    pqhTwo.hide();
    pq.at(QUINOL_AT_B6F).show().toFront();

    fadeOut = pigments + fourProtons + Objects{base, centerActual, o, bSixF, pq};
    setMovables(movesOf(secondProtons, {centre(180, 69), centre(150, 69)}), moveOn(), {.snapDistance = 150});
}

void InteractLightReactions::runQCycle() {
    showMembraneView(PC_AT_PS_ONE, {centre(), centre(-13, -13)}, PROTONS_IN_STROMA);

    askForPair(electrons, PAIR_AT_B6F_EXIT);
}

void InteractLightReactions::pumpProtons() {
    showMembraneView(PC_AT_PS_ONE, PAIR_AT_B6F_EXIT, PROTONS_IN_STROMA);

    const auto pumped = [this](Image& proton, Vector inLumen) {
        return Move{proton, centre(-1, -51),
                    [this, &proton, inLumen] { tween(proton).to(inLumen).over(PUMPED_INTO_LUMEN); }};
    };
    // The step ends once the last one has reached the lumen, not while it is still crossing the complex.
    setMovables({pumped(hPlus, PUMPED_PROTONS.first), pumped(hPlusTwo, PUMPED_PROTONS.second)},
                moveOn(PUMPED_INTO_LUMEN), {.snapDistance = 50});
}

void InteractLightReactions::fetchPlastocyanin() {
    showMembraneView(PC_AT_PS_ONE, PAIR_AT_B6F_EXIT, PUMPED_PROTONS);

    setMovables({{pc, PC_AT_B6F}}, moveOn());
}

void InteractLightReactions::loadPlastocyanin() {
    showMembraneView(PC_AT_B6F, PAIR_AT_B6F_EXIT, PUMPED_PROTONS);

    askForPair(electrons, PAIR_ON_PC);
}

void InteractLightReactions::carryPairToPsOne() {
    showMembraneView(PC_AT_B6F, PAIR_ON_PC, PUMPED_PROTONS);
    Group& carrier = stepGroup({pc, eOne, eOneA});

    setMovables({{carrier, PC_AT_PS_ONE - PC_AT_B6F}}, moveOn());
}

Group& InteractLightReactions::showPsTwoAndB6f() {
    Group& shrunk = stepGroup(showPsTwo());
    shrunk.insert(showSpentWater());
    shrunk.place(SHRUNK);
    centerActual.at(centre(30, 0));
    bSixF.at(centre(140, -30)).scaled(0.5).show().toFront();
    return shrunk;
}

Group& InteractLightReactions::showPlastoquinone(Pair electronPlaces) {
    Group& shrunk = showPsTwoAndB6f();
    shrunk.insert(electrons);
    showElectrons(electronPlaces);
    pq.at(QUINONE).show().toFront();
    return shrunk;
}

Objects InteractLightReactions::showPlastoquinol(Vector place) {
    pqhTwo.at(place).show().toFront();
    showPair(secondProtons, Pair{c(0, -19), c(0, 19)} + place);
    // Close to its sides, so that the left one clears photosystem II's antenna.
    showElectrons(Pair{c(-17, 0), c(17, 0)} + place);
    scaleAll(secondProtons + electrons, SHRUNK.scale);
    return Objects{pqhTwo} + secondProtons + electrons;
}

void InteractLightReactions::showMembraneView(Vector pcPlace, Pair electronPlaces, Pair pumpedProtonPlaces) {
    showMembrane().scaled(0.7);
    nameSides(centre(110, -70), centre(110, 78));
    // Low enough for photosystem II's quinones to lie in the membrane's stromal row of lipid heads.
    psTwo.at(centre(-166, 30)).scaled(0.5).show().toFront();
    bSixF.at(centre()).scaled(0.5).show().toFront();
    psOne.at(centre(166, 0)).scaled(0.5).show().toFront();
    pq.at(centre(-80, -10)).show().toFront();
    pc.at(pcPlace).scaled(0.4).show().toFront();
    o.at(centre(-188, 85)).show().toFront();
    showPair(thirdProtons, {centre(-140, 82), centre(-120, 78)});
    showPair(secondProtons, {centre(-96, 80), centre(-68, 74)});
    showPair(firstProtons, pumpedProtonPlaces);
    scaleAll(protons, 1);
    showElectrons(electronPlaces);
}

}  // namespace zuve::lightreactions
