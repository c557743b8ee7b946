// Twelve protons flow back through ATP synthase, and every four make one ATP.

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace synthase;

constexpr Vector PROTON_ENTRY = ROTOR + SEAM_FROM_LUMEN;
constexpr Vector PROTON_EXIT = STROMA_FACE_EXIT;
/// Below F0, under the seam.
constexpr Vector BELOW_SEAM = ROTOR + c(STATOR_SEAM, 67);
/// Out of the seam a proton is seen at the membrane's stroma face, between the stalk and the stator arm and below the
/// rotor's turning arrow, and then comes to rest in the stroma: rightwards past the foot of the stator arm, or
/// leftwards along the face, under the arrow, until it is clear of it. It never enters the head, nor rides the stalk.
constexpr Vector AT_STROMA_FACE = ROTOR + c(12, 3);
constexpr Vector PAST_THE_STATOR = ROTOR + c(36, 0);
constexpr Vector LEFT_OF_ARROW = ROTOR + c(-27, 3);
/// The last to cross rests between the stalk and the stator arm, just out of the membrane and below the arrow.
constexpr Vector BETWEEN_STALK_AND_STATOR = ROTOR + c(12, 0);
/// Where each proton that has crossed comes to rest, so that all twelve can be counted: the first four in a block on
/// the stroma face between photosystem I and F0, below ADP; of the eight that follow, one more beside that block, below
/// the name of F1, six in a block beyond the stator arm, and the last between the stalk and the stator arm. Each block
/// fills from its far end, so that none passes over one at rest.
constexpr std::array<Vector, 3 * PROTONS_PER_ATP> IN_STROMA{
    ROTOR + c(-91, -22), ROTOR + c(-67, -22), ROTOR + c(-91, 0),  ROTOR + c(-67, 0),
    ROTOR + c(-42, 0),   ROTOR + c(66, -44),  ROTOR + c(66, -22), ROTOR + c(66, 0),
    ROTOR + c(44, -44),  ROTOR + c(44, -22),  ROTOR + c(44, 0),   BETWEEN_STALK_AND_STATOR};
/// Where the phosphate stands after none, one, and up to four turns of the rotor.
constexpr std::array<Vector, PROTONS_PER_ATP + 1> PHOSPHATE_WAY{PHOSPHATE_SITE, centre(172, -39), centre(166, -39),
                                                                centre(160, -39), centre(154, -39)};
constexpr Vector FIRST_ATP = centre(0, -100);
/// In plain milliseconds, like the rotor's turn that it waits for.
constexpr double AFTER_LAST_TURN = 2000;

/// From below F0's seam leftwards, in a row that ends clear of the oxygen-evolving complex and of the screen's edge,
/// low enough to pass under cytochrome b6f's lobes.
constexpr Vector inLumenRow(std::size_t index) {
    return centre(100 - 25 * static_cast<double>(index), 86);
}

constexpr Vector inStroma(std::size_t index) {
    return IN_STROMA.at(index);
}

}  // namespace

void InteractLightReactions::bringAdpAndPhosphate() {
    showProtonsAtSynthase(0);
    showLooseSubstrates({centre(0, -100), centre(-50, -140)});

    askForSubstrates({ADP_SITE, PHOSPHATE_SITE + c(0, 2)}, {.snapDistance = 50});
}

void InteractLightReactions::leadProtonToRotor() {
    showSubstrates(0);

    setMovables({{hPlus, PROTON_ENTRY}}, moveOn(), {.snapDistance = 40});
}

void InteractLightReactions::passFirstProton() {
    showSubstrates(0);
    hPlus.at(PROTON_ENTRY);

    setMovables({{hPlus, PROTON_EXIT}}, [this] {
        atpaseOne.play();
        tween(p).to(PHOSPHATE_WAY[1]).over(t(500));
        intoStroma(hPlus, inStroma(0), t(1000), t(900));
        doStepFadeAfter(AFTER_LAST_TURN);
    });
}

void InteractLightReactions::passThreeMoreProtons() {
    showSubstrates(1);

    askForProton(1);
    fadeOut = {p, adp};
}

void InteractLightReactions::releaseFirstAtp() {
    showProtonsAtSynthase(PROTONS_PER_ATP);
    atp.at(centre(126, -40)).toFront();

    emerge({atp});
    setTouchables({atp}, [this] {
        tween(atp).to(FIRST_ATP).over(t(1000));
        doStepFadeAfter(t(1500));
    });
}

