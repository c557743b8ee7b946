// The end of the chain, where FNR makes NADPH, and what two passes along the whole chain add up to.

#include <array>

#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {
namespace {

/// On photosystem I, whose stromal face is the membrane's.
constexpr Vector FERREDOXIN_AT_PS_ONE = centre(12, -58);
/// As the view widens to the whole membrane, ferredoxin grows a little, so that its name can still be read.
constexpr double FERREDOXIN_IN_SUMMARY = 0.38;
/// FNR's lower domain, which rests on the membrane's stromal face: ferredoxin docks there and the electrons wait in it.
constexpr Vector FNR = centre(160, -31);
/// Low in that domain, clear of FNR's name above them.
constexpr Pair PAIR_ON_FNR{centre(160, -40), centre(160, -28)};
/// On the site in FNR's upper domain, where NADP⁺ binds: its lower half over the domain's top.
constexpr Vector NADP_ON_FNR = centre(160, -88);
constexpr Vector PROTON_ON_FNR = centre(162, -67);
/// In the stroma beside FNR, in sight on every screen, from where the proton is taken up.
constexpr Vector PROTON_IN_STROMA = centre(214, -112);
/// Low enough for the second NADPH above it to stand clear of the screen's top edge.
constexpr Vector NADPH_RELEASED = centre(160, -128);

/// Far enough right for photosystem II's antenna to clear the left edge of the narrower screens, with the NADPH still
/// clear of the right one.
constexpr Vector SUMMARY_ORIGIN{130, 25};
constexpr double SUMMARY_SCALE = 0.77;
constexpr double FIRST_SUMMARY_WIDTH = 0.78;
constexpr Vector PS_TWO_IN_SUMMARY{-85, 206};
/// On the oxygen-evolving complex, which holds on to the oxygen atoms until two of them leave as O₂.
constexpr Vector OXYGEN_ON_SUMMARYS_OEC = centre(-329, 109);
/// The protons gathered in the lumen, as the six of the first pass and then the six of the second. The first pass's
/// row stands clear of the back arrow while the view is at full size, and below b6f's lumen domains where it passes
/// beneath them; b6f's two (the fifth and sixth) stand side by side in it, beneath b6f. The second pass's row stands
/// below it.
constexpr std::array<Vector, 12> PROTONS_BESIDE_PS_TWO{
    centre(-82, 94),   centre(-110, 94),  centre(-225, 82),  centre(-190, 94),  centre(-138, 94),  centre(-167, 94),
    centre(-232, 126), centre(-205, 126), centre(-175, 126), centre(-145, 126), centre(-115, 126), centre(-85, 126),
};

}  // namespace

void LearnLightReactions::ferryElectronsToFnr() {
    showWayToFnr({FERREDOXIN_AT_PS_ONE + c(-1, -1), centre(28, -26)});

    movePair({ferredoxin, eOne}, bothAt(FNR), t(500), t(800));
    tween(eOne).to(PAIR_ON_FNR.first).after(t(2300)).over(t(500));
    tween(ferredoxin).to(FERREDOXIN_AT_PS_ONE).after(t(3000)).over(t(800));
    tween(eTwo).to(FERREDOXIN_AT_PS_ONE).after(t(3500)).over(t(300));
    movePair({ferredoxin, eTwo}, bothAt(FNR), t(4300), t(800));
    tween(eTwo).to(PAIR_ON_FNR.second).after(t(5800)).over(t(300));
    tween(ferredoxin).to(FERREDOXIN_AT_PS_ONE).after(t(6800)).over(t(800));
    unlock(t(8000));
}

void LearnLightReactions::bringNadp() {
    showWayToFnr(PAIR_ON_FNR);
    nadp.at(centre(160, -200)).show().toFront();
    hPlus.at(PROTON_IN_STROMA).show().toFront();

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

    // The lumen keeps its protons while the view widens: those of the picture before are still there.
    fadeIn(fourProtons + thirdProtons);
    tween(nadph).to(NADPH_RELEASED).after(t(500)).over(t(800));
    tween(summary).to(SUMMARY_ORIGIN).toScale(FIRST_SUMMARY_WIDTH, SUMMARY_SCALE).after(t(1500)).over(t(1000));
    tween(ferredoxin.scaled(0.3)).toScale(FERREDOXIN_IN_SUMMARY).after(t(1500)).over(t(1000));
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

    // Across the stroma first, where they are seen going, and then off the screen.
    movePair({nadph, nadph2}, {centre(-40, -128), centre(-40, -160)}, 0, t(1000));
    movePair({nadph, nadph2}, bothAt(centre(-200, -400)), t(1000), t(500));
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
    gatherProtonsBesidePsTwo();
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
    ferredoxin.scaled(FERREDOXIN_IN_SUMMARY);
    // Low enough for its quinones to lie in the membrane's stromal row of lipid heads.
    psTwo.at(PS_TWO_IN_SUMMARY).scaled(0.7).show();
    nadph.at(NADPH_RELEASED).show();
    nadph2.at(centre(160, -160)).show();
    o.at(OXYGEN_ON_SUMMARYS_OEC).show();
    oA.at(OXYGEN_ON_SUMMARYS_OEC + Vector{-20, 0}).scaled(o.xScale).show();
    gatherProtonsBesidePsTwo();
    return summary;
}

// Photosystem II reaches down into the lumen in the summary, so the protons gathered below it stand aside, clear of
// it and of the screen's left edge; b6f's two stay beneath b6f. They stand so from FNR's first picture on, which the
// summary widens.
void LearnLightReactions::gatherProtonsBesidePsTwo() {
    for (std::size_t i = 0; i < protons.size(); ++i) protons[i].get().at(PROTONS_BESIDE_PS_TWO.at(i)).scaled(1).show();
}

Objects LearnLightReactions::secondPassYield() const {
    return {nadph2, oA, hPlusSeven, hPlusEight, hPlusNine, hPlusTen, hPlusEleven, hPlusTwelve};
}

}  // namespace zuve::lightreactions
