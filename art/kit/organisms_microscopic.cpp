/*
 * Draws microbes around the origin from smooth outlines, shaded balls and wavy lines. Flagella and
 * pili start inside the cell and are drawn before it, so that the body hides their roots; contents
 * such as nuclei and granules go on afterwards. Scattered details take their places from wobble
 * numbers, with separate runs of arguments for x and y.
 */
#include "art/kit/organisms.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

/// A wavy line that sets off at the given angle.
Path wavy(Vector from, double degrees, double length, double waves, double height) {
    // Callers give a number of waves, which becomes a wavelength here: 21 long with 2 waves gives
    // 10.5. The number must not be zero.
    return sineWave(from, from + polar(length, degrees), -height, length / waves, length / waves);
}

}  // namespace

void drawEuglena(Canvas& canvas) {
    const Colour cell = Colour::hex(0xBEDF8C);
    canvas.stroke(spline({{0, -13}, {0.5, -19}, {4, -23}, {8, -20}, {7.4, -13}, {9, -7}}), cell.darker(0.55), 0.6);
    drawBody(canvas,
             blob({{0, -15},
                   {3.6, -12},
                   {5.6, -2},
                   {4.4, 9},
                   {1, 18},
                   {-1.4, 24},
                   {-2.4, 17},
                   {-5.6, 7},
                   {-6, -3},
                   {-3.6, -12}}),
             cell, FINE_OUTLINE);
    for (const Vector plastid :
         Points{{-3.2, -4}, {0, -3.4}, {3, -2.6}, {-3.6, 3}, {2.8, 7.6}, {-2.2, 10.6}, {0.2, 14}}) {
        canvas.fill(ellipse(plastid, {1.1, 2.6}, plastid.x * 4), palette::thylakoid);
    }
    drawBall(canvas, {0.2, 3.6}, 2.3, palette::nucleus);
    canvas.fill(ellipse({0.4, -10.6}, {1.2, 2.2}), cell.lighter(0.7));
    canvas.fill(circle({-1.8, -9.6}, 1.1), palette::proton);
}

void drawAmoeba(Canvas& canvas) {
    const Colour cell = Colour::hex(0xC9D9E6);
    drawBody(canvas,
             blob({{-13, -2},
                   {-11, -5},
                   {-6, -4},
                   {-5, -9},
                   {-1, -10},
                   {1, -5.6},
                   {6, -6},
                   {11, -8},
                   {12.6, -5},
                   {8.6, -1},
                   {13, 4},
                   {11, 7},
                   {5, 5.6},
                   {2, 10},
                   {-2, 10},
                   {-3.6, 5.6},
                   {-9, 7.6},
                   {-11, 5},
                   {-8, 1.6}}),
             cell, FINE_OUTLINE);
    for (int granule = 0; granule < 14; ++granule) {
        // The offset of 40 keeps the y arguments (40 to 53) apart from the x arguments (0 to 13);
        // with the same ones, the granules would line up along a diagonal.
        canvas.fill(circle({7 * wobble(granule), 4 * wobble(granule + 40)}, 0.4), cell.darker(0.35));
    }
    drawBall(canvas, {-1.6, 0}, 2.4, palette::nucleus);
    drawBody(canvas, circle({4.6, 0.6}, 1.8), WHITE, 0.3);
}

void drawCyanobacteria(Canvas& canvas) {
    constexpr int CELLS = 13;
    constexpr int HETEROCYST = 8;  // The larger, paler cell that fixes nitrogen.
    const Colour blueGreen = Colour::hex(0x2FA391);
    // Neighbours are 6 apart in x and at most about 3.4 in y, so at most 6.9 in all. That is less
    // than two radii of 3.9, and the filament has no gaps.
    const auto place = [](int cell) { return c(-36 + 6.0 * cell, 6 * std::sin(cell * 0.58 + 2.6)); };
    for (int cell = 0; cell < CELLS; ++cell) drawBall(canvas, place(cell), 3.9, blueGreen);
    // Drawn after the loop, so that it covers the ordinary ball in its place and overlaps both
    // neighbours alike.
    drawBall(canvas, place(HETEROCYST), 5, blueGreen.mixed(palette::sun, 0.55).lighter(0.2));
}

