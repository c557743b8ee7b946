/*
 * Builds the outlines of the organelle's envelope, grana and lamellae, and paints its layers from
 * them. One oval, blended between two boxes by a depth, yields the stroma's window and the
 * envelope's bands. The same outlines serve for filling, clipping and erasing, so a change of
 * shape must go through them or the cut-outs will no longer match what is drawn.
 */
#include "art/kit/chloroplast_layers.h"

#include <span>

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

/// The stroma fills all that its own picture can hold, and the envelope runs round it at an even width.
constexpr Box WINDOW = Box::around(ORGANELLE_CENTRE, ORGANELLE_SIZE).grown(-8);
// Depth 0 gives the oval that fits WINDOW and depth 1 the one that fits this box; depths between
// blend the two.
constexpr Box BODY = Box::around(ORGANELLE_CENTRE, ORGANELLE_SIZE);
constexpr Colour SHADE = Colour::hex(0x2A6414);

/// An oval a little fuller than an ellipse, clockwise.
Points contourPoints(double depth) {
    constexpr int COUNT = 96;
    const Vector centre = lerp(WINDOW.centre(), BODY.centre(), depth);
    const Vector radii = lerp({WINDOW.width(), WINDOW.height()}, {BODY.width(), BODY.height()}, depth) / 2;
    const double fullness = 2.3;
    Points points;
    for (int i = 0; i < COUNT; ++i) {
        const Vector ray = polar(1, 360.0 * i / COUNT);
        // Stretches a unit ray until |x|^2.3 + |y|^2.3 is 1. Along the axes the reach stays 1; at
        // 45 degrees it is about 1.046, which fills out the oval's shoulders.
        const double reach =
            std::pow(std::pow(std::abs(ray.x), fullness) + std::pow(std::abs(ray.y), fullness), -1 / fullness);
        points.push_back(centre + c(ray.x * radii.x, ray.y * radii.y) * reach);
    }
    return points;
}

/// The shadow that the rim at this depth throws on what lies within it.
void drawRimShadow(Canvas& canvas, double depth, double reach, double strength) {
    drawAura(canvas, envelopeContour(depth).moved(c(0.2, 0.3) * reach), reach, SHADE.withAlpha(strength));
}

void drawStarchGrain(Canvas& canvas, Vector centre) {
    const auto placed = canvas.at(centre, 1, 8);
    const Colour starch = Colour::hex(0xFBF8EC);
    drawBody(canvas, ellipse({}, {13, 7}), starch, 0.6);
    // The smaller the ring, the further left its centre: -0.96 for 0.68 and -1.92 for 0.36, so the
    // rings crowd towards one end of the grain.
    for (const double ring : {0.68, 0.36}) {
        canvas.stroke(ellipse({-3 * (1 - ring), 0}, {13 * ring, 7 * ring}), starch.darker(0.16), 0.45);
    }
}

void drawDnaLoop(Canvas& canvas, Vector centre) {
    const Path loop =
        blob({{-12, 1}, {-8, -4}, {-2, -1}, {3, 3}, {9, 2}, {13, -3}, {8, -6}, {2, -3}, {-2, 3}, {-8, 5}});
    canvas.stroke(loop.moved(centre), Colour::hex(0x7C6BA8), 0.8);
}

/// A lamella is a flat sheet; this is the line of its near edge.
std::vector<Points> lamellaEdges(Lamellae which) {
    switch (which) {
        case Lamellae::shortPiece: return {{{-38, 13}, {-28, 10}, {-18, 0}, {-10, -3.5}}};
        case Lamellae::longPiece: return {{{-32, 34}, {-16, 34.5}, {2, 26}, {16, 24}, {26, 24.5}}};
        case Lamellae::distant:
            return {{{14, -18}, {26, -20.5}, {39, -18}, {50, -19}}, {{54, 33}, {61, 31.5}, {68, 30}}};
    }
    return {};
}

/// The band between an edge and its copy moved by the offset.
Path swept(const Points& edge, Vector offset) {
    // The edge must not be empty. Its end points are entered twice, and the way back repeats this,
    // so each corner of the band is doubled: an edge of three points gives ten.
    Points outline{edge.front()};
    outline.insert(outline.end(), edge.begin(), edge.end());
    outline.push_back(edge.back());
    // A copy, because appending to the outline while walking through it would invalidate the
    // iterators.
    const Points wayBack(outline.rbegin(), outline.rend());
    for (const Vector point : wayBack) outline.push_back(point + offset);
    return blob(outline);
}

constexpr Vector LAMELLA_DEPTH{1, -5};
constexpr Vector LAMELLA_THICKNESS{0, 3.2};

