// Ferredoxin takes the electrons to FNR, which makes NADPH; a second pass doubles the yield.

#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Photosystem I steps back into the whole chain.
constexpr Placement SHRUNK{.at = {150, 30}, .scale = 0.7};
// In the shrunk group's coordinates
constexpr Vector FERREDOXIN_AT_FNR = centre(177, -150);
constexpr Pair PAIR_IN_FNR{centre(195, -70), centre(170, -70)};

constexpr Vector NADP_SITE = centre(200, -130);
/// On the upper lobe, clear above its name.
constexpr Vector PROTON_SITE = centre(203, -109);
constexpr Vector NADPH_SITE = centre(200, -110);
constexpr Vector RELEASED_NADPH = centre(120, -140);
constexpr double MOLECULE_SCALE = 0.5;

/// Puts the protons in the lumen below photosystem II and cytochrome b6f, as the second pass's yield shows them.
constexpr Placement PROTONS_IN_CHAIN{.at = {100, 30}, .scale = SHRUNK.scale};
/// In the shrunk group's coordinates: in the lumen below photosystem II.
constexpr Vector OXYGEN_IN_CHAIN = centre(-350, 62);

/// Plastoquinone stays in the membrane between photosystem II and cytochrome b6f, as the wider views show it.
void placeWaitingPlastoquinone(DisplayObject& pq) {
    pq.at(centre(-99, -24)).scaled(0.7).show().toFront();
}

}  // namespace

void InteractLightReactions::carryPairToFnr() {
    const Objects pair{eOneA, eOneB};
    Group& shrunk = showChain(pair);
    shrunk.place({});
    showPair(pair, PAIR_ON_FERREDOXIN);
    Group& carrier = stepGroup(Objects{ferredoxin} + pair);
    shrunk.insert(carrier);

    tween(shrunk).to(SHRUNK.at).toScale(SHRUNK.scale).after(t(500)).over(t(1000));
    emerge(Objects{psTwo, pq, bSixF, fnr} + showFirstPassProducts(), t(2000));
    setMovables({{carrier, {160, 0}}}, moveOn(), {.snapDistance = 60});
}

void InteractLightReactions::passPairIntoFnr() {
    showChain(electrons);
    showFirstPassProducts();
    ferredoxin.at(FERREDOXIN_AT_FNR);
    showElectrons(Pair{PAIR_ON_CARRIED_FERREDOXIN.second, PAIR_ON_CARRIED_FERREDOXIN.first} + FERREDOXIN_AT_FNR);

    askForPair(electrons, PAIR_IN_FNR, {.snapDistance = 50});
}

void InteractLightReactions::bringNadp() {
    showLoadedFnr();
    ferredoxin.at(FERREDOXIN_AT_FNR);
    nadp.at(centre(0, -147));
    // A little lower than NADP⁺, since it is taller: on a short screen it would touch the top edge.
    hPlus.at(centre(70, -144));

    tween(ferredoxin).to(FERREDOXIN_DOCK).after(t(500)).over(t(700));
    emerge({nadp, hPlus});
    askForPair({nadp, hPlus}, {NADP_SITE, PROTON_SITE});
}

void InteractLightReactions::reduceNadp() {
    showLoadedFnr();
    nadph.at(NADPH_SITE).scaled(MOLECULE_SCALE).toFront();

    setTouchables({fnr}, [this] {
        for (DisplayObject& electron : electrons) tween(electron).to(centre(188, -105)).fadeOut().over(t(600));
        fadeAway({nadp, hPlus}, t(600), t(300));
        emerge({nadph}, t(600));
        doStepFadeAfter(t(800));
    });
}

void InteractLightReactions::releaseNadph() {
    showChain({});
    showFirstPassProducts();
    nadph.at(NADPH_SITE).scaled(MOLECULE_SCALE).show().toFront();

    setTouchables({fnr}, [this] {
        tween(nadph).to(RELEASED_NADPH).over(t(500));
        doStepFadeAfter(t(800));
    });
}

