// The excited electron leaves the special pair, and the light reactions can begin.

#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::photoexcitation {

void InteractPhotoexcitation::handToPsTwoAcceptor() {
    // Lower than photosystem I, so that its membrane too leaves a band of stroma above it.
    handToAcceptor(psTwo, centre(0, 0), centre(10, -15), centre(-8, -51));
}

void InteractPhotoexcitation::handToPsOneAcceptor() {
    handToAcceptor(psOne, centre(0, -20), centre(3, 23), centre(-28, -13));
}

void InteractPhotoexcitation::showWholeChain() {
    // Photosystem II stands lower than photosystem I: its quinones lie just inside the membrane's stromal face, above
    // which photosystem I holds its last two iron-sulphur clusters.
    membrane.at(centre(0, 2)).show();
    showMembraneWide(0.74);
    // To one scale with photosystem I, and a little further left, to leave plastoquinone room.
    psTwo.at(centre(-155, 13)).show();
    showPsTwoWide(0.5);
    pq.at(centre(-70, -10)).scaled(0.3).show();
    bSixF.at(centre()).scaled(0.45).show();
    pc.at(centre(148, 45)).scaled(0.4).show();
    psOne.at(centre(150, -7)).scaled(0.5).show();

    app.G_analytics.logEventFunc("Photo", "Interaction", "Done");
    showEnd(t(1000));
}

void InteractPhotoexcitation::handToAcceptor(Image& photosystem, Vector at, Vector specialPair, Vector acceptor) {
    constexpr double SCALE = 0.9;
    constexpr double MEMBRANE_SCALE = 1.28;
    photosystem.at(at).scaled(SCALE).show();
    showPhotosystemLarge(photosystem);
    membrane.at(at + inMembrane(photosystem, SCALE, MEMBRANE_SCALE)).scaled(MEMBRANE_SCALE).show();
    showMembraneWithSidesNamed();
    elOne.at(specialPair).show().toFront();

    // Nothing in this step gives the special pair another electron, so it stays oxidised until the step is left.
    setMovables({{elOne, acceptor}}, [this, &photosystem] {
        showOxidised(photosystem);
        doStepFade();
    });
    fadeOut = {photosystem, membrane, elOne};
}

}  // namespace zuve::photoexcitation