void drawRodBacterium(Canvas& canvas) {
    const Colour cell = Colour::hex(0xB08BCB);
    for (const double angle : {162, 180, 198})
        canvas.stroke(wavy({-2, 0}, angle, 21, 2, 1.3), cell.darker(0.4), FINE_OUTLINE);
    for (int pilus = 0; pilus < 7; ++pilus) {
        // The pili run from x = 1 to 16.6 and lean outwards from the upright middle one, number 3.
        // Their tips at 8.4 show 2.4 beyond the body's edge at 6.
        const double x = 1 + 2.6 * pilus;
        canvas.stroke(line({x, 0}, {x + (pilus - 3) * 0.6, -8.4}).add(line({x, 0}, {x + (pilus - 3) * 0.6, 8.4})),
                      cell.darker(0.3), 0.35);
    }
    drawBody(canvas, pill({-4, -6, 22, 6}), cell, FINE_OUTLINE);
    canvas.fill(pill({-2.4, -4.4, 20.4, 4.4}), cell.lighter(0.5));
    canvas.stroke(wavy({2, 0}, 0, 14, 2.5, 2).add(wavy({16, 0}, 180, 14, 1.5, -1.6)), cell.darker(0.35), FINE_OUTLINE);
}

void drawSpirillum(Canvas& canvas) {
    const Colour cell = Colour::hex(0xD9825B);
    const Path coil = wavy({-14, 0}, 0, 28, 2.5, 3);
    canvas.stroke(coil, cell.darker(0.4), 3.6);
    // The narrower stroke over the same path leaves a dark rim of (3.6 - 2.7) / 2 = 0.45 on either
    // side.
    canvas.stroke(coil, cell, 2.7);
    canvas.stroke(coil.moved({-0.2, -0.4}), cell.lighter(0.4), 0.8);
}

void drawTuftedArchaeon(Canvas& canvas) {
    const Colour cell = Colour::hex(0xE39A45);
    for (int flagellum = -3; flagellum <= 3; ++flagellum) {
        canvas.stroke(wavy({-5, 0}, 8.0 * flagellum, 26 + 2 * wobble(flagellum), 2, 1.2), cell.darker(0.35), 0.45);
    }
    drawBall(canvas, {-12, 0}, 9.5, cell);
    for (int pit = 0; pit < 26; ++pit) {
        // Turning by about the golden angle while the radius grows with the square root spreads
        // the pits evenly. The last lies 1.6 × √25.5 ≈ 8.1 out, inside the cell's 9.5.
        canvas.fill(circle(c(-12, 0) + polar(1.6 * std::sqrt(pit + 0.5), 137.5 * pit), 0.45), cell.darker(0.22));
    }
}

void drawSquareArchaea(Canvas& canvas) {
    const Colour cell = Colour::hex(0xE58FA0);
    const auto rotated = canvas.at({}, 1, 12);
    int seed = 0;
    // The centres are 12 apart and the cells 11.4 wide, which leaves gaps of 0.6. `seed` runs on
    // from cell to cell, so that they do not share one pattern of vesicles.
    for (const Vector centre : Box::around({}, {12, 12}).corners()) {
        drawBody(canvas, roundedRectangle(Box::around(centre, {11.4, 11.4}), 1.4), cell, FINE_OUTLINE);
        for (int vesicle = 0; vesicle < 6; ++vesicle) {
            canvas.fill(circle(centre + c(wobble(seed), wobble(seed + 99)) * 4, 0.7), cell.lighter(0.7));
            ++seed;
        }
    }
}

void drawLobedArchaeon(Canvas& canvas) {
    const Colour cell = Colour::hex(0xC9714F);
    const Path outline =
        blob({{-9, 0}, {-6, -4}, {-3, -8}, {2, -7}, {7, -5}, {8, 0}, {6, 3}, {4, 7.6}, {-1, 7}, {-7, 5}});
    drawBody(canvas, outline, cell, FINE_OUTLINE);
    // Shrinking about the origin leaves a rim a fifth as wide as the edge's distance from there:
    // 1.8 at {-9, 0}.
    canvas.fill(outline.transformed(Transform::placing({}, {0.8, 0.8})), cell.lighter(0.4));
    canvas.stroke(wavy({-4, 1}, -15, 8, 2, 1.8), cell.darker(0.3), FINE_OUTLINE);
}

}  // namespace zuve::art
