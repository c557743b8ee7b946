/*
 * Gives questions their stem, their taps and their score. A family registers its answer objects
 * through `listen` or the tap helpers, which remember them so that `solve` can silence them all at
 * once. `solve` then counts the last try, sets the score and announces that Next may unlock.
 */
#include "quiz/question.h"

#include "shell/chrome.h"

namespace zuve::quiz {
namespace {

// `left` is measured inside the group, so the group's x is added before comparing with `wrapsAt`.
// A narrower box keeps its left edge, because its middle is worked out again from the final width.
Text& addStem(Group& headerGroup, const std::string& stem, const Header& header) {
    const double left = CX - 20 - header.width / 2;
    const double width = std::min(header.width, header.wrapsAt - (headerGroup.x + left));
    return headerGroup.addText(stem, questionStyle(11, {width, 52}),
                               {.at = {left + width / 2, header.bottom}, .anchor = {0.5, 1}});
}

}  // namespace

TextStyle questionStyle(double size, Size box) {
    return {.font = systemFontBold(size), .fill = Colour::hex(0x4D4646), .width = box.width, .height = box.height};
}

Image& addTestArrow(Group& parent) {
    const ScreenEdges screen(parent.stage());
    return parent.addImage(NEXT_ARROW, ARROW_SIZE, {.at = {screen.R - 35.5, screen.B - 42.5}});
}

Question::Question(Stage& stage, Scope& hostWork, const std::string& stem, const Header& header)
    : HostedContent(stage, hostWork),
      headerGroup(addGroup({.at = {L + 60, header.y}})),
      questionTitle(addStem(headerGroup, stem, header)) {
    // Put off until the constructor has returned, since the test adds its listeners only after
    // that; sent at once, the event would reach nobody.
    work.after(1, [this] { dispatchEvent(NavigationEvents::LOCKNEXT); });
}

Image& Question::addTick(Vector position) {
    return addImage("img/v.png", {32, 31}, {.at = position, .alpha = 0});
}

Image& Question::addCross(Vector position) {
    return addImage("img/x.png", {35, 25}, {.at = position, .alpha = 0});
}

void Question::listen(DisplayObject& object, TouchHandler handler) {
    object.onTouch = std::move(handler);
    answerObjects_.emplace_back(object);
}

void Question::onTap(DisplayObject& object, std::function<void(Vector)> action) {
    listen(object, [action = std::move(action)](const Touch& touch) {
        if (touch.phase == Phase::ended) action(touch.point);
        return false;
    });
}

void Question::onFirstTap(DisplayObject& object, Action action, Zones zones) {
    onTap(object, [&object, action = std::move(action), zones = std::move(zones)](Vector point) {
        // A lift outside the zones, or exactly on a border, returns before the handler is cleared,
        // so the option can still be tapped.
        if (std::ranges::none_of(zones, [&](const Zone& zone) { return zone.holds(point); })) return;
        object.onTouch = nullptr;
        action();
    });
}

void Question::solve(const Ladder& ladder) {
    for (DisplayObject& object : answerObjects_) object.onTouch = nullptr;
    // Counted before scoring, so a first try reads `ladder.at(0)`. With the steep ladder, one
    // mistake gives 0.5 and two give 0.
    ++numberOfTrials;
    score = scoreForTrials(ladder);
    dispatchEvent(NavigationEvents::UNLOCKNEXT);
}

// Needs at least one counted try, as the index is one less. A fourth try lies past the ladder and
// earns 0.
double Question::scoreForTrials(const Ladder& ladder) const {
    return numberOfTrials <= std::ssize(ladder) ? ladder.at(numberOfTrials - 1) : 0;
}

}  // namespace zuve::quiz
