#include "quiz/families/photosystem_part.h"

#include "quiz/landmarks.h"

namespace zuve::quiz {
namespace {

using Part = PhotosystemPartQuestion::Part;

constexpr Vector PS_TWO = centre(115, 105);

struct PartRow {
    Part part;
    const char* picture;
    const char* highlight;
    Size size;
    Vector offset;
    Zones zones{ANYWHERE};
};

// Each pigment's picture covers most of the photosystem, so it answers only where its molecules are drawn.
const Zones CAROTENOIDS{{{10, 50, 155, 350}}, {{290, 145, 360, 220}}};
const Zones CHLOROPHYLLS{{{155, 50, 180, 350}}, {{290, 50, 360, 145}}, {{290, 220, 360, 350}}};

const std::vector<PartRow> PARTS{
    {Part::hTwoO, "h2o", "h2oHighlighted", {123, 104}, parts::OEC},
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
    pictures.scaled(0.67);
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
