#include "art/kit/chloroplast.h"
#include "art/kit/controls.h"
#include "art/pictures/folders.h"
#include "art/pictures/tables.h"
#include "photoexcitation/chloroplast_landmarks.h"

namespace zuve::art {
namespace {

struct PartRow {
    ChloroplastPart part;
    std::string_view name;
    std::string overlay;
    std::string button;
    std::string pressedButton;
    Size buttonSize;
};

Pictures picturesOf(const PartRow& row) {
    const auto path = [](const std::string& file) { return PHOTOEXCITATION_LESSON + "3/" + file + ".png"; };
    // The pictures' sizes vary, but the column shows only two: one for the envelope, one for what it holds. A name of
    // two words fills its whole picture.
    const bool isLong = row.name.find(' ') != std::string_view::npos;
    const Size face{row.buttonSize.width > 99 ? 144.0 : isLong ? 96.0 : 90.0, 23};
    const double letters = row.buttonSize.width <= 99 && isLong ? 11 : 12;
    // A chosen name is as golden as its part. Green would say "right", and in the test it may be wrong.
    Pictures table =
        pushButton(path(row.button), path(row.pressedButton), row.buttonSize, [=](Canvas& canvas, bool pressed) {
            drawPillButton(
                canvas, face,
                {.colour = pressed ? palette::sun : palette::panel, .label = row.name, .labelSize = letters});
        });

    const Drawing highlight = [part = row.part](Canvas& canvas) { drawChloroplastHighlight(canvas, part); };
    const Box extent = row.part == ChloroplastPart::stroma
                           ? Box::around(chloroplast::STROMA - chloroplast::CENTRE, {225, 125})
                           : Box::around({}, CHLOROPLAST_SIZE);
    table.push_back(pictureAt(path(row.overlay), extent, highlight));
    return table;
}

}  // namespace

Pictures chloroplastPartPictures() {
    using enum ChloroplastPart;
    const std::vector<PartRow> rows{
        {outerMembrane, "Outer membrane", "outer", "outermembrane", "outermembranedown", {173, 31}},
        {intermembraneSpace, "Intermembrane space", "inter", "intermemb_btn", "inter_d", {196, 32}},
        {innerMembrane, "Inner membrane", "inner", "inner_btn", "inner_btn_down", {186, 38}},
        {stroma, "Stroma", "stroma", "stroma_btn", "stroma_btn_d", {99, 29}},
        {lamella, "Stroma lamella", "lamella", "lamella_btn", "lamella_btn_d", {99, 31}},
        {thylakoid, "Thylakoid", "thylakoid", "thylakoid_btn", "thylakoid_btn_d", {99, 31}},
        {granum, "Granum", "granum", "granum_btn", "granum_btn_d", {99, 31}},
    };
    Pictures table{{PHOTOEXCITATION_SIMULATION + "43/chloroplast.png", CHLOROPLAST_SIZE, drawChloroplast}};
    for (const PartRow& row : rows) append(table, picturesOf(row));
    return table;
}

}  // namespace zuve::art
