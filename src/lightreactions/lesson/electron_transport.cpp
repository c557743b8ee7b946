// Along the membrane: plastoquinone, cytochrome b6f and plastocyanin take the pair to photosystem I.
// The first protons are those that plastoquinol carries, the second came from water, and b6f pumps the third.

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/lesson/places.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace lesson;

/// On the manganese cluster's lower left, where the oxygen-evolving complex holds it.
constexpr Vector OXYGEN_BELOW_PS_TWO = centre(-130, 88.6);
constexpr Pair WATER_PROTONS{PROTONS_IN_LUMEN.second, PROTONS_IN_LUMEN.first};
/// Drawn small, as on the close-up's quinones, across Q_B's lower edge below its name: far enough apart for neither to
/// hide the other, and a little to its left, so that the right one stays on the core, off the antenna beside it.
constexpr Pair PAIR_ON_QUINONE_SITE{centre(-83.5, -50), centre(-70.5, -50)};
/// In the middle of the bilayer, among the lipids' tails, halfway between photosystem II and b6f: plastoquinone
/// dissolves in the membrane's oily core. Loaded, with its electrons above and its protons below, it still lies
/// wholly between the two rows of lipid heads.
constexpr Vector PQ_SITE = centre(14, -16);
/// At plastoquinol's lower corners, so that they stay inside the bilayer until it reaches b6f near the lumen face,
/// leave its electrons a clear way over them into b6f, and stand clear of photosystem II's antenna beside the site.
constexpr Pair PROTONS_ON_PQ{PQ_SITE + c(-13.5, 10.5), PQ_SITE + c(13.5, 10.5)};
constexpr Vector PQ_AT_B6F = centre(48, -7);
/// A little further from b6f, so that the zoom onto photosystem I carries it wholly off the narrower screens rather
/// than leaving a sliver of it at their left edge; a wide screen still shows it whole.
constexpr Vector PQ_BEYOND_ZOOM = PQ_AT_B6F + c(-6, 0);

/// The carried plastoquinol ends beside b6f, where the plastoquinone it becomes stands.
constexpr Vector WAY_TO_B6F = centre(48, -6) - PQ_SITE;
/// In the coordinates of the group that carries plastoquinol and its load.
constexpr Pair PAIR_ON_PQH2{PQ_SITE + c(-8.5, -17), PQ_SITE + c(8.5, -17)};
constexpr Pair PAIR_IN_B6F = Pair{centre(89, -14), centre(89, 4)} + -WAY_TO_B6F;
/// Halfway in: the leading electron has reached the upper place in b6f and the other follows it over plastoquinol's
/// right-hand proton, below b6f's name.
constexpr Pair PAIR_ENTERING_B6F{PQ_SITE + c(11, -17), PAIR_IN_B6F.first};
/// The row of protons in the lumen under b6f, low enough for a clear gap to part each from b6f's lumen lobes.
constexpr double LUMEN_ROW = 66;
/// The zoom onto photosystem I carries the row to the lower left of the screen, so it raises the row as it goes, to
/// just below the lobes, where the zoom leaves each proton in the lumen above the caption or wholly off the screen's
/// edge, even a wide screen's, never half hidden behind the Prev arrow or cut.
constexpr Vector ROW_RAISED_BY_ZOOM{0, -6};
/// In a row with those that b6f pumps, and clear of the protons from water beside them.
constexpr Pair PROTONS_RELEASED = Pair{centre(6, LUMEN_ROW), centre(49, LUMEN_ROW)} + -WAY_TO_B6F;

constexpr Pair WATER_PROTONS_ASIDE{centre(-40, 90), centre(-10, 90)};
/// Under b6f, spaced so that a clear gap parts each from its neighbour in the row and from the electron on
/// plastocyanin beside it.
constexpr Pair PROTONS_PUMPED{centre(107, LUMEN_ROW), centre(78, LUMEN_ROW)};
constexpr Vector PC_AT_B6F = centre(150, 57);
constexpr Vector PC_AT_PS_ONE = centre(337, 57);
/// Held on plastocyanin's two lower corners, as it carries them all the way to photosystem I: low enough for the
/// row of protons beside it to stand clear of them, and high enough to stay clear of the caption panel once the view
/// zooms in on photosystem I.
constexpr Pair PAIR_BESIDE_PC{centre(319, 64), centre(355, 64)};
constexpr Pair PAIR_ON_PC = PAIR_BESIDE_PC + (PC_AT_B6F - PC_AT_PS_ONE);

