#include "art/kit/kingdoms.h"

#include "art/kit/organisms.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour BOUGH = Colour::hex(0xA88D6C);
constexpr double CORNER = 7;
constexpr double NAME_HEIGHT = 15;
// The tree as a textbook draws it: bacteria split from the line that gives archaea and eukaryotes; among the
// eukaryotes the protists branch off first, and the fungi share a branch with the animals.
constexpr Vector ROOT{-6, 86};
constexpr Vector ARCHAEA_AND_EUKARYOTES{-31, 72};
constexpr Vector EUKARYOTE_CROWN{-31, -11};
constexpr Vector FUNGI_AND_ANIMALS{12, -33};

/// Each branch of the tree, as the points it passes through.
const std::vector<Points>& boughs() {
    static const std::vector<Points> all{
        {{-6, 97}, ROOT},
        {ROOT, {10, 85}, {26, 80}, {39, 74}},
        {ROOT, {-18, 81}, ARCHAEA_AND_EUKARYOTES},
        {ARCHAEA_AND_EUKARYOTES, {-38, 70}, {-47, 68}},
        {ARCHAEA_AND_EUKARYOTES, {-33, 40}, {-33, 10}, EUKARYOTE_CROWN},
        {{-33, 26}, {-27, 25}, {-21, 25}},
        {EUKARYOTE_CROWN, {-40, -14}, {-50, -17}, {-58, -19}},
        {EUKARYOTE_CROWN, {-18, -18}, {0, -26}, FUNGI_AND_ANIMALS},
        {FUNGI_AND_ANIMALS, {2, -39}, {-4, -46}},
        {FUNGI_AND_ANIMALS, {30, -36}, {44, -40}, {52, -46}},
    };
    return all;
}

struct Member {
    void (*draw)(Canvas&);
    Vector place;  ///< From the centre of the card's picture.
    double scale = 1;
    double degrees = 0;
};

struct Card {
    std::string_view name;
    Box box;
    std::vector<Member> members;
};

/// Each card covers the region in which the test takes a tap for its kingdom.
Card cardOf(Kingdom kingdom) {
    switch (kingdom) {
        case Kingdom::plants:
            return {"Plants",
                    {-123, -87, -37, -19},
                    {{drawFern, {-31, 4}, 0.95, -6}, {drawTree, {1, 0.5}, 0.92}, {drawFlower, {32, 8}, 0.82}}};
        case Kingdom::fungi: return {"Fungi", {-32, -116, 21, -46}, {{drawToadstools, {0, 1}}}};
        case Kingdom::animals:
            return {"Animals", {26, -116, 79, -46}, {{drawRobin, {0, -11}, 0.88}, {drawFish, {0, 15.5}, 0.92}}};
        case Kingdom::protists:
            return {"Protists",
                    {-21, -4, 29, 66},
                    {{drawKelp, {-12, 2}, 0.8}, {drawEuglena, {11, -11}, 0.78, 10}, {drawAmoeba, {12, 16}, 0.8}}};
        case Kingdom::archaea:
            return {"Archaea",
                    {-129, 39, -47, 106},
                    {{drawTuftedArchaeon, {-14, -10}, 1, -6},
                     {drawSquareArchaea, {23, 7}},
                     {drawLobedArchaeon, {-16, 14}}}};
        case Kingdom::bacteria:
            return {"Bacteria",
                    {39, 32, 128, 104},
                    {{drawCyanobacteria, {-2, -12}, 0.95},
                     {drawRodBacterium, {-18, 13}, 0.95, -8},
                     {drawSpirillum, {24, 14}, 0.95, -25}}};
    }
    return {};
}

void drawCard(Canvas& canvas, const Card& card, Colour ground, Colour band) {
    const Path outline = roundedRectangle(card.box, CORNER);
    const Box name{card.box.left, card.box.bottom - NAME_HEIGHT, card.box.right, card.box.bottom};
    canvas.fill(outline, Paint::linear({0, card.box.top}, {0, name.top}, {{0, ground.lighter(0.6)}, {1, ground}}));
    {
        const auto within = canvas.clippedTo(outline);
        canvas.fill(rectangle(name), band);
    }
    canvas.stroke(outline, band.darker(0.25), 1);
    canvas.text(card.name, name.centre(), {.size = 10.5, .colour = inkOn(band)});
    for (const Member& member : card.members) {
        const auto placed =
            canvas.at(card.box.centre() - c(0, NAME_HEIGHT / 2) + member.place, member.scale, member.degrees);
        member.draw(canvas);
    }
}

void drawSunBadge(Canvas& canvas, Vector centre) {
    canvas.fill(circle(centre, 8), palette::brand);
    for (int ray = 0; ray < 8; ++ray) {
        canvas.stroke(line(centre + polar(4.6, 45.0 * ray), centre + polar(6.2, 45.0 * ray)), palette::sun, 1);
    }
    canvas.fill(circle(centre, 3.2), palette::sun);
}

void drawPlainCard(Canvas& canvas, Kingdom kingdom) {
    drawCard(canvas, cardOf(kingdom), Colour::hex(0xF7F5EE), Colour::hex(0xE2DED2));
}

/// The whole tree's branches. Every picture of the tree draws them all, so that what each one shows of them joins
/// up with the others.
void drawBoughs(Canvas& canvas) {
    for (const Points& bough : boughs()) canvas.stroke(spline(bough), BOUGH, 4);
}

}  // namespace

void drawKingdom(Canvas& canvas, Kingdom kingdom) {
    drawBoughs(canvas);
    drawPlainCard(canvas, kingdom);
}

void drawCrownKingdoms(Canvas& canvas) {
    drawBoughs(canvas);
    for (const Kingdom kingdom : {Kingdom::plants, Kingdom::fungi, Kingdom::animals}) drawPlainCard(canvas, kingdom);
}

void drawPhotosyntheticKingdom(Canvas& canvas, Kingdom kingdom) {
    const Card card = cardOf(kingdom);
    const Path outline = roundedRectangle(card.box, CORNER);
    drawAura(canvas, outline, 3.8, palette::chlorophyllB);
    drawCard(canvas, card, palette::stroma, palette::brand);
    canvas.stroke(outline, palette::brand, 1.6);
    drawSunBadge(canvas, {card.box.right - 4, card.box.top + 4});
}

}  // namespace zuve::art
