/*
 * Draws lipid membranes, flat or bent, by repeating one lipid. Both kinds turn their thickness
 * into a head radius and a reach from the midline to the heads' centres, paint a pale ground, then
 * set lipids on it in pairs, the second with its reach negated so that it hangs below.
 */
#include "art/kit/bilayer.h"

#include "art/kit/labels.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

/// The head lies at `reach` above the origin, or below it if that is negative.
void drawLipid(Canvas& canvas, double reach, double headRadius, int seed) {
    Path tails;
    for (const int side : {-1, 1}) {
        const double x = side * headRadius * 0.42;
        const double sway = headRadius * (0.16 + 0.1 * wobble(seed + side));
        // Heights are fractions of the reach, so a negative reach turns the lipid over without
        // changing its widths. The tails stop near 0.09 of the reach, short of the midline.
        tails.add(spline({{x, -reach},
                          {x + sway, -reach * 0.7},
                          {x - sway, -reach * 0.48},
                          {x + sway, -reach * 0.28},
                          {x + sway * wobble(seed * 3 + side), -reach * (0.09 + 0.04 * wobble(seed * 5 + side))}}));
    }
    canvas.stroke(tails, palette::lipid.darker(0.04), headRadius * 0.22);
    drawBall(canvas, {0, -reach}, headRadius * 0.95, palette::lipid);
}

}  // namespace

double headRadiusFor(double thickness) {
    // The two rules cross at a thickness of about 27: a membrane 20 thick gets 2.2 from the first,
    // and one 46 thick gets 3.66 from the second rather than 5.06.
    return std::min(thickness * 0.11, 2 + thickness * 0.036);
}

void drawBilayer(Canvas& canvas, const Bilayer& bilayer) {
    const Box& box = bilayer.box;
    const double headRadius = bilayer.headRadius > 0 ? bilayer.headRadius : headRadiusFor(box.height());
    const double reach = box.height() / 2 - headRadius;
    const int count = std::max(1, static_cast<int>(box.width() / (2 * headRadius)));
    const auto sheet = canvas.layer();

    if (bilayer.lumenDepth > 0) {
        const Box lumen{box.left, box.bottom - headRadius, box.right, box.bottom + bilayer.lumenDepth};
        // A band that one can see as a region of its own, melting away only at its far edge.
        const double held = 1 - std::min(0.5, bilayer.lumenFade / lumen.height());
        // For a ground 90.7 high with a fade of 16, `held` is 0.82. A ground lower than twice its
        // fade starts to melt halfway down.
        canvas.fill(
            rectangle(lumen),
            Paint::linear({0, lumen.top}, {0, lumen.bottom},
                          {{0, palette::deepLumen}, {held, palette::deepLumen}, {1, palette::deepLumen.withAlpha(0)}}));
    }

    canvas.fill(rectangle({box.left, box.top + headRadius, box.right, box.bottom - headRadius}),
                palette::lipid.lighter(0.8));

    // The tails take seeds one below and one above their lipid's, so 4i and 4i + 1 give four sway
    // seeds that no other pair shares.
    for (int i = 0; i < count; ++i) {
        const auto placed = canvas.at({box.left + box.width() * (i + 0.5) / count, box.centre().y});
        drawLipid(canvas, reach, headRadius, 4 * i);
        drawLipid(canvas, -reach, headRadius, 4 * i + 1);
    }

    if (bilayer.fade > 0) fadeEnds(canvas, box, bilayer.fade);
}

void drawBentBilayer(Canvas& canvas, const Points& midline, double thickness) {
    const double headRadius = headRadiusFor(thickness);
    const double reach = thickness / 2 - headRadius;
    canvas.stroke(polyline(midline), palette::lipid.lighter(0.8), 2 * reach);
    // Starts at the second point because a pair takes its direction from the point before it;
    // neighbouring points must therefore differ.
    for (std::size_t i = 1; i < midline.size(); ++i) {
        const Vector along = (midline[i] - midline[i - 1]).norm();
        const auto placed = canvas.transformed({along, along.perpCCW(), midline[i]});
        drawLipid(canvas, reach, headRadius, 4 * static_cast<int>(i));
        drawLipid(canvas, -reach, headRadius, 4 * static_cast<int>(i) + 1);
    }
}

void drawRegionName(Canvas& canvas, std::string_view name, Vector position, double size) {
    canvas.text(name, position, noteLettering(size));
}

}  // namespace zuve::art
