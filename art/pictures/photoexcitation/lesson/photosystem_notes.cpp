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

/// The way that the energy of a pigment at `start` takes to the special pair: from pigment to neighbouring pigment of
/// its antenna, each a little nearer the pair's height, to the pigment of that antenna nearest the pair, and from there
/// into the reaction centre.
Points energyRoute(Vector start, Vector pair) {
    Points antenna;
    for (const Vector landmark : PS_TWO.chlorophylls) antenna.push_back(onScreen(landmark));
    for (const Vector landmark : PS_TWO.carotenoids) antenna.push_back(onScreen(landmark));
    std::erase_if(antenna, [&](Vector pigment) { return (pigment.x < pair.x) != (start.x < pair.x); });
    const Vector gate = *std::ranges::min_element(antenna, {}, [&](Vector pigment) { return pigment.distance(pair); });

    const auto between = [&](Vector pigment) {
        return std::min(start.y, gate.y) < pigment.y && pigment.y < std::max(start.y, gate.y);
    };
    Points route{start};
    for (const Vector pigment : antenna) {
        if (between(pigment)) route.push_back(pigment);
    }
    std::sort(route.begin() + 1, route.end(),
              [&](Vector one, Vector other) { return std::abs(one.y - start.y) < std::abs(other.y - start.y); });
    if (gate != start) route.push_back(gate);
    route.push_back(pair);
    return route;
}

/// Light of several colours falls on the two antennae, and its energy goes on to the special pair.
void drawEnergyPaths(Canvas& canvas) {
    struct Ray {
        double nanometres;
        Vector pigment;
        /// How far from the pigment's middle its energy sets out.
        double setsOut = 13;
    };
    // Each pigment is lit by light that the absorption spectrum shows it taking in well: chlorophyll b takes in
    // almost no red beyond 660 nm, so the red photon meets a chlorophyll a.
    constexpr double ORANGE_RED_LIGHT = 640;
    // The lowest chlorophyll a on the outer side of the right-hand antenna, below the blue light's chlorophyll b.
    const Vector outerChlorophyllA = antennaChlorophyllsA(PS_TWO.chlorophylls, PS_TWO.carotenoids).back();
    const std::array<Ray, 4> RAYS{{{ORANGE_RED_LIGHT, PS_TWO.chlorophylls[2]},
                                   {VIOLET_LIGHT, PS_TWO.carotenoids[1]},
                                   {RED_LIGHT, outerChlorophyllA, 9},
                                   {BLUE_LIGHT, PS_TWO.chlorophylls[6]}}};
    const Vector pair = onScreen(PS_TWO.specialPair);
    // Where two lights' energy takes the same way, it is drawn once.
    std::vector<std::pair<Vector, Vector>> hops;
    for (const Ray& ray : RAYS) {
        const Vector pigment = onScreen(ray.pigment);
        const Vector outwards = polar(1, pigment.x < pair.x ? 195 : -15);
        // The photon's head touches the pigment that absorbs it.
        drawPhoton(canvas, photonOf(ray.nanometres, pigment + outwards * 76, pigment + outwards * 8));
        const Points route = energyRoute(pigment, pair);
        for (std::size_t hop = 1; hop < route.size(); ++hop) {
            const std::pair step{route[hop - 1], route[hop]};
            if (std::ranges::find(hops, step) == hops.end()) hops.push_back(step);
        }
    }
    for (const auto& [from, to] : hops) {
        const Vector along = (to - from).norm();
        const double clearance = to == pair ? 15 : 7;
        drawArrow(canvas, {from + along * 7, to - along * clearance}, palette::sun.darker(0.2), 2.2);
    }
    canvas.text("Energy", pair + c(-42, -12), {.size = 9, .halo = WHITE});

    drawName(canvas, "Antenna", -1, 202, onScreen(PS_TWO.chlorophylls[4] - c(16, 0)));
    drawName(canvas, "Antenna", 1, 199, onScreen(PS_TWO.chlorophylls[9] + c(14, 0)));
    drawReactionCentreName(canvas);
}

/// From the foot of the photosystem, just above where its special pair is named, to that pair, by way of a bend where
/// it has to pass something. The name comes in below it.
Drawing nameLeader(Vector start, Vector pair, std::optional<Vector> bend = std::nullopt) {
    return [=](Canvas& canvas) {
        Points route{start};
        if (bend) route.push_back(*bend);
        route.push_back(pair + (route.back() - pair).norm() * 3);
        // As the kit's straight leaders are drawn.
        canvas.stroke(polyline(route), WHITE.withAlpha(0.7), 2);
        canvas.stroke(polyline(route), palette::ink, 0.8);
        canvas.fill(circle(route.back(), 1.6), palette::ink);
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
                          drawAt(canvas, places::PS_TWO, places::PS_TWO_SIZE.width / PS_TWO_SIZE.width, psTwo(NAMED));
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
