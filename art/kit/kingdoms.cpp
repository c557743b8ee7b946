#include "art/kit/kingdoms.h"

#include "art/kit/organisms.h"
#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

constexpr Colour BOUGH = Colour::hex(0xA88D6C);
constexpr double CORNER = 7;
constexpr double NAME_HEIGHT = 15;
constexpr Vector ROOT{-1, 84};
constexpr Vector CROWN{-2, -21};

struct Member {
    void (*draw)(Canvas&);
    Vector place;  ///< From the centre of the card's picture.
    double scale = 1;
    double degrees = 0;
};

struct Card {
    std::string_view name;
    Box box;
    Points bough;
    std::vector<Member> members;
};

/// Each card covers the region in which the test takes a tap for its kingdom.
Card cardOf(Kingdom kingdom) {
    switch (kingdom) {
        case Kingdom::plants:
            return {"Plants",
                    {-123, -87, -37, -19},
                    {CROWN, {-8, -30}, {-22, -34}, {-37, -35}},
                    {{drawFern, {-31, 4}, 0.95, -6}, {drawTree, {1, 0.5}, 0.92}, {drawFlower, {32, 8}, 0.82}}};
        case Kingdom::fungi:
            return {"Fungi", {-32, -116, 21, -46}, {CROWN, {-3, -34}, {-5, -46}}, {{drawToadstools, {0, 1}}}};
        case Kingdom::animals:
            return {"Animals",
                    {26, -116, 79, -46},
                    {CROWN, {8, -30}, {40, -35}, {52, -46}},
                    {{drawRobin, {0, -11}, 0.88}, {drawFish, {0, 15.5}, 0.92}}};
        case Kingdom::protists:
            return {"Protists",
                    {-33, -20, 28, 64},
                    {{-1, 89}, ROOT, {-2, 64}},
                    {{drawKelp, {-14, 3}, 0.92}, {drawEuglena, {13, -10}, 0.9, 10}, {drawAmoeba, {14, 22}, 0.92}}};
        case Kingdom::archaea:
            return {"Archaea",
                    {-129, 39, -47, 106},
                    {ROOT, {-20, 82}, {-34, 76}, {-47, 74}},
                    {{drawTuftedArchaeon, {-14, -10}, 1, -6},
                     {drawSquareArchaea, {23, 7}},
                     {drawLobedArchaeon, {-16, 14}}}};
        case Kingdom::bacteria:
            return {"Bacteria",
                    {39, 32, 128, 104},
                    {ROOT, {16, 82}, {28, 76}, {39, 74}},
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

}  // namespace

void drawKingdom(Canvas& canvas, Kingdom kingdom) {
    const Card card = cardOf(kingdom);
    canvas.stroke(spline(card.bough), BOUGH, 4);
    drawCard(canvas, card, Colour::hex(0xF7F5EE), Colour::hex(0xE2DED2));
}

void drawCrownKingdoms(Canvas& canvas) {
    for (const Kingdom kingdom : {Kingdom::plants, Kingdom::fungi, Kingdom::animals}) drawKingdom(canvas, kingdom);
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
