#pragma once

#include <array>

#include "lightreactions/staging.h"
#include "shell/interact_scene_base.h"
#include "shell/step_table.h"

namespace zuve::lightreactions {

namespace simulation {
struct RaysOver;
}

/// The light-reactions simulation. steps.cpp lists the steps with their captions; each chapter has a file of its own.
class InteractLightReactions : public InteractSceneBase, public Staging {
public:
    explicit InteractLightReactions(App& app);

private:
    static const Steps<InteractLightReactions>& steps();

    void hideAssets() override { Catalogue::hideAssets(); }
    void doStep() override;

    // photosystem_two.cpp
    void zoomIntoMembrane();
    void shineOnPsTwo();
    void choose680();
    void harvestPsTwoChlorophylls();
    void harvestPsTwoCarotenoids();
    void exciteP680();
    void reducePheophytin();
    void bringWater();
    void splitWater();
    void releaseWaterProtons();
    void refillP680();
    void passPairToQa();
    void passPairToQb();
    Objects showPsTwo();
    Objects showLitPsTwo();
    void settleOnQuinone(DisplayObject& electron);
    void raisePsTwo(const Objects& alsoRaised = {});
    void showOxidisedP680();
    Group& showWater(Pair protonPlaces, Vector oxygenPlace);
    Group& showWholeWater();
    Group& showSpentWater();

    // electron_transport.cpp
    void reducePlastoquinone();
    void loadPlastoquinone();
    void carryPairToB6f();
    void passPairIntoB6f();
    void releaseCarriedProtons();
    void runQCycle();
    void pumpProtons();
    void fetchPlastocyanin();
    void loadPlastocyanin();
    void carryPairToPsOne();
    Group& showPsTwoAndB6f();
    Group& showPlastoquinone(Pair electronPlaces);
    Objects showPlastoquinol(Vector place);
    void showMembraneView(Vector pcPlace, Pair electronPlaces, Pair pumpedProtonPlaces);

    // photosystem_one.cpp
    void shineOnPsOne();
    void choose700();
    void harvestPsOneCarotenoids();
    void harvestPsOneChlorophylls();
    void exciteP700();
    void passPairToAcceptor();
    void refillP700();
    void passPairToVitaminK();
    void passPairToIronSulphur();
    void dockFerredoxin();
    void loadFerredoxin();
    void showSunlitPsOne();
    Objects showPsOne();
    Objects showLitPsOne();

    // making_nadph.cpp
    void carryPairToFnr();
    void passPairIntoFnr();
    void bringNadp();
    void reduceNadp();
    void releaseNadph();
    void countSecondPass();
    void releaseOxygen();
    void sendNadphOff();
    Group& showChain(const Objects& pair);
    Objects showFirstPassProducts();
    void showLoadedFnr();
    void showYield();

    // chemiosmosis.cpp
    void bringAdpAndPhosphate();
    void leadProtonToRotor();
    void passFirstProton();
    void passThreeMoreProtons();
    void releaseFirstAtp();
    void makeTwoMoreAtp();
    void stateEquation();
    void introduceCyclicFlow();
    void showEquation();
    void showProtonsAtSynthase(std::size_t protonsThrough);
    void showSubstrates(std::size_t protonsThrough);
    void showLooseSubstrates(Pair where);
    void askForSubstrates(Pair sites, const DragRules& rules);
    void askForProton(std::size_t index);
    void runRemainingProtons();
    /// From F0's stroma face up into the stroma beside the stalk, then to its rest, in `duration` after `delay`.
    void intoStroma(DisplayObject& proton, Vector rest, double delay, double duration);
    /// Each in front of those after it, so that one rising to its place passes behind those already at rest.
    static void stackProtons(const Objects& rising);

    // cyclic_flow.cpp
    void shineForCycle();
    void choose700ForCycle();
    void harvestCycleChlorophylls();
    void harvestCycleCarotenoids();
    void exciteP700ForCycle();
    void cyclePairToAcceptor();
    void cyclePairToVitaminK();
    void cyclePairToIronSulphur();
    void cyclePairToFerredoxin();
    void showSunlitCycle();
    /// Turns each ray to fall from under its own wavelength, as `over` stands, onto its end.
    void shiftRays(const simulation::RaysOver& over);
    Objects showCyclingPsOne();
    Objects showLitCyclingPsOne();

    // cyclic_return.cpp
    void ferryPairToB6f();
    void sinkPairIntoB6f();
    void runQCycleAgain();
    void pumpProtonsAgain();
    void fetchPlastocyaninAgain();
    void loadPlastocyaninAgain();
    void returnPairToPsOne();
    void closeCycle();
    void repeatCycle();
    void loadSynthase();
    void makeAtpFromCycle();
    void sendAtpOff();
    void endCyclicFlow();
    Group& showCycle(Pair electronPlaces);
    Group& showPumpedCycle(Pair electronPlaces);
    void showClosedCycle();
    void showSpentCycle();
    void runCycleProtons();

    // motifs.cpp
    Objects showPigments();
    /// Over photosystem I's picture, wherever it stands.
    Objects showPsOnePigments();
    DisplayObject& showMembrane(double belowCentre = 0);
    /// The light that falls on an antenna, and its wavelength.
    Objects showLight(const std::string& wavelength);
    void reachIntoPsOne(Vector shift = {});
    void showSunlit(Image& backdrop, double scale = 0.8);
    Objects placeRays();
    void askForSun();
    void askForRay(Image& chosen, const Objects& fadingWithRays);
    void askForEnergy(const Objects& sources, Vector reactionCentre);
    /// The first few of them, as invisible touch areas over those in the photosystem's picture.
    Objects placeCarotenoids(std::size_t count);
    /// The taps on photosystem I's three carotenoids, wherever its picture stands.
    Objects placePsOneCarotenoids();
    void askForExcitation(Pair released);
    void releaseElectrons();
    void showElectrons(Pair where);
    void askForPair(const Objects& pair, Pair to, const DragRules& rules = {});
    static Moves movesOf(const Objects& pair, Pair to);
    /// Carries the lumen of the membrane shown on down behind the caption panel, to the foot of the tallest screen,
    /// where its own picture ends short of the panel. Each step does so once it is staged, unless it laid it itself.
    void layLumenBelow();
    /// Under a picture that is still to fade in, so that the lumen can fade in with it.
    void layLumenUnder(const Image& picture);
    /// A picture with a lumen, and a depth below its middle, in its own units, at which that lumen is still unfaded:
    /// the band begins there, behind it, so that no seam shows where the picture's own lumen melts away.
    struct LumenGround {
        const Image* picture;
        double depth;
    };
    std::array<LumenGround, 6> lumenGrounds() const;
    /// Where the band begins under its picture, in the view's coordinates.
    double lumenTop(const LumenGround& ground) const;
    /// The band, from `top` in the view's coordinates on down.
    void layLumenFrom(double top);
    bool lumenLaid_ = false;

    /// The membrane that ATP synthase stands in, with the names of F1 and F0 on the side of the rotor where the
    /// later view of the synthase has them.
    Image& synthaseMembrane = into_.addImage("lightreactions/interact/43/synthaseMembrane.png", {650, 232});
    /// F1, F0 and the enzyme's name, beside the rotor where the picture behind it has no names.
    Image& synthaseNames = into_.addImage("lightreactions/interact/70/synthaseNames.png", {160, 200});

    const Objects electrons{eOne, eOneA};
    const Objects replacementElectrons{eOneB, eOneC};
};

}  // namespace zuve::lightreactions