void InteractLightReactions::makeTwoMoreAtp() {
    showSubstrates(0);
    // The eight left in the lumen run through; the four spares stand in for those that made the first ATP, which
    // stay in the stroma where the step before left them.
    for (std::size_t i = 0; i < protons.size(); ++i) {
        const bool leftInLumen = i < 2 * PROTONS_PER_ATP;
        protons[i].get().at(leftInLumen ? inLumenRow(PROTONS_PER_ATP + i) : inStroma(i - 2 * PROTONS_PER_ATP));
    }
    atpThree.at(FIRST_ATP).show();
    atp.at(centre(102, -50)).toFront();
    atpTwo.at(atp.position()).toFront();
    pTwo.at(p.position()).toFront();

    setTouchables({atpaseOne}, [this] { runRemainingProtons(); });
    fadeOut = protons + sideNames + Objects{synthaseMembrane, atpaseOne, atp, atpTwo, atpThree, adp, p, pTwo};
}

void InteractLightReactions::stateEquation() {
    showEquation();

    emerge({equation});
    offerNext();
}

void InteractLightReactions::introduceCyclicFlow() {
    showEquation();

    offerNext();
    fadeOut = {equation};
}

void InteractLightReactions::intoStroma(DisplayObject& proton, Vector rest, double delay, double duration) {
    const double leg = duration / 3;
    tween(proton).to(AT_STROMA_FACE).after(delay).over(leg);
    if (rest == BETWEEN_STALK_AND_STATOR) {
        tween(proton).to(rest).after(delay + leg).over(duration - leg);
        return;
    }
    tween(proton).to(rest.x > ROTOR.x ? PAST_THE_STATOR : LEFT_OF_ARROW).after(delay + leg).over(leg);
    tween(proton).to(rest).after(delay + 2 * leg).over(leg);
}

void InteractLightReactions::showEquation() {
    equation.at(centre()).scaled(0.75).show();
}

void InteractLightReactions::showProtonsAtSynthase(std::size_t protonsThrough) {
    showSynthase();
    baseFull.hide();
    synthaseMembrane.at(baseFull.position()).show().toBack();
    nameSides(centre(-130, -30), centre(205, 76));
    atpaseOne.toFront();
    for (std::size_t i = 0; i < protons.size(); ++i) {
        protons[i].get().at(i < protonsThrough ? inStroma(i) : inLumenRow(i)).scaled(1).show().toFront();
    }
}

void InteractLightReactions::showSubstrates(std::size_t protonsThrough) {
    showProtonsAtSynthase(protonsThrough);
    showPair({adp, p.scaled(1)}, {ADP_SITE, PHOSPHATE_WAY.at(protonsThrough)});
    view.insert(protons);
}

// At its own size the phosphate is too small for a finger to pick up.
void InteractLightReactions::showLooseSubstrates(Pair where) {
    showPair({adp, p.scaled(2)}, where);
}

void InteractLightReactions::askForSubstrates(Pair sites, const DragRules& rules) {
    setMovables({{adp, sites.first}, {p, sites.second, [this] { p.scaled(1); }}}, moveOn(), rules);
}

void InteractLightReactions::askForProton(std::size_t index) {
    setMovables({{protons[index], PROTON_EXIT}}, [this, index] {
        atpaseOne.play();
        intoStroma(protons[index], inStroma(index), 0, t(1000));
        tween(p).to(PHOSPHATE_WAY.at(index + 1)).over(t(500));
        index + 1 < PROTONS_PER_ATP ? askForProton(index + 1) : doStepFadeAfter(AFTER_LAST_TURN);
    });
}

void InteractLightReactions::runRemainingProtons() {
    constexpr std::array STARTS{300, 1300, 2300, 3300, 5300, 6300, 7300, 8300};
    for (std::size_t i = 0; i < STARTS.size(); ++i) {
        const double start = STARTS[i];
        Image& phosphate = i < PROTONS_PER_ATP ? p : pTwo;
        tween(protons[i]).to(BELOW_SEAM).after(t(start)).over(t(500));
        tween(protons[i]).to(PROTON_EXIT).after(t(start + 700)).over(t(500));
        intoStroma(protons[i], inStroma(PROTONS_PER_ATP + i), t(start + 1200), t(500));
        turnRotor(t(start + 900));
        tween(phosphate).to(PHOSPHATE_WAY.at(i % PROTONS_PER_ATP + 1)).after(t(start + 1200));
    }

    bond(atp, p, t(4600));
    tween(atp).by({-200, -50}).after(t(5000)).over(t(500)).then([this] { fadeIn({adp, pTwo}); });
    bond(atpTwo, pTwo, t(9600));
    tween(atpTwo).by({0, -50}).after(t(9600)).over(t(300));
    doStepFadeAfter(t(12000));
}

}  // namespace zuve::lightreactions
