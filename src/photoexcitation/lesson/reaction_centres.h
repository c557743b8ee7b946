#pragma once

#include "photoexcitation/lesson/accessory_pigments.h"
#include "photoexcitation/lesson/reaction_centre_places.h"

namespace zuve::photoexcitation {

/// How P680 and P700 differ, and at last the light that all the pigments absorb between them.
class ReactionCentres : Chapter {
public:
    ReactionCentres(PageContext& context, AccessoryPigments& antenna) : Chapter(context), antenna_(antenna) {}

    void lightPsTwo();
    void undoLightPsTwo();
    void nameP680() { add(nameOfP680()); }
    void undoNameP680() { fadeOut(nameOfP680()); }
    void lightPsOne() { add(litPsOne()); }
    void undoLightPsOne() { fadeOut(litPsOne()); }
    void nameP700() { add(nameOfP700()); }
    void undoNameP700() { fadeOut(nameOfP700()); }
    void pointOutAcceptor();
    void undoPointOutAcceptor();
    void pointOutChain();
    void undoPointOutChain();
    void showSpectra();
    void undoShowSpectra();

private:
    static constexpr Vector PS_TWO = reaction_centres::PS_TWO;
    static constexpr Vector PS_ONE = reaction_centres::PS_ONE;
    static constexpr Vector NAME = reaction_centres::NAME;
    /// Where the tip of a photon's picture lies from its place.
    static constexpr Vector PHOTON_TIP{0.98 * 30, 0.98 * 45};
    /// Red light is taken in by chlorophyll a, not b: each photon comes down onto the topmost chlorophyll a of an
    /// antenna, and crosses no other pigment on its way. Photosystem II's lands on its right-hand antenna, on the
    /// outer one, since Q_B stands in the way to the one on the core's side; photosystem I's on its left-hand
    /// antenna, on the core's side, since the iron–sulphur clusters stand above its core beside the right-hand one.
    static constexpr Vector PHOTON_TO_PS_TWO = centre(-47.5, -60) - PHOTON_TIP;
    static constexpr Vector PHOTON_TO_PS_ONE = centre(69, -36) - PHOTON_TIP;
    /// From the photon's picture: to the right of where the photon comes in.
    static constexpr Vector WAVELENGTH{42, -8};
    /// Both wavelengths stand level, above the photons.
    static constexpr double WAVELENGTH_LEVEL = centre(0, -66).y - PHOTON_TIP.y + WAVELENGTH.y;
    static constexpr Vector WAVELENGTH_680{PHOTON_TO_PS_TWO.x + WAVELENGTH.x, WAVELENGTH_LEVEL};
    static constexpr Vector WAVELENGTH_700{PHOTON_TO_PS_ONE.x + WAVELENGTH.x, WAVELENGTH_LEVEL};
    static constexpr Vector LARGE_PS_ONE = centre(0, -27);

    Text& addLabel(const std::string& text, Vector place);
    Objects litPsTwo() const { return {psTwoEnd_, wave680_, text680_}; }
    Objects litPsOne() const { return {psOneEnd_, wave700_, text700_}; }
    Objects nameOfP680() const { return {p680_}; }
    Objects nameOfP700() const { return {p700_}; }
    /// A page that only adds to the picture, and need not wait for anything to go.
    void add(const Objects& objects);

    AccessoryPigments& antenna_;

    /// Each with a leader from where its special pair is named to the pair.
    Image& psTwoEnd_ = addUnderlay(LESSON_ART + "26/PS2.png", reaction_centres::PS_TWO_SIZE, {.at = PS_TWO});
    Image& psOneEnd_ = addUnderlay(LESSON_ART + "26/PSI.png", reaction_centres::PS_ONE_SIZE, {.at = PS_ONE});
    Text& p680_ = addLabel("P680", PS_TWO + NAME);
    Text& p700_ = addLabel("P700", PS_ONE + NAME);
    Image& wave680_ = addUnderlay(TOPIC_ART + "51/wave.png", {60, 90}, {.at = PHOTON_TO_PS_TWO});
    Image& wave700_ = addUnderlay(TOPIC_ART + "51/wave.png", {60, 90}, {.at = PHOTON_TO_PS_ONE});
    Text& text680_ = addLabel("680 nm", WAVELENGTH_680);
    Text& text700_ = addLabel("700 nm", WAVELENGTH_700);

    Image& psOneTwentySeven_ = addPicture(LESSON_ART + "20/PSI.png", {262, 235.75}, {.at = LARGE_PS_ONE});
    Image& fTwentySeven_ = addPicture(LESSON_ART + "27/F.png", {103.5, 72}, {.at = LARGE_PS_ONE + c(19, -81)});
    Image& kTwentySeven_ = addPicture(LESSON_ART + "27/K.png", reaction_centres::CHAIN_K.size(),
                                      {.at = LARGE_PS_ONE + reaction_centres::CHAIN_K.centre()});
    Image& singleTwentySeven_ =
        addPicture(LESSON_ART + "27/single.png", {57, 64.75}, {.at = LARGE_PS_ONE + c(-31.5, 5)});
    Image& spectrumGraph_ =
        addPicture(LESSON_ART + "28/spectrum.jpg", {467, 290}, {.at = centre(0, -25), .scale = 0.87});
};

}  // namespace zuve::photoexcitation
