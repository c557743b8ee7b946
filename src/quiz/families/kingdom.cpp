/*
 * Lays out the pictures of a tree of life and sorts taps on them into right and wrong. Right ones
 * go through accept(), which shows a green picture hidden until then and reports a good answer;
 * wrong ones go straight to onBadAnswer().
 */
#include "quiz/families/kingdom.h"

#include "shell/kingdom_landmarks.h"

namespace zuve::quiz {
namespace {

// On screen. The protists' picture overlaps those of the archaea and the bacteria, which answer only clear of it.
constexpr Zone PLANTS{{100, 100, 210, 180}};
constexpr Zone FUNGI_AND_ANIMALS{{210, 100, 300, 160}};
constexpr Zone ARCHAEA{{0, 0, 200, H}};
constexpr Zone BACTERIA{{260, 0, W, H}};

}  // namespace

KingdomQuestion::KingdomQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : GatedQuestion(stage, hostWork, content.stem) {
    // One for each use of accept() below: plants, bacteria and protists.
    answers = 3;
    crossMark.at(centre(-150, -50));
    // The tap zones are given on screen and do not follow this shift and scale, so a change here
    // needs new zones.
    pictures.at({45, 75}).scaled(0.8);

    Image& threeGroups = addPiece("3groups", {246, 150}, kingdoms::THREE_GROUPS);
    DisplayObject& plantaeGreen = addPiece("plantaeGreen", {114, 116}, kingdoms::PLANTAE_GREEN).hide();
    Image& archaea = addPiece("archea", {132, 90}, kingdoms::ARCHAEA);
    Image& bacteria = addPiece("bacteria", {132, 90}, kingdoms::BACTERIA);
    Image& protista = addPiece("protista", {71, 118}, kingdoms::PROTISTA);
    DisplayObject& bacteriaGreen = addPiece("bacteriaGreen", {133, 119}, kingdoms::BACTERIA_GREEN).hide();
    DisplayObject& protistaGreen = addPiece("protistaGreen", {114, 119}, kingdoms::PROTISTA).hide();

    // This picture holds both a right and a wrong region, so it goes on taking taps; the alpha
    // test keeps the plants from being counted twice.
    onTap(threeGroups, [this, &plantaeGreen](Vector point) {
        if (PLANTS.holds(point) && plantaeGreen.alpha == 0) accept(plantaeGreen);
        if (FUNGI_AND_ANIMALS.holds(point)) onBadAnswer();
    });
    onFirstTap(archaea, [this] { onBadAnswer(); }, {ARCHAEA});
    onFirstTap(bacteria, [this, &bacteriaGreen] { accept(bacteriaGreen); }, {BACTERIA});
    onFirstTap(protista, [this, &protistaGreen] { accept(protistaGreen); });
}

Image& KingdomQuestion::addPiece(const std::string& name, Size size, Vector offset) {
    return pictures.addImage("photoexcitation/interact/40/" + name + ".png", size, {.at = centre(0, -10) + offset});
}

void KingdomQuestion::accept(DisplayObject& highlight) {
    highlight.show();
    onGoodAnswer();
}

}  // namespace zuve::quiz
