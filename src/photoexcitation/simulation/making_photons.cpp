// The spectrum chart: the learner finds visible light, and makes the photon that each photosystem absorbs best.

#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::photoexcitation {

void InteractPhotoexcitation::findVisibleLight() {
    white.at({0, CY - 8}).show().toFront();
    psTwo.at(centre(95, 15)).scaled(0.55).toFront();
    psOne.at(centre(-100, 15)).scaled(0.55).toFront();
    visibleTouchable.at(spectrum::VISIBLE_LIGHT.centre()).scaled(1).isHitTestable = true;

    fadeIn({wavelengthGroup, psTwo, psOne});
    setTouchables({visibleTouchable}, [this] {
        const Placement aside = besideChart(psTwo);
        transitions.tween(psOne).fadeOut().over(t(300));
        transitions.tween(psTwo).to(aside.at).toScale(aside.scale).after(t(500)).over(t(1000));
        doStepFadeAfter(t(2000));
    });
    fadeOut = {white};
}

void InteractPhotoexcitation::make680Photon() {
    makePhoton(psTwo, 680);
}

void InteractPhotoexcitation::zoomIntoPsTwo() {
    zoomFromChartInto(psTwo);
}

void InteractPhotoexcitation::make700Photon() {
    makePhoton(psOne, 700);
}

void InteractPhotoexcitation::zoomIntoPsOne() {
    zoomFromChartInto(psOne);
}

Placement InteractPhotoexcitation::besideChart(const Image& photosystem) const {
    constexpr Vector END_OF_WAVE = centre(200, 50);
    constexpr double SCALE = 0.4;
    const double reach = photosystem.localBounds().width() * SCALE / 2;
    return {.at = END_OF_WAVE + shiftOntoScreen(END_OF_WAVE.x - reach, END_OF_WAVE.x + reach), .scale = SCALE};
}

void InteractPhotoexcitation::showChartWith(Image& photosystem) {
    wavelengthGroup.show();
    photosystem.place(besideChart(photosystem)).show().toFront();
}

void InteractPhotoexcitation::makePhoton(Image& photosystem, double nanometres) {
    showChartWith(photosystem);

    wavelength.setSliderTarget(spectrum::sliderX(nanometres), moveOn());
}

void InteractPhotoexcitation::zoomFromChartInto(Image& photosystem) {
    showChartWith(photosystem);

    setTouchables({photosystem}, [this, &photosystem] {
        transitions.tween(photosystem).to(OPEN_PHOTOSYSTEM).toScale(OPEN_SCALE).over(t(800));
        doStepFadeAfter(t(1500));
    });
    fadeOut = {wavelengthGroup};
}

}  // namespace zuve::photoexcitation
