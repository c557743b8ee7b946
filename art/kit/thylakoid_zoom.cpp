#include "art/kit/thylakoid_zoom.h"

#include "art/kit/atp_synthase.h"
#include "art/kit/bilayer.h"
#include "art/kit/carriers.h"
#include "art/kit/chloroplast.h"
#include "art/kit/chloroplast_layers.h"
#include "art/kit/labels.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

// The thylakoids in section.
constexpr double MEMBRANE_THICKNESS = 14;
constexpr double SAC_RADIUS = 27;
constexpr double RIM_X = 22;
constexpr std::array<double, 3> SAC_LEVELS{-30, 41, 112};

// The membrane's close-up, laid out as the membrane's other pictures are: photosystem II's quinones just inside the
// stromal face, photosystem I's last two clusters above it, every antenna pigment between the faces, and ATP synthase's
// foot down from the stromal face through the lipids' tails. The proteins are as large as the picture allows with both
// the synthase's head and the oxygen-evolving complex inside it.
constexpr double STROMAL_FACE = -5.5;
constexpr double THICKNESS = 30.5;
/// The lipids, and the synthase's foot, are those of a thinner membrane: the lipids' tails are longer.
constexpr double LIPIDS_OF = 27;
constexpr double MIDLINE = STROMAL_FACE + THICKNESS / 2;
constexpr double PS_TWO_SCALE = 0.235;
/// The two photosystems stand about as wide as each other, as they do where the lesson first shows them.
constexpr double PS_ONE_SCALE = 0.205;
constexpr double PS_TWO_LEVEL = STROMAL_FACE - landmarks::PS_TWO_STROMAL_FACE * PS_TWO_SCALE;
constexpr Vector PS_TWO{-136, PS_TWO_LEVEL};
/// Its helices cross the membrane.
constexpr double B6F_SCALE = 0.185;
constexpr Vector B6F{-14, MIDLINE + 4};
constexpr double PS_ONE_LEVEL = STROMAL_FACE - landmarks::PS_ONE_STROMAL_FACE * PS_ONE_SCALE;
constexpr Vector PS_ONE{86, PS_ONE_LEVEL};
constexpr double SYNTHASE_SCALE = LIPIDS_OF / SYNTHASE_FOOT.height();
constexpr double SYNTHASE_LEVEL = STROMAL_FACE - SYNTHASE_FOOT.top * SYNTHASE_SCALE;
constexpr Vector SYNTHASE{180, SYNTHASE_LEVEL};

void drawInWindow(Canvas& canvas, const Drawing& view) {
    const Path window = roundedRectangle(Box::around({}, ZOOM_WINDOW), 18);
    {
        const auto within = canvas.clippedTo(window);
        canvas.fill(window, palette::stroma);
        view(canvas);
    }
    canvas.stroke(window, palette::brand, 2);
}

/// From the window's left edge along the top of a sac, round its rim and back.
Points sacMidline() {
    constexpr double SPACING = 3.1;
    constexpr int STRAIGHT = 60;
    constexpr int ROUND = 30;
    Points midline;
    for (int i = STRAIGHT; i > 0; --i) midline.push_back({RIM_X - SPACING * i, -SAC_RADIUS});
    for (int i = 0; i < ROUND; ++i) midline.push_back(c(RIM_X, 0) + polar(SAC_RADIUS, 180.0 * i / ROUND - 90));
    for (int i = 0; i <= STRAIGHT; ++i) midline.push_back({RIM_X - SPACING * i, SAC_RADIUS});
    return midline;
}

/// Photosystem II crowds where membranes are pressed together. `side` is -1 for a sac's top and 1 for its bottom.
void drawPressedProteins(Canvas& canvas, double side) {
    const auto facingOutwards = canvas.transformed(Transform::placing({0, side * (SAC_RADIUS - 3)}, {1, -side}));
    for (const double x : {-130, -86, 2}) drawAt(canvas, {x + 11 * side, 0}, 0.11, psTwo());
    drawAt(canvas, {-42 + 11 * side, -1}, 0.09, drawUnnamedB6f);
}

/// Photosystem I and ATP synthase need room, and so lie where the membrane faces the stroma.
void drawExposedProteins(Canvas& canvas) {
    drawAt(canvas, {-126, -SAC_RADIUS}, 0.11, psTwo());
    drawAt(canvas, {-84, -SAC_RADIUS}, 0.09, drawUnnamedB6f);
    drawAt(canvas, {-42, -SAC_RADIUS - 1}, 0.11, psOne());
    drawAt(canvas, {-2, -SAC_RADIUS - 11}, 0.33, atpSynthase());
}

