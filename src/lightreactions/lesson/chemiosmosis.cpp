// The twelve protons flow back through ATP synthase and make three ATP; then the stage is summed up.

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/lesson/places.h"

namespace zuve::lightreactions {
namespace {

using namespace synthase;

constexpr Placement ON_SYNTHASE{.at = centre(-380, -220), .scale = 1.2};

constexpr std::size_t PROTONS_PER_ROW = 6;
constexpr Vector ROTOR_FOOT = synthase::SEAM_FOOT;
constexpr Vector IN_STROMA = lesson::CROSSED_PROTON_IN_STROMA;
constexpr double PHOSPHATE_AFTER_ONE = CX + 172;
constexpr double PHOSPHATE_AFTER_FOUR = CX + 155;
constexpr Vector ATP_SITE = centre(150, -47);
/// Far enough right that ADP lies against the head's left-hand lobe, where it binds, and not beside the head.
constexpr Vector ADP_ON_HEAD = synthase::ADP_SITE + Vector{12, 0};
constexpr std::array ATP_ROW{centre(-20, -87), centre(60, -87), centre(150, -87)};

}  // namespace

void LearnLightReactions::nameSynthase() {
    showWaitingSynthase();
    atpText.at(centre(95, -131)).show().toFront();

    unlock(t(1));
}

void LearnLightReactions::nameSidesOfMembrane() {
    showWaitingSynthase();
    hideAll(sideNames);

    fadeIn({stromaText.toFront(), lumenText.toFront()});
    fadeOut = {stromaText, lumenText};
    unlock(t(1));
}

void LearnLightReactions::dwellOnSynthase() {
    showWaitingSynthase();

    unlock(t(1));
}

void LearnLightReactions::comparePh() {
    showWaitingSynthase();
    phFour.at(centre(130, 70)).show().toFront();
    phEight.at(centre(130, -120)).show().toFront();

    unlock(t(1));
}

void LearnLightReactions::bringAdpAndPhosphate() {
    showWaitingSynthase();

    tween(adp).to(ADP_ON_HEAD).after(t(500)).over(t(1000));
    tween(p).to(PHOSPHATE_SITE).after(t(500)).over(t(1000));
    unlock(t(2000));
}

void LearnLightReactions::leadProtonToRotor() {
    showLoadedSynthase(PHOSPHATE_SITE.x);

    tween(hPlus).to(ROTOR_FOOT).after(t(500)).over(t(1000));
    fadeOut = {phEight, phFour};
    unlock(t(2000));
}

void LearnLightReactions::passFirstProton() {
    showLoadedSynthase(PHOSPHATE_SITE.x);
    hPlus.at(ROTOR_FOOT);
    atpaseOne.setSequence("rotate");

    // It stays in the stroma beside F0, where the next step still counts it.
    leaveF0(hPlus, t(500));
    turnRotor(t(750));
    tween(p).toX(PHOSPHATE_AFTER_ONE).after(t(3000)).over(t(200));
    unlock(t(4000));
}

void LearnLightReactions::pauseAfterFirstProton() {
    showLoadedSynthase(PHOSPHATE_AFTER_ONE);
    hPlus.at(IN_STROMA);

    unlock(t(1));
}

void LearnLightReactions::passThreeMoreProtons() {
    showLoadedSynthase(PHOSPHATE_AFTER_ONE);
    hPlus.at(IN_STROMA);
    atpaseOne.setSequence("rotate");

    // Out in the stroma, the first proton is one among many before the next arrives.
    tween(hPlus).fadeOut().after(t(200)).over(t(500));
    passProton(hPlusTwo, t(500), t(200));
    turnRotor(t(2000));
    tween(p).toX(CX + 165).after(t(4000)).over(t(200));
    passProton(hPlusThree, t(5000), t(300));
    turnRotor(t(6750));
    tween(p).toX(CX + 160).after(t(8500)).over(t(200));
    // The last of the three is still seen in the stroma when the step is ready.
    passProton(hPlusFour, t(9500), t(400), Departure::stays);
    turnRotor(t(11750));
    tween(p).toX(PHOSPHATE_AFTER_FOUR).after(t(13000)).over(t(200));
    unlock(t(14000));
}

void LearnLightReactions::makeFirstAtp() {
    showLoadedSynthase(PHOSPHATE_AFTER_FOUR).toBack();
    hideAll({hPlusTwo, hPlusThree, hPlusFour});
    // The last proton to cross is still seen in the stroma beside F0.
    hPlus.at(IN_STROMA).show();
    atp.at(ADP_ON_HEAD + c(10, 0)).hide();

    fadeAway({adp, p}, t(500), t(200));
    tween(atp).fadeIn().after(t(1000)).over(t(200));
    tween(atp).to(ATP_ROW[0]).after(t(3000)).over(t(2000));
    unlock(t(5500));
}

void LearnLightReactions::makeTwoMoreAtp() {
    struct Pass {
        double slide;
        double nudgeAt;
        double phosphateX;
    };
    constexpr std::array<Pass, 2 * PROTONS_PER_ATP> PASSES{{{200, 2300, 172},
                                                            {300, 4300, 168},
                                                            {400, 5300, 164},
                                                            {200, 8300, 160},
                                                            {300, 10300, 172},
                                                            {400, 12300, 168},
                                                            {300, 14300, 164},
                                                            {400, 16300, 160}}};
    showLoadedSynthase(PHOSPHATE_SITE.x);
    hideAll(fourProtons);
    atp.at(ATP_ROW[0]);

    for (std::size_t i = 0; i < PASSES.size(); ++i) {
        passProton(protons[PROTONS_PER_ATP + i], t(500 + 2000 * i), t(PASSES[i].slide),
                   i + 1 == PASSES.size() ? Departure::last : Departure::early);
        turnRotor(t(2000 + 2000 * i));
        tween(p).toX(CX + PASSES[i].phosphateX).after(t(PASSES[i].nudgeAt)).over(t(500));
    }
    turnRotor(t(3250));
    releaseAtp(atpTwo, ATP_ROW[1], t(8800));
    after(t(9000), [this] { fadeIn({adp, p.at(PHOSPHATE_SITE)}); });
    releaseAtp(atpThree, ATP_ROW[2], t(16800));
    unlock(t(17000));
}

void LearnLightReactions::countAtp() {
    zoomOnSynthase();
    hPlus.at(IN_STROMA).show();
    atp.at(ATP_ROW[0]).show();
    atpTwo.at(ATP_ROW[1]).show();
    atpThree.at(ATP_ROW[2]).show();

    fadeOut = Objects{baseFull, atpaseOne, atp, atpTwo, atpThree, hPlus} + sideNames;
    unlock(t(1));
}

void LearnLightReactions::stateEquation() {
    equation.at(centre(20, 10)).scaled(0.8);

    fadeIn({equation});
    unlock(t(1));
}

void LearnLightReactions::traceNonCyclicFlow() {
    source.at(centre()).scaled(0.8).show();

    unlock(t(1));
}

void LearnLightReactions::askForMoreAtp() {
    traceNonCyclicFlow();

    fadeOut = {source};
}

void LearnLightReactions::showNamedSynthase() {
    showSynthase();
    nameSides(centre(-130, -52), centre(205, 72));
    // The zoomed group lays the lumen's ground over the name.
    lumenName.toFront();
}

Group& LearnLightReactions::zoomOnSynthase() {
    Group& zoom = stepGroup(Objects{baseFull, atpaseOne, adp, p, atp, atpTwo, atpThree} + protons);
    zoom.place(ON_SYNTHASE);
    showNamedSynthase();
    return zoom;
}

// ADP, phosphate and ATP wait out of sight.
Group& LearnLightReactions::showWaitingSynthase() {
    Group& zoom = zoomOnSynthase();
    for (std::size_t i = 0; i < protons.size(); ++i) {
        const double rowY = i < PROTONS_PER_ROW ? 80 : 100;
        protons[i].get().at(centre(100 - 30.0 * (i % PROTONS_PER_ROW), rowY)).show();
    }
    atp.at({CX - 20, -100}).show();
    adp.at({CX - 33, -100}).show();
    p.at({600, p.y}).show();
    return zoom;
}

Group& LearnLightReactions::showLoadedSynthase(double phosphateX) {
    Group& zoom = showWaitingSynthase();
    adp.at(ADP_ON_HEAD);
    p.at({phosphateX, PHOSPHATE_SITE.y});
    return zoom;
}

void LearnLightReactions::leaveF0(DisplayObject& proton, double delay) {
    tween(proton).to(STROMA_FACE_EXIT).after(delay).over(t(1000));
    tween(proton).to(lesson::OUT_BESIDE_STALK).after(delay + t(1000)).over(t(400));
    tween(proton).to(lesson::CROSSED_PROTON_IN_STROMA).after(delay + t(1400)).over(t(300));
}

void LearnLightReactions::passProton(DisplayObject& proton, double delay, double slide, Departure departure) {
    tween(proton).toX(ROTOR.x).after(delay).over(slide);
    leaveF0(proton, delay + t(1000));
    // Once out, it is seen in the stroma and then mixes with it, where one proton more is lost among many. The last of
    // a step's protons waits there whole until the step is ready, and only then fades.
    if (departure != Departure::stays) {
        tween(proton).fadeOut().after(delay + t(departure == Departure::last ? 3500 : 3200)).over(t(500));
    }
}

void LearnLightReactions::releaseAtp(Image& molecule, Vector restingPlace, double delay) {
    fadeAway({adp, p}, delay, 0);
    tween(molecule.at(ATP_SITE)).fadeIn().after(delay).over(t(10));
    tween(molecule).to(restingPlace).after(delay).over(t(500));
}

}  // namespace zuve::lightreactions
