#pragma once

#include "photoexcitation/simulation/catalogue.h"
#include "shell/interact_scene_base.h"
#include "shell/step_table.h"

namespace zuve::photoexcitation {

/// The photoexcitation simulation. steps.cpp lists the steps with their captions; each chapter has a file of its own.
/// A step lays out all that it shows, so it looks the same from whichever side it is reached.
class InteractPhotoexcitation : public InteractSceneBase, public Catalogue {
public:
    explicit InteractPhotoexcitation(App& app);

private:
    /// A part of something that the learner builds over several steps.
    struct Piece {
        std::reference_wrapper<DisplayObject> object;
        Vector start;
        Vector finalPos;
        std::string_view look{};  ///< Shared by pieces that look alike and go to places that look alike.
    };
    /// In the order of building.
    using Pieces = std::vector<Piece>;

    static const Steps<InteractPhotoexcitation>& steps();

    void hideAssets() override { Catalogue::hideAssets(); }
    void doStep() override;
    void disarm() override;

    /// Shows the pieces that come before the loose ones in their places, puts the others where they wait, and asks for
    /// the loose ones to be dragged home. The step decides how those that wait come into view.
    void assemble(const Pieces& pieces, const Objects& loose, const DragRules& rules = {});
    /// How far to move a piece across, from `left` to `right`, to bring it within `area`'s sides.
    static Vector shiftWithin(const Box& area, double left, double right);
    /// The sideways shift that keeps all between the two x on screen: none but on the narrower screens.
    Vector shiftOntoScreen(double left, double right) const;

    // into_the_leaf.cpp
    void choosePlants();
    void zoomIntoLeaf();
    void findChloroplast();
    void zoomIntoThylakoid();
    void zoomIntoMembrane();
    void choosePsTwo();
    /// Lets only the touches within the areas, in content units, reach the handler that the target has been given.
    static void takeTapsOnlyWithin(DisplayObject& target, std::vector<Box> areas);

    // chloroplast_build.cpp
    void announceChloroplast();
    void stackThylakoids();
    void placeGrana();
    void joinGrana();
    void placeInnerMembrane();
    void placeStroma();
    void placeOuterMembrane();
    Group& showBuildSite();
    Pieces thylakoidPieces() const;
    Group& buildChloroplast(const Objects& loose);

    // photosystem_builds.cpp
    void placeSpecialPair();
    void placeOec();
    void placeCarotenoids();
    void placeChlorophylls();
    void placePheophytin();
    void placeQuinones();
    void placePsOneAcceptor();
    void placeVitaminK();
    void placeIronSulphur();
    void buildPsTwo(const Objects& loose, double snapDistance = 40);
    void buildPsOne(const Objects& loose);

    // making_photons.cpp
    void findVisibleLight();
    void make680Photon();
    void zoomIntoPsTwo();
    void make700Photon();
    void zoomIntoPsOne();
    Placement besideChart(const Image& photosystem) const;
    void showChartWith(Image& photosystem);
    void makePhoton(Image& photosystem, double nanometres);
    void zoomFromChartInto(Image& photosystem);

    // energy_transfer.cpp
    void excitePsTwoChlorophylls();
    void excitePsTwoCarotenoids();
    void enterPsTwoCentre();
    void excitePsOneChlorophylls();
    void excitePsOneCarotenoids();
    void enterPsOneCentre();
    void showOpenPsTwo();
    void showOpenPsOne();
    void showInMembrane(Image& photosystem);
    void gatherEnergy(const Objects& pigments);
    void sendEnergy(const DisplayObject& source);

    // electron_jump.cpp
    void zoomIntoAtom();
    void raiseElectron();
    void jitter(Image& electron, const Image& molecule, const Box& within);
    void shiftToOrbitFast();
    void orbitSlow();
    void orbitFast();
    void orbitOuter();
    void runOrbit(void (InteractPhotoexcitation::*orbitFunction)());
    void orbit(double radius, double degreesAFrame);
    bool onAtomTouch(const Touch& touch);
    bool onElectronDrag(const Touch& touch);

    // handing_on.cpp
    void handToPsTwoAcceptor();
    void handToPsOneAcceptor();
    void showWholeChain();
    /// The electron is dragged from `specialPair` onto the acceptor, which the photosystem's picture draws at
    /// `acceptorInPicture`.
    void handToAcceptor(Image& photosystem, Placement place, Vector specialPair, Vector acceptorInPicture);

    /// Where the middle of the membrane goes from that of photosystem I or of either picture of photosystem II, for
    /// both at these scales.
    Vector inMembrane(const Image& photosystem, double scale, double membraneScale) const;

    /// Where each open photosystem stands while the learner gathers energy in it: low enough that a band of stroma
    /// shows above its membrane, whose stromal face then lies at the same height under either photosystem.
    static constexpr Vector OPEN_PS_TWO = centre(35, -10);
    static constexpr Vector OPEN_PS_ONE = centre(35, -46);
    static constexpr double OPEN_SCALE = 0.8;
    Vector openPlace(const Image& photosystem) const { return &photosystem == &psOne ? OPEN_PS_ONE : OPEN_PS_TWO; }

    double angle_ = 0;  ///< Of the electron on its orbit, in degrees.
    std::optional<Vector> stopPoint_;
    double startX_ = 0;  ///< Where the electron stood when its drag began.
    double startY_ = 0;
};

}  // namespace zuve::photoexcitation
