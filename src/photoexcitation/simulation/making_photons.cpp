// The spectrum chart: the learner finds visible light, and makes the photon that each photosystem absorbs best.

#include <algorithm>

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::photoexcitation {

void InteractPhotoexcitation::findVisibleLight() {
    white.at({0, CY - 8}).show().toFront();
    // In the membrane's order, as the learner met them: photosystem II on the left.
    psTwo.at(centre(-100, 15)).toFront();
    showPsTwoWide(0.55);
    psOne.at(centre(95, 15)).scaled(0.55).toFront();
    visibleTouchable.at(spectrum::VISIBLE_LIGHT.centre()).scaled(1).isHitTestable = true;
    // The band is a few units across, so its tap area shows it boxed in gold, to find at a glance on the busy chart.
    visibleTouchable.toFront();

    fadeIn({wavelengthGroup, psTwo, psOne, visibleTouchable});
    setTouchables({visibleTouchable}, [this] {
        const Placement aside = besideChart(psTwo);
        transitions.tween(psOne).fadeOut().over(t(300));
        transitions.tween(psTwo)
            .to(aside.at)
            .toScale(aside.scale * simulation::PS_TWO_WIDENED, aside.scale)
            .after(t(500))
            .over(t(1000))
            .then([this, aside] {
                psTwo.scaled(aside.scale);
                showPhotosystemBesideChart(psTwo);
            });
        doStepFadeAfter(t(2000));
    });
    fadeOut = {white, visibleTouchable};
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
    // The photosystem waits at the end of the wave, beside it where the screen is wide enough and otherwise below it,
    // right of the caption's box, covering neither; as large as it may be there, up to the size of a wide screen.
    constexpr double LARGEST = 0.4;
    /// Where it would be smaller beside the wave, it waits below it.
    constexpr double SMALLEST_BESIDE = 0.32;
    constexpr double GAP = 6;
    /// From the screen's right edge, as far as the rest of the screen's furniture keeps from its edges.
    constexpr double EDGE_MARGIN = 11;
    Box screen = app.stage.device.visibleArea.grown(-GAP);
    screen.right = app.stage.device.visibleArea.right - EDGE_MARGIN;
    // Both photosystems wait in the same place at the same scale, the one that the larger of them fits.
    const Size two = psTwo.localBounds().size();
    const Size one = psOne.localBounds().size();
    const Size fitted{std::max(two.width, one.width), std::max(two.height, one.height)};
    const Size size = photosystem.localBounds().size();
    const auto rightAligned = [&](double scale, double y) {
        return Placement{.at = {screen.right - size.width * scale / 2, y}, .scale = scale};
    };

    const double besideScale = std::min(LARGEST, (screen.right - simulation::WAVE_PANEL.right - GAP) / fitted.width);
    if (besideScale >= SMALLEST_BESIDE) return rightAligned(besideScale, simulation::WAVE_PANEL.centre().y);

    const double left = textBox.contentBounds().right + GAP;
    const double top = simulation::WAVE_PANEL.bottom + GAP;
    const double scale =
        std::min({LARGEST, (screen.right - left) / fitted.width, (screen.bottom - top) / fitted.height});
    return rightAligned(scale, top + size.height * scale / 2);
}

void InteractPhotoexcitation::showChartWith(Image& photosystem) {
    wavelengthGroup.show();
    photosystem.place(besideChart(photosystem)).show().toFront();
    showPhotosystemBesideChart(photosystem);
}

void InteractPhotoexcitation::makePhoton(Image& photosystem, double nanometres) {
    showChartWith(photosystem);

    wavelength.setSliderTarget(spectrum::sliderX(nanometres), moveOn());
}

void InteractPhotoexcitation::zoomFromChartInto(Image& photosystem) {
    showChartWith(photosystem);

    setTouchables({photosystem}, [this, &photosystem] {
        showPhotosystemsAsThemselves();
        transitions.tween(photosystem).to(openPlace(photosystem)).toScale(OPEN_SCALE).over(t(800));
        doStepFadeAfter(t(1500));
    });
    fadeOut = {wavelengthGroup};
}

}  // namespace zuve::photoexcitation
