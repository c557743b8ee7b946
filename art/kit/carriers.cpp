#include "art/kit/carriers.h"

#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
#include "art/kit/protein.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour HAEM = Colour::hex(0xB9788F);
constexpr Colour COPPER = Colour::hex(0xC87533);

void drawHaem(Canvas& canvas) {
    drawPorphyrin(canvas, HAEM);
}

/// The right half of the dimer: cytochrome b6 in the membrane, the Rieske protein and cytochrome f in the lumen. A
/// compact dimer's lumen domains are shallower, for protons gathered close below them.
void drawB6fMonomer(Canvas& canvas, bool compact) {
    const double lift = compact ? 16 : 0;
    drawSubunit(canvas, subunitOutline({72, -104, 122, 66}, 11), palette::b6f.mixed(palette::acceptor, 0.12));
    drawSubunit(canvas, subunitOutline({-3, -121, 98, 84}, 12, 3.4), palette::b6f);
    drawHelices(canvas, {10, -92, 86, 52}, 3, palette::b6f);
    drawSubunit(canvas, subunitOutline({0, 62, 62, 120 - lift}, 13, 2.2), palette::b6f.mixed(palette::quinone, 0.12));
    drawSubunit(canvas, subunitOutline({50, 44, 140, 117 - lift}, 14, 2.3), palette::b6f.lighter(0.15));
    for (const Vector haem : {c(46, -26), c(46, 22), c(97, 80 - lift / 2)}) {
        drawAt(canvas, haem, 1.15, drawHaem);
    }
    drawAt(canvas, {28, 92 - lift / 2}, 1.1, drawTwoIronCluster);
}

void drawB6fDimer(Canvas& canvas, bool compact) {
    for (const double side : {-1, 1}) {
        const auto mirrored = canvas.transformed(Transform::placing({}, {side, 1}));
        drawB6fMonomer(canvas, compact);
    }
}

void nameB6f(Canvas& canvas) {
    const Vector place{0, -74};
    // Its subscript large enough to read where the complex is shown small.
    const std::string name = largeSubscripts("Cyt b<sub>6</sub>f");
    const Lettering lettering{.size = 31};
    canvas.fill(pill(Box::around(place + c(0, 2), {canvas.textWidth(name, lettering) + 26, 46})),
                WHITE.withAlpha(0.85));
    canvas.text(name, place, lettering);
}

}  // namespace

void drawUnnamedB6f(Canvas& canvas) {
    drawB6fDimer(canvas, false);
}

void drawCytochromeB6f(Canvas& canvas) {
    drawB6fDimer(canvas, false);
    nameB6f(canvas);
}

void drawCompactB6f(Canvas& canvas) {
    drawB6fDimer(canvas, true);
    nameB6f(canvas);
}

namespace {

constexpr double FNR_NAME_SIZE = 38;
/// Where the lower domain of the seated shape rests on the membrane.
constexpr double SEATED_FNR_BOTTOM = 84;

/// `bottom` is where the lower domain rests on the membrane.
void drawFnrBody(Canvas& canvas, double bottom) {
    // One domain binds NADP+, the other the flavin that takes ferredoxin's electrons.
    drawSubunit(canvas, subunitOutline({-70, -116, 70, 4}, 21, 2.3), palette::fnr.lighter(0.2));
    drawSubunit(canvas, subunitOutline({-79, -34, 79, bottom}, 22, 2.4), palette::fnr);
    for (const double x : {-19.0, 0.0, 19.0}) {
        drawBody(canvas, regularPolygon({x, bottom - 40}, 11, 6), palette::fnr.mixed(palette::nadph, 0.15), 1.4);
    }
}

void drawFnrDomains(Canvas& canvas, double bottom, double nameSize = FNR_NAME_SIZE) {
    drawFnrBody(canvas, bottom);
    canvas.text("FNR", {0, 4}, {.size = nameSize});
}

}  // namespace

void drawFnr(Canvas& canvas) {
    drawFnrDomains(canvas, 118);
}

Drawing fnr(double nameSize) {
    return [nameSize](Canvas& canvas) { drawFnrDomains(canvas, 118, nameSize); };
}

void drawSeatedFnr(Canvas& canvas) {
    drawFnrDomains(canvas, SEATED_FNR_BOTTOM);
}

// The name stands on the lower domain beside the flavin, where the electrons that reach the flavin from above pass
// clear of it; below the foot it would lie on the membrane, as if FNR stood in it.
void drawSeatedFnrNamedBesideFlavin(Canvas& canvas) {
    constexpr double NAME_SIZE = 21;
    drawFnrBody(canvas, SEATED_FNR_BOTTOM);
    canvas.text("FNR", {-53, SEATED_FNR_BOTTOM - 40}, {.size = NAME_SIZE, .halo = WHITE});
}

Drawing seatedFnr(double nameSize) {
    return [nameSize](Canvas& canvas) { drawFnrDomains(canvas, SEATED_FNR_BOTTOM, nameSize); };
}

namespace {

/// A larger name reaches higher, so that the electrons that ride below it leave it as clear as ever.
void drawNamedFerredoxin(Canvas& canvas, double nameSize) {
    constexpr double NAME_SIZE = 28;
    const double grown = nameSize - NAME_SIZE;
    drawSubunit(canvas, subunitOutline(Box::around({}, {112, 74}), 31, 2.2), palette::ironSulphur.darker(0.25));
    // The name stands above the electrons that ride on it; a larger name keeps its top under the oval's rim and
    // grows down towards the cluster.
    canvas.text("Fd", {0, -19 + (0.35 * grown)}, {.size = nameSize, .colour = WHITE});
    const auto placed = canvas.at({0, 14}, 1.35);
    canvas.fill(ellipse({}, {14, 12.5}), palette::ironSulphur.lighter(0.65));
    drawTwoIronCluster(canvas);
}

}  // namespace

void drawFerredoxin(Canvas& canvas) {
    drawNamedFerredoxin(canvas, 28);
}

Drawing ferredoxin(double nameSize) {
    return [nameSize](Canvas& canvas) { drawNamedFerredoxin(canvas, nameSize); };
}

/// Pale and squarish, not to be taken for an oxygen atom. The bead is the copper ion that holds an electron.
void drawUnnamedPlastocyanin(Canvas& canvas) {
    drawSubunit(canvas, subunitOutline(Box::around({}, {63, 62}), 41, 2.9), palette::plastocyanin.lighter(0.42));
    drawBall(canvas, {0, -20}, 5.5, COPPER);
}

void drawPlastocyanin(Canvas& canvas) {
    drawUnnamedPlastocyanin(canvas);
    canvas.text("Pc", {0, 3}, {.size = 27});
}

void drawPlastoquinone(Canvas& canvas) {
    drawQuinone(canvas, "PQ");
}

void drawPlastoquinol(Canvas& canvas) {
    drawQuinone(canvas, "PQH₂", palette::quinone.darker(0.35));
}

}  // namespace zuve::art
