#include "art/kit/cofactors.h"
#include "art/kit/photosystems.h"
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
    // The right antenna's chlorophyll b leave room high in it, where its two carotenoids lie flat, one over the other.
    .carotenoidAngles = {96, 86, -6, -14},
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
    });
}

}  // namespace zuve::art
