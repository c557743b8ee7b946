#include <cmath>
#include <numbers>

#include "art/kit/cofactors.h"
#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/photosystems.h"
#include "art/kit/shapes.h"
#include "art/pictures/folders.h"
#include "art/pictures/quiz/cues.h"
#include "art/pictures/tables.h"
#include "quiz/landmarks.h"

namespace zuve::art {
namespace {

using quiz::parts::ENLARGED;

/// Each pigment answers a tap only on itself, so the question and the picture share their places.
constexpr landmarks::PsTwo LAYOUT{
    .specialPair = quiz::parts::SPECIAL_PAIR / ENLARGED,
    .pheophytin = quiz::parts::PHEOPHYTIN / ENLARGED,
    .qA = quiz::parts::QA / ENLARGED,
    .qB = quiz::parts::QB / ENLARGED,
    .oec = quiz::parts::OEC / ENLARGED,
    .chlorophylls = quiz::parts::CHLOROPHYLL_B,
    .carotenoids = quiz::parts::CAROTENOIDS,
    // Its antennae are drawn the whole height of the picture, so the membrane's lumen face lies at their foot.
    .lumenFace = quiz::parts::OEC.y / ENLARGED - 16,
};

Drawing enlarged(const PhotosystemLook& look) {
    return scaled(ENLARGED, psTwo(look, LAYOUT));
}

Pictures pigments(Cofactor kind, const std::string& name, const std::string& highlighted, Size size) {
    return {{LIGHT_REACTIONS_TEST + "Q4/" + name + ".png", size,
             enlarged({.without = allCofactorsBut(kind), .protein = false})},
            {LIGHT_REACTIONS_TEST + "Q4/" + highlighted + ".png", size, enlarged(highlightAlone(kind))}};
}

Pictures part(const std::string& name, Size size, const Path& halo, double scale, const Drawing& drawing) {
    const Drawing plain = scaled(scale, drawing);
    return {{LIGHT_REACTIONS_TEST + "Q4/" + name + ".png", size, plain},
            {LIGHT_REACTIONS_TEST + "Q4/" + name + "Highlighted.png", size, chosen(plain, halo)}};
}

Path oecHalo() {
    const Size box = quiz::parts::OEC_BOX;
    return oecOutline().transformed(Transform::placing({}, {box.width / OEC_SIZE.width, box.height / OEC_SIZE.height}));
}

Pictures quinonePart(const std::string& name, std::string_view label) {
    return part(name, {47, 51}, regularPolygon({}, 21, 6, 0), ENLARGED, quinone(label));
}

/// A triangle that leaves a disc of this radius at its middle towards the given angle, ending this far out.
Path pointer(double radius, double degrees, double spread, double reach) {
    return polygon({polar(radius, degrees - spread), polar(reach, degrees), polar(radius, degrees + spread)});
}

/// The tick of a right part: the answer's disc with a white rim, as elsewhere, and a point on its rim that aims at the
/// part, which stands well to its left, beyond the photosystem's edge.
Drawing tickPointingAt(Vector tick, Vector part) {
    const Vector way = part - tick;
    const double degrees = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    return [degrees](Canvas& canvas) {
        constexpr double RADIUS = 11.5;
        constexpr double RIM = 1.4;
        const double reach = canvas.frame().right - 0.6;
        drawShadow(canvas, circle({}, RADIUS), 0.9);
        canvas.fill(pointer(RADIUS - 0.5, degrees, 42, reach), WHITE);
        canvas.fill(circle({}, RADIUS), WHITE);
        drawBody(canvas, pointer(RADIUS - RIM, degrees, 36, reach - 1.8), palette::right, 0);
        drawBody(canvas, circle({}, RADIUS - RIM), palette::right, 0);
        const auto sized = canvas.at({}, (RADIUS - RIM) / 18);
        drawIcon(canvas, Icon::tick, WHITE);
    };
}

/// The ticks of the parts that some question takes as right: the first right part's tick stands level with the right
/// antenna's lower carotenoid, the second's beside one of its chlorophyll b.
Pictures ticks() {
    using namespace quiz::parts;
    const std::array<std::pair<const char*, Vector>, 4> aims{{
        {"carotenoid", onScreen(CAROTENOIDS.at(3) * ENLARGED)},
        {"h2o", onScreen(OEC)},
        {"pair", onScreen(SPECIAL_PAIR)},
        {"single", onScreen(PHEOPHYTIN)},
    }};
    Pictures table{{LIGHT_REACTIONS_TEST + "Q4/chlorophyllTick.png",
                    {32, 31},
                    tickPointingAt(TICKS.at(1), onScreen(CHLOROPHYLL_B.at(8) * ENLARGED))}};
    for (const auto& [name, aim] : aims) {
        table.push_back({LIGHT_REACTIONS_TEST + "Q4/" + name + "Tick.png", {32, 31}, tickPointingAt(TICKS.at(0), aim)});
    }
    return table;
}

}  // namespace

Pictures photosystemPartPictures() {
    const Pictures rows{{LIGHT_REACTIONS_TEST + "Q4/base.png", {318, 287}, enlarged({.without = allCofactors()})}};
    return joined({
        rows,
        pigments(Cofactor::carotenoids, "carotenoid", "carotenoidHihlighted", {306, 191}),
        pigments(Cofactor::chlorophylls, "chlorophyll", "chlorophyllHighlited", {297, 271}),
        part("h2o", {123, 104}, oecHalo(), ENLARGED, drawOec),
        part("pair", {53, 45}, roundedRectangle(Box::around({}, {48.5, 40}), 14), 1.12, drawSpecialPair),
        part("single", {42, 42}, circle({}, 18.8), 1.2, drawPheophytin),
        quinonePart("Qa", QA_NAME),
        quinonePart("Qb", QB_NAME),
        ticks(),
    });
}

}  // namespace zuve::art
