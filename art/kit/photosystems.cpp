#include "art/kit/photosystems.h"

#include <span>

#include "art/frame/picture.h"
#include "art/kit/cofactors.h"
#include "art/kit/protein.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

using Places = std::span<const Vector>;

constexpr double NAME_SIZE = 25;

/// One cofactor in its place.
struct Site {
    Cofactor cofactor;
    Vector position;
    Path outline;
    Drawing draw;
};

struct Antennae {
    Box left;
    Box right;
};

Antennae antennaeAround(Places chlorophylls, Places carotenoids) {
    const auto around = [](Places column) {
        Box box = Box::around(column.front(), {});
        for (const Vector place : column) box = box.united(Box::around(place, {35, 37}));
        return box;
    };
    Antennae antennae{around(chlorophylls.first(5)), around(chlorophylls.last(5))};
    antennae.left.left = std::min(antennae.left.left, carotenoids[1].x - 12);
    antennae.right.left = std::min(antennae.right.left, carotenoids[2].x - 22);
    return antennae;
}

Path antennaShape(const Box& box) {
    return subunitOutline(box, box.left < 0 ? 1 : 2, 4.6);
}

/// A core of two like subunits, which holds the electron carriers, between the antennae.
void drawProtein(Canvas& canvas, const Antennae& antennae, double coreTop, double coreBottom, Colour colour) {
    const Box core{antennae.left.right - 7, coreTop, antennae.right.left + 7, coreBottom};
    const Colour antennaColour = colour.mixed(palette::thylakoid, 0.1);
    drawSubunit(canvas, subunitOutline({core.left - 25, core.top + 7, core.right + 25, core.bottom - 5}, 3, 6),
                colour.mixed(palette::brand, 0.25));
    const Path outline = subunitOutline(core, 4, 4);
    drawSubunit(canvas, outline, colour.lighter(0.2));
    drawHelices(canvas, {core.left + 12, core.top + 32, core.right - 12, core.bottom - 28}, 5, colour);
    for (const Box& box : {antennae.left, antennae.right}) {
        drawSubunit(canvas, antennaShape(box), antennaColour);
        drawHelices(canvas, {box.left + 6, box.top + 32, box.right - 6, box.bottom - 32}, 2, antennaColour);
    }
}

Site quinoneSite(Cofactor cofactor, Vector position, std::string_view name, const PhotosystemLook& look) {
    const std::string_view shown = look.labels == PhotosystemLabels::parts ? name : "";
    return {cofactor, position, regularPolygon({}, QUINONE_RADIUS + 1, 6, 0),
            [shown](Canvas& canvas) { drawQuinone(canvas, shown); }};
}

Path porphyrinOutline() {
    return roundedRectangle(Box::around({}, {23, 23}), 8);
}

std::vector<Site> pigmentSites(Places chlorophylls, Places carotenoids, Vector specialPair) {
    std::vector<Site> sites;
    for (const Vector place : chlorophylls) {
        sites.push_back({Cofactor::chlorophylls, place, porphyrinOutline(), drawChlorophyllBIcon});
    }
    for (std::size_t i = 0; i < carotenoids.size(); ++i) {
        const double angle = CAROTENOID_ANGLES.at(i);
        const Path outline = pill(Box::around({}, CAROTENOID_SIZE).grown(1));
        sites.push_back({Cofactor::carotenoids, carotenoids[i],
                         outline.transformed(Transform::placing({}, {1, 1}, angle)),
                         [angle](Canvas& canvas) { drawCarotenoidIcon(canvas, angle); }});
    }
    sites.push_back({Cofactor::specialPair, specialPair, ellipse({}, {23, 16}, 20), drawSpecialPair});
    return sites;
}

void drawSites(Canvas& canvas, const std::vector<Site>& sites, const PhotosystemLook& look, Colour protein) {
    for (const Site& site : sites) {
        const auto placed = canvas.at(site.position);
        if (look.highlighted.contains(site.cofactor)) {
            canvas.fill(site.outline, palette::sun.lighter(0.6));
            drawHighlight(canvas, site.outline);
        }
        if (!look.without.contains(site.cofactor)) {
            site.draw(canvas);
        } else if (look.sockets) {
            canvas.fill(site.outline, protein.lighter(0.75));
            canvas.stroke(site.outline, protein.darker(0.5), 1, {2.5, 2.5});
        }
    }
}

/// The dotted way that electrons take from carrier to carrier.
void drawElectronPath(Canvas& canvas, const Points& carriers) {
    for (std::size_t i = 1; i < carriers.size(); ++i) {
        const Vector clearance = (carriers[i] - carriers[i - 1]).scale(14);
        if (carriers[i].distance(carriers[i - 1]) < 30) continue;
        canvas.stroke(line(carriers[i - 1] + clearance, carriers[i] - clearance), palette::mutedInk, 1.4, {0.1, 3.2});
    }
}

