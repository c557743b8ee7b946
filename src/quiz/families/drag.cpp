/*
 * Builds a column of items in one of three orders and lets each be dragged to its target. Touches
 * reach onAnswerToggle(), which moves the piece and passes its release to drop(); that either
 * fixes the piece on its target or calls sendHome().
 */
#include "quiz/families/drag.h"

namespace zuve::quiz {
namespace {

constexpr double SPACING = 60;

}  // namespace

DragQuestion::DragQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : GatedQuestion(stage, hostWork, content.stem, content.header) {
    crossMark.at(centre(-30, -65));
    for (const Figure& figure : content.figures) figure.addTo(pictures);

    Vector home = content.columnTop;
    for (const int index : content.orders.at(stage.random(1, 3) - 1)) {
        const Item& item = content.items.at(index);
        Image& image = addImage(item.picture, item.size, {.at = home, .scale = item.scale});
        // The touch handler keeps a reference to the piece, which stays valid because a deque does
        // not move its elements when it grows at the end.
        Piece& piece = pieces_.emplace_back(image, Zone{Box::around(item.target, content.targetSize)}, work);
        listen(image, [this, &piece](const Touch& touch) { return onAnswerToggle(piece, touch); });
        home.y += SPACING;
        ++answers;
    }
}

bool DragQuestion::onAnswerToggle(Piece& piece, const Touch& touch) {
    if (touch.phase == Phase::began) {
        // A piece caught on its way home must stop sliding, or the tween would pull it from the
        // finger.
        piece.slide.cancel();
        piece.mark = piece.image.position();
        piece.image.toFront().takeFocus();
    }
    // A swipe that merely passes over an item must not carry it off.
    if (!piece.image.isFocus()) return false;

    if (touch.phase == Phase::moved) piece.image.at(piece.mark + touch.travel());
    if (touch.phase == Phase::ended) drop(piece);
    if (touch.phase == Phase::cancelled) sendHome(piece);
    return true;
}

void DragQuestion::drop(Piece& piece) {
    const auto isHit = [place = piece.image.position()](const Piece& owner) { return owner.target.holds(place); };
    // The piece's own target is tested first, so it wins wherever targets overlap.
    if (isHit(piece)) {
        piece.image.at(piece.target.box.centre()).onTouch = nullptr;
        onGoodAnswer();
    } else {
        if (std::ranges::any_of(pieces_, isHit)) onBadAnswer();
        sendHome(piece);
    }
}

void DragQuestion::sendHome(Piece& piece) {
    piece.slide.tween(piece.image).to(piece.start).after(500).over(500);
}

}  // namespace zuve::quiz
