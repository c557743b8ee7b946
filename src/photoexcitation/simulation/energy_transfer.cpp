// Resonance energy transfer: each antenna pigment that the learner taps sends a spark to the reaction centre.

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/simulation/landmarks.h"
#include "shell/landmarks.h"

namespace zuve::photoexcitation {
namespace {

/// The places are given from the middle of the protein.
void layOut(const Objects& objects, Vector photosystem, const std::vector<Vector>& places) {
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i].get().at(photosystem + places.at(i));
}

/// Each on its pigment in the open photosystem's picture, given from the middle of the protein at scale 1.
template <std::size_t N>
void layOutOn(const Objects& objects, Vector photosystem, double scale, const std::array<Vector, N>& landmarks) {
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i].get().at(photosystem + landmarks.at(i) * scale);
}

}  // namespace

void InteractPhotoexcitation::excitePsTwoChlorophylls() {
    showOpenPsTwo();

    gatherEnergy(chlorophylls);
}

void InteractPhotoexcitation::excitePsTwoCarotenoids() {
    showOpenPsTwo();

    gatherEnergy(carotenoids);
}

void InteractPhotoexcitation::enterPsTwoCentre() {
    showOpenPsTwo();

    setTouchables({chRed}, moveOn());
    fadeOut = psTwoMolecules + Objects{ps, membrane};
}

void InteractPhotoexcitation::excitePsOneChlorophylls() {
    showOpenPsOne();

    gatherEnergy(chlorophylls);
}

void InteractPhotoexcitation::excitePsOneCarotenoids() {
    // Photosystem I's picture has its carotenoids drawn in, so these only take the taps.
    const Objects tapAreas{carotOne, carotTwo, carotThree};
    layOutOn(tapAreas, OPEN_PS_ONE, OPEN_SCALE, simulation::PS_ONE_ANTENNA.carotenoids);
    for (DisplayObject& area : tapAreas) area.toFront().isHitTestable = true;
    showOpenPsOne();

    gatherEnergy(tapAreas);
}

void InteractPhotoexcitation::enterPsOneCentre() {
    showOpenPsOne();

    setTouchables({chRed}, moveOn());
    fadeOut = chlorophylls + Objects{chRed, psOne, membrane};
}

void InteractPhotoexcitation::showOpenPsTwo() {
    showInMembrane(ps);
    showPsTwoFrameOpen();

    const simulation::OpenCarriers& carriers = simulation::PS_TWO_OPEN_CARRIERS;
    layOut({ballRed, ballPurple, chBlue, chRed}, OPEN_PS_TWO,
           {carriers.qB, carriers.qA, carriers.pheophytin, carriers.specialPair});
    layOutOn(carotenoids, OPEN_PS_TWO, 1, simulation::PS_TWO.carotenoids);
    layOutOn(chlorophylls, OPEN_PS_TWO, 1, simulation::PS_TWO.chlorophylls);
    showAll(psTwoMolecules);
    view.insert(psTwoMolecules);
}

void InteractPhotoexcitation::showOpenPsOne() {
    const Objects molecules = chlorophylls + Objects{chRed};
    showInMembrane(psOne);
    // With the names that the learner met in building it: its special pair, and vitamin K.
    showPhotosystemLarge(psOne);
    layOutOn(chlorophylls, OPEN_PS_ONE, OPEN_SCALE, simulation::PS_ONE_ANTENNA.chlorophylls);
    chRed.at(OPEN_PS_ONE + c(3, 36));
    showAll(molecules);
    view.insert(molecules);
}

void InteractPhotoexcitation::showInMembrane(Image& photosystem) {
    const Vector place = openPlace(photosystem);
    photosystem.at(place).scaled(OPEN_SCALE).show();
    constexpr double MEMBRANE_SCALE = simulation::CLOSE_UP_MEMBRANE_SCALE;
    membrane.at(place + inMembrane(photosystem, OPEN_SCALE, MEMBRANE_SCALE)).scaled(MEMBRANE_SCALE).show();
    showMembraneWithSidesNamed();
}

Vector InteractPhotoexcitation::inMembrane(const Image& photosystem, double scale, double membraneScale) const {
    const double face = &photosystem == &psOne ? landmarks::PS_ONE_STROMAL_FACE : landmarks::PS_TWO_STROMAL_FACE;
    return {0, face * scale - landmarks::STRIP_STROMAL_FACE * membraneScale};
}

void InteractPhotoexcitation::gatherEnergy(const Objects& pigments) {
    setTouchables(pigments, moveOn(t(1000)), [this](const DisplayObject& pigment) { sendEnergy(pigment); });
}

void InteractPhotoexcitation::sendEnergy(const DisplayObject& source) {
    energy.at(source.position()).toFront();

    transitions.tween(energy).fadeIn().over(t(300));
    transitions.tween(energy).to(chRed.position()).over(t(500)).then([this] {
        transitions.tween(energy).fadeOut().over(t(300));
    });
}

}  // namespace zuve::photoexcitation
