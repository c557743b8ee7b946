/*
 * Runs the pages on chlorophyll a and b: jiggling electrons, flashing R groups, then a alone under
 * the photon loop. Fades and moves go to page.motion, and whatever repeats goes to page.loops or
 * the photon loop.
 */
#include "photoexcitation/lesson/chlorophylls.h"

namespace zuve::photoexcitation {
namespace {

using Light = PhotonLoop::Light;

constexpr PhotonLoop::Pigment CHLOROPHYLL_A{.absorbs = {Light::blue, Light::red}, .ringY = CY - 4.2};

}  // namespace

void Chlorophylls::shakeElectrons() {
    headAndTail_.leave();
    fadeIn(chlorophyllA() + chlorophyllB());
    keepJiggling(photonLoop_.electronOne(), onRingOfB);
    // onRingOfA gives places for the molecule at RIGHT, where the photon loop needs it. On this
    // page a still stands at LEFT, so the point is shifted by LEFT - RIGHT, which is -200.
    keepJiggling(elTwo_, [](Vector point) { return onRingOfA(point) + c(LEFT - RIGHT, 0); });
    unlock(1000);
}

void Chlorophylls::undoShakeElectrons() {
    fadeOut(electrons() + chlorophyllA() + chlorophyllB());
    headAndTail_.comeBack();
}

void Chlorophylls::flashRGroups() {
    fadeOut(electrons());
    // Going forward, b is already on screen. Coming back from lightChlorophyllA it is not, since
    // that page fades it out.
    fadeIn(chlorophyllB());
    page.loops.every(1000, [this] {
        flash(rGroupHighlightOne_);
        flash(rGroupHighlightTwo_);
    });
    unlock(500);
}

void Chlorophylls::undoFlashRGroups() {
    fadeOut({rGroupHighlightOne_, rGroupHighlightTwo_});
}

void Chlorophylls::lightChlorophyllA() {
    undoFlashRGroups();
    fadeOut(chlorophyllB());
    for (DisplayObject& object : chlorophyllA()) tween(object).toX(RIGHT).after(250);
    photonLoop_.start(CHLOROPHYLL_A);
    unlock(1000);
}

void Chlorophylls::undoLightChlorophyllA() {
    photonLoop_.stop();
    for (DisplayObject& object : chlorophyllA()) tween(object).toX(LEFT).after(1);
}

void Chlorophylls::leave() {
    photonLoop_.stop();
    fadeOut(chlorophyllA());
}

void Chlorophylls::keepJiggling(Image& electron, Molecule molecule) {
    // The closure outlives this call, so it copies molecule; electron is a picture that lives as
    // long as the lesson's members.
    const auto pass = [this, &electron, molecule] { jiggle(page.loops, electron, molecule); };
    electron.at(molecule(ELECTRON_HOME));

    tween(electron).fadeIn().after(500).over(100).then([this, pass] { page.loops.loop(JIGGLE_TIME, pass); });
}

void Chlorophylls::flash(Image& highlight) {
    constexpr double FLASH = 150;
    // The five tweens start at 1, 152, 303, 454 and 605, each a step of 1 after the one before has
    // ended. The highlight is thus fully lit at 755, and the closing fade runs from 1255 to 1405.
    double start = 1;
    for (const double alpha : {1, 0, 1, 0, 1}) {
        page.loops.tween(highlight).toAlpha(alpha).after(start).over(FLASH);
        start += FLASH + 1;
    }
    page.loops.tween(highlight).fadeOut().after(1255).over(FLASH);
}

}  // namespace zuve::photoexcitation
