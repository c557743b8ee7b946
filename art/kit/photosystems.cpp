#include "art/kit/photosystems.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <utility>

#include "art/kit/cofactors.h"
#include "art/kit/labels.h"
#include "art/kit/protein.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

using Places = std::span<const Vector>;
using Angles = std::span<const double>;

/// One cofactor in its place.
struct Site {
    Cofactor cofactor;
    Vector position;
    Path outline;
    Drawing draw;
    /// The socket's tint, where it is not that of its kind of cofactor.
    std::optional<Colour> tint{};
};

/// An outline that swells round each pigment of one column, and round the chlorophyll a beside it.
Path antennaShape(Places column, Places carotenoids, Angles angles, Places chlorophyllsA) {
    constexpr int STEPS = 9;
    constexpr double CAP = 18.5;
    // From the column's middle: just beyond a chlorophyll a standing as far out as any may.
    constexpr double RIM = 28.5;
    double middle = 0;
    for (const Vector pigment : column) middle += pigment.x / static_cast<double>(column.size());
    const auto edge = [&](double y, double side) {
        const auto reach = [&](Vector pigment, double margin) {
            return side * pigment.x + margin - (pigment.y - y) * (pigment.y - y) / 150;
        };
        double furthest = reach(column.front(), 0);
        for (const Vector pigment : column) {
            furthest = std::max(furthest, reach(pigment, pigment.x * side > 0 ? 16 : 19));
        }
        // A carotenoid that lies flat reaches out along its chain; one that stands steeply, only by its rings.
        for (std::size_t i = 0; i < carotenoids.size(); ++i) {
            const double across = 4.6 + 17.4 * std::abs(std::cos(angles[i] * std::numbers::pi / 180));
            furthest = std::max(furthest, reach(carotenoids[i], std::max(11.5, across)));
        }
        for (const Vector pigment : chlorophyllsA) furthest = std::max(furthest, reach(pigment, 12));
        // Round the outermost chlorophyll a closely, so that the antenna keeps within its photosystem's picture.
        if (side * middle > 0) furthest = std::min(furthest, side * middle + RIM);
        return c(side * furthest, y);
    };
    const auto level = [&](int step) {
        return std::lerp(column.front().y - 5, column.back().y + 5, 1.0 * step / STEPS);
    };
    const double inwards = column.front().x < 0 ? 3 : -3;

    Points outline{column.front() + c(inwards, -CAP)};
    for (int step = 0; step <= STEPS; ++step) outline.push_back(edge(level(step), 1));
    outline.push_back(column.back() + c(inwards, CAP));
    for (int step = STEPS; step >= 0; --step) outline.push_back(edge(level(step), -1));
    return blob(outline);
}

/// Most of an antenna's chlorophyll is chlorophyll a: a file of it runs down the inner side of each column of
/// chlorophyll b, and more fill the notches of the column's outer side that its carotenoids leave free. It belongs to
/// the protein, so that pictures which leave the accessory pigments out, or lay them on as pieces of their own, still
/// show it.
/// Each stands off the round molecules in `keptClear`, and the chlorophyll b drawn at `chlorophyllBScale`, by a little
/// room.
struct Clearance {
    Vector centre;
    double radius;
};