void drawSacs(Canvas& canvas) {
    const Points midline = sacMidline();
    for (const double level : SAC_LEVELS) {
        const auto placed = canvas.at({0, level});
        canvas.stroke(polyline(midline), palette::thylakoid, MEMBRANE_THICKNESS + 3);
        canvas.fill(polygon(midline), palette::deepLumen);
        drawBentBilayer(canvas, midline, MEMBRANE_THICKNESS);
    }
    for (const double level : SAC_LEVELS) {
        const auto placed = canvas.at({0, level});
        drawPressedProteins(canvas, 1);
        if (level == SAC_LEVELS.front()) {
            drawExposedProteins(canvas);
        } else {
            drawPressedProteins(canvas, -1);
        }
    }
}

}  // namespace

void drawGranumCloseUp(Canvas& canvas) {
    drawInWindow(canvas, [](Canvas& view) {
        constexpr double SCALE = 2.5;
        const Transform enlarged = Transform::placing(c(-24, -17) * SCALE, {SCALE, SCALE});
        const Vector middle = FRONT_GRANA[1].centre;
        drawAt(view, enlarged.origin, SCALE, [&](Canvas& whole) {
            drawChloroplast(whole);
            whole.fill(envelopeContour(1), WHITE.withAlpha(0.35));
            drawAt(whole, middle, 1, granum(FRONT_GRANUM_LOOK));
        });
        view.stroke(polyline({{-31, -62}, {-37, -62}, {-37, 84}, {-31, 84}}).add(line({-37, -12}, {-60, -12})),
                    palette::ink, 1.2);
        drawTag(view, "Granum", {-76, -12});
        drawPointingTag(view, "Lamella", {-104, 68}, enlarged(c(-8, 29)));
        drawPointingTag(view, "Thylakoid", {42, 103}, enlarged(middle + c(10, 24)));
        drawTag(view, "Stroma", {-122, -72});
    });
}

void drawThylakoidCloseUp(Canvas& canvas) {
    drawInWindow(canvas, [](Canvas& view) {
        drawSacs(view);
        view.stroke(roundedRectangle({-148, -97, 18, -37}, 8), palette::ink, 1.2, {4, 4});
        drawTag(view, "Stroma", {106, -88});
        drawPointingTag(view, "Membrane", {110, -30}, {RIM_X + SAC_RADIUS, -30});
        drawPointingTag(view, "Lumen", {106, 41}, {RIM_X, 41});
    });
}

void drawMembraneCloseUp(Canvas& canvas) {
    drawMembraneCloseUpOfWidth(canvas, MEMBRANE_CLOSE_UP_SIZE.width);
}

void drawMembraneCloseUpOfWidth(Canvas& canvas, double membraneWidth) {
    const Box membrane = Box::around({0, MIDLINE}, {membraneWidth, THICKNESS});
    drawBilayer(canvas, {.box = membrane,
                         .fade = 45,
                         .lumenDepth = canvas.frame().bottom - membrane.bottom,
                         .headRadius = headRadiusFor(LIPIDS_OF)});
    drawAt(canvas, PS_TWO, PS_TWO_SCALE, psTwo());
    drawAt(canvas, B6F, B6F_SCALE, drawUnnamedB6f);
    drawAt(canvas, PS_ONE, PS_ONE_SCALE, psOne());
    drawAt(canvas, SYNTHASE, SYNTHASE_SCALE, atpSynthase());

    constexpr double NAME_LEVEL = -29;
    canvas.text("Photosystem II", {PS_TWO.x, NAME_LEVEL});
    canvas.text("Cytochrome b<sub>6</sub>f", {B6F.x, NAME_LEVEL});
    canvas.text("Photosystem I", {PS_ONE.x, NAME_LEVEL});
    canvas.text("ATP synthase", {SYNTHASE.x, 40});
    drawRegionName(canvas, "Stroma", {-198, -18}, 10);
    drawRegionName(canvas, "Lumen", {-198, 38}, 10);
}

Vector closeUpPigment() {
    return PS_TWO + landmarks::PS_TWO.chlorophylls[9] * PS_TWO_SCALE;
}

void drawCloseUpHighlight(Canvas& canvas, Photosystem photosystem) {
    const PhotosystemLook pigments{
        .highlighted = {Cofactor::chlorophylls, Cofactor::carotenoids, Cofactor::specialPair}};
    const bool isTwo = photosystem == Photosystem::two;
    const Vector centre = isTwo ? PS_TWO : PS_ONE;
    const double scale = isTwo ? PS_TWO_SCALE : PS_ONE_SCALE;
    // Round the protein and its antennae, in the photosystem's own units.
    const double halfWidth = (isTwo ? PS_TWO_SIZE : PS_ONE_SIZE).width / 2;
    const Box pigmented = isTwo ? Box{-halfWidth, -125, halfWidth, 82} : Box{-halfWidth, -118, halfWidth, 113};
    const Box lit{centre.x + pigmented.left * scale, centre.y + pigmented.top * scale,
                  centre.x + pigmented.right * scale, centre.y + pigmented.bottom * scale};
    drawHighlight(canvas, roundedRectangle(lit.grown(2), 9));
    drawAt(canvas, centre, scale, isTwo ? psTwo(pigments) : psOne(pigments));
}

}  // namespace zuve::art
