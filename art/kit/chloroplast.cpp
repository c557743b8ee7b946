/*
 * Paints the whole organelle from back to front, or a single part of it lit in gold. Both draw on
 * the same outlines, places and layer depths, so that a lit part falls on its counterpart in the
 * whole drawing. The stroma and the lamellae, which other parts cover, are lit on a layer of their
 * own, from which the covering shapes are then erased wholly or in part.
 */
#include "art/kit/chloroplast.h"

#include <algorithm>

#include "art/kit/chloroplast_layers.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour LIT_STROMA = Colour::hex(0xF7EC7C);

void drawFrontGrana(Canvas& canvas) {
    for (const GranumPlace& place : FRONT_GRANA) {
        const auto placed = canvas.transformed(place.transform());
        {
            // Flattens the glow, a circle of radius 33, to about 10 in height. The inner block
            // ends this transform before the granum is drawn, which would otherwise be squashed as
            // well.
            const auto onFloor = canvas.transformed(Transform::placing({3, 26}, {1, 0.3}));
            drawGlow(canvas, {}, 33, palette::thylakoid.darker(0.4).withAlpha(0.45));
        }
        drawGranum(canvas, FRONT_GRANUM_LOOK);
    }
}

void lightEnvelopeLayer(Canvas& canvas, EnvelopeLayer layer) {
    const Path band = envelopeBand(layer.inside, layer.outside);
    drawAura(canvas, band, 2.5, CHLOROPLAST_GOLD);
    // The layer was passed by value, so recolouring it leaves the shared constant as it was.
    layer.colour = CHLOROPLAST_GOLD;
    drawEnvelopeLayer(canvas, layer);
    canvas.stroke(band, CHLOROPLAST_GOLD.darker(0.45), 0.8);
}

void lightStroma(Canvas& canvas) {
    const auto sheet = canvas.layer();
    drawStroma(canvas, LIT_STROMA);
    {
        const auto within = canvas.clippedTo(envelopeContour(0));
        drawHighlight(canvas, envelopeContour(0));
    }
    // The thylakoids show through, with a trace of the fluid left over them.
    canvas.erase(thylakoidSystemOutline(), BLACK.withAlpha(0.8));
}

void lightLamellae(Canvas& canvas) {
    const auto sheet = canvas.layer();
    for (const Lamellae which : ALL_LAMELLAE) {
        drawAura(canvas, lamellaOutline(which), 6, CHLOROPLAST_GOLD);
        drawLamellae(canvas, which, CHLOROPLAST_GOLD);
    }
    // drawLamellae has cut the back grana out of the sheets but not out of the auras, so they are
    // erased again. The front grana, painted over the lamellae in the whole drawing, are cut only
    // here.
    canvas.erase(backGranaOutline());
    canvas.erase(frontGranaOutline());
}

void lightThylakoid(Canvas& canvas) {
    // Only the centre of the place is used, not its full transform, so the lit disc fits the drawn
    // one only while that granum is placed by a plain shift.
    const auto placed = canvas.at(FRONT_GRANA[0].centre + discOfGranum(GRANUM_DISCS - 1));
    drawAura(canvas, thylakoidOutline(LIT_THYLAKOID), 6, CHLOROPLAST_GOLD);
    drawThylakoid(canvas, LIT_THYLAKOID);
}

void lightGranum(Canvas& canvas) {
    const auto placed = canvas.at(FRONT_GRANA[0].centre);
    drawAura(canvas, granumOutline(LIT_THYLAKOID), 6, CHLOROPLAST_GOLD);
    drawGranum(canvas, LIT_THYLAKOID);
}

}  // namespace

void drawChloroplast(Canvas& canvas) {
    drawStroma(canvas, palette::stroma);
    for (const auto& layer : {INTERMEMBRANE_LAYER, INNER_MEMBRANE_LAYER, OUTER_MEMBRANE_LAYER}) {
        drawEnvelopeLayer(canvas, layer);
    }
    drawBackGrana(canvas);
    for (const Lamellae which : ALL_LAMELLAE) drawLamellae(canvas, which);
    drawFrontGrana(canvas);
}

void drawChloroplastCentred(Canvas& canvas) {
    const double scale = std::min((CHLOROPLAST_SIZE.width - 6) / ORGANELLE_SIZE.width,
                                  (CHLOROPLAST_SIZE.height - 6) / ORGANELLE_SIZE.height);
    // The centre is multiplied by the scale because the shift is applied outside it: a point p
    // lands at (p - centre) * scale, which puts the organelle's centre on the origin.
    const auto placed = canvas.at(-ORGANELLE_CENTRE * scale, scale);
    drawChloroplast(canvas);
}

void drawChloroplastHighlight(Canvas& canvas, ChloroplastPart part) {
    switch (part) {
        case ChloroplastPart::outerMembrane: lightEnvelopeLayer(canvas, OUTER_MEMBRANE_LAYER); break;
        case ChloroplastPart::intermembraneSpace: lightEnvelopeLayer(canvas, INTERMEMBRANE_LAYER); break;
        case ChloroplastPart::innerMembrane: lightEnvelopeLayer(canvas, INNER_MEMBRANE_LAYER); break;
        case ChloroplastPart::stroma: lightStroma(canvas); break;
        case ChloroplastPart::lamella: lightLamellae(canvas); break;
        case ChloroplastPart::thylakoid: lightThylakoid(canvas); break;
        case ChloroplastPart::granum: lightGranum(canvas); break;
    }
}

}  // namespace zuve::art