/// The carotenoids are turned by `carotenoidAngles`, in degrees.
Points antennaChlorophyllsA(const std::array<Vector, 10>& chlorophylls, std::span<const Vector> carotenoids,
                            std::span<const double> carotenoidAngles, std::span<const Clearance> keptClear,
                            double chlorophyllBScale) {
    constexpr std::size_t COLUMN = 5;
    constexpr int FILE = 7;
    constexpr double INNER = 21;
    constexpr double OUTER = 16;
    // The furthest out that a chlorophyll a in a notch may stand, so that the antenna keeps within its picture.
    constexpr double OUTERMOST = 20;
    // Closer to a carotenoid than this, a notch is the carotenoid's.
    constexpr double CAROTENOID_ROOM = 20;
    // From a chlorophyll a's middle to its furthest corner, and from a carotenoid's axis to the rim of its end rings.
    constexpr double REACH = 10;
    constexpr double CAROTENOID_REACH = 4.4;
    constexpr double GAP = 3;
    // From the carriers in the core, which are no tap targets of the antenna.
    constexpr double CARRIER_GAP = 1.5;
    // Between a chlorophyll a and a carotenoid's end ring, clear ground as wide as between any two pigments.
    constexpr double CAROTENOID_GAP = 3.5;
    constexpr double MOST_NUDGE = 6;
    // Porphyrins are square, with their corners on the diagonals: from one's middle to a chlorophyll b's beside it,
    // the room they need is least straight across and most corner to corner.
    const double across = 8.3 + 10.2 * chlorophyllBScale;
    const double cornerToCorner = 9.7 + 12.1 * chlorophyllBScale;
    const auto meetsChlorophyllB = [&](Vector place) {
        return std::ranges::any_of(chlorophylls, [&](Vector chlorophyll) {
            const Vector apart = place - chlorophyll;
            const double diagonalness = std::abs(std::sin(2 * std::atan2(apart.y, apart.x)));
            return apart.len() < across + (cornerToCorner - across) * diagonalness + GAP;
        });
    };
    // The point of a carotenoid's axis, between the middles of its end rings, nearest to a place.
    const auto nearestOnCarotenoid = [&](Vector place, std::size_t k) {
        const Vector axis = polar(13.4, carotenoidAngles[k]);
        return nearestOnSegment(place, carotenoids[k] - axis, carotenoids[k] + axis);
    };
    // Sideways, away from the chlorophyll b, by as little as keeps them apart.
    const auto standOff = [&](Vector& place, double sideways, double most) {
        for (double moved = 0; moved < most && meetsChlorophyllB(place); moved += 0.5) place.x += sideways * 0.5;
    };
    Points places;
    for (const std::size_t first : {std::size_t{0}, COLUMN}) {
        const std::span<const Vector> column = std::span(chlorophylls).subspan(first, COLUMN);
        double middle = 0;
        for (const Vector place : column) middle += place.x / COLUMN;
        const double inwards = middle < 0 ? 1 : -1;
        const double top = column.front().y - 4;
        const double bottom = column.back().y + 4;
        for (int i = 0; i < FILE; ++i) {
            Vector place{middle + inwards * (INNER + (i % 2 == 0 ? 1.5 : -1.5)),
                         std::lerp(top, bottom, 1.0 * i / (FILE - 1))};
            // Towards the core by no more than keeps it off the chlorophyll b, so the antenna's edge and the names
            // beside it stay near where they were.
            standOff(place, inwards, 1.5 * MOST_NUDGE);
            // The file stands back from the carriers in the core beside it.
            for (const Clearance& clear : keptClear) {
                const double deficit = clear.radius + REACH + CARRIER_GAP - place.distance(clear.centre);
                if (deficit > 0) place = place + (place - clear.centre).scale(deficit);
            }
            // Where the carriers leave no room between them and a chlorophyll b, the file has one molecule fewer.
            if (!keptClear.empty() && meetsChlorophyllB(place)) continue;
            places.push_back(place);
        }
        for (std::size_t i = 1; i < COLUMN; ++i) {
            Vector notch{middle - inwards * OUTER, (column[i - 1].y + column[i].y) / 2};
            const bool free = std::ranges::none_of(
                carotenoids, [&](Vector carotenoid) { return carotenoid.distance(notch) < CAROTENOID_ROOM; });
            if (!free) continue;
            // Along the column, away from the end of a carotenoid that it would touch; a notch too narrow between
            // two carotenoids' ends is left empty.
            for (std::size_t k = 0; k < carotenoids.size(); ++k) {
                const double deficit =
                    CAROTENOID_REACH + REACH + CAROTENOID_GAP - notch.distance(nearestOnCarotenoid(notch, k));
                if (deficit > 0) {
                    notch.y += (notch.y < nearestOnCarotenoid(notch, k).y ? -1 : 1) * std::min(deficit, MOST_NUDGE);
                }
            }
            bool roomy = true;
            for (std::size_t k = 0; k < carotenoids.size(); ++k) {
                roomy = roomy && notch.distance(nearestOnCarotenoid(notch, k)) >= CAROTENOID_REACH + REACH;
            }
            if (!roomy) continue;
            standOff(notch, -inwards, OUTERMOST - OUTER);
            // Two notches pressed together by the carotenoids beside them hold one chlorophyll a.
            const bool crowded = std::ranges::any_of(places, [&](Vector other) {
                const Vector apart = notch - other;
                const double diagonalness = std::abs(std::sin(2 * std::atan2(apart.y, apart.x)));
                return apart.len() < 15.4 + 4 * diagonalness + GAP;
            });
            if (crowded) continue;
            places.push_back(notch);
        }
    }
    return places;
}