constexpr Placement WHOLE_CHAIN{.at = {-18, 30}, .scale = 0.72};
/// The stroma's and the lumen's names grow as the view widens to the whole chain, so that they stay as easy to read.
constexpr double SIDE_NAMES_ON_WHOLE_CHAIN = 1.25;
/// So do the protons, so that the learner can read and count them.
constexpr double PROTONS_ON_WHOLE_CHAIN = 1.25;
/// The lumen laid behind the whole chain, whose own lumen, drawn smaller, ends above the caption panel on a tall
/// screen: from just above where that lumen begins to melt away (some 114 units below the middle), and wide enough for
/// any screen.
constexpr Placement LUMEN_BELOW_CHAIN{.at = centre(-339, 242), .scale = 1.4};
/// Drawn deeper than it is wide, so that its blue reaches the caption panel of a tall screen before it melts away.
constexpr double LUMEN_BELOW_CHAIN_DEPTH = 1.6;
/// Far enough right for cytochrome b6f's name to stay whole at the screen's left edge.
constexpr Placement ON_PS_ONE{.at = centre(-570, -155), .scale = 1.1};
/// Photosystem I's picture with its antenna pigments, within the zoomed chain.
constexpr double PS_ONE_A_SCALE = 0.7;
/// Lays the antenna's pigments over photosystem I as the zoom above shows it.
constexpr Vector PIGMENTS_ON_PS_ONE{58, 34};
/// Ferredoxin on that picture's stromal ridge, which lies as much lower than the plain picture's as the picture does.
constexpr Vector FERREDOXIN_ON_PS_ONE_A = centre(340, -115);

}  // namespace

void LearnLightReactions::stepBackToMembrane() {
    Group& overview = stepGroup(Objects{psTwo, membrane, bSixF, pq, pqhTwo, eOne, eTwo} + sideNames);
    overview.hide().toBack();  // The lumen's ground reaches the caption box, which must stay above it.
    showPsTwoAndB6f();
    pq.at(centre(20, 0)).show().toFront();
    showPair(electrons, PAIR_ON_QUINONE_SITE);
    scaleAll(electrons, ELECTRON_ON_A_QUINONE);
    baseDotted.at(PS_TWO_CLOSE_UP).show().toBack();
    showOxygenOnOec();
    showPair(waitingElectrons, PAIR_ON_QB);
    scaleAll(waitingElectrons, ELECTRON_ON_A_QUINONE);
    showPair(firstProtons, PROTONS_IN_LUMEN);
    showPair(secondProtons, WATER_PROTONS);

    tween(baseDotted).to(centre(-113, 9)).toScale(0.87).after(t(500)).over(t(1000));
    tween(o).to(OXYGEN_BELOW_PS_TWO + c(-1, 0)).toScale(0.85).after(t(500)).over(t(1000));
    // Each rides on Q_B as the close-up shrinks, so that neither crosses the other or the name above it, and ends
    // where the overview shows it.
    tween(eThree).to(PAIR_ON_QUINONE_SITE.first).after(t(500)).over(t(1000));
    tween(eFour).to(PAIR_ON_QUINONE_SITE.second).after(t(500)).over(t(1000));
    fadeAway({baseDotted, eThree, eFour, o}, t(2500), t(300));
    after(t(3000), [this, &overview] {
        overview.insert(o.at(OXYGEN_BELOW_PS_TWO));
        fadeIn({o, overview});
        tween(pq).to(PQ_SITE).over(t(1000));
    });
    unlock(t(4000));
}

void LearnLightReactions::reducePlastoquinone() {
    showMembraneView();
    pq.at(PQ_SITE).show().toFront();
    pqhTwo.at(PQ_SITE).toFront();
    showPair(electrons, PAIR_ON_QUINONE_SITE);
    scaleAll(electrons, ELECTRON_ON_A_QUINONE);
    // Each proton comes down on its own side of plastoquinone, so that their paths do not cross.
    showPair(firstProtons, {centre(-50, -135), centre(-28, -132)});

    emerge(firstProtons);
    // The free quinone carries them at full size.
    movePair(electrons, PAIR_ON_PQH2, t(1000), t(1000));
    for (DisplayObject& electron : electrons) tween(electron).toScale(1).after(t(1000)).over(t(1000));
    movePair(firstProtons, PROTONS_ON_PQ, t(2000), t(1000));
    tween(pqhTwo).fadeIn().after(t(3000)).over(t(300));
    tween(pq).fadeOut().after(t(3500)).over(t(1));
    unlock(t(4000));
}

void LearnLightReactions::carryPairToB6f() {
    Group& carrier = showLoadedPlastoquinol(PAIR_ON_PQH2);

    tween(carrier).to(WAY_TO_B6F).after(t(500)).over(t(1000));
    unlock(t(2000));
}

