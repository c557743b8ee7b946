/*
 * Draws a slice through a leaf, from the upper cuticle down to a stoma, with names to its right.
 * The cells are worked out afresh from fixed positions and seeds whenever they are needed, so that
 * the tissues, the label of one chosen chloroplast, its enlargement and the highlight all refer to
 * the same places. The two full pictures share the tissues and the fixed names. The highlight
 * draws no tissues: it is an overlay, to be put over a section that has already been drawn.
 */
#include "art/kit/leaf_section.h"

#include "art/kit/chloroplast.h"
#include "art/kit/shapes.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::art {
namespace {

constexpr Box SLICE{-74, -110, 22, 110};
constexpr Colour WALL = Colour::hex(0x5E8F45);
constexpr Colour CYTOPLASM = Colour::hex(0xD3E9A8);
constexpr Colour EPIDERMIS = Colour::hex(0xF1F5DC);
constexpr Colour CUTICLE = Colour::hex(0xEBD98B);
constexpr Colour CHLOROPLAST = palette::thylakoid.darker(0.08);
constexpr Vector VEIN{-1, 26};
constexpr Vector STOMA{-36, 97};
constexpr double NAMES_X = 27.5;
constexpr Lettering NAME{.size = 8, .weight = Weight::semiBold, .align = Align::left};

struct Plastid {
    Vector centre;
    double degrees;
};

/// A cell that photosynthesises. Its vacuole presses the nucleus and the chloroplasts against the wall.
struct GreenCell {
    Path wall;
    Path vacuole;
    Vector nucleus;
    std::vector<Plastid> chloroplasts;
};

GreenCell palisadeCell(int column) {
    // Six columns fill the slice: their centres run from x = -65.8 to 13.7, with 0.7 between
    // neighbours. The cells reach from y = -89, the underside of the upper epidermis, to -22.
    const Box box = Box::around({SLICE.left + 8.2 + 15.9 * column, -55.5}, {15.2, 67});
    GreenCell cell{roundedRectangle(box, 6.5), pill(box.grown(-5.4)), {}, {}};
    constexpr int ROWS = 7;
    for (int place = 0; place < 2 * ROWS; ++place) {
        // There are 14 places to a column, so steps of 20 keep the columns' seeds apart, and the
        // 200 added for the tilt lies beyond all of them.
        const int seed = 20 * column + place;
        const int row = place / 2;
        // Even places go down the left wall and odd ones down the right, in the strips that the
        // narrow vacuole leaves free.
        const Vector centre{box.centre().x + (place % 2 == 0 ? -4.4 : 4.4), box.top + 7.5 + 8.6 * row + wobble(seed)};
        // The nucleus takes one place between 4 and 8, varied by column: 4, 7, 5, 8, 6, 4. That
        // leaves 13 chloroplasts in a cell, a count and order on which `namedChloroplast` relies.
        if (place == 4 + column * 3 % 5) {
            cell.nucleus = centre;
        } else {
            cell.chloroplasts.push_back({centre, 90 + 12 * wobble(seed + 200)});
        }
    }
    return cell;
}

GreenCell spongyCell(Vector centre, Size radii, double degrees) {
    const int seed = static_cast<int>(centre.x * 7 + centre.y * 31);
    const Transform placing = Transform::placing(centre, {1, 1}, degrees);
    // Gives a point at an angle in the cell's own, turned frame. The inset moves it inwards from
    // the ellipse of `radii`; a negative one puts it outside.
    const auto around = [&](double angle, double inset) {
        const Vector ray = polar(1, angle);
        return placing(c(ray.x * (radii.width - inset), ray.y * (radii.height - inset)));
    };
    Points wall;
    for (int i = 0; i < 8; ++i) wall.push_back(around(45.0 * i, 0.9 * wobble(seed + i) - 0.3));
    GreenCell cell{blob(wall), ellipse(centre, {radii.width - 6, radii.height - 6}, degrees), around(20, 4), {}};
    // The wide gap from 305° round to 85° is for the nucleus at 20°. Adding 90° to the angle lays
    // a chloroplast roughly along the wall, and adding `degrees` turns it with its cell.
    for (const double angle : {85, 150, 225, 305}) {
        cell.chloroplasts.push_back({around(angle, 3.7), degrees + angle + 90});
    }
    return cell;
}

std::vector<GreenCell> mesophyll() {
    // Placed by hand around the vein and clear of the space above the stoma. Moving a cell also
    // changes its seed, and with it the shape of its wall.
    std::vector<GreenCell> cells{spongyCell({-62, -10}, {12, 10}, 10),  spongyCell({-36, -11}, {12, 9.5}, 170),
                                 spongyCell({-11, -11}, {11, 9}, 200),  spongyCell({12, -10}, {10, 9.5}, 90),
                                 spongyCell({-64, 17}, {12, 9.5}, 100), spongyCell({-36, 13}, {13, 9.5}, 60),
                                 spongyCell({-59, 42}, {13, 10}, 200),  spongyCell({-33, 43}, {12, 9.5}, 130),
                                 spongyCell({-63, 75}, {13, 10}, 280),  spongyCell({-13, 60}, {12, 9.5}, 20),
                                 spongyCell({12, 59}, {10, 9.5}, 250),  spongyCell({-1, 79}, {14, 9}, 180)};
    for (int column = 0; column < 6; ++column) cells.push_back(palisadeCell(column));
    return cells;
}

std::vector<Plastid> allChloroplasts() {
    // These two are not part of any `GreenCell`, so they are added here for both the tissues and
    // the highlight to include them.
    std::vector<Plastid> all{{STOMA + c(-7.5, 1), 90}, {STOMA + c(7.5, 1), 90}};  // The guard cells'.
    for (const GreenCell& cell : mesophyll()) all.insert(all.end(), cell.chloroplasts.begin(), cell.chloroplasts.end());
    return all;
}

Path outlineOf(const Plastid& plastid) {
    return ellipse(plastid.centre, {3.4, 2.1}, plastid.degrees);
}

void drawChloroplasts(Canvas& canvas) {
    for (const Plastid& plastid : allChloroplasts()) drawBody(canvas, outlineOf(plastid), CHLOROPLAST, 0.4);
}

void drawCell(Canvas& canvas, const Path& wall, Colour colour) {
    drawBody(canvas, wall, colour, 0);
    canvas.stroke(wall, WALL, 0.8);
}

/// A run of epidermal cells, with the waxy cuticle on the side that faces outwards (-1 up, 1 down).
void drawEpidermis(Canvas& canvas, const Box& run, int cells, double outwards) {
    const double surface = outwards < 0 ? run.top : run.bottom;
    // The wax is centred on the surface and the cells are drawn over its inner half, so only 4
    // units show above the leaf and 2.5 below it.
    const Box wax = Box::around({run.centre().x, surface}, {run.width(), outwards < 0 ? 8.0 : 5.0});
    drawBody(canvas, roundedRectangle(wax, 1.5), CUTICLE, 0.6);
    const double width = run.width() / cells;
    for (int i = 0; i < cells; ++i) {
        const Box cell{run.left + width * i, run.top, run.left + width * (i + 1), run.bottom};
        drawCell(canvas, roundedRectangle(cell, 3.5), EPIDERMIS);
        // The nucleus is shifted 3 units into the leaf, away from the cuticle.
        drawBall(canvas, cell.centre() + c(5 * wobble(i + cells), -3 * outwards), 2.1, palette::nucleus);
    }
}

/// Wide xylem vessels above, small phloem tubes below, in a ring of sheath cells.
void drawVein(Canvas& canvas) {
    const auto placed = canvas.at(VEIN);
    canvas.fill(circle({}, 17), EPIDERMIS.darker(0.06));
    // Twelve cells on a circle of radius 18 are about 9.4 apart, and each is 9.6 wide along it, so
    // the ring closes without gaps.
    for (int i = 0; i < 12; ++i) drawCell(canvas, ellipse(polar(18, 30.0 * i), {3.9, 4.8}, 30.0 * i), EPIDERMIS);
    for (const Vector vessel : Points{{-8.2, -4}, {0, -2.6}, {8.2, -4}, {-3.9, -9.6}, {3.9, -9.6}}) {
        canvas.fill(circle(vessel, 3.4), WHITE);
        canvas.stroke(circle(vessel, 3.4), Colour::hex(0xC0654F), 1.3);
    }
    for (const Vector tube : Points{{-9.8, 3.6},
                                    {-5, 4.2},
                                    {0, 4.6},
                                    {5, 4.2},
                                    {9.8, 3.6},
                                    {-7.2, 8.4},
                                    {-2.4, 9.8},
                                    {2.4, 9.8},
                                    {7.2, 8.4}}) {
        drawBody(canvas, circle(tube, 2.4), Colour::hex(0xA9CBE6), 0.5);
    }
}

void drawStoma(Canvas& canvas) {
    for (const double side : {-1.0, 1.0}) {
        const Vector guardCell = STOMA + c(7.2 * side, 1);
        drawCell(canvas, ellipse(guardCell, {4.8, 7.2}), CYTOPLASM);
        // Thickens the wall that faces the pore: the arc is centred on 0° for the left cell and on
        // 180° for the right one, and extends 55° either way.
        canvas.stroke(Path().arc(guardCell, {4.6, 7}, 90 + 90 * side - 55, 90 + 90 * side + 55), WALL, 1.5);
    }
}

struct Label {
    std::string_view name;
    double y;
    Vector thing;
};

void drawLabel(Canvas& canvas, const Label& label) {
    drawLeader(canvas, {NAMES_X - 1.5, label.y}, label.thing);
    canvas.text(label.name, {NAMES_X, label.y}, NAME);
}

Plastid namedChloroplast() {
    // Column 5 has its nucleus at place 4, so index 10 is place 11: the sixth row on the right, at
    // about (18.1, -38.5), in the column nearest the names. A change to the rows or to the
    // nucleus's place picks another chloroplast.
    return palisadeCell(5).chloroplasts[10];
}

Label chloroplastLabel() {
    const Vector chloroplast = namedChloroplast().centre;
    // The name takes the chloroplast's own height, which keeps its leader level.
    return {"Chloroplast", chloroplast.y, chloroplast + c(1.5, 0)};
}

void drawTissues(Canvas& canvas) {
    // The ground shows between the cells as air. It runs 3 units under the epidermis on both
    // sides, so that no seam is left.
    canvas.fill(rectangle({SLICE.left, -92, SLICE.right, 92}), palette::lumen);
    for (const GreenCell& cell : mesophyll()) {
        drawCell(canvas, cell.wall, CYTOPLASM);
        canvas.fill(cell.vacuole, CYTOPLASM.lighter(0.6));
        drawBall(canvas, cell.nucleus, 2.4, palette::nucleus);
    }
    drawVein(canvas);
    drawEpidermis(canvas, {SLICE.left, -105, SLICE.right, -89}, 4, -1);
    // The two lower runs stop 12 units either side of the stoma, which is just where the guard
    // cells end: 7.2 to their centres and 4.8 for their radius.
    drawEpidermis(canvas, {SLICE.left, 89, STOMA.x - 12, 103}, 1, 1);
    drawEpidermis(canvas, {STOMA.x + 12, 89, SLICE.right, 103}, 2, 1);
    drawStoma(canvas);
    // Chloroplasts come last, so that no vacuole, wall or guard cell covers them.
    drawChloroplasts(canvas);
}

/// Draws `labels`, the names that differ from picture to picture, with the names that stay put.
void drawLabels(Canvas& canvas, std::vector<Label> labels) {
    for (const Label& label : std::vector<Label>{{"Cuticle", -107, {18, -107}},
                                                 {"Epidermis", -95, {18, -95}},
                                                 {"Vein", 26, VEIN + c(12, 0)},
                                                 {"Air space", 76, {18, 76}}}) {
        labels.push_back(label);
    }
    for (const Label& label : labels) drawLabel(canvas, label);
    // The stoma's line runs at y = 109, below the lower cuticle, which ends at 105.5, and only
    // then turns up into the pore, so it does not cross the epidermis.
    canvas.stroke(line({4, 109}, {26, 109}).add(line({4, 109}, STOMA + c(0, 12))), palette::ink, 0.8);
    drawLeader(canvas, STOMA + c(0, 12), STOMA + c(0, 4));
    canvas.text("Stoma", {NAMES_X, 108}, NAME);
}

}  // namespace