void drawAntennaChlorophyllA(Canvas& canvas, const std::array<Vector, 10>& chlorophylls,
                             std::span<const Vector> carotenoids, std::span<const double> carotenoidAngles,
                             std::span<const Clearance> keptClear, double chlorophyllBScale) {
    for (const Vector place :
         antennaChlorophyllsA(chlorophylls, carotenoids, carotenoidAngles, keptClear, chlorophyllBScale)) {
        const auto placed = canvas.at(place, ANTENNA_CHLOROPHYLL_A_SCALE);
        drawChlorophyllAIcon(canvas);
    }
}

std::array<Path, 2> antennaShapes(const std::array<Vector, 10>& chlorophylls, Places carotenoids, Angles angles,
                                  std::span<const Clearance> keptClear = {}, double chlorophyllBScale = 1) {
    Points left;
    Points right;
    for (const Vector place : antennaChlorophyllsA(chlorophylls, carotenoids, angles, keptClear, chlorophyllBScale))
        (place.x < 0 ? left : right).push_back(place);
    const Places column{chlorophylls};
    return {antennaShape(column.first(5), carotenoids.first(2), angles.first(2), left),
            antennaShape(column.last(5), carotenoids.subspan(2), angles.subspan(2), right)};
}

/// A core of two like subunits, which holds the electron carriers, between the antennae.
void drawProtein(Canvas& canvas, const std::array<Path, 2>& antennae, double top, double bottom, Colour colour) {
    const Box core{canvas.boundsOf(antennae[0]).right - 26, top, canvas.boundsOf(antennae[1]).left + 24, bottom};
    const double middle = core.centre().x;
    drawSubunit(canvas, subunitOutline({core.left - 10, top + 9, core.right + 10, bottom - 7}, 3, 5),
                colour.mixed(palette::thylakoid, 0.2));
    {
        const Path left = subunitOutline({core.left, top, middle + 22, bottom}, 4, 3.6);
        const Path right = subunitOutline({middle - 22, top, core.right, bottom}, 7, 3.6);
        drawSubunit(canvas, right, colour.lighter(0.2));
        drawSubunit(canvas, left, colour.lighter(0.2));
        // The seam between the two fades out where the carriers and their names need a calm ground.
        const auto calm = canvas.clippedTo(Path(left).add(right));
        const auto stretched = canvas.transformed(Transform::placing(core.centre() + c(12, 0), {0.55, 1}));
        const Colour ground = colour.lighter(0.4);
        canvas.fill(circle({}, core.height() / 2),
                    Paint::radial({}, core.height() / 2, {{0.6, ground.withAlpha(0.92)}, {1, ground.withAlpha(0)}}));
    }
    drawHelices(canvas, {core.left + 26, top + 34, core.right - 26, bottom - 26}, 5, colour);
    for (const Path& antenna : antennae) drawSubunit(canvas, antenna, colour.mixed(palette::thylakoid, 0.1));
}