Path outlineOfGrana(std::span<const GranumPlace> grana, const ThylakoidLook& look) {
    Path outline;
    for (const GranumPlace& place : grana) outline.add(granumOutline(look).transformed(place.transform()));
    return outline;
}

}  // namespace

Path envelopeContour(double depth) {
    return blob(contourPoints(depth));
}

Path envelopeBand(double inside, double outside) {
    // The inner contour is added in reverse, so that it winds against the outer one and stays open
    // as a hole under the nonzero winding rule.
    const Points hole = contourPoints(inside);
    return envelopeContour(outside).add(blob({hole.rbegin(), hole.rend()}));
}

void drawEnvelopeLayer(Canvas& canvas, const EnvelopeLayer& layer) {
    const Path band = envelopeBand(layer.inside, layer.outside);
    const Colour colour = layer.colour;
    if (!layer.isMembrane) {
        canvas.fill(band, colour);
        return;
    }
    // Lit from the upper left, as everything else in the picture.
    canvas.fill(band, Paint::linear(BODY.corners()[0], BODY.corners()[2],
                                    {{0, colour.lighter(0.2)}, {0.5, colour}, {1, colour.darker(0.12)}}));
    canvas.stroke(band, colour.darker(0.45), 0.6);
}

void drawStromaFluid(Canvas& canvas, Colour colour) {
    const Path window = envelopeContour(0);
    const auto within = canvas.clippedTo(window);
    canvas.fill(window,
                Paint::radial({24, 30}, 125, {{0, colour.lighter(0.2)}, {0.6, colour}, {1, colour.darker(0.06)}}));
    // Even seeds place the dots across and odd ones down, so the two coordinates of a dot do not
    // share a seed. The clip cuts off what strays past the window.
    for (int ribosome = 0; ribosome < 170; ++ribosome) {
        const Vector place = WINDOW.centre() + c(109 * wobble(2 * ribosome), 57 * wobble(2 * ribosome + 1));
        canvas.fill(circle(place, 0.7), colour.mixed(SHADE, 0.4));
    }
    // Drawn while the clip still holds, which keeps the shadow off the envelope.
    drawRimShadow(canvas, 0, 8, 0.24);
}

void drawStroma(Canvas& canvas, Colour colour) {
    drawStromaFluid(canvas, colour);
    drawStarchGrain(canvas, {-8, 57});
    drawDnaLoop(canvas, {62, 58});
    for (const Vector droplet : Points{{-42, -19}, {-34, -24}, {116, 22}, {24, 65}}) {
        drawBall(canvas, droplet, 2.3, Colour::hex(0xC9A84A));
    }
}

void drawBackGrana(Canvas& canvas, Colour colour) {
    for (const GranumPlace& place : BACK_GRANA) drawAt(canvas, place.centre, place.scale, granum({.colour = colour}));
}

Path frontGranaOutline() {
    return outlineOfGrana(FRONT_GRANA, FRONT_GRANUM_LOOK);
}

Path backGranaOutline() {
    return outlineOfGrana(BACK_GRANA, {});
}

Path lamellaOutline(Lamellae which) {
    Path outline;
    for (const Points& edge : lamellaEdges(which)) {
        // Covers the sheet's top and its front face together. The sweep is (0, 3.2) - (1, -5) =
        // (-1, 8.2); after the move, the band runs from the edge shifted by (1, -5) to the edge
        // shifted by (0, 3.2).
        outline.add(swept(edge, LAMELLA_THICKNESS - LAMELLA_DEPTH).moved(LAMELLA_DEPTH));
    }
    return outline;
}

Path thylakoidSystemOutline() {
    // Gathered into one path so that a translucent erase, as in lightStroma, thins the places
    // where shapes overlap once and not several times.
    Path outline = frontGranaOutline().add(backGranaOutline());
    for (const Lamellae which : ALL_LAMELLAE) outline.add(lamellaOutline(which));
    return outline;
}

void drawLamellae(Canvas& canvas, Lamellae which, Colour colour) {
    const Path outline = lamellaOutline(which);
    // The layer confines the erase at the end to the lamella, so the back grana already on the
    // canvas show through the gap. Erasing comes after the stroke so that the outline is cut as
    // well.
    const auto sheet = canvas.layer();
    canvas.fill(outline, colour.lighter(0.3));
    for (const Points& edge : lamellaEdges(which)) canvas.fill(swept(edge, LAMELLA_THICKNESS), colour.darker(0.12));
    canvas.stroke(outline, colour.darker(0.5), 0.6);
    canvas.erase(backGranaOutline());
}

}  // namespace zuve::art
