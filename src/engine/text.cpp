#include "engine/text.h"

#include <sstream>

#include "engine/stage.h"

namespace zuve {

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
    const auto widthOf = [&](std::size_t length) {
        return stage().device.text.widthOf(paragraph.substr(0, length), style_.font);
    };
    const auto endOfWordAfter = [&](std::size_t end) {
        return std::min(paragraph.find(' ', end + 1), paragraph.size());
    };

    do {
        // A word wider than the block gets a line to itself.
        std::size_t end = style_.width > 0 ? endOfWordAfter(0) : paragraph.size();
        while (end < paragraph.size() && widthOf(endOfWordAfter(end)) <= style_.width) end = endOfWordAfter(end);
        lines_.push_back({std::string(paragraph.substr(0, end)), widthOf(end)});
        paragraph.remove_prefix(std::min(end + 1, paragraph.size()));
    } while (!paragraph.empty());
}

Size Text::writtenSize() const {
    Size size{0, static_cast<double>(lines_.size()) * style_.font.lineHeight()};
    for (const Row& line : lines_) size.width = std::max(size.width, line.width);
    return size;
}

void Text::paint(DrawList& list, const Transform& toContent, double opacity) const {
    Vector pen = localBounds().corners()[0];
    for (const Row& line : lines_) {
        list.marks.push_back({toContent, Box{0, 0, line.width, style_.font.lineHeight()}.moved(pen),
                              fill.withAlpha(fill.alpha * opacity), TextMark{line.text, style_.font}});
        pen.y += style_.font.lineHeight();
    }
}

}  // namespace zuve