Site quinoneSite(Cofactor cofactor, Vector position, std::string_view name, const PhotosystemLook& look) {
    const std::string_view shown = look.labels == PhotosystemLabels::parts || look.quinonesNamed ? name : "";
    const double scale = cofactor == Cofactor::vitaminK ? look.vitaminKScale : look.quinoneScale;
    const double raised = cofactor == Cofactor::vitaminK ? 0 : quinoneRise(scale);
    return {cofactor, position - c(0, raised), regularPolygon({}, (QUINONE_RADIUS + 1) * scale, 6, 0),
            [shown, above = look.quinoneNamesAbove, cofactor, scale, nameSize = look.quinoneNameSize](Canvas& canvas) {
                const auto sized = canvas.at({}, scale);
                // Named on it or above it, or in a picture shown too small for the letters, each quinone is the same
                // hexagon.
                if (shown.empty() || above) {
                    drawBody(canvas, regularPolygon({}, QUINONE_RADIUS, 6, 0), palette::quinone);
                } else {
                    drawQuinone(
                        canvas, shown, palette::quinone,
                        cofactor == Cofactor::vitaminK ? QuinoneHead::naphthoquinone : QuinoneHead::benzoquinone,
                        nameSize);
                }
                if (above) canvas.text(shown, {0, -QUINONE_RADIUS - 6}, haloedLettering(11));
            }};
}

Path porphyrinOutline() {
    return roundedRectangle(Box::around({}, {23, 23}), 8);
}

std::vector<Site> pigmentSites(Places chlorophylls, Places carotenoids, Angles angles, Vector specialPair,
                               double chlorophyllBScale) {
    std::vector<Site> sites;
    for (const Vector place : chlorophylls) {
        sites.push_back({Cofactor::chlorophylls, place,
                         porphyrinOutline().transformed(Transform::placing({}, {chlorophyllBScale, chlorophyllBScale})),
                         scaled(chlorophyllBScale, drawChlorophyllBIcon)});
    }
    for (std::size_t i = 0; i < carotenoids.size(); ++i) {
        const double angle = angles[i];
        const Path outline = pill(Box::around({}, CAROTENOID_SIZE).grown(1));
        sites.push_back({Cofactor::carotenoids, carotenoids[i],
                         outline.transformed(Transform::placing({}, {1, 1}, angle)), carotenoidIcon(angle)});
    }
    sites.push_back({Cofactor::specialPair, specialPair, ellipse({}, {23, 16}, 20), drawSpecialPair});
    return sites;
}

Colour colourOf(Cofactor cofactor) {
    switch (cofactor) {
        case Cofactor::chlorophylls: return palette::chlorophyllB;
        case Cofactor::carotenoids: return palette::carotenoid;
        case Cofactor::specialPair: return palette::chlorophyllA;
        case Cofactor::acceptor: return palette::acceptor;  // Pheophytin; photosystem I's tints its own.
        case Cofactor::oec: return palette::oec;
        case Cofactor::ironSulphur: return palette::ironSulphur;
        default: return palette::quinone;
    }
}

/// A pocket in the protein, tinted like the molecule that it binds. It has no hard edge, so it looks right filled too.
void drawSocket(Canvas& canvas, const Site& site) {
    const Colour tint = site.tint.value_or(colourOf(site.cofactor));
    drawAura(canvas, site.outline, 1.6, WHITE.withAlpha(0.8));
    const auto within = canvas.clippedTo(site.outline);
    canvas.fill(site.outline, tint.lighter(0.8));
    drawAura(canvas, site.outline.moved({0.4, 0.7}), 3.2, tint.darker(0.2).withAlpha(0.85));
}

void drawSites(Canvas& canvas, const std::vector<Site>& sites, const PhotosystemLook& look) {
    for (const Site& site : sites) {
        const auto placed = canvas.at(site.position);
        if (look.highlighted.contains(site.cofactor)) {
            canvas.fill(site.outline, palette::sun.lighter(0.6));
            drawHighlight(canvas, site.outline);
        }
        if (!look.without.contains(site.cofactor)) {
            site.draw(canvas);
        } else if (look.sockets) {
            drawSocket(canvas, site);
        }
    }
}

/// The dotted way that electrons take from carrier to carrier.
void drawElectronPath(Canvas& canvas, const Points& carriers) {
    for (std::size_t i = 1; i < carriers.size(); ++i) {
        const Vector clearance = (carriers[i] - carriers[i - 1]).scale(14);
        if (carriers[i].distance(carriers[i - 1]) < 38) continue;
        canvas.stroke(line(carriers[i - 1] + clearance, carriers[i] - clearance), palette::mutedInk, 1.4, {0.1, 3.2});
    }
}

