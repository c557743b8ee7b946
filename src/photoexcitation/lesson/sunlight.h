/*
 * Keeps the pictures of the spectrum and of the magnified ray, all built with the chapter, so that
 * its steps only show, move and hide them. Masked pictures are held as Wipes and the others as
 * plain images that fade. The spectrum's steps and the ray's share the background, which leave()
 * takes away and comeBack() returns.
 */
#pragma once

#include "photoexcitation/lesson/pigment_explorer.h"
#include "shell/scene_object.h"

namespace zuve::photoexcitation {

/// The sun's radiation against the dark of space, and a ray of it under a magnifier.
class Sunlight : Chapter {
public:
    Sunlight(PageContext& context, PigmentExplorer& explorer) : Chapter(context), explorer_(explorer) {}

    void showRadiation();
    void undoShowRadiation();
    void magnifyRay();
    void undoMagnifyRay();

    void leave();
    // Brings back the background alone; the ray, lens and streams that leave() reset come in again
    // only through magnifyRay().
    void comeBack() { fadeIn({spectrumBackground_}); }

private:
    Wipe addSpectrumPiece(const std::string& name, Size size, Vector place);
    Wipe addStream();
    Wipe addWiped(const std::string& name, Size size, Vector place, Vector maskFromCorner, double maskRotation);

    void putSpectrumAway();
    void blinkDot(double delay);
    void passStream(Wipe& stream, double delay, Vector way);

    PigmentExplorer& explorer_;

    Image& spectrumBackground_ = addUnderlay(LESSON_ART + "12/background11.png", FULL_SCREEN, {.at = centre()});
    Wipe dottedLine_ = addSpectrumPiece("dottedLine", {80, 93}, centre(20, 24.6));
    Image& sunSpectrum_ = addPicture(LESSON_ART + "12/sunSpectrum.png", {336, 275}, {.at = centre(-113.5, -44.3)});
    Wipe visibleSpectrum_ = addSpectrumPiece("visibleSpectrum", {103, 68}, centre(-56, -41));
    Image& visibleSpectrumChart_ =
        addPicture(LESSON_ART + "12/visibleSpectrumChart.png", {217 * 0.85, 83}, {.at = centre(138, 31)});

    // The loop in passStream() keeps a reference to its Wipe and knows the second stream by its
    // address, so both must stay members that never move.
    Wipe electronsStream_ = addStream();
    Wipe electronsStreamTwo_ = addStream();
    Wipe ray_ = addWiped("ray", {304, 158}, centre(34, 19), {-400, -400}, 30);
    Wipe magnify_ = addWiped("magnify", {169, 194}, centre(140, -50), {-160, 160}, 34);
    Image& dot_ = addPicture(LESSON_ART + "13/dot.png", {31, 31}, {.at = centre(70, 33)});
};

}  // namespace zuve::photoexcitation
