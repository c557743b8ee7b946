// The end of the chain, where FNR makes NADPH, and what two passes along the whole chain add up to.

#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {
namespace {

/// On photosystem I, whose stromal face is the membrane's.
constexpr Vector FERREDOXIN_AT_PS_ONE = centre(12, -58);
constexpr Vector FNR = centre(160, -20);
constexpr Pair PAIR_ON_FNR{centre(160, -33), FNR};
constexpr Vector NADP_ON_FNR = centre(160, -100);
constexpr Vector PROTON_ON_FNR = centre(162, -61);
constexpr Vector NADPH_RELEASED = centre(160, -135);

/// Far enough right for photosystem II's antenna to clear the left edge of the narrower screens, with the NADPH still
/// clear of the right one.
constexpr Vector SUMMARY_ORIGIN{130, 25};
constexpr double SUMMARY_SCALE = 0.77;
constexpr double FIRST_SUMMARY_WIDTH = 0.78;
constexpr Vector PS_TWO_IN_SUMMARY{-90, 206};
/// In the lumen beside the oxygen-evolving complex, below photosystem II's body and clear of the back arrow.
constexpr Vector OXYGEN_BESIDE_OEC = centre(-282, 116);
constexpr Vector PROTONS_BESIDE_PS_TWO{65, 0};
/// The two protons that b6f moved stand below its lumen domains, which stand below the membrane, and a little to the
/// right, clear of the others. In the summary the others stand lower too, clear of them.
constexpr Vector B6F_PAIR_LOWERED{18, 40};
constexpr Vector OTHERS_LOWERED_IN_SUMMARY{0, 30};
/// Where the gathered protons list the two that b6f has just moved into the lumen.
constexpr std::size_t B6F_PAIR = 4;

}  // namespace

void LearnLightReactions::ferryElectronsToFnr() {
    showWayToFnr({FERREDOXIN_AT_PS_ONE + c(-1, -1), centre(28, -26)});

    movePair({ferredoxin, eOne}, bothAt(FNR), t(500), t(800));
    tween(eOne).to(PAIR_ON_FNR.first).after(t(2300)).over(t(500));
    tween(ferredoxin).to(FERREDOXIN_AT_PS_ONE).after(t(3000)).over(t(800));
    tween(eTwo).to(FERREDOXIN_AT_PS_ONE).after(t(3500)).over(t(300));
    movePair({ferredoxin, eTwo}, bothAt(FNR), t(4300), t(800));
    tween(ferredoxin).to(FERREDOXIN_AT_PS_ONE).after(t(6800)).over(t(800));
    unlock(t(8000));
}

void LearnLightReactions::bringNadp() {
    showWayToFnr(PAIR_ON_FNR);
    nadp.at(centre(160, -200)).show().toFront();
    hPlus.at(centre(162, -300)).show().toFront();

    tween(nadp).to(NADP_ON_FNR).after(t(500)).over(t(1000));
    tween(hPlus).to(PROTON_ON_FNR).after(t(500)).over(t(1000));
    unlock(t(2000));
}

void LearnLightReactions::reduceNadp() {
    nadp.at(NADP_ON_FNR).show().toFront();
    nadph.at(NADP_ON_FNR).toFront();
    showWayToFnr(PAIR_ON_FNR);
    hPlus.at(PROTON_ON_FNR).show().toFront();

    for (DisplayObject& taken : Objects{hPlus, eOne, eTwo}) {
        tween(taken).toY(NADP_ON_FNR.y).fadeOut().after(t(500)).over(t(300));
    }
    tween(nadph).fadeIn().after(t(1500)).over(t(200));
    tween(nadp).fadeOut().after(t(1500)).over(t(200));
    unlock(t(2500));
}

void LearnLightReactions::countFirstPass() {
    Group& summary = showSummary();
    summary.place({});
    nadph.at(NADP_ON_FNR);
    hideAll(secondPassYield());

    // Once the view has widened enough for the whole lumen to be on screen.
    emerge(fourProtons + thirdProtons, t(2000));
    // Beside the oxygen-evolving complex once the view has widened: on its way there it would cross the back button.
    emerge({o}, t(2500));
    tween(nadph).to(NADPH_RELEASED).after(t(500)).over(t(800));
    tween(summary).to(SUMMARY_ORIGIN).toScale(FIRST_SUMMARY_WIDTH, SUMMARY_SCALE).after(t(1500)).over(t(1000));
    unlock(t(3000));
}