/// Either photosystem with its antenna pigments set `by` further out on either side.
template <typename Layout>
Layout widened(Layout layout, double by) {
    const auto outwards = [by](Vector& place) { place.x += place.x < 0 ? -by : by; };
    std::ranges::for_each(layout.chlorophylls, outwards);
    std::ranges::for_each(layout.carotenoids, outwards);
    return layout;
}

}  // namespace

landmarks::PsTwo widenedPsTwo(const landmarks::PsTwo& layout, double by) {
    return widened(layout, by);
}

landmarks::PsOne widenedPsOne(const landmarks::PsOne& layout, double by) {
    return widened(layout, by);
}

double quinoneRise(double scale) {
    return (scale - 1) * QUINONE_RADIUS * std::sqrt(3.0) / 2;
}

Cofactors allCofactors() {
    using enum Cofactor;
    return {chlorophylls, carotenoids, specialPair, acceptor, qA, qB, oec, vitaminK, ironSulphur};
}

Cofactors allCofactorsBut(Cofactor kept) {
    Cofactors others = allCofactors();
    others.erase(kept);
    return others;
}

PhotosystemLook highlightAlone(Cofactor cofactor) {
    return {.without = allCofactorsBut(cofactor), .highlighted = {cofactor}, .protein = false};
}

/// How far the oxygen-evolving complex's lobe reaches beyond the complex on either side.
constexpr double OEC_LOBE_MARGIN = 6;

/// The extrinsic proteins that hold the oxygen-evolving complex: a narrower lobe of their own, which stands out into
/// the lumen from the core's lumen face.
void drawOecLobe(Canvas& canvas, const landmarks::PsTwo& layout, double foot) {
    const Box lobe{layout.oec.x - OEC_SIZE.width / 2 - OEC_LOBE_MARGIN, layout.lumenFace - 10,
                   layout.oec.x + OEC_SIZE.width / 2 + OEC_LOBE_MARGIN, layout.oec.y + OEC_SIZE.height / 2 + foot};
    drawSubunit(canvas, subunitOutline(lobe, 11, 2.2), palette::psII.mixed(palette::oec, 0.45).darker(0.04));
}

namespace {

/// Photosystem II's quinones as the antenna's chlorophyll a keeps clear of them, at the size that `look` draws them.
std::array<Clearance, 2> quinoneClearances(const landmarks::PsTwo& layout, const PhotosystemLook& look) {
    const double radius = std::max(QUINONE_RADIUS * look.quinoneScale + 4.5, look.quinoneRings);
    const Vector raised{0, quinoneRise(look.quinoneScale)};
    return {{{layout.qA - raised, radius}, {layout.qB - raised, radius}}};
}

}  // namespace

Points psTwoChlorophyllsA(const PhotosystemLook& look, const landmarks::PsTwo& layout) {
    return antennaChlorophyllsA(layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles,
                                quinoneClearances(layout, look), look.chlorophyllBScale);
}

void drawPsTwoChlorophyllsA(Canvas& canvas, const PhotosystemLook& look, const landmarks::PsTwo& layout) {
    drawAntennaChlorophyllA(canvas, layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles,
                            quinoneClearances(layout, look), look.chlorophyllBScale);
}

