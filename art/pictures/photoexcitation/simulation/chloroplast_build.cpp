#include "art/kit/chloroplast.h"
#include "art/kit/chloroplast_layers.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr Size ENVELOPE_PIECE{327.75, 203.55};
constexpr Colour SOCKET = Colour::hex(0xEDF1EE);

/// The place that a piece will fill. All of it lies within the outline, so that the piece hides it.
void drawSocket(Canvas& canvas, const Path& outline) {
    const auto within = canvas.clippedTo(outline);
    canvas.fill(outline, SOCKET);
    canvas.stroke(outline, palette::mutedInk.withAlpha(0.75), 1.5, {2.5, 4});
}

/// The membranes are thin, so each name stands outside the whole outline: the outer one's above it, the inner one's
/// below it, with a line to its membrane.
void drawEnvelopeSocket(Canvas& canvas, const EnvelopeLayer& layer, const char* name) {
    drawSocket(canvas, envelopeBand(layer.inside, layer.outside));
    const Box whole = canvas.boundsOf(envelopeContour(1));
    const Lettering lettering{.size = 9.5, .colour = palette::mutedInk, .halo = SOCKET};
    if (layer.outside >= 1) {
        canvas.text(name, {whole.centre().x, whole.top - 6.5}, lettering);
        return;
    }
    const Box band = canvas.boundsOf(envelopeContour((layer.inside + layer.outside) / 2));
    const Vector label{whole.centre().x, whole.bottom + 8};
    drawLeader(canvas, label - c(0, 5), {label.x, band.bottom});
    canvas.text(name, label, lettering);
}

/// Lies under the outer membrane.
void drawOuterTemplate(Canvas& canvas) {
    drawEnvelopeLayer(canvas, INTERMEMBRANE_LAYER);
    drawEnvelopeSocket(canvas, OUTER_MEMBRANE_LAYER, "Outer membrane");
}

/// Lies over the outer membrane and under the other pieces. Its two joined grana show the learner what to build.
void drawInnerTemplate(Canvas& canvas) {
    drawEnvelopeSocket(canvas, INNER_MEMBRANE_LAYER, "Inner membrane");
    const auto sheet = canvas.layer();
    for (const Lamellae piece : {Lamellae::shortPiece, Lamellae::longPiece}) drawSocket(canvas, lamellaOutline(piece));
    drawBackGrana(canvas);
    drawLamellae(canvas, Lamellae::distant);
    // The front grana's sockets lie beneath this picture while the first granum is built.
    canvas.erase(frontGranaOutline());
}

void drawGranaSockets(Canvas& canvas) {
    for (const GranumPlace& place : FRONT_GRANA) {
        for (int disc = 0; disc < GRANUM_DISCS; ++disc) {
            drawSocket(canvas, thylakoidOutline(FRONT_GRANUM_LOOK).moved(place.centre + discOfGranum(disc)));
        }
    }
}

void drawLowestThylakoid(Canvas& canvas) {
    const auto placed = canvas.at(FRONT_GRANA[0].centre + discOfGranum(0));
    drawThylakoid(canvas, FRONT_GRANUM_LOOK);
}

Drawing membrane(const EnvelopeLayer& layer) {
    return [=](Canvas& canvas) { drawEnvelopeLayer(canvas, layer); };
}

Drawing lamella(Lamellae which) {
    return [=](Canvas& canvas) { drawLamellae(canvas, which); };
}

Picture piece(const std::string& file, Size size, Vector fromSite, const Drawing& draw) {
    return pictureAt(PHOTOEXCITATION_SIMULATION + "42/" + file, Box::around(fromSite - chloroplast::CENTRE, size),
                     draw);
}

}  // namespace

Pictures chloroplastBuildPictures() {
    return {
        piece("chloroplastBase.png", ENVELOPE_PIECE, chloroplast::CENTRE, drawChloroplast),
        piece("embrane2.png", ENVELOPE_PIECE, chloroplast::INTERMEMBRANE_SPACE, drawOuterTemplate),
        piece("membrane1.png", ENVELOPE_PIECE, {}, drawInnerTemplate),
        piece("stacksShadow.png", {198.3, 75}, {}, drawGranaSockets),
        piece("single.png", {66.75, 34.2}, chloroplast::THYLAKOIDS.front(), drawLowestThylakoid),
        piece("stack.png", {56.55, 63.3}, chloroplast::LEFT_GRANUM,
              moved(FRONT_GRANA[0].centre, granum(FRONT_GRANUM_LOOK))),
        piece("bind1.png", {35.75, 32}, chloroplast::SHORT_LAMELLA, lamella(Lamellae::shortPiece)),
        piece("bind2.png", {64, 28.25}, chloroplast::LONG_LAMELLA, lamella(Lamellae::longPiece)),
        piece("membran2Green.png", ENVELOPE_PIECE, chloroplast::INNER_MEMBRANE, membrane(INNER_MEMBRANE_LAYER)),
        piece("mbraneGreen1.png", ENVELOPE_PIECE, chloroplast::OUTER_MEMBRANE, membrane(OUTER_MEMBRANE_LAYER)),
        piece("stroma.png", {225, 125}, chloroplast::STROMA,
              [](Canvas& canvas) { drawStroma(canvas, palette::stroma); }),
    };
}

}  // namespace zuve::art
