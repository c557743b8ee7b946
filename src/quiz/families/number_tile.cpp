/*
 * Sets out one tile per guess in a row, and on a tile's first tap either solves the question or
 * counts a try.
 */
#include "quiz/families/number_tile.h"

namespace zuve::quiz {

NumberTileQuestion::NumberTileQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : Question(stage, hostWork, content.stem) {
    Vector place = centre(-100, 100);
    for (const int guess : content.guesses) {
        Image& tile =
            addImage("img/Light Reactions/Test/Q11/" + std::to_string(guess) + ".png", {40, 40}, {.at = place});
        onFirstTap(tile, [this, &tile, isRight = guess == content.right] {
            work.tween(tile).toAlpha(0.4).over(300);
            if (isRight) return solve();
            ++numberOfTrials;
        });
        // Tiles are 40 wide, which leaves a gap of 10 between neighbours.
        place.x += 50;
    }
    for (const Figure& figure : content.figures) figure.addTo(*this);
}

}  // namespace zuve::quiz
