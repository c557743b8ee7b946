/*
 * Checks how the display tree turns into marks to draw, covering group transforms, inherited
 * alpha, line wrapping and subscripts, and how a window's pixel size decides the visible area and
 * the picture density. The Display tests add objects to a bare stage and read the result from its
 * draw list or from the objects' bounds. The screen and geometry tests need no stage.
 */
#include "engine/bezier.h"
#include "engine/density.h"
#include "support/bare_stage.h"

namespace zuve {
namespace {

using Display = BareStage;

TEST_F(Display, ARegroupedObjectKeepsItsOwnValuesAndTakesOnTheGroups) {
    Shape& square = addSquare({10, 20});
    Group& zoom = stage.root.addGroup({.at = {100, 0}, .scale = 2, .alpha = 0.5});
    zoom.insert(square);
    addSquare().hide();

    // The square is 20 wide around (10, 20), so it spans 0 to 20 and 10 to 30. Doubled and moved
    // by 100 in x, that becomes 100 to 140 and 20 to 60.
    EXPECT_EQ(square.contentBounds(), (Box{100, 20, 140, 60}));
    const DrawList list = stage.drawList();
    ASSERT_EQ(list.marks.size(), 1U) << "what is unseen costs nothing";
    EXPECT_EQ(list.marks[0].colour.alpha, 0.5);
}

TEST_F(Display, TextWrapsAtBlanksAndLineBreaks) {
    const Font font = systemFontBold(10);
    // One unit more than "one two" needs, so "three" has to wrap. The long word does not fit at
    // all and still stays whole on a line of its own.
    const double width = fonts.widthOf("one two", font) + 1;
    Text& text = stage.root.addText("one two three\nH₂O incomprehensibilities end", {.font = font, .width = width});

    std::vector<std::string> lines;
    for (const Mark& mark : stage.drawList().marks) lines.push_back(std::get<TextMark>(mark.what).line);
    EXPECT_THAT(lines, ElementsAre("one two", "three", "H₂O", "incomprehensibilities", "end"));
    EXPECT_DOUBLE_EQ(text.localBounds().height(), 5 * font.lineHeight());
}

TEST_F(Display, ASubscriptIsMeasuredAtItsOwnSizeAndStaysWithItsWord) {
    const Font font = systemFont(10);
    const Font small = systemFont(7);
    // Wide enough for the first line only as subscripts measure, and narrower than the same letters at full size.
    const double firstLine = fonts.widthOf("one Q", font) + fonts.widthOf("A", small) + fonts.widthOf(" and Q", font) +
                             fonts.widthOf("B", small);
    const Text& text =
        stage.root.addText("one Q<sub>A</sub> and Q<sub>B</sub> two", {.font = font, .width = firstLine + 0.01});

    struct Run {
        std::string line;
        double size;
        Box box;
    };
    std::vector<Run> runs;
    for (const Mark& mark : stage.drawList().marks) {
        const auto& [line, markFont] = std::get<TextMark>(mark.what);
        runs.push_back({line, markFont.size, mark.box});
    }
    // The first line gives four marks, plain text and subscript by turns, and "two" is the fifth.
    // That puts the subscripts at 1 and 3, each right after the letter it belongs to.
    ASSERT_EQ(runs.size(), 5U);
    EXPECT_EQ(text.lineCount(), 2U);
    EXPECT_NEAR(text.writtenBounds().width(), firstLine, 1e-9);
    EXPECT_EQ(runs[4].line, "two");
    for (const std::size_t subscript : {1, 3}) {
        const Run& letter = runs[subscript - 1];
        const Run& sub = runs[subscript];
        EXPECT_EQ(sub.size, small.size) << sub.line;
        EXPECT_DOUBLE_EQ(sub.box.left, letter.box.right) << sub.line;
        // y grows downwards, so a greater top means that the subscript sits lower.
        EXPECT_GT(sub.box.top, letter.box.top) << sub.line;
    }

    // Nothing fits into a width of 1, so the text breaks wherever it may. A break before each
    // subscript would give four lines instead of two.
    const Text& narrow = stage.root.addText("Q<sub>A</sub> Q<sub>B</sub>", {.font = font, .width = 1});
    EXPECT_EQ(narrow.lineCount(), 2U) << "a word with a subscript is one word";
}

TEST_F(Display, MarkupOtherThanAWholeSubscriptIsRefused) {
    // Even a bare "<" that opens no tag is refused, so a caption cannot contain one.
    for (const char* text : {"Q<sub>A", "QA</sub>", "Q<sub><sub>A</sub></sub>", "Q<sub></sub>", "Q<sub>A B</sub>",
                             "Q<sub>A\nB</sub>", "Q<i>A</i>", "a < b"}) {
        EXPECT_THROW(stage.root.addText(text, {.font = systemFont(10)}), std::invalid_argument) << text;
    }
}

TEST(Screens, ShowTheWholeContentAreaAndChooseTheirPictures) {
    struct Row {
        Size pixels;
        Box visible;
        const char* file;
    };
    // The smaller of the two ratios to 480 by 320 is the scale, and the spare room is split
    // evenly. For 720 by 540 the ratios are 1.5 and 1.69; at 1.5 the height is 360, which leaves
    // 20 above and 20 below. That scale takes the @3x picture, not @2x.
    for (const Row& row :
         {Row{{480, 320}, {0, 0, 480, 320}, "a.b/c.png"}, Row{{720, 540}, {0, -20, 480, 340}, "a.b/c@3x.png"},
          Row{{1136, 640}, {-44, 0, 524, 320}, "a.b/c@2x.png"},
          Row{{1920, 1440}, {0, -20, 480, 340}, "a.b/c@4x.png"}}) {
        const Viewport viewport{row.pixels};
        EXPECT_EQ(viewport.visibleArea(), row.visible);
        EXPECT_EQ(viewport.toPixels()(row.visible), (Box{0, 0, row.pixels.width, row.pixels.height}));
        EXPECT_EQ(densityFor(viewport.scale()).fileFor("a.b/c.png"), row.file);
    }
}

TEST(Geometry, VectorsAndCurves) {
    Vector vector = c(3, 4);
    // The length is exactly 5, so a limit of 5 changes nothing, while 2.5 halves the vector.
    vector.truncate(5);
    EXPECT_EQ(vector, c(3, 4));
    vector.truncate(2.5);
    EXPECT_THAT(vector, isNear({1.5, 2}));
    EXPECT_EQ(Vector{}.scale(3), Vector{});

    // Two segments give three points. The middle one, at t = 0.5, is (0 + 0 + 24 + 8) / 8 = 4 in x
    // and (0 + 24 + 24 + 0) / 8 = 6 in y.
    EXPECT_THAT((Bezier{{0, 0}, {0, 8}, {8, 8}, {8, 0}}.points(2)), ElementsAre(c(0, 0), c(4, 6), c(8, 0)));
}

}  // namespace
}  // namespace zuve
