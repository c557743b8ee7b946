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
    void comeBack() { fadeIn({psTwo_, leftWave_, rightWave_}); }

private:
    void putChlorophyllBAway();
    void startCarotenoidLoop();

    Excitation& excitation_;
    PhotonLoop& photonLoop_;
    const Objects chlorophyllB_;
    Image& psTwo_ = excitation_.psTwoTwenty();
    Image& leftWave_ = excitation_.orbitWave();
    Image& rightWave_ = excitation_.waveFourtyFour();

    Image& bigCarotenoid2_ = addUnderlay(LESSON_ART + "11/bigCarotenoid2.png", {115.65, 225}, {.at = centre(110, -27)});
    Objects energyIcons_;
};

}  // namespace zuve::photoexcitation
