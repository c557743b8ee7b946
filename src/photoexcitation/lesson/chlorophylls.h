/*
 * Declares the chapter between HeadAndTail and the later ones, which borrow from it. It shows a at
 * LEFT and b at RIGHT, then slides a to RIGHT for the photon loop. AccessoryPigments later takes
 * over both b and the loop through the two public accessors.
 */
#pragma once

#include "photoexcitation/lesson/head_and_tail.h"
#include "photoexcitation/lesson/photon_loop.h"

namespace zuve::photoexcitation {

/// The heads of chlorophyll a and b: their delocalised electrons, their one difference, and the light that a absorbs.
class Chlorophylls : Chapter {
public:
    Chlorophylls(PageContext& context, HeadAndTail& headAndTail) : Chapter(context), headAndTail_(headAndTail) {}

    void shakeElectrons();
    void undoShakeElectrons();
    void flashRGroups();
    void undoFlashRGroups();
    void lightChlorophyllA();
    void undoLightChlorophyllA();

    void leave();
    // leave fades a without moving it, so it reappears at RIGHT, where lightChlorophyllA put it.
    void comeBack() { fadeIn(chlorophyllA()); }

    Objects chlorophyllB() const { return {chlorophyllbMolecule_, chlorophyllbLabel_}; }
    // There is one loop for all the pigments, so a chapter that starts it has to stop it before
    // another pigment's turn.
    PhotonLoop& photonLoop() { return photonLoop_; }

private:
    static constexpr double LEFT = CX - 100;
    static constexpr double RIGHT = CX + 100;
    static constexpr double MOLECULE_Y = CY + 5;
    static constexpr double LABEL_Y = CY - 105;

    Objects chlorophyllA() const { return {chlorophyllaMolecule_, chlorophyllaLabel_}; }
    Objects electrons() const { return {photonLoop_.electronOne(), elTwo_}; }
    void keepJiggling(Image& electron, Molecule molecule);
    void flash(Image& highlight);

    HeadAndTail& headAndTail_;

    // Both highlights are placed from the screen's centre and not from LEFT and RIGHT, so changing
    // those constants would leave them behind. Being declared first, they also lie beneath the
    // molecules.
    Image& rGroupHighlightOne_ = addPicture(LESSON_ART + "18/highlight1.png", {22, 22}, {.at = centre(-70.5, -59)});
    Image& rGroupHighlightTwo_ = addPicture(LESSON_ART + "18/highlight2.png", {39, 39}, {.at = centre(123.5, -62)});
    Image& chlorophyllaMolecule_ =
        addPicture(TOPIC_ART + "50/chlorophylla.png", {119, 140}, {.at = {LEFT, MOLECULE_Y}});
    Image& chlorophyllaLabel_ = addPicture(LESSON_ART + "18/chlorophyllaLabel.png", {67, 19}, {.at = {LEFT, LABEL_Y}});
    Image& chlorophyllbMolecule_ =
        addPicture(LESSON_ART + "18/chlorophyllb.png", {119, 154}, {.at = {RIGHT, MOLECULE_Y}});
    Image& chlorophyllbLabel_ = addPicture(LESSON_ART + "18/chlorophyllbLabel.png", {67, 19}, {.at = {RIGHT, LABEL_Y}});
    // Its place among the members matters for stacking: the loop's pictures come above the
    // molecules and below elTwo_.
    PhotonLoop photonLoop_{page};
    Image& elTwo_ = addPicture(ELECTRON_PICTURE, ELECTRON_ON_A_MOLECULE, {});
};

}  // namespace zuve::photoexcitation
