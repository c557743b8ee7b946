#include <array>
#include <span>

#include "art/kit/labels.h"
#include "art/kit/particles.h"
#include "art/kit/shapes.h"
#include "art/kit/z_scheme.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "shell/constants.h"

namespace zuve::art {
namespace {

constexpr Size NADP_DRAWING{84, 26};

/// One term of the equation, with as many molecules drawn over it as it counts.
struct Term {
    int count;
    const char* formula;
    const char* name;
    void (*draw)(Canvas&);
    double scale;
    Vector spacing;
    /// Three drawn as a pyramid, one above the middle of two, `spacing` apart across and down.
    bool pyramid = false;
};

constexpr std::array<Term, 4> REACTANTS{{{2, "2 H<sub>2</sub>O", "water", drawWater, 0.95, {54, 0}},
                                         {2, "2 NADP<sup>+</sup>", "electron carrier", drawNadp, 0.9, {0, 26}},
                                         {3, "3 ADP", "spent carrier", drawAdp, 0.72, {0, 22}},
                                         {3, "3 P<sub>i</sub>", "phosphate", drawPhosphate, 2.1, {25, 0}}}};
// Each ATP made from ADP and phosphate gives off a water molecule.
constexpr std::array<Term, 5> PRODUCTS{{{1, "O<sub>2</sub>", "oxygen", drawDioxygen, 1.2, {}},
                                        {2, "2 NADPH", "reduced carrier", drawNadph, 0.8, {0, 24}},
                                        {2, "2 H<sup>+</sup>", "protons", drawProton, 1.05, {27, 0}},
                                        {3, "3 ATP", "energy carrier", drawAtp, 0.72, {0, 22}},
                                        {3, "3 H<sub>2</sub>O", "water", drawWater, 0.95, {50, 35}, true}}};

/// The terms share one width of panel, whatever their number.
void drawSide(Canvas& canvas, std::span<const Term> terms, double y, Colour ground) {
    constexpr double WIDTH = 468;
    const double column = WIDTH / static_cast<double>(terms.size());
    const double size = terms.size() > 4 ? 15.5 : 18;
    drawBody(canvas, roundedRectangle(Box::around({0, y}, {WIDTH + 8, 108}), 14), ground, 0.6);
    double x = (column - WIDTH) / 2;
    for (const Term& term : terms) {
        for (int i = 0; i < term.count; ++i) {
            // The pyramid's top one first, then the two below it, left and right.
            const Vector offset = term.pyramid
                                      ? (i == 0 ? c(0, -term.spacing.y / 2)
                                                : c(term.spacing.x * (i == 1 ? -0.5 : 0.5), term.spacing.y / 2))
                                      : term.spacing * (i - (term.count - 1) / 2.0);
            drawAt(canvas, c(x, y - 17) + offset, term.scale, term.draw);
        }
        canvas.text(term.formula, {x, y + 27}, {.size = size});
        canvas.text(term.name, {x, y + 45}, noteLettering(11));
        if (&term != &terms.back()) canvas.text("+", {x + column / 2, y + 27}, {.size = size});
        x += column;
    }
}

void drawEquation(Canvas& canvas) {
    // Clear of the menu button and the caption at both of the places where it is shown.
    const auto placed = canvas.at({24, -36});
    drawSide(canvas, REACTANTS, -83, palette::panel.lighter(0.3));
    drawSide(canvas, PRODUCTS, 83, palette::stroma.lighter(0.4));
    drawArrow(canvas, {{0, -23}, {0, 25}}, palette::brand, 6);
    drawSun(canvas, {-112, 0}, 25);
    drawPhoton(canvas, {.from = {-84, 0}, .to = {-16, 0}});
    canvas.text("light energy, absorbed by chlorophyll", {18, 0}, {.size = 11.5, .align = Align::left});
}

Drawing filling(void (*draw)(Canvas&)) {
    return [draw](Canvas& canvas) { drawAt(canvas, {}, canvas.frame().height() / NADP_DRAWING.height, draw); };
}

}  // namespace

Pictures graphPictures() {
    const std::string folder = LIGHT_REACTIONS_LESSON + "33/";
    return {
        {folder + "base.png", Z_SCHEME_SIZE, drawZScheme},
        {folder + "680.png", Z_SCHEME_MARK_SIZE, drawP680Mark},
        {folder + "700.png", Z_SCHEME_MARK_SIZE, drawP700Mark},
        {folder + "NADP.png", {53.25, 15}, filling(drawNadp)},
        {folder + "nadph.png", {65, 18.25}, filling(drawNadph)},
        {LIGHT_REACTIONS_LESSON + "27/equation.png", FULL_SCREEN, drawEquation},
    };
}

}  // namespace zuve::art