void drawPsTwo(Canvas& canvas, const PhotosystemLook& look, const landmarks::PsTwo& layout) {
    const auto quinones = quinoneClearances(layout, look);
    if (look.protein) {
        drawOecLobe(canvas, layout, look.oecLobeFoot);
        // The core spans the membrane and ends at its lumen face.
        drawProtein(canvas,
                    antennaShapes(layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles, quinones,
                                  look.chlorophyllBScale),
                    layout.qA.y - (look.quinoneNamesAbove ? 30 : 25), layout.lumenFace + 4, palette::psII);
        drawElectronPath(canvas, {layout.specialPair, layout.pheophytin, layout.qA, layout.qB});
        drawPsTwoChlorophyllsA(canvas, look, layout);
    }

    auto sites = pigmentSites(layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles, layout.specialPair,
                              look.chlorophyllBScale);
    sites.push_back({Cofactor::acceptor, layout.pheophytin, circle({}, 14.5), drawPheophytin});
    sites.push_back(quinoneSite(Cofactor::qA, layout.qA, QA_NAME, look));
    sites.push_back(quinoneSite(Cofactor::qB, layout.qB, QB_NAME, look));
    sites.push_back({Cofactor::oec, layout.oec, oecOutline(), drawOec});
    drawSites(canvas, sites, look);

    if (look.labels == PhotosystemLabels::name) {
        if (look.nameClearOfParts) {
            // In the free corner right of the oxygen-evolving complex's lobe, below the antenna: as large as that
            // corner's width allows, and no larger than asked.
            constexpr double GAP = 5;
            const double left = layout.oec.x + OEC_SIZE.width / 2 + OEC_LOBE_MARGIN + GAP;
            const double right = canvas.frame().right - 2;
            const double fitted = look.nameSize * (right - left) / canvas.textWidth("PSII", {.size = look.nameSize});
            canvas.text("PSII", c(right, layout.oec.y + 11),
                        haloedLettering(std::min(look.nameSize, fitted), Align::right));
        } else {
            // Within the membrane the name has the room between pheophytin and the right antenna.
            canvas.text("PSII", c(layout.specialPair.x + 17, layout.pheophytin.y),
                        haloedLettering(std::min(look.nameSize, 19.0)));
        }
    }
    if (look.labels == PhotosystemLabels::parts) {
        // Outside the complex, where the water that it splits does not cover the name.
        canvas.text("OEC", layout.oec - c(OEC_SIZE.width / 2 + 3, 0), haloedLettering(11, Align::right));
        // Beside the special pair, within the membrane, clear of the electrons that light lifts from it.
        // Set aside, it stands in the narrow room between the antenna and the pair, in slightly smaller letters.
        if (look.centreNameAside) {
            canvas.text("P680", layout.specialPair + c(-32.5, 5) + look.centreNameShift, haloedLettering(10));
        } else {
            canvas.text("P680", layout.specialPair + c(0, 27), haloedLettering(11));
        }
        canvas.text("Pheophytin", layout.pheophytinName, haloedLettering(9.5));
    }
}

