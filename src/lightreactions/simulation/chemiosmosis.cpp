// Twelve protons flow back through ATP synthase, and every four make one ATP.

#include "lightreactions/simulation/interact_light_reactions.h"

namespace zuve::lightreactions {
namespace {

using namespace synthase;

constexpr Vector PROTON_ENTRY = centre(158, 44);
constexpr Vector PROTON_EXIT = STROMA_FACE_EXIT;
constexpr std::array<Vector, PROTONS_PER_ATP> UPPER_ROW{centre(-95, -146), centre(-65, -146), centre(-45, -146),
                                                        centre(-25, -146)};
/// Where the phosphate stands after none, one, and up to four turns of the rotor.
constexpr std::array<Vector, PROTONS_PER_ATP + 1> PHOSPHATE_WAY{PHOSPHATE_SITE, centre(172, -39), centre(166, -39),
                                                                centre(160, -39), centre(154, -39)};
constexpr Vector FIRST_ATP = centre(0, -100);
/// In plain milliseconds, like the rotor's turn that it waits for.
constexpr double AFTER_LAST_TURN = 2000;

constexpr Vector inLumenRow(std::size_t index) {
    return centre(100 - 30 * static_cast<double>(index), 80);
}

/// Where the eight protons that run through by themselves come to rest, one by one, so that they can be counted.
constexpr Vector inStromaRow(std::size_t index) {
    return centre(-95 + 25 * static_cast<double>(index), -146);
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
        tween(hPlus).to(UPPER_ROW[0]).after(t(1000)).over(t(900));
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
    for (std::size_t i = 0; i < protons.size(); ++i) {
        protons[i].get().at(inLumenRow(PROTONS_PER_ATP + i)).alpha = i < 2 * PROTONS_PER_ATP ? 1 : 0;
    }
    atpThree.at(FIRST_ATP).show();
    atp.at(centre(102, -50)).toFront();
    atpTwo.at(atp.position()).toFront();
    pTwo.at(p.position()).toFront();

    setTouchables({atpaseOne}, [this] { runRemainingProtons(); });
    fadeOut = protons + sideNames + Objects{baseFull, atpaseOne, atp, atpTwo, atpThree, adp, p, pTwo};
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

void InteractLightReactions::showEquation() {
    equation.at(centre()).scaled(0.75).show();
}

void InteractLightReactions::showProtonsAtSynthase(std::size_t protonsThrough) {
    showSynthase();
    nameSides(centre(-130, -30), centre(205, 76));
    atpaseOne.toFront();
    for (std::size_t i = 0; i < protons.size(); ++i) {
        protons[i].get().at(i < protonsThrough ? UPPER_ROW.at(i) : inLumenRow(i)).scaled(1).show().toFront();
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
        tween(protons[index]).to(UPPER_ROW.at(index)).over(t(1000));
        tween(p).to(PHOSPHATE_WAY.at(index + 1)).over(t(500));
        index + 1 < PROTONS_PER_ATP ? askForProton(index + 1) : doStepFadeAfter(AFTER_LAST_TURN);
    });
}

void InteractLightReactions::runRemainingProtons() {
    constexpr std::array STARTS{300, 1300, 2300, 3300, 5300, 6300, 7300, 8300};
    for (std::size_t i = 0; i < STARTS.size(); ++i) {
        const double start = STARTS[i];
        Image& phosphate = i < PROTONS_PER_ATP ? p : pTwo;
        tween(protons[i]).to(centre(159, 67)).after(t(start)).over(t(500));
        tween(protons[i]).to(PROTON_EXIT).after(t(start + 700)).over(t(500));
        tween(protons[i]).to(inStromaRow(i)).after(t(start + 1200)).over(t(500));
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
