// The electrons return to photosystem I through cytochrome b6f, and the protons they pump make ATP.

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;
using synthase::SEAM_AT_STROMA_FACE;
using synthase::STATOR_SEAM;

/// Photosystem I steps back to make room for cytochrome b6f.
constexpr Placement SHRUNK{.at = {80, 20}, .scale = 0.8};
/// Plastocyanin's dock under P700, in the shrunk group's coordinates.
constexpr Vector PC_UNDER_PS_ONE = centre(11, 56);
// In the shrunk group's coordinates
/// Where the electrons come down to from ferredoxin, in the coordinates of ferredoxin's group.
constexpr Pair PAIR_BELOW_B6F_NAME{centre(-16.5, -58.5), centre(12.5, -54.5)};
constexpr Pair PAIR_AT_B6F_EXIT{centre(-134, 10), centre(-152, 10)};
/// Below the membrane's lipid heads, against b6f's lumen lobe: plastocyanin is soluble in the lumen.
constexpr Vector PC_AT_B6F = centre(-110, 47);
/// On plastocyanin's upper corners, either side of its copper ion and above its name, clear of both, as when it docks
/// at photosystem I.
constexpr Pair PAIR_ON_PC{centre(-95, 37.5), centre(-125, 37.5)};
/// Inside cytochrome b6f, below its name.
constexpr Pair PAIR_IN_B6F{centre(-217, -36), centre(-188, -32)};

constexpr Pair FIRST_PUMPED{centre(-100, 70), centre(-70, 70)};
constexpr Pair SECOND_PUMPED = FIRST_PUMPED + c(-60, 0);
/// With its rotor in the shrunk membrane, far enough in from the screen's right edge for the protons that have crossed
/// to rest in the stroma beyond its stator arm.
constexpr Vector SYNTHASE = centre(175, -50);
constexpr Pair LOOSE_SUBSTRATES{centre(-93, -120), centre(66, -140)};
/// ADP on the left of the head, clear of photosystem I's antenna, and the phosphate on the head's right-hand lobe,
/// clear of the stator arm.
constexpr Pair BOUND_SUBSTRATES = Pair{c(-50, -47), c(11, -39)} + SYNTHASE;
/// Above photosystem I's antenna, so that none of its chlorophylls is hidden.
constexpr Vector NEW_ATP = SYNTHASE + c(-54, -65);
constexpr DragRules LONG_REACH{.snapDistance = 80};

/// Where a proton comes out of F0 into the stroma: the same place on the synthase as in the wider view.
constexpr Vector PROTON_EXIT = SYNTHASE + SEAM_AT_STROMA_FACE;
/// Just out of the membrane, on its stroma face, a little below the lowest of those at rest: a proton that has crossed
/// rises to it beside the stalk, and goes along it to below its place of rest, as in the wider view.
constexpr double ON_STROMA_FACE = SYNTHASE.y - 1;
/// Out in the stroma where they left F0, as in the wider view: a block of four just past the stator arm, just above
/// the membrane's stroma face and clear of its lipid heads, of the arm, of the screen's edge and of each other. They
/// fill from the face up, each rising behind those already at rest.
constexpr std::array<Vector, 4> PASSED_PROTONS{SYNTHASE + c(35.5, -3), SYNTHASE + c(52.5, -3), SYNTHASE + c(35.5, -20),
                                               SYNTHASE + c(52.5, -20)};

}  // namespace

