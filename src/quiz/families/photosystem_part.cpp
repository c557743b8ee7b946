#include "quiz/families/photosystem_part.h"

#include "quiz/landmarks.h"

namespace zuve::quiz {
namespace {

using Part = PhotosystemPartQuestion::Part;

constexpr Vector PS_TWO = centre(115, 105);
constexpr double PICTURE_SCALE = 0.67;
/// Round a carotenoid's thin chain, as far as a fingertip may miss it without reaching a neighbour.
constexpr double CAROTENOID_REACH = 3;

struct PartRow {
    Part part;
    const char* picture;
    const char* highlight;
    Size size;
    Vector offset;
    Zones zones{ANYWHERE};
};

/// On screen, a box of the base picture, given by its middle and size.
Zone onPicture(Vector middle, Size box) {
    return {Box::around((PS_TWO + middle) * PICTURE_SCALE, {box.width * PICTURE_SCALE, box.height * PICTURE_SCALE})};
}

/// On screen, a box of the photosystem's own layout, which the base picture draws enlarged.
Zone onLayout(Vector middle, Size box) {
    return onPicture(middle * parts::ENLARGED, {box.width * parts::ENLARGED, box.height * parts::ENLARGED});
}

// The small parts answer anywhere on their pictures. Each pigment's picture covers most of the photosystem, so it
// answers only on its own molecules: not on the antenna's protein between them, nor on the antenna's chlorophyll a,
// which are no accessory pigment. The complex's picture reaches up beneath the protein to the left antenna's edge, so
// it answers only on the complex.
Zones chlorophyllZones() {
    Zones zones;
    for (const Vector place : parts::CHLOROPHYLL_B) zones.push_back(onLayout(place, parts::CHLOROPHYLL_B_BOX));
    return zones;
}

Zones carotenoidZones() {
    Zones zones;
    for (std::size_t i = 0; i < parts::CAROTENOIDS.size(); ++i) {
        const Size box = parts::CAROTENOID_BOXES.at(i);
        zones.push_back(
            onLayout(parts::CAROTENOIDS.at(i), {box.width + 2 * CAROTENOID_REACH, box.height + 2 * CAROTENOID_REACH}));
    }
    return zones;
}

const Zones CAROTENOIDS = carotenoidZones();
const Zones CHLOROPHYLLS = chlorophyllZones();

const std::vector<PartRow> PARTS{
    {Part::hTwoO, "h2o", "h2oHighlighted", {123, 104}, parts::OEC, {onPicture(parts::OEC, parts::OEC_BOX)}},
    {Part::carotenoid, "carotenoid", "carotenoidHihlighted", {306, 191}, {}, CAROTENOIDS},
    {Part::chlorophyll, "chlorophyll", "chlorophyllHighlited", {297, 271}, {}, CHLOROPHYLLS},
    {Part::pair, "pair", "pairHighlighted", {53, 45}, parts::SPECIAL_PAIR},
    {Part::qA, "Qa", "QaHighlighted", {47, 51}, parts::QA},
    {Part::qB, "Qb", "QbHighlighted", {47, 51}, parts::QB},
    {Part::single, "single", "singleHighlighted", {42, 42}, parts::PHEOPHYTIN},
};

std::string file(const std::string& name) {
    return "img/Light Reactions/Test/Q4/" + name + ".png";
}

}  // namespace

PhotosystemPartQuestion::PhotosystemPartQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : GatedQuestion(stage, hostWork, content.stem) {
    pictures.scaled(PICTURE_SCALE);
    for (const PartRow& row : PARTS) {
        const auto rank = std::ranges::find(content.right, row.part) - content.right.begin();
        const bool isRight = rank < std::ssize(content.right);
        offer(pictures.addImage(file(row.picture), row.size, {.at = PS_TWO + row.offset}),
              {.isRight = isRight,
               .mark = isRight ? centre(150, 50.0 * rank) : centre(-150, 0),
               .highlight = file(row.highlight),
               .zones = row.zones});

        // The oxygen-evolving complex peeps out from beneath the protein; the other parts lie on it.
        if (row.part == Part::hTwoO) pictures.addImage(file("base"), {318, 287}, {.at = PS_TWO});
    }
}

}  // namespace zuve::quiz
