#pragma once

#include "engine/display_object.h"

namespace zuve {

struct TextStyle {
    Font font;
    std::optional<Colour> fill;  ///< The stage's default fill if absent.
    double width = 0;            ///< Wraps into a block this wide; 0 makes the block as wide as its longest line.
    double height = 0;           ///< Starts at the top of a block this high; 0 makes it as high as its lines.
};

/// A block of left-aligned lines. "Q<sub>A</sub>" writes a subscript, which a line never breaks. The markup has no
/// other tag: any other '<', or a subscript that is not closed, is empty or holds a blank, throws
/// std::invalid_argument.
class Text : public DisplayObject {
public:
    Text(Stage& stage, std::string text, const TextStyle& style);

    Colour fill;

    const std::string& text() const { return text_; }
    void setText(std::string text);

    std::size_t lineCount() const { return lines_.size(); }
    Box localBounds() const override;
    /// The part of the block that the lines really take up, in content coordinates.
    Box writtenBounds() const;

private:
    /// A run of letters in one size, placed from the top left of its line.
    struct Piece {
        Box box;
        TextMark mark;
    };
    struct Row {
        std::vector<Piece> pieces;
        double width;
    };

    void layOut();
    void addParagraph(std::string_view paragraph);
    Row rowOf(std::string_view line) const;
    Size writtenSize() const;
    void paint(DrawList& list, const Transform& toContent, double opacity) const override;

    std::string text_;
    TextStyle style_;
    std::vector<Row> lines_;
};

}  // namespace zuve
