/*
 * Runs three pages: chlorophyll b absorbing light, a carotenoid doing the same, and the energy of
 * many pigments gathering at the reaction centre. The first two start the photon loop borrowed
 * from Chlorophylls with a different Pigment, and whatever follows must stop it first. The third
 * stops the loop and plays a fixed sequence of tweens, reusing the waves and the photosystem
 * picture of Excitation.
 */
#include "photoexcitation/lesson/accessory_pigments.h"

namespace zuve::photoexcitation {
namespace {

using Light = PhotonLoop::Light;

/// A carotenoid has no great ring: its delocalised electrons run up and down its chain.
Vector onChain(Vector point) {
    // The vector along has length 1, so the dot product is the signed distance of the point along
    // the chain, and the part across the chain is dropped. A point 10 along and 4 across from the
    // middle lands 10 along, on the chain itself.
    const Vector along = polar(1, pigments::CAROTENOID_ANGLE);
    return pigments::CAROTENOID_MIDDLE + along * along.dot(point - pigments::CAROTENOID_MIDDLE);
}

constexpr PhotonLoop::Pigment CHLOROPHYLL_B{.absorbs = {Light::blue, Light::orangeRed},
                                            .ringY = CY + 1.6,
                                            .molecule = onRingOfB,
                                            .sky = pigments::SKY_OVER_CHLOROPHYLL_B,
                                            .firstLight = pigments::YELLOW_GREEN_LIGHT,
                                            .firstPhoton = pigments::YELLOW_GREEN_PHOTON};
constexpr PhotonLoop::Pigment CAROTENOID{
    .absorbs = {Light::blueGreen, Light::blue}, .molecule = onChain, .sky = pigments::SKY_OVER_CAROTENOID};

/// The chlorophylls down the left antenna and down the right one, and then the carotenoids.
constexpr std::array ANTENNA{centre(-68, -92), centre(-66, -64), centre(-76, -34), centre(-64, 4), centre(-68, 41),
                             centre(74, -98),  centre(77, -69),  centre(78, -34),  centre(78, 7),  centre(80, 40),
                             centre(-81, -63), centre(-83, 16),  centre(73, -50),  centre(74, -15)};
constexpr Vector REACTION_CENTRE = centre(9, -25);

}  // namespace

AccessoryPigments::AccessoryPigments(PageContext& context, Chlorophylls& chlorophylls, Excitation& excitation)
    : Chapter(context),
      excitation_(excitation),
      photonLoop_(chlorophylls.photonLoop()),
      chlorophyllB_(chlorophylls.chlorophyllB()) {
    // The icons are created in the order of ANTENNA, because passEnergyInwards pairs icon and
    // pigment by index.
    for (const Vector pigment : ANTENNA) {
        energyIcons_.emplace_back(addPicture("lightreactions/learn/9/energy.png", {33, 33}, {.at = pigment}));
    }
}

void AccessoryPigments::lightChlorophyllB() {
    excitation_.leave();
    fadeIn(chlorophyllB_);
    photonLoop_.start(CHLOROPHYLL_B);
    unlock(1000);
}

void AccessoryPigments::undoLightChlorophyllB() {
    putChlorophyllBAway();
    excitation_.comeBack();
}

void AccessoryPigments::lightCarotenoid() {
    putChlorophyllBAway();
    startCarotenoidLoop();
    unlock(1000);
}

void AccessoryPigments::undoLightCarotenoid() {
    photonLoop_.stop();
    fadeOut({bigCarotenoid2_}, 0);
}

void AccessoryPigments::passEnergyInwards() {
    // This is the wave that Excitation turns to aim its photon at the electron, so an angle may be
    // left over from that page.
    leftWave_.rotation = 0;
    leftWave_.at(centre(-325, -420)).show();
    rightWave_.at(centre(325, -420)).show();

    photonLoop_.stop();
    tween(bigCarotenoid2_).fadeOut().over(250);
    tween(leftWave_).to(centre(-20, -30)).over(1500);
    tween(rightWave_).to(centre(20, -30)).over(1500);
    fadeIn({psTwo_});
    fadeIn({energyPaths_}, 1000);
    // Icons set off 500 apart, the first at 1500. It fades in until 1800, travels from 1600 to
    // 2000 and fades out by 2200, while the second starts at 2000. The last of the 14 starts at
    // 8000, so the buttons unlock at 8500, as it begins to fade.
    double start = 1000;
    for (std::size_t pigment = 0; pigment < ANTENNA.size(); ++pigment) {
        start += 500;
        // An earlier showing of this page left the icon at the reaction centre, so it is put back
        // on its pigment first.
        DisplayObject& icon = energyIcons_[pigment].get().at(ANTENNA[pigment]);
        tween(icon).fadeIn().after(start).over(300);
        tween(icon).to(REACTION_CENTRE).after(start + 100).over(400);
        tween(icon).fadeOut().after(start + 500).over(200);
    }
    unlock(start + 500);
}

void AccessoryPigments::undoPassEnergyInwards() {
    // The page going forward stopped the carotenoid's loop and faded its picture, so both are
    // started again here.
    leave();
    startCarotenoidLoop();
}

void AccessoryPigments::leave() {
    // The icons need no clearing, since the last tween of each one fades it out.
    leftWave_.hide();
    rightWave_.hide();

    fadeOut({psTwo_, energyPaths_});
}

void AccessoryPigments::putChlorophyllBAway() {
    photonLoop_.stop();
    fadeOut(chlorophyllB_);
}

void AccessoryPigments::startCarotenoidLoop() {
    fadeIn({bigCarotenoid2_});
    photonLoop_.start(CAROTENOID);
}

}  // namespace zuve::photoexcitation