void LearnLightReactions::passPairIntoB6f() {
    Group& carrier = showLoadedPlastoquinol(PAIR_ON_PQH2);
    carrier.at(WAY_TO_B6F);
    // Without its electrons the carrier is plastoquinone again, drawn under the two protons that it lets go of next.
    carrier.insert(1, pq.at(PQ_SITE).hide());

    // The leading electron goes first, so that the two stay apart, and both pass over the protons below them.
    for (DisplayObject& electron : electrons) electron.toFront();
    movePair(electrons, PAIR_ENTERING_B6F, 0, t(500));
    movePair(electrons, PAIR_IN_B6F, t(500), t(500));
    tween(pq).fadeIn().after(t(1000)).over(t(300));
    tween(pqhTwo).fadeOut().after(t(1000)).over(t(300));
    unlock(t(1500));
}

void LearnLightReactions::releaseCarriedProtons() {
    Group& carrier = showLoadedPlastoquinol(PAIR_IN_B6F);
    carrier.at(WAY_TO_B6F);
    pqhTwo.hide();
    carrier.insert(1, pq.at(PQ_SITE).show());

    movePair(firstProtons, PROTONS_RELEASED, 0, t(1000));
    unlock(t(1300));
}

void LearnLightReactions::passPairToPlastocyanin() {
    Group& chain = showChain(PC_AT_B6F, PAIR_IN_B6F + WAY_TO_B6F);
    showPair(secondProtons, WATER_PROTONS);

    tween(chain).to(WHOLE_CHAIN.at).toScale(WHOLE_CHAIN.scale).after(t(500)).over(t(1000));
    for (DisplayObject& name : sideNames) tween(name).toScale(SIDE_NAMES_ON_WHOLE_CHAIN).after(t(500)).over(t(1000));
    for (DisplayObject& proton : chainProtons()) {
        tween(proton).toScale(PROTONS_ON_WHOLE_CHAIN).after(t(500)).over(t(1000));
    }
    emerge({psOne, pc}, t(1500));
    movePair(secondProtons, WATER_PROTONS_ASIDE, t(1500), t(300));
    movePair(electrons, PAIR_ON_PC, t(2000), t(1000));
    unlock(t(4000));
}

void LearnLightReactions::showWholeChain(Group& chain) {
    chain.place(WHOLE_CHAIN);
    scaleAll(sideNames, SIDE_NAMES_ON_WHOLE_CHAIN);
    scaleAll(chainProtons(), PROTONS_ON_WHOLE_CHAIN);
}

void LearnLightReactions::pumpProtons() {
    showWholeChain(showChain(PC_AT_B6F, PAIR_ON_PC));
    showPair(thirdProtons, PROTONS_PUMPED + c(0, -260));

    movePair(thirdProtons, PROTONS_PUMPED, 0, t(1000));
    unlock(t(2000));
}

void LearnLightReactions::carryPairToPsOne() {
    showWholeChain(showChain(PC_AT_B6F, PAIR_ON_PC));
    showPair(thirdProtons, PROTONS_PUMPED);

    tween(pc).to(PC_AT_PS_ONE).over(t(1000));
    movePair(electrons, PAIR_BESIDE_PC, 0, t(1000));
    unlock(t(1300));
}

void LearnLightReactions::zoomInOnPsOne() {
    Group& chain = showChain(PC_AT_PS_ONE, PAIR_BESIDE_PC);
    showWholeChain(chain);
    showPair(thirdProtons, PROTONS_PUMPED);

    fadeIn({ferredoxin});
    for (DisplayObject& name : sideNames + chainProtons()) tween(name).toScale(1).over(t(1000));
    for (DisplayObject& proton : firstProtons + thirdProtons) {
        tween(proton).to(proton.position() + ROW_RAISED_BY_ZOOM).over(t(1000));
    }
    // The lumen's protons stay where they are: the zoom carries those below photosystem II off every screen. Those two
    // fade while they cross its edge, so that neither is seen cut in two there, and are back once they are beyond it.
    tween(chain).to(ON_PS_ONE.at).toScale(ON_PS_ONE.scale).over(t(1000));
    for (DisplayObject& proton : secondProtons) {
        tween(proton).fadeOut().over(t(350));
        tween(proton).fadeIn().after(t(1000)).over(t(1));
    }
    tween(pq).to(PQ_BEYOND_ZOOM).over(t(1000));
    unlock(t(1300));
}