void LearnLightReactions::countSecondPass() {
    showSummary().xScale = FIRST_SUMMARY_WIDTH;

    emerge(secondPassYield());
    unlock(t(100));
}

void LearnLightReactions::releaseOxygen() {
    showSummary();

    // Slowly enough to be seen crossing the membrane into the stroma, and just far enough to leave every screen.
    for (DisplayObject& atom : Objects{o, oA}) tween(atom).toY(CY - 280).after(t(500)).over(t(2000));
    unlock(t(3000));
}

void LearnLightReactions::sendNadphOff() {
    showSummary();
    hideAll({o, oA});

    movePair({nadph, nadph2}, bothAt(centre(-200, -400)), 0, t(1500));
    unlock(t(1500));
}

void LearnLightReactions::leaveProtonsBehind() {
    Group& summary = showSummary();
    hideAll({o, oA, nadph, nadph2});

    fadeOut = {summary};
    unlock(t(1000));
}

void LearnLightReactions::showPanorama() {
    twentyOne.at(centre()).show().toBack();
    ferredoxin.at(FERREDOXIN_AT_PS_ONE).scaled(0.3).show();
}

void LearnLightReactions::showWayToFnr(Pair electronPlaces) {
    showPanorama();
    // The six protons of this pass wait in the lumen, where the summary gathers them. The first is needed in the
    // stroma for NADP⁺, so the protons of the second pass stand in for them.
    showGatheredProtons();
    lowerGatheredProtons({});
    const std::size_t pass = protons.size() / 2;
    for (std::size_t i = 0; i < pass; ++i) protons[pass + i].get().at(protons[i].get().position());
    hideAll({protons.begin(), protons.begin() + static_cast<std::ptrdiff_t>(pass)});
    showPair(electrons, electronPlaces);
    scaleAll(electrons, 0.8);
}

Group& LearnLightReactions::showSummary() {
    Group& summary = stepGroup(Objects{twentyOne, ferredoxin, psTwo, nadph, nadph2, o, oA} + protons);
    // The lumen reaches down behind the caption and the arrows, which stay in front of it while the view widens.
    view.insert({prevButton, nextButton, textBox, textLabel, endButton});
    summary.at(SUMMARY_ORIGIN).scaled(SUMMARY_SCALE);
    showPanorama();
    // Low enough for its quinones to lie in the membrane's stromal row of lipid heads.
    psTwo.at(PS_TWO_IN_SUMMARY).scaled(0.7).show();
    nadph.at(NADPH_RELEASED).show();
    nadph2.at(centre(160, -175)).show();
    o.at(OXYGEN_BESIDE_OEC).show();
    oA.at(OXYGEN_BESIDE_OEC + Vector{-20, 0}).scaled(o.xScale).show();
    showGatheredProtons();
    lowerGatheredProtons(OTHERS_LOWERED_IN_SUMMARY);
    // Photosystem II reaches down into the lumen here, so the protons gathered below it stand aside, clear of it;
    // b6f's two stay beneath b6f.
    for (std::size_t i = 0; i < protons.size(); ++i) {
        if (i == B6F_PAIR || i == B6F_PAIR + 1) continue;
        DisplayObject& proton = protons[i];
        proton.at(proton.position() + PROTONS_BESIDE_PS_TWO);
    }
    return summary;
}

void LearnLightReactions::lowerGatheredProtons(Vector others) {
    for (std::size_t i = 0; i < protons.size(); ++i) {
        const bool fromB6f = i == B6F_PAIR || i == B6F_PAIR + 1;
        DisplayObject& proton = protons[i];
        proton.at(proton.position() + (fromB6f ? B6F_PAIR_LOWERED : others));
    }
}

Objects LearnLightReactions::secondPassYield() const {
    return {nadph2, oA, hPlusSeven, hPlusEight, hPlusNine, hPlusTen, hPlusEleven, hPlusTwelve};
}

}  // namespace zuve::lightreactions
