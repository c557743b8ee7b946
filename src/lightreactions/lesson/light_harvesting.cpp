// From the chloroplast down to photosystem II, whose antenna gathers light for its reaction centre.

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/lesson/places.h"

namespace zuve::lightreactions {
namespace {

using namespace lesson;

constexpr Vector SUNLIT_PICTURE = centre(7, 5);
/// Where each new photon sets off along the beam, from the arrow's place: its tail in the sun that the picture draws,
/// so that it comes out of the sun rather than from behind the menu button.
constexpr Vector RAY_FROM_SUN{-31, -14.7};
/// The lumen laid behind the antenna close-up reaches from the membrane's lumen face, where the close-up's own lumen
/// begins, down past the place where that lumen melts away, so that the two read as one lumen down to the caption
/// panel, even where the close-up's side edge melts away on a wide screen.
constexpr Placement LUMEN_BELOW_ANTENNA{.at = PS_TWO_CLOSE_UP + c(0, 132.75), .scale = 1.68};

}  // namespace

void LearnLightReactions::zoomIntoMembrane() {
    showChloroplast();

    tween(chloroplast).fadeOut().after(t(2500)).over(t(200));
    tween(one).fadeIn().after(t(2500)).over(t(200));
    after(t(3000), [this] { two.show(); });
    tween(one).fadeOut().after(t(3500)).over(t(1000));
    tween(two).fadeOut().after(t(7000)).over(t(300));
    tween(closeup).fadeIn().after(t(7000)).over(t(300));
    fadeOut = {closeup};
    unlock(t(8000));
}

void LearnLightReactions::growPhotosystemTwo() {
    bkg.at(SUNLIT_PICTURE).scaled(0.5);

    fadeIn({bkg});
    tween(bkg).toScale(1).after(t(1000)).over(t(2000));
    unlock(t(3000));
}

void LearnLightReactions::runLightRay() {
    showSunlitPhotosystem();
    arrow.at(centre(-90, -104)).show();
    ray.at(arrow.position() + c(6.6, -3)).show();

    frameHandler.eachFrame([this] {
        ray.at(ray.position() + c(1.85, 0.505));
        if (ray.x > arrow.contentBounds().right) {
            ray.at(arrow.position() + RAY_FROM_SUN);
        }
    });
    unlock(t(1));
}

void LearnLightReactions::pointOutAntenna() {
    showSunlitPhotosystem();
    antenna.at(centre(12, -39)).scaled(0.9);

    blink(antenna);
    unlock(t(2000));
}

void LearnLightReactions::pointOutReactionCentre() {
    showSunlitPhotosystem();
    center.at(centre(24, -31)).scaled(0.82).show().toFront();

    blink(center);
    unlock(t(2000));
}

void LearnLightReactions::absorbPhotons() {
    showSunlitPhotosystem();
    Group& closeView = stepGroup(Objects{lumenBelow, base, energy, light, centerActual} + pigments);
    closeView.hide().toBack();
    showAntenna();
    energy.at(energyStart()).show().toFront();
    energy2.at(energyStart()).show().toFront();

    tween(bkg).toScale(0.5).fadeOut().after(t(500)).over(t(200));
    tween(closeView).fadeIn().after(t(500)).over(t(1000));
    vibratePigments(Swing::narrow);
    unlock(t(3000));
}

void LearnLightReactions::passEnergyInwards() {
    view.insert({energy2, energy});
    showAntenna();

    timers.loop(ENERGY_CYCLE, [this] { hopEnergy(pigmentPlaces(), centre(32, -1)); });
    vibratePigments(Swing::wide);
    unlock(t(6200));
}

void LearnLightReactions::nameBestWavelength() {
    showLabelledAntenna();

    unlock(t(1000));
}

void LearnLightReactions::exciteElectronPair() {
    showLabelledAntenna();
    eOne.at(centre(40, 0)).show().toFront();
    eOneA.at(centre(20, 0)).show().toFront();

    timers.loop(340, [this] { shakeE(); });
    fadeOut = pigments + Objects{lumenBelow, base, centerActual, light, wavelengthText, eOne, eOneA};
    unlock(t(1000));
}

void LearnLightReactions::showSunlitPhotosystem() {
    bkg.at(SUNLIT_PICTURE).scaled(1).show();
}

void LearnLightReactions::showAntenna() {
    // Behind the caption panel, which the close-up above it may stand in front of.
    lumenBelow.at(LUMEN_BELOW_ANTENNA.at).scaled(1, LUMEN_BELOW_ANTENNA.scale).show().toBack();
    base.at(PS_TWO_CLOSE_UP).show();
    showPigments();
    centerActual.at(centre(30, 0)).show();
    showLightOnAntenna();
}

void LearnLightReactions::showLabelledAntenna() {
    showAntenna();
    showWavelength("680 nm", centre(12, -150));
}

}  // namespace zuve::lightreactions
