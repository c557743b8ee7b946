#include "art/kit/controls.h"
#include "art/kit/icons.h"
#include "art/kit/shapes.h"
#include "art/pictures/tables.h"

namespace zuve::art {
namespace {

constexpr Size ARROW{45, 63};
constexpr double ARROW_RADIUS = 19.5;
/// The step machine puts Next 3 higher than Prev; the pictures bring them level.
constexpr Vector ARROW_LEVELLING{0, 1.5};

struct BarButton {
    const char* name;
    Icon icon;
    double drop;  ///< The bar's three places are unevenly spaced; the discs are not.
    const char* meaning;
};

constexpr std::array<BarButton, 3> BAR{{{"restart", Icon::restart, 5, "Start again"},
                                        {"i", Icon::info, -5, "Show this help"},
                                        {"x", Icon::close, -7, "Back to the topics"}}};

void drawBarButton(Canvas& canvas, Icon icon, bool pressed) {
    drawIconButton(canvas, icon, 18.5, {.colour = palette::panel, .pressed = pressed});
}

void drawMenuButton(Canvas& canvas) {
    const auto face = canvas.at(drawTileButton(canvas, {47, 40}));
    drawIcon(canvas, Icon::menu, WHITE);
}

void drawNextArrow(Canvas& canvas) {
    drawIconButton(canvas, Icon::next, ARROW_RADIUS);
}

void drawPrevArrow(Canvas& canvas) {
    drawIconButton(canvas, Icon::previous, ARROW_RADIUS);
}

void drawEndButton(Canvas& canvas) {
    drawRoundButton(canvas, ARROW_RADIUS, {.colour = palette::sun, .label = "End"});
}

/// The screen's edge cuts off the foot of the picture. As much is left clear at its top, to centre the caption.
void drawCaptionBox(Canvas& canvas) {
    constexpr double CUT_OFF = 10;
    const Box frame = canvas.frame();
    const Path sheet = roundedRectangle({frame.left + 1, frame.top + CUT_OFF, frame.right - 1, frame.bottom + 20}, 13);
    canvas.fill(sheet, Paint::linear({0, frame.top}, {0, frame.bottom},
                                     {{0, palette::panel.lighter(0.6)}, {1, palette::panel}}));
    canvas.stroke(sheet, palette::panel.mixed(palette::brand, 0.3), 1);
}

void drawTapGesture(Canvas& canvas) {
    const Vector target{-2, -8};
    drawBall(canvas, target, 7, palette::electron);
    canvas.stroke(circle(target, 10.5), palette::brand, 1.2);
    canvas.stroke(circle(target, 14), palette::brand.withAlpha(0.4), 1);
    drawAt(canvas, target, 1, drawPointingHand);
}

void drawDragGesture(Canvas& canvas) {
    const Vector start{-16, -7};
    const auto shifted = canvas.at({-3, 0});
    canvas.stroke(circle({18, -7}, 7), palette::mutedInk, 1, {2, 2.4});
    drawArrow(canvas, {{-7, -10}, {1, -12}, {10, -10}}, palette::brand, 1.4);
    drawBall(canvas, start, 7, palette::electron);
    drawAt(canvas, start, 1, drawPointingHand);
}

/// The controls sit at the screen's edges, which vary with its shape, so the card shows copies of them. It keeps
/// clear of the caption and the open menu bar, which stay live above it.
void drawInstructions(Canvas& canvas) {
    struct Entry {
        Drawing control;
        const char* meaning;
    };
    std::vector<Entry> entries{{drawMenuButton, "Open or close\nthe menu"}};
    for (const BarButton& button : BAR) {
        entries.push_back({[button](Canvas& on) { drawBarButton(on, button.icon, false); }, button.meaning});
    }
    entries.insert(entries.end(), {{drawNextArrow, "Go on, once the\narrow lights up"},
                                   {drawPrevArrow, "Go back a step"},
                                   {drawEndButton, "Finish the section"}});

    constexpr Box CARD{-156, -150, 206, 92};
    const Path card = roundedRectangle(CARD, 14);
    // A white ground hides whatever lies beneath, a test's question too, and matches the blocker behind the menu
    // button; the caption of a lesson stands above it.
    canvas.fill(rectangle(canvas.frame()), WHITE);
    drawShadow(canvas, card, 3);
    canvas.fill(card, WHITE);
    {
        const auto inside = canvas.clippedTo(card);
        canvas.fill(rectangle({CARD.left, CARD.top, CARD.right, -120}), palette::brand);
        canvas.fill(rectangle({CARD.left, 32, CARD.right, CARD.bottom}), palette::stroma.lighter(0.45));
    }
    canvas.stroke(card, palette::brand, 1);
    canvas.text("How to use the app", {-140, -135}, {.size = 14, .colour = WHITE, .align = Align::left});
    canvas.text("Tap anywhere to close", {192, -134},
                {.size = 9.5, .colour = WHITE, .weight = Weight::medium, .align = Align::right});

    const Lettering wording{.size = 10.5, .weight = Weight::semiBold, .align = Align::left};
    for (int index = 0; const Entry& entry : entries) {
        const int column = index / 4;
        const Vector place{-122.0 + 184 * column, -98.0 + 36 * (index++ % 4)};
        canvas.text(entry.meaning, place + c(30, 0), wording);
        drawAt(canvas, place, 0.74, entry.control);
    }
    for (int index = 0; const Entry& entry : {Entry{drawTapGesture, "Tap what the task\nor question asks for"},
                                              Entry{drawDragGesture, "Or drag it to\nwhere it belongs"}}) {
        const auto placed = canvas.at({-122.0 + 184 * index++, 63});
        entry.control(canvas);
        canvas.text(entry.meaning, {30, -1}, wording);
    }
}

}  // namespace

Pictures chromePictures() {
    Pictures table{
        {"menu/interfaceArrowRight.png", ARROW, moved(ARROW_LEVELLING, drawNextArrow)},
        {"menu/interfaceArrowLeft.png", ARROW, moved(-ARROW_LEVELLING, drawPrevArrow)},
        {"menu/End.png", ARROW, moved(ARROW_LEVELLING, drawEndButton)},
        {"menu/interfaceMainMenuButton.png", {65, 55}, drawMenuButton},
        {"menu/sceneTextField.png", {400, 70}, drawCaptionBox, 1.2},
        {"menu/interfaceInstruction.png", {576, 384}, drawInstructions},
    };
    for (const BarButton& button : BAR) {
        const std::string stem = std::string("menu/") + button.name;
        append(table, pushButton(stem + ".png", stem + "Down.png", {55, 55}, [button](Canvas& canvas, bool pressed) {
                   const auto placed = canvas.at({0, button.drop});
                   drawBarButton(canvas, button.icon, pressed);
               }));
    }
    return table;
}

}  // namespace zuve::art
