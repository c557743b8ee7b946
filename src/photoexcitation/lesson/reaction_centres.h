#pragma once

#include "photoexcitation/lesson/accessory_pigments.h"

namespace zuve::photoexcitation {

/// How P680 and P700 differ, and at last the light that all the pigments absorb between them.
class ReactionCentres : Chapter {
public:
    ReactionCentres(PageContext& context, AccessoryPigments& antenna) : Chapter(context), antenna_(antenna) {}

    void lightPsTwo();
    void undoLightPsTwo();
    void nameP680() { add({p680_}); }
    void undoNameP680() { fadeOut({p680_}); }
    void lightPsOne() { add(litPsOne()); }
    void undoLightPsOne() { fadeOut(litPsOne()); }
    void nameP700() { add({p700_}); }
    void undoNameP700() { fadeOut({p700_}); }
    void pointOutAcceptor();
    void undoPointOutAcceptor();
    void pointOutChain();
    void undoPointOutChain();
    void showSpectra();
    void undoShowSpectra();

private:
    static constexpr Vector PS_TWO = centre(-110, 0);
    static constexpr Vector PS_ONE = centre(110, 0);
    static constexpr Vector NAME{0, 85};
    static constexpr Vector WAVELENGTH{0, -125};
    static constexpr Vector LARGE_PS_ONE = centre(0, -27);

    Text& addLabel(const std::string& text, Vector place, double rotation = 0);
    Objects litPsTwo() const { return {psTwoEnd_, wave680_, text680_}; }
    Objects litPsOne() const { return {psOneEnd_, wave700_, text700_}; }
    /// A page that only adds to the picture, and need not wait for anything to go.
    void add(const Objects& objects);

    AccessoryPigments& antenna_;

    Image& psTwoEnd_ = addUnderlay(TOPIC_ART + "44/PS2.png", {134.55, 148.5}, {.at = PS_TWO});
    Image& psOneEnd_ = addUnderlay(TOPIC_ART + "44/PSI.png", {144.1, 129.6625}, {.at = PS_ONE});
    Text& p680_ = addLabel("P680", PS_TWO + NAME);
    Text& p700_ = addLabel("P700", PS_ONE + NAME);
    Image& wave680_ = addUnderlay(TOPIC_ART + "51/wave.png", {60, 90}, {.at = centre(-80, -120)});
    Image& wave700_ = addUnderlay(TOPIC_ART + "51/wave.png", {60, 90}, {.at = centre(80, -120)});
    Text& text680_ = addLabel("680nm", PS_TWO + WAVELENGTH, 55);
    Text& text700_ = addLabel("700nm", PS_ONE + WAVELENGTH, 55);

    Image& psOneTwentySeven_ = addPicture(TOPIC_ART + "44/PSI.png", {262, 235.75}, {.at = LARGE_PS_ONE});
    Image& fTwentySeven_ = addPicture(LESSON_ART + "27/F.png", {103.5, 72}, {.at = LARGE_PS_ONE + c(19, -81)});
    Image& kTwentySeven_ = addPicture(LESSON_ART + "27/K.png", {62, 62}, {.at = LARGE_PS_ONE + c(-10.5, -44)});
    Image& singleTwentySeven_ =
        addPicture(LESSON_ART + "27/single.png", {57, 64.75}, {.at = LARGE_PS_ONE + c(-31.5, 5)});
    Image& spectrumGraph_ =
        addPicture(LESSON_ART + "28/spectrum.jpg", {467, 290}, {.at = centre(0, -25), .scale = 0.87});
};

}  // namespace zuve::photoexcitation