void LearnLightReactions::harvestLightInPsOne() {
    Group& chain = showChain(PC_AT_PS_ONE, PAIR_BESIDE_PC);
    chain.place(ON_PS_ONE);
    showPair(firstProtons, PROTONS_RELEASED + WAY_TO_B6F + ROW_RAISED_BY_ZOOM);
    showPair(thirdProtons, PROTONS_PUMPED + ROW_RAISED_BY_ZOOM);
    pq.at(PQ_BEYOND_ZOOM);
    psOne.hide();
    psOneA.at(centre(345, -25)).scaled(PS_ONE_A_SCALE).show();
    // Photosystem I's picture with its pigments stands a little lower, and so does its stromal ridge: ferredoxin stays
    // docked on it.
    ferredoxin.at(FERREDOXIN_ON_PS_ONE_A).show();
    Group& antennaPigments = stepGroup(pigments + Objects{centerActual, light, energy, energy2});
    antennaPigments.at(PIGMENTS_ON_PS_ONE);
    showPigments();
    // Each on its chlorophyll b of photosystem I's picture, which the zoom above has enlarged, and as large as the
    // picture's own chlorophylls there, so that the antenna looks as it does before and after this step.
    const Transform onPsOne = psOneA.toContent();
    const double shown = ON_PS_ONE.scale * PS_ONE_A_SCALE / simulation::PS_ONE_SHOWN_SCALE;
    for (std::size_t i = 0; i < pigments.size(); ++i) {
        const Vector pigment = simulation::PS_ONE_CHLOROPHYLLS.at(i) / simulation::PS_ONE_SHOWN_SCALE;
        pigments[i]
            .get()
            .at(onPsOne(pigment) - PIGMENTS_ON_PS_ONE)
            .scaled(simulation::PS_ONE_CHLOROPHYLL_B_SCALE * shown);
    }
    centerActual.at(centre(23, -7)).show();
    // Low enough for each photon to end on a pigment at the top of an antenna, not in the stroma above it.
    light.at(centre(18, -183)).scaled(0.8).show();

    timers.loop(ENERGY_CYCLE,
                [this] { hopEnergy(pigmentPlaces(), centre(23, 2), energyStart() - PIGMENTS_ON_PS_ONE); });
    vibratePigments(Swing::narrow);
    fadeOut = {antennaPigments, chain, lumenBelow};
    // As in photosystem II's antenna, the arrows come while the first bursts rest on P700.
    unlock(t(6200));
}

void LearnLightReactions::showPsTwoAndB6f() {
    membrane.at(centre(0, -38)).scaled(MEMBRANE_SCALE).show().toBack();
    // Low enough for its quinones to lie in the membrane's stromal row of lipid heads.
    psTwo.at(centre(-100, 14)).scaled(0.8).show();
    bSixF.at(centre(100, 0)).scaled(0.5).show();
    // Far enough right for the lumen's name to stand clear of plastocyanin's electrons once the view widens.
    nameSides(centre(213, -84), centre(213, 44));
}

void LearnLightReactions::showMembraneView() {
    showPsTwoAndB6f();
    o.at(OXYGEN_BELOW_PS_TWO).show().toFront();
    showPair(secondProtons, WATER_PROTONS);
}

Group& LearnLightReactions::showLoadedPlastoquinol(Pair electronPlaces) {
    showMembraneView();
    Group& carrier = stepGroup(Objects{pqhTwo} + electrons + firstProtons);
    pqhTwo.at(PQ_SITE).show();
    showPair(electrons, electronPlaces);
    showPair(firstProtons, PROTONS_ON_PQ);
    return carrier;
}

// Ferredoxin and the pumped protons are members too, for the steps that show them.
Group& LearnLightReactions::showChain(Vector pcPlace, Pair electronPlaces) {
    Group& chain = stepGroup(Objects{membrane, psTwo, bSixF, psOne, psOneA, ferredoxin, pq, pc, o} + electrons +
                             firstProtons + secondProtons + thirdProtons + sideNames);
    chain.toBack();  // On a wide screen the zoom takes a proton as far as the Prev arrow.
    lumenBelow.at(LUMEN_BELOW_CHAIN.at)
        .scaled(LUMEN_BELOW_CHAIN.scale, LUMEN_BELOW_CHAIN.scale * LUMEN_BELOW_CHAIN_DEPTH)
        .show()
        .toBack();
    showMembraneView();
    psOne.at(centre(341, -30)).scaled(0.7).show();
    ferredoxin.at(centre(340, -120)).scaled(0.4);
    pq.at(PQ_AT_B6F).show();
    pc.at(pcPlace).scaled(0.5).show();
    showPair(firstProtons, PROTONS_RELEASED + WAY_TO_B6F);
    showPair(secondProtons, WATER_PROTONS_ASIDE);
    showPair(electrons, electronPlaces);
    return chain;
}

}  // namespace zuve::lightreactions