void drawPsOne(Canvas& canvas, const PhotosystemLook& look, const landmarks::PsOne& layout) {
    if (look.protein) {
        // Its antenna's chlorophyll b lie closer together, and pictures lay smaller ones of their own over them: the
        // file of chlorophyll a beside them keeps its place.
        drawProtein(
            canvas,
            antennaShapes(layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles, {}, look.chlorophyllBScale),
            layout.fA.y - 19, layout.plastocyaninDock.y + 5, palette::psI);
        // The ridge on the stromal side, where ferredoxin docks, holds the last two clusters.
        const double capBottom = look.fXInCore ? std::max(layout.fA.y, layout.fB.y) + 13 : layout.fX.y + 15;
        const Box ridge{layout.fA.x - 20, layout.fA.y - 28, layout.fB.x + 24, capBottom};
        drawSubunit(canvas, subunitOutline(ridge, 5, 2.5), palette::psI.mixed(palette::synthase, 0.45));
        drawElectronPath(canvas,
                         {layout.specialPair, layout.acceptor, layout.vitaminK, layout.fX, layout.fA, layout.fB});
        drawAntennaChlorophyllA(canvas, layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles, {},
                                look.chlorophyllBScale);
    }

    auto sites = pigmentSites(layout.chlorophylls, layout.carotenoids, layout.carotenoidAngles, layout.specialPair,
                              look.chlorophyllBScale);
    sites.push_back({Cofactor::acceptor, layout.acceptor, circle({}, 14.5), drawAcceptor, palette::chlorophyllA});
    // Its two rings, as in every other picture of it; where the parts are named, its name stands beside it.
    sites.push_back(quinoneSite(Cofactor::vitaminK, layout.vitaminK, look.vitaminKLettered ? "K" : "", look));
    for (const Vector cluster : {layout.fX, layout.fA, layout.fB}) {
        sites.push_back({Cofactor::ironSulphur, cluster, circle({}, 11.5), drawIronSulphur});
    }
    drawSites(canvas, sites, look);

    if (look.labels == PhotosystemLabels::name) {
        // Clear of parts, low on the core's foot between the antennae, below the special pair.
        const Vector place = look.nameClearOfParts ? layout.plastocyaninDock + c(0, 1) : layout.vitaminK + c(50, 28);
        canvas.text("PSI", place, haloedLettering(look.nameSize));
    }
    if (look.labels == PhotosystemLabels::parts) {
        // Its name stands beside it, with a leader from the name's near side.
        const double side = layout.acceptor.x < layout.acceptorName.x ? -1 : 1;
        if (std::abs(layout.acceptor.x - layout.acceptorName.x) > 36) {
            drawLeader(canvas, layout.acceptorName + c(side * 24, 0), layout.acceptor + c(-side * 9, 0));
        }
        canvas.text("Primary\nacceptor", layout.acceptorName, haloedLettering(11));
        // A vitamin K drawn larger leaves less room beside it before the antenna, so its name starts near its
        // right-hand corner, where the slanting sides leave the letters clear, in slightly smaller letters, on two
        // lines that keep clear of the antenna's chlorophylls.
        const bool enlarged = look.vitaminKScale > 1;
        canvas.text(enlarged ? "Vitamin\nK" : "Vitamin K",
                    layout.vitaminK + c((enlarged ? 1.5 : 6) + QUINONE_RADIUS * look.vitaminKScale, enlarged ? 1 : 7) +
                        look.vitaminKNameShift,
                    haloedLettering(enlarged ? 10.5 : 11, Align::left));
        canvas.text("Fe–S\nclusters", layout.fA + c(-24, 10) + look.clustersNameShift,
                    haloedLettering(11, Align::right));
    }
    // Below and to the left of the pair, with a leader to it; among the named parts, further out, clear of the burst of
    // energy that lands on the pair.
    if (look.specialPairNamed || look.labels == PhotosystemLabels::parts) {
        const Vector name = layout.specialPair + c(look.specialPairNamed ? -27 : -31, 14) + look.specialPairNameShift;
        drawLeader(canvas, name + c(1, -2), layout.specialPair + look.specialPairLeaderEnd);
        canvas.text("P700", name, haloedLettering(look.specialPairNameSize, Align::right));
    }
}

Drawing psTwo(const PhotosystemLook& look, const landmarks::PsTwo& layout) {
    return [=](Canvas& canvas) { drawPsTwo(canvas, look, layout); };
}

Drawing psOne(const PhotosystemLook& look, const landmarks::PsOne& layout) {
    return [=](Canvas& canvas) { drawPsOne(canvas, look, layout); };
}

Path antennaOutline() {
    auto [left, right] = antennaShapes(landmarks::PS_TWO.chlorophylls, landmarks::PS_TWO.carotenoids,
                                       landmarks::PS_TWO.carotenoidAngles, quinoneClearances(landmarks::PS_TWO, {}));
    return left.add(right);
}

void nameQuinonesAbove(Canvas& canvas, Vector origin, double scale, double rise) {
    const landmarks::PsTwo& layout = landmarks::PS_TWO;
    for (const auto& [name, quinone] : {std::pair{QA_NAME, layout.qA}, std::pair{QB_NAME, layout.qB}}) {
        canvas.text(largeSubscripts(name), origin + (quinone * scale) + c(0, -rise), haloedLettering(12));
    }
}

void drawOec(Canvas& canvas) {
    drawSubunit(canvas, oecOutline(), palette::oec);
    drawAt(canvas, {}, 1.15, drawManganeseCluster);
}

Path oecOutline() {
    return subunitOutline(Box::around({}, OEC_SIZE), 6, 2.4);
}

}  // namespace zuve::art