void InteractLightReactions::ferryPairToB6f() {
    // Behind the arrows and the caption, as photosystem I lay in the step before: the membrane starts at the
    // close-up's thickness, and its lumen reaches down to them.
    Group& shrunk = showCycle(CYCLING_PAIR_ON_FERREDOXIN);
    shrunk.place({}).toBack();
    Group& carrier = stepGroup({ferredoxin, eOneA, eOne});
    shrunk.insert(carrier);

    // The membrane draws back with photosystem I, from the close-up's thickness to the wider view's.
    const Vector membraneAt = membrane.position();
    const double wideX = membrane.xScale;
    const double wideY = membrane.yScale;
    showMembrane(PS_ONE_MEMBRANE.at.y).scaled(PS_ONE_MEMBRANE.scale);
    tween(membrane).to(membraneAt).toScale(wideX, wideY).after(t(500)).over(t(1000));
    tween(shrunk).to(SHRUNK.at).toScale(SHRUNK.scale).after(t(500)).over(t(1000));
    emerge(Objects{bSixF} + secondProtons + sideNames, t(2000));
    // P700 stays oxidised: its mark goes back with photosystem I, from the close-up's place to the wider view's.
    const Vector markAt = plusPlus.position();
    plusPlus.at(OXIDISED_IN_CLOSE_UP);
    tween(plusPlus).to(markAt).after(t(500)).over(t(1000));
    // Ferredoxin rests just above b6f's name, so that neither electron touches it.
    setMovables({{carrier, {-200, 22.5}}}, moveOn());
}

void InteractLightReactions::sinkPairIntoB6f() {
    showCycle(CYCLING_PAIR_ON_FERREDOXIN);
    // Where the learner left it, over the notch between b6f's two halves and clear of its name.
    stepGroup({ferredoxin, eOneA, eOne}).place({.at = {-80, 38}, .scale = SHRUNK.scale});

    const auto sendFerredoxinBack = [this] {
        tween(ferredoxin).to({450, 10}).over(t(1000));
        doStepFadeAfter(t(1300));
    };
    setMovables(movesOf(electrons, PAIR_BELOW_B6F_NAME), sendFerredoxinBack, LONG_REACH);
}

void InteractLightReactions::runQCycleAgain() {
    showCycle(PAIR_IN_B6F);

    askForPair(electrons, PAIR_AT_B6F_EXIT, LONG_REACH);
}

void InteractLightReactions::pumpProtonsAgain() {
    showCycle(PAIR_AT_B6F_EXIT).toBack();

    askForPair(secondProtons, FIRST_PUMPED, LONG_REACH);
}

void InteractLightReactions::fetchPlastocyaninAgain() {
    showPumpedCycle(PAIR_AT_B6F_EXIT);
    pc.toFront();

    setMovables({{pc, PC_AT_B6F}}, moveOn(), {.snapDistance = 60});
}

void InteractLightReactions::loadPlastocyaninAgain() {
    showPumpedCycle(PAIR_AT_B6F_EXIT);
    pc.at(PC_AT_B6F);

    askForPair(electrons, PAIR_ON_PC, {.snapDistance = 40});
}

void InteractLightReactions::returnPairToPsOne() {
    constexpr double CARRIED = 0.7;
    showPumpedCycle(PAIR_ON_PC);
    pc.at(PC_AT_B6F);
    Group& carrier = stepGroup({pc, eOne, eOneA});
    carrier.place({.at = {93, 41}, .scale = CARRIED});

    // It docks under P700, where the next step shows it, rather than short of it under P700's name; the first move
    // still takes it there.
    const Vector docked = SHRUNK.at + (PC_UNDER_PS_ONE * SHRUNK.scale) - (PC_AT_B6F * CARRIED);
    setMovables({{carrier, docked}}, moveOn(), {.snapDistance = 100});
}

void InteractLightReactions::closeCycle() {
    // On plastocyanin’s upper corners, either side of its copper ion and above its name, clear of both and of
    // photosystem I above.
    constexpr Pair ABOVE_PC{centre(28, 25.25), centre(54, 25.25)};
    showPumpedCycle(ABOVE_PC).toBack();
    view.insert(electrons);
    scaleAll(electrons, SHRUNK.scale);

    emerge(electrons);
    const auto enterP700 = [this] {
        for (DisplayObject& electron : electrons) tween(electron).to(centre(48, -6)).fadeOut().over(t(700));
        // The charge goes as the electrons reach P700.
        tween(plusPlus).fadeOut().after(t(400)).over(t(300));
        doStepFadeAfter(t(1000));
    };
    setMovables(movesOf(electrons, ABOVE_PC + c(0, -20)), enterP700, {.snapDistance = 40});
    fadeOut = {plusPlus};
}

void InteractLightReactions::repeatCycle() {
    showClosedCycle();
    showLooseSubstrates(LOOSE_SUBSTRATES);

    emerge(firstProtons + Objects{atpaseOne, adp, p});
    offerNext();
}