void drawLeafSection(Canvas& canvas) {
    drawTissues(canvas);
    drawLabels(canvas,
               {{"Palisade\nmesophyll", -72, {13.7, -72}}, chloroplastLabel(), {"Spongy\nmesophyll", -10, {12, -10}}});
}

void drawLeafSectionWithChloroplastEnlarged(Canvas& canvas) {
    drawTissues(canvas);
    // The names of the mesophyll stand a little apart, to make room for the enlargement between them.
    drawLabels(canvas, {{"Palisade\nmesophyll", -75, {13.7, -75}}, {"Spongy\nmesophyll", -6, {12, -8}}});

    // The named chloroplast is ringed in gold, and two lines open from it to the enlargement, a magnifier's view.
    const Plastid named = namedChloroplast();
    const Box lens = simulation::NAMED_CHLOROPLAST_ENLARGED;
    // The scale comes from the width alone, and the height of the glow follows from it.
    const double scale = lens.width() / CHLOROPLAST_SIZE.width;
    for (const double side : {-1.0, 1.0}) {
        canvas.stroke(line(named.centre + c(0, 4 * side), {lens.left + 4, lens.centre().y + 8 * side}),
                      palette::ink.withAlpha(0.8), 0.7);
    }
    // The body drawn next covers the inner half of this stroke, leaving a ring about 0.8 wide.
    canvas.stroke(outlineOf(named), palette::sun, 1.6);
    drawBody(canvas, outlineOf(named), CHLOROPLAST, 0.4);
    const Box glow = Box::around(lens.centre(), {lens.width() + 4, CHLOROPLAST_SIZE.height * scale + 4});
    canvas.fill(roundedRectangle(glow, glow.height() / 2), palette::sun.lighter(0.55));
    drawAt(canvas, lens.centre(), scale, drawChloroplastCentred);
    canvas.text("Chloroplast", {lens.centre().x, simulation::CHLOROPLAST_NAME_Y},
                {.size = 8, .weight = Weight::semiBold});
}

void drawLeafSectionHighlight(Canvas& canvas) {
    // The veil pales everything drawn so far, so the chloroplasts have to be painted again over
    // it. It reaches one unit past the slice to take in the outlines at its edge.
    canvas.fill(rectangle(SLICE.grown(1)), WHITE.withAlpha(0.45));
    for (const Plastid& plastid : allChloroplasts()) canvas.stroke(outlineOf(plastid), palette::sun, 2.8);
    drawChloroplasts(canvas);
    const Label label = chloroplastLabel();
    // The ground for the name goes down before the label, and moves with it because both use the
    // label's height.
    canvas.fill(roundedRectangle({25, label.y - 7, 75, label.y + 7}, 3), palette::sun);
    drawLabel(canvas, label);
}

}  // namespace zuve::art
