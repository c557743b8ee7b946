/*
 * Declares the chapter that follows Excitation and borrows much of its screen. It owns the
 * carotenoid, the energy paths and the icons; the photon loop, chlorophyll b, both waves and the
 * photosystem belong to the chapters passed to the constructor, which must outlive it.
 */
#pragma once

#include "photoexcitation/lesson/excitation.h"

namespace zuve::photoexcitation {

/// The light that chlorophyll b and the carotenoids absorb, and how its energy reaches the reaction centre.
class AccessoryPigments : Chapter {
public:
    AccessoryPigments(PageContext& context, Chlorophylls& chlorophylls, Excitation& excitation);

    void lightChlorophyllB();
    void undoLightChlorophyllB();
    void lightCarotenoid();
    void undoLightCarotenoid();
    void passEnergyInwards();
    void undoPassEnergyInwards();

    void leave();
    void comeBack() { fadeIn({psTwo_, energyPaths_, leftWave_, rightWave_}); }

private:
    void putChlorophyllBAway();
    void startCarotenoidLoop();

    Excitation& excitation_;
    PhotonLoop& photonLoop_;
    const Objects chlorophyllB_;
    // These initialisers call through excitation_, and members are initialised in the order of
    // declaration, so excitation_ has to stay above them.
    Image& psTwo_ = excitation_.psTwoTwenty();
    Image& leftWave_ = excitation_.orbitWave();
    Image& rightWave_ = excitation_.waveFourtyFour();

    Image& bigCarotenoid2_ = addUnderlay(LESSON_ART + "11/bigCarotenoid2.png", pigments::CAROTENOID_PICTURE.size(),
                                         {.at = pigments::CAROTENOID_PICTURE.centre()});
    Image& energyPaths_ = addPicture(LESSON_ART + "20/energyPaths.png", pigments::PS_TWO_NOTES);
    Objects energyIcons_;
};

}  // namespace zuve::photoexcitation
