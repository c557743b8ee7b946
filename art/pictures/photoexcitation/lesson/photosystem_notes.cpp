#include <algorithm>
#include <optional>
#include <vector>

#include "art/kit/cofactors.h"
#include "art/kit/particles.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/kit/spectrum.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/lesson/reaction_centre_places.h"
#include "photoexcitation/pigment_landmarks.h"
#include "shell/landmarks.h"

namespace zuve::art {
namespace {

using landmarks::PS_TWO;

constexpr double NAME_SIZE = 11;
/// How far to either side of the photosystem's middle its names begin.
constexpr double MARGIN = 112;

constexpr Vector onScreen(Vector landmark) {
    return pigments::PS_TWO_PLACE + landmark * pigments::PS_TWO_SCALE;
}

/// On the side of the photosystem on which the leader begins.
void drawName(Canvas& canvas, const char* name, double side, double y, Vector part) {
    const Vector start{pigments::PS_TWO_PLACE.x + side * MARGIN, y};
    drawLeader(canvas, start, part);
    canvas.text(name, start + c(4 * side, 0), {.size = NAME_SIZE, .align = side < 0 ? Align::right : Align::left});
}

void drawReactionCentreName(Canvas& canvas) {
    drawName(canvas, "Reaction centre", 1, 140, onScreen(PS_TWO.specialPair + c(21, 4)));
}

/// The names stand clear of the carriers, on which the electron comes to rest.
void drawCarrierNames(Canvas& canvas) {
    const Vector pheophytin = onScreen(PS_TWO.pheophytin - c(12, -9));
    drawName(canvas, "Pheophytin", -1, pheophytin.y + 4, pheophytin);
    // The quinones bear their own names.
    drawReactionCentreName(canvas);
}

/// The way that the energy of a pigment at `start` takes to the special pair, always downhill in energy and from
/// neighbour to neighbour: an accessory pigment hands it to the nearest chlorophyll a, and the chlorophyll a of the
/// antenna's inner file, beside the core, pass it down their file to the one nearest the pair, and that one into the
/// reaction centre. Nothing hands it back to a chlorophyll b, whose excited state lies higher.
Points energyRoute(Vector start, Vector pair, const Points& chlorophyllsA) {
    const auto onStartsSide = [&](Vector pigment) { return (pigment.x < pair.x) == (start.x < pair.x); };
    Points side;
    std::ranges::copy_if(chlorophyllsA, std::back_inserter(side), onStartsSide);
    const auto nearest = [](const Points& among, Vector to) {
        return *std::ranges::min_element(among, {}, [&](Vector pigment) { return pigment.distance(to); });
    };
    // The inner file stands nearest the core, its chlorophylls a little to either side of one line.
    constexpr double FILE_WIDTH = 4;
    const double innermost = std::ranges::min(side, {}, [&](Vector pigment) { return std::abs(pigment.x - pair.x); }).x;
    Points inner;
    std::ranges::copy_if(side, std::back_inserter(inner),
                         [&](Vector pigment) { return std::abs(pigment.x - innermost) < FILE_WIDTH; });
    const Vector gate = nearest(inner, pair);

    Points route{start};
    if (std::ranges::find(side, start) == side.end()) route.push_back(nearest(side, start));
    // Into the file at the same height, between the chlorophyll b that stand in the way.
    if (std::ranges::find(inner, route.back()) == inner.end()) {
        const double height = route.back().y;
        route.push_back(
            *std::ranges::min_element(inner, {}, [&](Vector pigment) { return std::abs(pigment.y - height); }));
    }
    const Vector entry = route.back();
    Points down;
    std::ranges::copy_if(inner, std::back_inserter(down), [&](Vector pigment) {
        return std::min(entry.y, gate.y) < pigment.y && pigment.y < std::max(entry.y, gate.y);
    });
    std::ranges::sort(down, {}, [&](Vector pigment) { return std::abs(pigment.y - entry.y); });
    route.insert(route.end(), down.begin(), down.end());
    if (gate != entry) route.push_back(gate);
    route.push_back(pair);
    return route;
}

/// How near a photon that ends at `head` and comes in along `inwards` passes any other pigment: each chlorophyll as
/// its middle, each carotenoid as its chain.
double clearance(Vector head, Vector inwards, double length, Vector target, const Points& chlorophylls) {
    constexpr double CHLOROPHYLL_REACH = 7;
    double nearest = 1e9;
    for (int step = 0; step <= 24; ++step) {
        const Vector point = head - inwards * (length * step / 24);
        for (const Vector chlorophyll : chlorophylls) {
            if (chlorophyll.distance(target) < 1) continue;
            nearest = std::min(nearest, point.distance(chlorophyll) - CHLOROPHYLL_REACH);
        }
        for (std::size_t i = 0; i < PS_TWO.carotenoids.size(); ++i) {
            const Vector middle = PS_TWO.carotenoids[i];
            if (onScreen(middle).distance(target) < 1) continue;
            const Vector half = polar(CAROTENOID_SIZE.width / 2, PS_TWO.carotenoidAngles.at(i));
            nearest = std::min(nearest, distanceToSegment(point, onScreen(middle - half), onScreen(middle + half)) - 3);
        }
    }
    return nearest;
}

/// The least distance between two segments that do not cross, or 0 where they do, sampled along the first.
double distanceBetween(std::pair<Vector, Vector> one, std::pair<Vector, Vector> other) {
    const auto [from, to] = other;
    double nearest = 1e9;
    for (int step = 0; step <= 24; ++step) {
        const Vector point = one.first + (one.second - one.first) * (step / 24.0);
        nearest = std::min(nearest, distanceToSegment(point, from, to));
    }
    return nearest;
}

/// Light of several colours falls on the two antennae, and its energy goes on to the special pair.
void drawEnergyPaths(Canvas& canvas) {
    struct Ray {
        double nanometres;
        Vector pigment;
        /// How far from the pigment's middle the photon's head stops: a carotenoid's chain is thin.
        double reach = 8;
    };
    Points chlorophyllsA;
    for (const Vector place : psTwoChlorophyllsA()) chlorophyllsA.push_back(onScreen(place));
    // Each pigment is lit by light that the absorption spectrum shows it taking in well: chlorophyll b takes in
    // almost no red beyond 660 nm, so the red photon meets a chlorophyll a.
    constexpr double ORANGE_RED_LIGHT = 640;
    // The lowest chlorophyll a on the outer side of the right-hand antenna, below the blue light's chlorophyll b.
    const Vector outerChlorophyllA = psTwoChlorophyllsA().back();
    const std::array<Ray, 4> RAYS{{{ORANGE_RED_LIGHT, PS_TWO.chlorophylls[2]},
                                   {VIOLET_LIGHT, PS_TWO.carotenoids[1], 2},
                                   {RED_LIGHT, outerChlorophyllA, 6},
                                   {BLUE_LIGHT, PS_TWO.chlorophylls[6]}}};
    const Vector pair = onScreen(PS_TWO.specialPair);
    // Where two lights' energy takes the same way, it is drawn once.
    std::vector<std::pair<Vector, Vector>> hops;
    // Each photon keeps clear of those already drawn, so that no two cross.
    std::vector<std::pair<Vector, Vector>> photons;
    Points pigments = chlorophyllsA;
    for (const Vector place : PS_TWO.chlorophylls) pigments.push_back(onScreen(place));
    for (Ray ray : RAYS) {
        // From outside its antenna, and crossing no other pigment on its way in. Orange-red light may fall on any
        // chlorophyll b of its antenna, and falls on the one that it reaches most freely.
        const bool isOrange = ray.nanometres == ORANGE_RED_LIGHT;
        const std::vector<Vector> candidates =
            isOrange ? std::vector<Vector>(PS_TWO.chlorophylls.begin(), PS_TWO.chlorophylls.begin() + 5)
                     : std::vector<Vector>{ray.pigment};
        const double straight = onScreen(ray.pigment).x < pair.x ? 195 : -15;
        double best = straight;
        double widest = -1e9;
        for (const Vector candidate : candidates) {
            const Vector place = onScreen(candidate);
            for (double turn = 0; turn <= 45; turn += 3) {
                for (const double heading : {straight + turn, straight - turn}) {
                    const Vector outwards = polar(1, heading);
                    // Its tail keeps well below the top of the screen.
                    if ((place + outwards * (68 + ray.reach)).y < 26) continue;
                    const std::pair way{place + outwards * ray.reach, place + outwards * (68 + ray.reach)};
                    if (std::ranges::any_of(photons,
                                            [&](const auto& other) { return distanceBetween(way, other) < 12; }))
                        continue;
                    const double room = clearance(place + outwards * ray.reach, -outwards, 68, place, pigments);
                    if (room > widest + 2) {
                        widest = room;
                        best = heading;
                        ray.pigment = candidate;
                    }
                }
            }
        }
        const Vector pigment = onScreen(ray.pigment);
        const Vector outwards = polar(1, best);
        photons.emplace_back(pigment + outwards * ray.reach, pigment + outwards * (68 + ray.reach));
        // The photon's head touches the pigment that absorbs it.
        drawPhoton(canvas,
                   photonOf(ray.nanometres, pigment + outwards * (68 + ray.reach), pigment + outwards * ray.reach));
        const Points route = energyRoute(pigment, pair, chlorophyllsA);
        for (std::size_t hop = 1; hop < route.size(); ++hop) {
            const std::pair step{route[hop - 1], route[hop]};
            if (std::ranges::find(hops, step) == hops.end()) hops.push_back(step);
        }
    }
    for (const auto& [from, to] : hops) {
        const Vector along = (to - from).norm();
        const double clearance = to == pair ? 15 : 5;
        drawArrow(canvas, {from + along * 5, to - along * clearance}, palette::sun.darker(0.2), 1.8);
    }
    canvas.text("Energy", pair + c(-27, 15), {.size = 9, .halo = WHITE});

    drawName(canvas, "Antenna", -1, 202, onScreen(PS_TWO.chlorophylls[4] - c(16, 0)));
    drawName(canvas, "Antenna", 1, 199, onScreen(PS_TWO.chlorophylls[9] + c(14, 0)));
    drawReactionCentreName(canvas);
}

/// From the foot of the photosystem, just above where its special pair is named, to that pair, by way of a bend where
/// it has to pass something. The name comes in below it a page later, so the line ends in an arrowhead: before the
/// name comes, it is an arrow that points at the pair which the caption speaks of, not a leader from nothing.
Drawing nameLeader(Vector start, Vector pair, std::optional<Vector> bend = std::nullopt) {
    return [=](Canvas& canvas) {
        constexpr double HEAD = 5;
        Points route{start};
        if (bend) route.push_back(*bend);
        const Vector towardsPair = (pair - route.back()).norm();
        const Vector tip = pair - towardsPair * 3;
        route.push_back(tip - towardsPair * (HEAD * 0.8));
        drawLeaderLine(canvas, route);
        drawArrowhead(canvas, tip + towardsPair * 0.8, towardsPair, HEAD + 1.6, WHITE.withAlpha(0.7));
        drawArrowhead(canvas, tip, towardsPair, HEAD, palette::ink);
    };
}

}  // namespace

Pictures photosystemNotePictures() {
    namespace places = photoexcitation::reaction_centres;
    const std::string& folder = PHOTOEXCITATION_LESSON;
    return {pictureAt(folder + "20/carrierNames.png", pigments::PS_TWO_NOTES, drawCarrierNames),
            pictureAt(folder + "20/energyPaths.png", pigments::PS_TWO_NOTES, drawEnergyPaths),
            // The photosystems as the lesson sets them side by side, each with the leader from its special pair's name.
            pictureAt(folder + "26/PS2.png", Box::around(places::PS_TWO, places::PS_TWO_SIZE),
                      [](Canvas& canvas) {
                          drawAt(canvas, places::PS_TWO, places::PS_TWO_SIZE.width / PS_TWO_SIZE.width,
                                 psTwo({.labels = PhotosystemLabels::name, .quinonesNamed = true}));
                          // Right of the water-splitting complex and of the photosystem's name, to the nearer
                          // chlorophyll.
                          nameLeader(places::PS_TWO + places::NAME + c(20, -11), places::PS_TWO_PAIR + c(6, 2),
                                     places::PS_TWO + c(28, 36))(canvas);
                      }),
            pictureAt(folder + "26/PSI.png", Box::around(places::PS_ONE, places::PS_ONE_SIZE), [](Canvas& canvas) {
                drawAt(canvas, places::PS_ONE, places::PS_ONE_SIZE.width / PS_ONE_SIZE.width, psOne(NAMED));
                nameLeader(places::PS_ONE + c(14, places::PS_ONE_SIZE.height / 2 - 1), places::PS_ONE_PAIR)(canvas);
            })};
}

}  // namespace zuve::art
