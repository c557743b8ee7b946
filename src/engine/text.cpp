#include "engine/text.h"

#include <sstream>
#include <stdexcept>

#include "engine/stage.h"

namespace zuve {
namespace {

constexpr std::string_view SUBSCRIPT_OPEN = "<sub>";
constexpr std::string_view SUBSCRIPT_CLOSE = "</sub>";

/// A subscript is set as print sets it: at this fraction of its line's size, with its baseline lowered by this
/// fraction of the line's size.
constexpr double SUBSCRIPT_SCALE = 0.7;
constexpr double SUBSCRIPT_DROP = 0.15;
/// How far below the top of its line the system font's baseline lies, in the font's size.
constexpr double BASELINE = 0.97;

struct Run {
    std::string_view text;
    bool isSubscript;
};

/// The runs of a line, at least one. The text is authored, so a '<' that does not open or close a subscript, or a
/// subscript left open, nested, empty or holding a blank (where the line could break), is a fault in it.
std::vector<Run> runsOf(std::string_view line) {
    const auto malformed = [&] { return std::invalid_argument("malformed markup in \"" + std::string(line) + '"'); };
    std::vector<Run> runs;
    bool isSubscript = false;
    for (std::string_view rest = line;;) {
        const std::size_t tag = std::min(rest.find('<'), rest.size());
        if (tag > 0 || runs.empty()) runs.push_back({rest.substr(0, tag), isSubscript});
        if (runs.back().isSubscript && runs.back().text.find(' ') != std::string_view::npos) throw malformed();
        rest.remove_prefix(tag);
        if (rest.empty()) break;
        const std::string_view expected = isSubscript ? SUBSCRIPT_CLOSE : SUBSCRIPT_OPEN;
        if (!rest.starts_with(expected) || (isSubscript && !runs.back().isSubscript)) throw malformed();
        rest.remove_prefix(expected.size());
        isSubscript = !isSubscript;
    }
    if (isSubscript) throw malformed();
    return runs;
}

}  // namespace

Text::Text(Stage& stage, std::string text, const TextStyle& style)
    : DisplayObject(stage), fill(style.fill.value_or(stage.defaultFill)), text_(std::move(text)), style_(style) {
    layOut();
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

Box Text::localBounds() const {
    const Size written = writtenSize();
    return anchoredBox(
        {style_.width > 0 ? style_.width : written.width, style_.height > 0 ? style_.height : written.height});
}

Box Text::writtenBounds() const {
    const Size written = writtenSize();
    return toContent()(Box{0, 0, written.width, written.height}.moved(localBounds().corners()[0]));
}

void Text::layOut() {
    lines_.clear();
    std::istringstream paragraphs(text_);
    for (std::string paragraph; std::getline(paragraphs, paragraph);) addParagraph(paragraph);
}

void Text::addParagraph(std::string_view paragraph) {
    runsOf(paragraph);  // Fails at once on a fault in the markup, naming the whole paragraph.
    const auto widthOf = [&](std::size_t length) { return rowOf(paragraph.substr(0, length)).width; };
    const auto endOfWordAfter = [&](std::size_t end) {
        return std::min(paragraph.find(' ', end + 1), paragraph.size());
    };

    do {
        // A word wider than the block gets a line to itself.
        std::size_t end = style_.width > 0 ? endOfWordAfter(0) : paragraph.size();
        while (end < paragraph.size() && widthOf(endOfWordAfter(end)) <= style_.width) end = endOfWordAfter(end);
        lines_.push_back(rowOf(paragraph.substr(0, end)));
        paragraph.remove_prefix(std::min(end + 1, paragraph.size()));
    } while (!paragraph.empty());
}

Text::Row Text::rowOf(std::string_view line) const {
    const double size = style_.font.size;
    Row row{{}, 0};
    for (const auto& [text, isSubscript] : runsOf(line)) {
        const Font font = isSubscript ? Font{size * SUBSCRIPT_SCALE, style_.font.isBold} : style_.font;
        const double width = stage().device.text.widthOf(text, font);
        const double drop = isSubscript ? BASELINE * (size - font.size) + SUBSCRIPT_DROP * size : 0;
        row.pieces.push_back(
            {{row.width, drop, row.width + width, drop + font.lineHeight()}, {std::string(text), font}});
        row.width += width;
    }
    return row;
}

Size Text::writtenSize() const {
    Size size{0, static_cast<double>(lines_.size()) * style_.font.lineHeight()};
    for (const Row& line : lines_) size.width = std::max(size.width, line.width);
    return size;
}

void Text::paint(DrawList& list, const Transform& toContent, double opacity) const {
    Vector pen = localBounds().corners()[0];
    const Colour colour = fill.withAlpha(fill.alpha * opacity);
    for (const Row& line : lines_) {
        for (const Piece& piece : line.pieces) {
            list.marks.push_back({toContent, piece.box.moved(pen), colour, piece.mark});
        }
        pen.y += style_.font.lineHeight();
    }
}

}  // namespace zuve
