/*
 * Declares the part of the lesson that follows one electron, from the ground state of an atom to
 * the carriers of photosystem II. The page table names the public functions in pairs, an entry and
 * the undo that Prev plays, so a change to what one of them shows has to be matched in the other.
 * The electron's turns run in turning_ and so outlast a single page, while the accessors lend
 * pictures to the chapter that follows.
 */
#pragma once

#include "photoexcitation/lesson/chlorophylls.h"

namespace zuve::photoexcitation {

/// A photon lifts an electron to a higher orbit, and photosystem II hands that electron down its chain.
class Excitation : Chapter {
public:
    Excitation(PageContext& context, Chlorophylls& chlorophylls, Image& reactionCenter);

    void pointOutPheophytin();
    void undoPointOutPheophytin();
    void showGroundState();
    void undoShowGroundState();
    void liftElectron();
    void dropElectron();
    // A page with an entry has to enable the arrows itself, and here that is all there is to do:
    // the electron is already up and circling.
    void dwellOnExcitedState() { unlock(1000); }
    void handElectronOver();
    void undoHandElectronOver();
    void hideElectron() { elTwentyTwo_.hide(); }
    void markOxidised();
    void markReduced();
    void passElectronAlong();
    void undoPassElectronAlong();

    void leave() {
        fadeOut({elTwentyTwo_, psTwoTwenty_, carrierNames_, reactionCenterHighlight_, primaryElectronHighlight_});
    }
    void comeBack();

    /// The next chapter shines these two photons into this photosystem.
    Image& orbitWave() const { return orbitWave_; }
    Image& waveFourtyFour() const { return waveFourtyFour_; }
    Image& psTwoTwenty() const { return psTwoTwenty_; }

private:
    static constexpr Vector NUCLEUS = centre(0, -25);

    Image& addAtom(const std::string& name);
    Image& addWave(double rotation = 0);
    // Mixes a picture borrowed from Photosystems with two of this chapter's own, so a fade of this
    // list changes the borrowed one too.
    Objects labelledPsTwo() const { return {psTwoTwenty_, reactionCenter_, pheophytin_}; }

    void doElectronTurn();
    void doElectronTurnTwo();
    void keepCircling(double radius);
    void launchPhoton();
    void absorb(Image& photon, double arrival);

    Chlorophylls& chlorophylls_;
    // Belongs to Photosystems, which Chapters builds earlier and therefore destroys later.
    Image& reactionCenter_;
    /// The electron circles on through several pages.
    Scope turning_{&page.work};
    double eleAngle_ = 90;

    // addAtom and addWave run while the object is still being built, in the order of declaration,
    // so they may use the base class and the members above but none below.
    Image& orbitExcited_ = addAtom("excited");
    Image& orbitNormal_ = addAtom("normal");
    Image& orbitWave_ = addWave();
    Image& waveTwentyTwo_ = addWave(-45);
    /// Small enough for the carrier that holds it to show round it.
    Image& elTwentyTwo_ = addPicture(ELECTRON_PICTURE, {40, 40}, {.scale = 0.5});
    Image& reactionCenterHighlight_ =
        addPicture(TOPIC_ART + "57/highlight1.png", {67.5, 62}, {.at = centre(8.5, -23.5), .scale = 0.85});
    Image& primaryElectronHighlight_ =
        addPicture(TOPIC_ART + "57/highlight2.png", {58.5, 59.25}, {.at = centre(-8.5, -56), .scale = 0.85});
    Image& waveFourtyFour_ = addWave();
    Image& psTwoTwenty_ = addPicture(LESSON_ART + "20/PS2.png", {224, 248},
                                     {.at = pigments::PS_TWO_PLACE, .scale = pigments::PS_TWO_SCALE});
    Image& carrierNames_ = addPicture(LESSON_ART + "20/carrierNames.png", pigments::PS_TWO_NOTES);
    Image& pheophytin_ =
        addPicture(LESSON_ART + "20/pheophytin.png", {247.5, 27.25}, {.at = centre(105, -48), .scale = 0.9});
    Image& elThirtyThree_ = addPicture(ELECTRON_PICTURE, {40, 40}, {.at = NUCLEUS});
};

}  // namespace zuve::photoexcitation
