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
/// Just out of the membrane, on its stroma face, a little below the lowest of those at rest.
constexpr double ON_STROMA_FACE = 1;
/// Where each proton that has crossed comes to rest, so that all twelve can be counted: in the stroma just past the
/// stator arm, in two files that stand on the membrane's stroma face and rise from it, clear of the arm, of the
/// screen's edge and of each other. They fill from the face up, each rising behind those already at rest.
constexpr std::array<Vector, 3 * PROTONS_PER_ATP> IN_STROMA{
    ROTOR + c(37.5, -1),  ROTOR + c(58.5, -1),  ROTOR + c(37.5, -22),  ROTOR + c(58.5, -22),
    ROTOR + c(37.5, -43), ROTOR + c(58.5, -43), ROTOR + c(37.5, -64),  ROTOR + c(58.5, -64),
    ROTOR + c(37.5, -85), ROTOR + c(58.5, -85), ROTOR + c(37.5, -106), ROTOR + c(58.5, -106)};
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
        intoStroma(hPlus, IN_STROMA.at(0), t(1000), t(900));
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
        protons[i].get().at(leftInLumen ? inLumenRow(PROTONS_PER_ATP + i) : IN_STROMA.at(i - 2 * PROTONS_PER_ATP));
    }
    stackProtons({protons.begin() + 2 * PROTONS_PER_ATP, protons.end()});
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

// Out of the seam a proton rises into the stroma beside the stalk, goes along the membrane's stroma face, clear of the
// stalk and in front of the stator arm's foot, to below its place of rest, and rises there. It never enters the head,
// nor the lipids beside the synthase.
void InteractLightReactions::intoStroma(DisplayObject& proton, Vector rest, double delay, double duration) {
    const double leg = duration / 3;
    tween(proton).to(ROTOR + c(STATOR_SEAM, ON_STROMA_FACE)).after(delay).over(leg);
    tween(proton).to({rest.x, ROTOR.y + ON_STROMA_FACE}).after(delay + leg).over(leg);
    tween(proton).to(rest).after(delay + (2 * leg)).over(duration - (2 * leg));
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
        protons[i].get().at(i < protonsThrough ? IN_STROMA.at(i) : inLumenRow(i)).scaled(1).show();
    }
    stackProtons(protons);
}

void InteractLightReactions::showSubstrates(std::size_t protonsThrough) {
    showProtonsAtSynthase(protonsThrough);
    showPair({adp, p.scaled(1)}, {ADP_SITE, PHOSPHATE_WAY.at(protonsThrough)});
    view.insert(protons);
    stackProtons(protons);
}

void InteractLightReactions::stackProtons(const Objects& rising) {
    for (std::size_t i = rising.size(); i-- > 0;) rising[i].get().toFront();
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
        intoStroma(protons[index], IN_STROMA.at(index), 0, t(1000));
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
        intoStroma(protons[i], IN_STROMA.at(PROTONS_PER_ATP + i), t(start + 1200), t(500));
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