void InteractLightReactions::countSecondPass() {
    showYield();
    stepGroup({o, oA}).place(SHRUNK);
    // Still apart: they join as O₂ only in the next step. Either side of the oxygen-evolving complex's cluster, clear
    // of it.
    showPair({o, oA}, {centre(-363, 62), centre(-317, 62)});

    emerge({o, oA});
    offerNext();
}

void InteractLightReactions::releaseOxygen() {
    showYield();
    Group& oGroup = stepGroup({o, oA});
    oGroup.scaled(SHRUNK.scale);
    // Just left of the oxygen-evolving complex's cluster, where it was made, so that the cluster stays in view.
    showPair({o, oA}, {centre(-170, 104), centre(-150, 104)});

    // O₂ leaves the oxygen-evolving complex into the lumen, then diffuses up across the bilayer beside photosystem
    // II, not through its reaction centre, into the stroma and away out of the chloroplast, fading before it could
    // reach the menu button.
    setTouchables({oGroup}, [this] {
        constexpr double BESIDE_PS_TWO = -45;
        constexpr double IN_STROMA = 104;
        // It crosses the bilayer quickly and fades only once it is out in the stroma.
        for (DisplayObject& atom : Objects{o, oA}) {
            tween(atom).toX(atom.position().x + BESIDE_PS_TWO).over(t(300));
            tween(atom).toY(IN_STROMA).after(t(300)).over(t(300));
        }
        tween(o).fadeOut().after(t(700)).over(t(300));
        tween(oA).fadeOut().after(t(700)).over(t(300)).then(moveOn());
    });
}

void InteractLightReactions::sendNadphOff() {
    showYield();

    // Each fades where it stands before it sets off, so that none is seen cut in two by the screen's edge, which the
    // pair stands near.
    setTouchables({nadph, nadph2}, moveOn(), [this](DisplayObject& molecule) {
        tween(molecule).fadeOut().over(t(200));
        tween(molecule).toX(CX + 500).after(t(200)).over(t(1000));
    });
}

Group& InteractLightReactions::showChain(const Objects& pair) {
    showPsOne();
    showMembrane(-40).scaled(0.9, 0.75);
    nameSides(centre(-95, -98), centre(195, 20));
    psTwo.at(centre(-150, -17)).scaled(0.4).show().toFront();
    bSixF.at(centre(-40, -30)).scaled(0.4).show().toFront();
    fnr.at(centre(200, -90)).scaled(0.4).show().toFront();
    ferredoxin.at(FERREDOXIN_DOCK).scaled(0.5).show();

    Group& shrunk = stepGroup(Objects{psOneA} + pigments + Objects{ferredoxin, pc} + pair);
    shrunk.place(SHRUNK);
    placeWaitingPlastoquinone(pq);
    return shrunk;
}

// The six protons and the oxygen atom of the first pass stay where the second pass will add to them. The first
// proton's place is taken by a spare, since FNR takes up that one with NADP⁺.
Objects InteractLightReactions::showFirstPassProducts() {
    constexpr std::size_t FIRST_PASS = 6;
    showGatheredProtons(FIRST_PASS);
    DisplayObject& spare = protons[FIRST_PASS];
    spare.at(hPlus.position()).scaled(1).show();
    hPlus.hide();
    Objects firstPass(protons.begin() + 1, protons.begin() + FIRST_PASS);
    firstPass.push_back(spare);
    stepGroup(firstPass).place(PROTONS_IN_CHAIN);
    o.at(OXYGEN_IN_CHAIN).show().toFront();
    stepGroup({o}).place(SHRUNK);
    return firstPass + Objects{o};
}

void InteractLightReactions::showLoadedFnr() {
    showChain(electrons);
    showFirstPassProducts();
    showElectrons(PAIR_IN_FNR);
    showPair({nadp, hPlus}, {NADP_SITE, PROTON_SITE});
    nadp.scaled(MOLECULE_SCALE);
    hPlus.scaled(1);
}

void InteractLightReactions::showYield() {
    showChain({});
    showPair({nadph, nadph2}, {centre(200, -125), RELEASED_NADPH});
    scaleAll({nadph, nadph2}, MOLECULE_SCALE);
    showGatheredProtons();
    stepGroup(protons).place({.at = {100, 30}, .scale = SHRUNK.scale});
}

}  // namespace zuve::lightreactions
