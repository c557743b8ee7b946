/*
 * Plays the sun's spectrum, which fades and wipes in, and then a ray under a magnifier with two
 * looping streams of photons. The masked pictures are Wipes whose masks start pushed off them; the
 * show methods slide the masks in after timed delays, and leaving slides them back or resets them.
 * One-off animation runs in page.motion, while the streams restart themselves in page.loops.
 */
#include "photoexcitation/lesson/sunlight.h"

#include "photoexcitation/lesson/photon_stream.h"

namespace zuve::photoexcitation {
namespace {

const std::string SPECTRUM_MASK = LESSON_ART + "1/mask.png";
const std::string MAGNIFY_MASK = LESSON_ART + "13/magnifyMask.png";

// A stream of photons slides one way and its window the other, so that it passes under a lens that stands still.
constexpr Vector STREAM_WAY{447, 257};

/// The bottom right corner, from the picture's centre.
Vector cornerOf(const Image& picture) {
    // Mask offsets are measured from the picture's centre, so a picture of 103 by 68 gives (51.5,
    // 34).
    return c(picture.size().width, picture.size().height) / 2;
}

}  // namespace

Wipe Sunlight::addSpectrumPiece(const std::string& name, Size size, Vector place) {
    Image& piece = addPicture(LESSON_ART + "12/" + name + ".png", size, {.at = place});
    return Wipe(masked(piece, SPECTRUM_MASK, cornerOf(piece) - c(100, 100), -237));
}

Wipe Sunlight::addStream() {
    Image& stream = addPicture(LESSON_ART + "13/electronsStream.png", photon_stream::PICTURE_SIZE,
                               {.at = photon_stream::PICTURE_PLACE});
    return Wipe(masked(stream, MAGNIFY_MASK, photon_stream::WINDOW_START, 135));
}

Wipe Sunlight::addWiped(const std::string& name, Size size, Vector place, Vector maskFromCorner, double maskRotation) {
    Image& picture = addPicture(LESSON_ART + "13/" + name + ".png", size, {.at = place});
    return Wipe(masked(picture, LARGE_MASK, cornerOf(picture) + maskFromCorner, maskRotation));
}

void Sunlight::showRadiation() {
    explorer_.leave();
    fadeIn({spectrumBackground_});
    fadeIn({sunSpectrum_}, 2000);
    visibleSpectrum_.slideMask(page.motion, cornerOf(visibleSpectrum_.image)).after(3500).over(1600);
    dottedLine_.slideMask(page.motion, cornerOf(dottedLine_.image)).after(5500).over(1000);
    fadeIn({visibleSpectrumChart_}, 6700);
    unlock(7200);
}

void Sunlight::undoShowRadiation() {
    fadeOut({spectrumBackground_});
    putSpectrumAway();
}

void Sunlight::magnifyRay() {
    // Starts the mask 40 units further out on both axes than where it was built: (84.5 - 200, 97 +
    // 200) = (-115.5, 297). A reset() returns it to the built offset.
    magnify_.image.maskOffset = cornerOf(magnify_.image) + c(-200, 200);
    electronsStream_.image.hide();

    putSpectrumAway();
    ray_.slideMask(page.motion, {}).after(1300).over(700);
    blinkDot(2300);
    magnify_.slideMask(page.motion, {}).after(3000).over(700);
    // A round takes 1155 + 3000 = 4155, so starting the second stream 2070 after the first sets
    // the two about half a round apart.
    passStream(electronsStream_, 4000, STREAM_WAY);
    passStream(electronsStreamTwo_, 6070, STREAM_WAY - c(0, 7));
    tween(electronsStream_.image).toAlpha(1).after(4700).over(600);
}

void Sunlight::undoMagnifyRay() {
    // Puts streams that were stopped in mid-pass back at their start, so that the next
    // magnifyRay() measures from there.
    for (Wipe* wipe : {&electronsStream_, &electronsStreamTwo_, &ray_, &magnify_}) wipe->reset();

    fadeOut({dot_});
}

void Sunlight::leave() {
    undoMagnifyRay();
    fadeOut({spectrumBackground_});
}

void Sunlight::putSpectrumAway() {
    fadeOut({sunSpectrum_, visibleSpectrumChart_});
    visibleSpectrum_.wipeOut(page.motion).after(1);
    dottedLine_.wipeOut(page.motion).after(1);
}

void Sunlight::blinkDot(double delay) {
    for (const double alpha : {1, 0, 1, 0, 1}) {
        tween(dot_).toAlpha(alpha).after(delay).over(100);
        delay += 100;
    }
}

// The page unlocks once both streams have been seen.
void Sunlight::passStream(Wipe& stream, double delay, Vector way) {
    Tween& pass = stream.slideMask(page.loops, stream.image.maskOffset + photon_stream::WINDOW_RUN);
    pass.by(way).after(delay).over(3000).then([this, &stream] {
        // The reset must come before the next pass, whose target is the current mask offset plus
        // WINDOW_RUN; without it the window would run further off each round.
        stream.reset();
        passStream(stream, 1155, STREAM_WAY);
        if (&stream == &electronsStreamTwo_) page.onUnlockButtons();
    });
}

}  // namespace zuve::photoexcitation
