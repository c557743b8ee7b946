// Resonance energy transfer: each antenna pigment that the learner taps sends a spark to the reaction centre.

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "shell/landmarks.h"

namespace zuve::photoexcitation {
namespace {

/// The places are given from the middle of the screen.
void layOut(const Objects& objects, const std::vector<Vector>& places) {
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i].get().at(centre() + places.at(i));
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
    layOut(tapAreas, {{-54, -93}, {-56, -13}, {111, -75}});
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
    showPsTwoFrameWithOec();

    layOut({ballRed, ballPurple, chBlue, chRed}, {{63, -125}, {13, -125}, {26, -95}, {43, -62}});
    layOut(carotenoids, {{-44, -102}, {-42.5, -33}, {103.5, -83.5}, {104, -48}});
    layOut(chlorophylls, {c(-30, -130), c(-25, -100), c(-39, -65), c(-28, -33), c(-35, -2),  //
                          c(105, -132), c(109, -101), c(100, -70), c(110, -35), c(110, -5)});
    showAll(psTwoMolecules);
    view.insert(psTwoMolecules);
}

void InteractPhotoexcitation::showOpenPsOne() {
    const Objects molecules = chlorophylls + Objects{chRed};
    showInMembrane(psOne);
    layOut(chlorophylls, {c(-38, -125), c(-40, -85), c(-50, -52), c(-34, -16), c(-45, 24),  //
                          c(114, -129), c(120, -92), c(113, -45), c(122, -12), c(119, 23)});
    chRed.at(centre(38, -14));
    showAll(molecules);
    view.insert(molecules);
}

void InteractPhotoexcitation::showInMembrane(Image& photosystem) {
    photosystem.at(OPEN_PHOTOSYSTEM).scaled(OPEN_SCALE).show();
    constexpr double MEMBRANE_SCALE = 1.15;
    membrane.at(OPEN_PHOTOSYSTEM + inMembrane(photosystem, OPEN_SCALE, MEMBRANE_SCALE)).scaled(MEMBRANE_SCALE).show();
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