void drawLabel(Canvas& canvas, std::string_view text, Vector position, double size, Align align = Align::centre) {
    canvas.text(text, position, {.size = size, .align = align, .halo = WHITE.withAlpha(0.55)});
}

}  // namespace

Cofactors allCofactors() {
    using enum Cofactor;
    return {chlorophylls, carotenoids, specialPair, acceptor, qA, qB, oec, vitaminK, ironSulphur};
}

void drawPsTwo(Canvas& canvas, const PhotosystemLook& look, const landmarks::PsTwo& layout) {
    const bool labelled = look.labels == PhotosystemLabels::parts;
    if (look.protein) {
        drawProtein(canvas, antennaeAround(layout.chlorophylls, layout.carotenoids), layout.qA.y - 25,
                    layout.oec.y - 12, palette::psII);
        drawElectronPath(canvas, {layout.specialPair, layout.pheophytin, layout.qA, layout.qB});
    }

    auto sites = pigmentSites(layout.chlorophylls, layout.carotenoids, layout.specialPair);
    sites.push_back({Cofactor::acceptor, layout.pheophytin, circle({}, 14.5), drawPheophytin});
    sites.push_back(quinoneSite(Cofactor::qA, layout.qA, "Q<sub>A</sub>", look));
    sites.push_back(quinoneSite(Cofactor::qB, layout.qB, "Q<sub>B</sub>", look));
    sites.push_back({Cofactor::oec, layout.oec, oecOutline(), [labelled](Canvas& on) { drawOec(on, labelled); }});
    drawSites(canvas, sites, look, palette::psII);

    if (look.labels == PhotosystemLabels::name) drawLabel(canvas, "PSII", layout.specialPair + c(-5, 48), NAME_SIZE);
    if (labelled) {
        drawLabel(canvas, "P680", layout.specialPair + c(0, 27), 11);
        drawLabel(canvas, "Pheophytin", layout.pheophytin + c(30, 19), 10);
    }
}

void drawPsOne(Canvas& canvas, const PhotosystemLook& look, const landmarks::PsOne& layout) {
    if (look.protein) {
        drawProtein(canvas, antennaeAround(layout.chlorophylls, layout.carotenoids), layout.fA.y - 19,
                    layout.plastocyaninDock.y + 5, palette::psI);
        // The ridge on the stromal side, where ferredoxin docks, holds the last two clusters.
        const Box ridge{layout.fA.x - 30, layout.fA.y - 28, layout.fB.x + 24, layout.fX.y + 15};
        drawSubunit(canvas, subunitOutline(ridge, 5, 2.5), palette::psI.mixed(palette::synthase, 0.45));
        drawElectronPath(canvas,
                         {layout.specialPair, layout.acceptor, layout.vitaminK, layout.fX, layout.fA, layout.fB});
    }

    auto sites = pigmentSites(layout.chlorophylls, layout.carotenoids, layout.specialPair);
    sites.push_back({Cofactor::acceptor, layout.acceptor, circle({}, 14.5), drawAcceptor});
    sites.push_back(quinoneSite(Cofactor::vitaminK, layout.vitaminK, "K", look));
    for (const Vector cluster : {layout.fX, layout.fA, layout.fB}) {
        sites.push_back(
            {Cofactor::ironSulphur, cluster, roundedRectangle(Box::around({}, {21, 20}), 5), drawIronSulphur});
    }
    drawSites(canvas, sites, look, palette::psI);

    if (look.labels == PhotosystemLabels::name) drawLabel(canvas, "PSI", layout.vitaminK + c(50, 28), NAME_SIZE);
    if (look.labels == PhotosystemLabels::parts) {
        drawLabel(canvas, "P700", layout.specialPair + c(25, 8), 11.5, Align::left);
        drawLabel(canvas, "Primary\nacceptor", layout.acceptor + c(-3, 28), 11);
        drawLabel(canvas, "Vitamin K", layout.vitaminK + c(19, 7), 11, Align::left);
        drawLabel(canvas, "Fe–S\nclusters", layout.fA + c(-14, 8), 11, Align::right);
    }
}

Path antennaOutline(const landmarks::PsTwo& layout) {
    const Antennae antennae = antennaeAround(layout.chlorophylls, layout.carotenoids);
    return antennaShape(antennae.left).add(antennaShape(antennae.right));
}

void drawOec(Canvas& canvas, bool labelled) {
    drawSubunit(canvas, oecOutline(), palette::oec);
    if (labelled) drawLabel(canvas, "OEC", {0, -14}, 11);
    const auto placed = canvas.at({0, labelled ? 4.0 : 0.0}, 1.15);
    drawManganeseCluster(canvas);
}

Path oecOutline() {
    return subunitOutline(Box::around({}, OEC_SIZE), 6, 2.4);
}

}  // namespace zuve::art
