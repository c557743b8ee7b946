#pragma once

#include <array>

#include "art/kit/chloroplast.h"
#include "art/kit/granum.h"
#include "photoexcitation/chloroplast_landmarks.h"

/// The layers of the chloroplast, each drawn in its place around the organelle's centre.
namespace zuve::art {

/// One of the three bands of the envelope, by its depths: 0 is the edge of the stroma, 1 the organelle's outline.
struct EnvelopeLayer {
    double inside;
    double outside;
    Colour colour;
    bool isMembrane = true;
};

/// The envelope is two thin membranes of about the same thickness, with a narrow space between them.
inline constexpr EnvelopeLayer INNER_MEMBRANE_LAYER{0, 0.37, Colour::hex(0x6DB443)};
inline constexpr EnvelopeLayer INTERMEMBRANE_LAYER{0.37, 0.63, Colour::hex(0xF3EED9), false};
inline constexpr EnvelopeLayer OUTER_MEMBRANE_LAYER{0.63, 1, Colour::hex(0x35934A)};

/// The middle of the organelle, which lies right of and below the middle of its picture.
inline constexpr Vector ORGANELLE_CENTRE{19, 22};
/// The organelle's outline, within its picture.
inline constexpr Size ORGANELLE_SIZE{240, 140};

Path envelopeContour(double depth);
Path envelopeBand(double inside, double outside);
void drawEnvelopeLayer(Canvas& canvas, const EnvelopeLayer& layer);

/// The fluid with its ribosomes, and nothing larger.
void drawStromaFluid(Canvas& canvas, Colour colour);
/// The fluid, with its starch grain, loop of DNA, oil droplets and ribosomes.
void drawStroma(Canvas& canvas, Colour colour);

struct GranumPlace {
    Vector centre;
    double scale = 1;

    Transform transform() const { return Transform::placing(centre, {scale, scale}); }
};

/// The granum that a build piece shows: a little right of the piece's centre, clear of the envelope.
constexpr GranumPlace granumOfPiece(Vector piece) {
    return {piece - chloroplast::CENTRE + Vector{3.5, 0}};
}

inline constexpr std::array<GranumPlace, 3> FRONT_GRANA{granumOfPiece(chloroplast::LEFT_GRANUM),
                                                        granumOfPiece(chloroplast::MIDDLE_GRANUM),
                                                        granumOfPiece(chloroplast::RIGHT_GRANUM)};
inline constexpr std::array<GranumPlace, 2> BACK_GRANA{{{{3, -15}, 0.66}, {{62, -16}, 0.56}}};
inline constexpr ThylakoidLook FRONT_GRANUM_LOOK{.opened = true};
/// A near granum, or one of its thylakoids, lit up.
inline constexpr ThylakoidLook LIT_THYLAKOID{.colour = CHLOROPLAST_GOLD, .opened = FRONT_GRANUM_LOOK.opened};
inline constexpr Colour BACK_GRANUM_GREEN = palette::thylakoid.mixed(palette::stroma, 0.16);

void drawBackGrana(Canvas& canvas, Colour colour = BACK_GRANUM_GREEN);
/// The overlapping outlines of the front grana's discs, or of the back grana's.
Path frontGranaOutline();
Path backGranaOutline();

/// Lamellae by the grana that they join: left to back, left to middle, and those further in.
enum class Lamellae { shortPiece, longPiece, distant };
inline constexpr std::array<Lamellae, 3> ALL_LAMELLAE{Lamellae::distant, Lamellae::shortPiece, Lamellae::longPiece};
inline constexpr Colour LAMELLA_GREEN = Colour::hex(0x5DB24A);

Path lamellaOutline(Lamellae which);
/// Every thylakoid of the organelle in one outline: the front grana, the back grana and the lamellae.
Path thylakoidSystemOutline();
void drawLamellae(Canvas& canvas, Lamellae which, Colour colour = LAMELLA_GREEN);

}  // namespace zuve::art
