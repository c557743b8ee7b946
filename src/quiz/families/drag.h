#pragma once

#include <deque>

#include "quiz/gated_question.h"

namespace zuve::quiz {

/// A column of items, each to be dragged onto its own target. A drop on another's target is a mistake; a drop
/// anywhere else only sends the item home.
class DragQuestion : public GatedQuestion {
public:
    struct Item {
        std::string picture;
        Size size;
        double scale = 1;
        Vector target;
    };
    struct Content {
        std::string stem;
        Header header{};
        std::vector<Figure> figures;
        std::vector<Item> items;
        Size targetSize;
        Vector columnTop;
        /// The column from top to bottom, as indices of items. One of the orders is drawn by lot.
        std::array<std::vector<int>, 3> orders;
    };

    DragQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    struct Piece {
        Piece(Image& image, Zone target, Scope& work) : image(image), target(target), slide(&work) {}

        Image& image;
        const Zone target;
        const Vector start = image.position();
        Vector mark;  ///< Where it stood when the drag began.
        Scope slide;
    };

    bool onAnswerToggle(Piece& piece, const Touch& touch);
    void drop(Piece& piece);
    static void sendHome(Piece& piece);

    std::deque<Piece> pieces_;
};

}  // namespace zuve::quiz