void InteractLightReactions::loadSynthase() {
    showClosedCycle();
    showLooseSubstrates(LOOSE_SUBSTRATES);

    askForSubstrates(BOUND_SUBSTRATES, {.snapDistance = 40});
}

void InteractLightReactions::makeAtpFromCycle() {
    showClosedCycle();
    showPair({adp, p.scaled(1)}, BOUND_SUBSTRATES);
    atp.at(NEW_ATP).toFront();
    atpaseOne.setSequence("rotate");

    setTouchables({atpaseOne}, [this] { runCycleProtons(); });
}

void InteractLightReactions::sendAtpOff() {
    showSpentCycle();
    hideAll(sideNames);
    showAll({txtStroma, txtThylakoid});
    atp.at(NEW_ATP).show().toFront();

    setMovables({{atp, txtStroma.position()}}, moveOn(), {.snapDistance = 100});
}

void InteractLightReactions::endCyclicFlow() {
    showSpentCycle();

    app.G_analytics.logEventFunc("Light", "Interaction", "Done");
    showEnd(t(500));
}

Group& InteractLightReactions::showCycle(Pair electronPlaces) {
    Group& shrunk = stepGroup(showCyclingPsOne());
    shrunk.place(SHRUNK);
    showMembrane(-20).scaled(0.9, 0.75);
    nameSides(centre(-208, -57), centre(-208, 38));
    // Above the group, whose lumen would otherwise cover the lumen's name.
    for (DisplayObject& name : sideNames) name.toFront();
    shrunk.insert(1, bSixF.at(centre(-190, -20)).scaled(0.5).show());
    shrunk.insert(electrons);
    showElectrons(electronPlaces);

    plusPlus.at(centre(54, -5)).show().toFront();
    showPair(secondProtons, {centre(-133, -111), centre(-95, -105)});
    scaleAll(fourProtons, SHRUNK.scale);
    return shrunk;
}

Group& InteractLightReactions::showPumpedCycle(Pair electronPlaces) {
    Group& shrunk = showCycle(electronPlaces);
    showPair(secondProtons, FIRST_PUMPED);
    return shrunk;
}

void InteractLightReactions::showClosedCycle() {
    showRotor(SYNTHASE).toFront();
    synthaseNames.at(SYNTHASE).show().toFront();
    showPumpedCycle({}).toBack();
    hideAll(electrons);
    plusPlus.hide();  // Refilled: P700 is no longer oxidised.
    showPair(firstProtons, SECOND_PUMPED);
    stackProtons(fourProtons);
}

void InteractLightReactions::showSpentCycle() {
    showClosedCycle();
    for (std::size_t i = 0; i < fourProtons.size(); ++i) fourProtons[i].get().at(PASSED_PROTONS.at(i));
}

void InteractLightReactions::runCycleProtons() {
    constexpr std::array PHOSPHATE_WAY{191, 188, 185, 182};
    for (std::size_t i = 0; i < fourProtons.size(); ++i) {
        DisplayObject& proton = fourProtons[i];
        const auto turn = static_cast<double>(i);
        // They queue in the lumen below the seam, then climb it one by one.
        tween(proton).to(SYNTHASE + c(STATOR_SEAM, 64 + 15 * turn)).over(t(700));
        turnRotor(t(1000 + 800 * turn));
        tween(proton).to(PROTON_EXIT).after(t(1400 + 700 * turn)).over(t(700));
        tween(p).toX(CX + PHOSPHATE_WAY.at(i)).after(t(1500 + 700 * turn)).over(t(200));
        tween(proton).to({PROTON_EXIT.x, ON_STROMA_FACE}).after(t(2100 + 700 * turn)).over(t(150));
        tween(proton).to({PASSED_PROTONS.at(i).x, ON_STROMA_FACE}).after(t(2250 + 700 * turn)).over(t(150));
        tween(proton).to(PASSED_PROTONS.at(i)).after(t(2400 + 700 * turn)).over(t(200));
    }
    bond(atp, p, t(4000));
    doStepFadeAfter(t(5000));
}

}  // namespace zuve::lightreactions
