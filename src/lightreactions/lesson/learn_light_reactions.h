#pragma once

#include <initializer_list>
#include <optional>

#include "lightreactions/staging.h"
#include "shell/content_scene_base.h"
#include "shell/step_table.h"

namespace zuve::lightreactions {

/// The light-reactions lesson. steps.cpp lists the steps with their captions; each chapter has a file of its own.
class LearnLightReactions : public ContentSceneBase, public Staging {
public:
    explicit LearnLightReactions(App& app);

private:
    static const Steps<LearnLightReactions>& steps();

    /// The protons too, which the whole chain's view enlarges.
    void hideAssets() override {
        Catalogue::hideAssets();
        scaleAll(chainProtons(), 1);
    }
    void doStep() override;
    void undoStep() override;

    /// Where the caption and its panel stand for a caption of up to three lines.
    double captionY_ = 0;
    double panelY_ = 0;

    // light_harvesting.cpp
    void zoomIntoMembrane();
    void growPhotosystemTwo();
    void runLightRay();
    void pointOutAntenna();
    void pointOutReactionCentre();
    void absorbPhotons();
    void passEnergyInwards();
    void nameBestWavelength();
    void exciteElectronPair();
    void showSunlitPhotosystem();
    void showAntenna();
    void showLabelledAntenna();

    // water_splitting.cpp
    void handPairToPheophytin();
    void leaveP680Charged();
    void defineRedox();
    void nameOxidisedAndReduced();
    void pointOutOec();
    void bringWater();
    void splitWater();
    void releaseWaterProtons();
    void refillP680();
    void leaveOxygenBehind();
    void passPairToQuinones();
    void showSeparatedCharges(Image& picture, const Objects& pair);
    void showSplitWater(Pair protonPlaces);
    void showRefilledPsTwo(Image& picture, const Objects& pair);
    DisplayObject& showOxygenOnOec();

    // electron_transport.cpp
    void stepBackToMembrane();
    void reducePlastoquinone();
    void carryPairToB6f();
    void passPairIntoB6f();
    void releaseCarriedProtons();
    void passPairToPlastocyanin();
    void pumpProtons();
    void carryPairToPsOne();
    void zoomInOnPsOne();
    void harvestLightInPsOne();
    void showPsTwoAndB6f();
    void showMembraneView();
    Group& showLoadedPlastoquinol(Pair electronPlaces);
    Group& showChain(Vector pcPlace, Pair electronPlaces);
    /// The chain as it stands once it is all in view, with its side names and protons enlarged to be read there.
    void showWholeChain(Group& chain);
    Objects chainProtons() const { return firstProtons + secondProtons + thirdProtons; }

    // photosystem_one.cpp
    void shineOnP700();
    void exciteP700();
    void handPairToAcceptor();
    void leaveP700Charged();
    void refillP700();
    void crossPsOne();
    void pointOutFerredoxin();
    void passPairToFerredoxin();
    /// The electrons' scale undoes the close-up's, so that they are drawn as large as those beside plastocyanin.
    void showPsOneCloseUp(Pair electronPlaces, double electronScale = 0.625);
    void showFarRedLight();
    void showOxidisedP700(Pair electronPlaces);

    // making_nadph.cpp
    void ferryElectronsToFnr();
    void bringNadp();
    void reduceNadp();
    void countFirstPass();
    void countSecondPass();
    void releaseOxygen();
    void sendNadphOff();
    void leaveProtonsBehind();
    void showPanorama();
    void showWayToFnr(Pair electronPlaces);
    Group& showSummary();
    void gatherProtonsBesidePsTwo();
    Objects secondPassYield() const;

    // chemiosmosis.cpp
    void nameSynthase();
    void nameSidesOfMembrane();
    void dwellOnSynthase();
    void comparePh();
    void bringAdpAndPhosphate();
    void leadProtonToRotor();
    void passFirstProton();
    void pauseAfterFirstProton();
    void passThreeMoreProtons();
    void makeFirstAtp();
    void makeTwoMoreAtp();
    void countAtp();
    void stateEquation();
    void traceNonCyclicFlow();
    void askForMoreAtp();
    void showNamedSynthase();
    Group& zoomOnSynthase();
    Group& showWaitingSynthase();
    Group& showLoadedSynthase(double phosphateX);
    /// When a crossed proton mixes with the stroma: soon, once the step is ready, or not before the next step.
    enum class Departure { early, last, stays };
    /// From F0's seam at its stroma face out beside the stalk, to rest a moment in the stroma, starting after `delay`.
    void leaveF0(DisplayObject& proton, double delay);
    void passProton(DisplayObject& proton, double delay, double slide, Departure departure = Departure::early);
    void releaseAtp(Image& molecule, Vector restingPlace, double delay);

    // cyclic_flow.cpp
    void introduceCyclicFlow();
    void raisePairToFerredoxin();
    void leavePsOneCharged();
    void ferryPairToB6f();
    void sinkPairIntoB6f();
    void pumpProtonsAgain();
    void returnPairToPsOne();
    void closeCycle();
    void repeatCycle();
    void makeAtpFromCycle();
    void sendAtpOff();
    void showCyclicFlow();
    void showPairUnderWay(Pair electronPlaces);
    /// From ferredoxin's dock down into b6f.
    void sinkPair(double delay);
    void riseToP700(double delay, double duration);
    /// The two waiting protons, from the stroma through b6f to a row in the lumen.
    void pumpPair(Pair lumenRow, double delay, double duration);
    /// From `from` into b6f round `end` of its name (`&Pair::first`, its right-hand end, or `&Pair::second`, its left),
    /// and on to `then`.
    void roundB6fName(DisplayObject& object, Vector from, Vector Pair::*end, Vector then, double delay,
                      double duration);

    // z_scheme.cpp
    void introduceZScheme();
    void climbAtP680();
    void fallToP700();
    void climbAtP700();
    void fallToNadp();
    void endInNadph();
    void showGraph(Vector electronPlace);
    /// Light raises the electron straight up; it falls through each carrier on its way down.
    void moveOnGraph(Vector from, std::initializer_list<Vector> route);

    // motifs.cpp
    enum class Swing { narrow, wide };
    /// Just above the screen's top edge, where the bursts wait unseen on any screen.
    Vector energyStart() const { return {CX, T - 40}; }
    static constexpr double ENERGY_CYCLE = t(7000);
    /// When the bursts, arrived in the reaction centre, begin to fade.
    static constexpr double ENERGY_FADE = t(6700);
    void blink(DisplayObject& object);
    void showPigments();
    void vibratePigments(Swing swing);
    std::array<Vector, 10> pigmentPlaces() const;
    /// The bursts start from `start`, or from `energyStart()` where they stand directly in the view.
    void hopEnergy(const std::array<Vector, 10>& landings, Vector reactionCentre, std::optional<Vector> start = {});
    void shakeE();
    /// From `from` through each place of `route` in turn, at one speed, so that the whole way takes `duration`.
    void travel(DisplayObject& object, Vector from, std::initializer_list<Vector> route, double delay, double duration);

    const Objects electrons{eOne, eTwo};
    const Objects waitingElectrons{eThree, eFour};
    const Objects replacementElectrons{eOneA, eOneB};
    const Objects cyclingElectrons{electrone, electroneTwo};
};

}  // namespace zuve::lightreactions
