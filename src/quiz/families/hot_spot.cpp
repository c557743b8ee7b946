/*
 * Turns taps on one picture into verdicts on four spots. The constructor adds a hidden mark for
 * each spot and records it with a square; onPSTwoToggle() compares the tapped point with those
 * squares, shows the marks that are hit and either solves the question or counts a try.
 */
#include "quiz/families/hot_spot.h"

#include "quiz/landmarks.h"

namespace zuve::quiz {
namespace {

using Spot = HotSpotQuestion::Spot;

struct SpotRow {
    Spot spot;
    // The middle of the square that answers, given apart from markAt so that the two can differ.
    Vector middle;
    Vector markAt;
    const char* markFile;  ///< After "right" or "wrong".
    Size markSize;
};

constexpr std::array<SpotRow, 4> SPOTS{{
    {Spot::pheophytin, centre(-9, -15), spots::PHEOPHYTIN, "2.png", {49, 51}},
    {Spot::qA, spots::QA, spots::QA, "1.png", {57, 52}},
    {Spot::qB, spots::QB, spots::QB, "1.png", {57, 52}},
    {Spot::specialPair, spots::SPECIAL_PAIR, spots::SPECIAL_PAIR, "3.png", {60, 54}},
}};

}  // namespace

HotSpotQuestion::HotSpotQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : Question(stage, hostWork, content.stem) {
    Image& psTwo =
        addImage("img/Dorovadoz Uzavu/20/PS2Twenty.png", {224, 248}, {.at = spots::PICTURE, .scale = spots::SCALE});
    onTap(psTwo, [this](Vector point) { onPSTwoToggle(point); });
    for (const Figure& figure : content.figures) figure.addTo(*this);

    for (const SpotRow& row : SPOTS) {
        const bool isRight = row.spot == content.right;
        // With qA as the right spot its file is "right1.png", otherwise "wrong1.png".
        const std::string file =
            std::string("img/Dorovadoz Uzavu/Test/") + (isRight ? "right" : "wrong") + row.markFile;
        Image& mark = addImage(file, row.markSize, {.at = row.markAt, .scale = content.scaleAnswers, .alpha = 0});
        targets_.push_back({{Box::around(row.middle, {30, 30})}, mark, isRight});
    }
}

void HotSpotQuestion::onPSTwoToggle(Vector point) {
    for (const Target& target : targets_) {
        if (!target.square.holds(point)) continue;
        target.mark.show();
        if (target.isRight) return solve();
    }
    // Reached once per tap, whether it hit no square or several wrong ones.
    ++numberOfTrials;
}

}  // namespace zuve::quiz
