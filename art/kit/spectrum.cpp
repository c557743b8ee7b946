/*
 * Turns wavelengths into colours and draws two pictures from them: a scaled band of visible light
 * with ticks and numbers, and a strip of all kinds of radiation with that band set in it. Both
 * fill their colours through one gradient, which samples the table of hues by way of
 * `wavelengthColour`. Positions in the first picture follow a linear scale, whereas those in the
 * second are fixed shares of the space on either side of the visible stretch.
 */
#include "art/kit/spectrum.h"

#include <array>
#include <string>

namespace zuve::art {
namespace {

struct Hue {
    double nanometres;
    Colour colour;
};

// Must stay in ascending order without repeats: the search relies on the order, and the blend
// divides by the gap between neighbours.
constexpr std::array<Hue, 14> HUES{{{380, Colour::hex(0x4A1486)},
                                    {410, Colour::hex(0x6A2BC9)},
                                    {435, Colour::hex(0x4641D6)},
                                    {460, Colour::hex(0x2470E0)},
                                    {488, Colour::hex(0x14B0CF)},
                                    {510, Colour::hex(0x1FB866)},
                                    {540, Colour::hex(0x5FC436)},
                                    {562, Colour::hex(0xBFD92A)},
                                    {580, Colour::hex(0xFADF24)},
                                    {612, Colour::hex(0xFA9C1E)},
                                    {640, Colour::hex(0xF2661F)},
                                    {662, Colour::hex(0xE02D24)},
                                    {700, Colour::hex(0xB3171D)},
                                    {750, Colour::hex(0x6E0D14)}}};

Paint spectrumPaint(const WavelengthScale& scale) {
    constexpr int STEPS = 60;
    std::vector<Paint::Stop> stops;
    for (int step = 0; step <= STEPS; ++step) {
        const double share = static_cast<double>(step) / STEPS;
        // The hues are unevenly spaced, so the gradient takes 61 even samples instead of the
        // table's own entries. From 400 to 700 nm that is one every 5 nm.
        stops.push_back({share, wavelengthColour(std::lerp(scale.shortest, scale.longest, share))});
    }
    return Paint::linear({scale.box.left, 0}, {scale.box.right, 0}, stops);
}

}  // namespace

Colour wavelengthColour(double nanometres) {
    // Wavelengths beyond the table take its end colours. The clamp also guarantees that the search
    // below stops within the table.
    const double within = std::clamp(nanometres, HUES.front().nanometres, HUES.back().nanometres);
    // Starts at 1 so that there is an entry before it even for the shortest wavelength. For 500 nm
    // the search stops at 510, and the blend is (500 - 488) / (510 - 488), about 0.55 of the way
    // from 488's colour.
    std::size_t next = 1;
    while (HUES[next].nanometres < within) ++next;
    const Hue& before = HUES[next - 1];
    return before.colour.mixed(HUES[next].colour,
                               (within - before.nanometres) / (HUES[next].nanometres - before.nanometres));
}

void drawVisibleBand(Canvas& canvas, const VisibleBand& options) {
    // Binds by position, so the names must follow the order of the fields in `WavelengthScale`.
    const auto& [box, shortest, longest] = options.scale;
    const Lettering& lettering = options.lettering;
    canvas.fill(rectangle(box), spectrumPaint(options.scale));
    canvas.stroke(rectangle(box), lettering.colour, 0.8);
    constexpr double INSIDE_EDGE = 0.9;
    // The closing line is 0.8 wide, so with its middle 0.9 inside the edge the whole of it shows.
    const double leftEnd = options.beginsAtEdge ? box.left + INSIDE_EDGE : box.left;
    if (options.beginsAtEdge) canvas.stroke(line({leftEnd, box.top}, {leftEnd, box.bottom}), lettering.colour, 0.8);

    // With ticks of 4 and letters of 9, the numbers stand 4 + 7.2 = 11.2 below the box and the
    // title another 12.6 below them.
    const double numbersY = box.bottom + options.tickLength + 0.8 * lettering.size;
    // Starts at the first multiple of 10 within the scale: 400 for 400, but 390 for 385.
    for (int nanometres = 10 * static_cast<int>(std::ceil(shortest / 10)); nanometres <= longest; nanometres += 10) {
        // True only if the scale begins on a multiple of 10. That tick then moves with the closing
        // line instead of standing at the box's edge.
        const bool isAtLeftEnd = nanometres == shortest;
        const double x = isAtLeftEnd ? leftEnd : options.scale.xOf(nanometres);
        // Only multiples of 10 come by, so `numberEvery` should be one too: 25 would number just
        // every 50 nm. It must not be zero.
        const bool isNumbered = nanometres % options.numberEvery == 0;
        canvas.stroke(line({x, box.bottom}, {x, box.bottom + (isNumbered ? options.tickLength : 2)}), lettering.colour,
                      isNumbered ? 0.8 : 0.5);
        if (!isNumbered) continue;
        Lettering number = lettering;
        const bool isBeside = isAtLeftEnd && options.beginsAtEdge;
        if (isBeside) number.align = Align::left;
        // A number beside its tick starts at the tick's left side, half of its 0.8 width from the
        // middle.
        canvas.text(std::to_string(nanometres), {isBeside ? x - 0.4 : x, numbersY}, number);
    }
    canvas.text("Wavelength (nm)", {box.centre().x, numbersY + 1.4 * lettering.size}, lettering);
}

void drawElectromagneticSpectrum(Canvas& canvas, const Box& strip, double visibleLeft, double visibleRight) {
    struct Region {
        const char* name;
        double right;
        Colour colour;
        const char* border;
    };
    // Shares of the stretch left of visible light. If it runs from 0 to 100, gamma rays end at 40,
    // X-rays at 76 and ultraviolet at 100.
    const auto shorter = [&](double share) { return std::lerp(strip.left, visibleLeft, share); };
    const auto longer = [&](double share) { return std::lerp(visibleRight, strip.right, share); };
    // Listed from left to right, each with its right end only. The left end is the one before it,
    // so the regions join without gaps, and a row out of order would give a box of negative width.
    const std::array<Region, 7> regions{{{"Gamma", shorter(0.4), Colour::hex(0xC9CFE0), "0.01 nm"},
                                         {"X-rays", shorter(0.76), Colour::hex(0xDADCF0), "10 nm"},
                                         {"UV", visibleLeft, Colour::hex(0xE4D7F5), ""},
                                         {"", visibleRight, WHITE, ""},
                                         {"Infrared", longer(0.34), Colour::hex(0xF8DAD5), "1 mm"},
                                         {"Microwaves", longer(0.67), Colour::hex(0xF1E4D6), "1 m"},
                                         {"Radio waves", strip.right, Colour::hex(0xE6E7E3), ""}}};

    double left = strip.left;
    for (const Region& region : regions) {
        const Box box{left, strip.top, region.right, strip.bottom};
        canvas.fill(rectangle(box), region.colour);
        canvas.stroke(rectangle(box), palette::mutedInk, 0.6);
        canvas.text(region.name, box.centre(), {.size = 8});
        // Each border's wavelength is centred above the region's right end, so it belongs to the
        // boundary with the next region.
        canvas.text(region.border, {box.right, strip.top - 5.5},
                    {.size = 8, .colour = palette::mutedInk, .weight = Weight::medium});
        left = region.right;
    }

    const Box visible{visibleLeft, strip.top, visibleRight, strip.bottom};
    // Painted over the white region that the loop left here. The scale keeps its default ends, 400
    // and 700 nm.
    canvas.fill(rectangle(visible), spectrumPaint({visible}));
    // Thin and just outside the band, so that its narrow violet end is not lost under the outline.
    constexpr double OUTLINE = 0.6;
    // Growing the box by half the line's width puts the line's inner side exactly on the band's
    // edge.
    canvas.stroke(rectangle(visible.grown(OUTLINE / 2)), palette::ink, OUTLINE);
    canvas.stroke(sineWave({strip.left, strip.top - 22}, {strip.right, strip.top - 22}, 5, 3, 90), palette::mutedInk,
                  0.8);
}

}  // namespace zuve::art
