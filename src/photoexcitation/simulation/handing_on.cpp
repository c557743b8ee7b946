// The excited electron leaves the special pair, and the light reactions can begin.

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::photoexcitation {

void InteractPhotoexcitation::handToPsTwoAcceptor() {
    // Lower than photosystem I, so that its membrane too leaves a band of stroma above it, and a little smaller, so
    // that the foot of its oxygen-evolving complex stays clear of the caption's box.
    handToAcceptor(psTwo, {centre(0, -1), 0.87}, centre(9, -15), simulation::PS_TWO_ANTENNA.pheophytin);
}

void InteractPhotoexcitation::handToPsOneAcceptor() {
    // The electron comes to rest on the acceptor where the photosystem's picture draws it, clear of the acceptor's
    // name.
    handToAcceptor(psOne, {centre(0, -20), 0.9}, centre(3, 23), simulation::PS_ONE_ANTENNA.acceptor);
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

void InteractPhotoexcitation::handToAcceptor(Image& photosystem, Placement place, Vector specialPair,
                                             Vector acceptorInPicture) {
    // As thick, for the photosystem's size, as wherever the photosystems are shown large.
    const double membraneScale = 1.28 / 0.9 * place.scale;
    photosystem.at(place.at).scaled(place.scale).show();
    showPhotosystemLarge(photosystem);
    membrane.at(place.at + inMembrane(photosystem, place.scale, membraneScale)).scaled(membraneScale).show();
    showMembraneWithSidesNamed();
    elOne.at(specialPair).show().toFront();

    // Nothing in this step gives the special pair another electron, so it stays oxidised until the step is left. The
    // step ends once the electron has glided onto the acceptor, so that it is seen to arrive there before all fades.
    setMovables({{elOne, place.at + (acceptorInPicture * place.scale)}}, [this, &photosystem] {
        showOxidised(photosystem);
        doStepFadeAfter(GLIDE_TIME);
    });
    fadeOut = {photosystem, membrane, elOne};
}

}  // namespace zuve::photoexcitation
