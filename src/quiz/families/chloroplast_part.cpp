/*
 * Lays out a chloroplast and a column of labels from one table and lets one label at a time be
 * selected. Each row used gives a hidden overlay, a label and a hidden pressed label; a tap on the
 * label hands the two hidden pictures to toggle(). selection_ remembers the pair shown last, so
 * that the next tap can hide it first.
 */
#include "quiz/families/chloroplast_part.h"

namespace zuve::quiz {
namespace {

using Part = ChloroplastPartQuestion::Part;

constexpr Size CHLOROPLAST_SIZE{299, 189};
constexpr Vector CHLOROPLAST = centre(-74, -12);

struct PartRow {
    Part part;
    const char* overlay;
    const char* label;
    const char* pressed;
    Size labelSize;
    double labelY;
    Size overlaySize = CHLOROPLAST_SIZE;
    Vector overlayAt = CHLOROPLAST;
};

/// The thylakoid is lit as the whole system that it forms, every granum's discs and the stroma lamellae, as the
/// question that asks for it describes it.
constexpr std::array<PartRow, 7> PARTS{{
    {Part::outerMembrane, "3/outer", "outermembrane", "outermembranedown", {173, 31}, -116},
    {Part::intermembraneSpace, "3/inter", "intermemb_btn", "inter_d", {196, 32}, -79},
    {Part::innerMembrane, "3/inner", "inner_btn", "inner_btn_down", {186, 38}, -45},
    {Part::thylakoid, "Test/thylakoids", "thylakoid_btn", "thylakoid_btn_d", {99, 31}, 69},
    {Part::granum, "3/granum", "granum_btn", "granum_btn_d", {99, 31}, 69},
    {Part::lamella, "3/lamella", "lamella_btn", "lamella_btn_d", {99, 31}, 32},
    {Part::stroma, "3/stroma", "stroma_btn", "stroma_btn_d", {99, 29}, -5, {225, 125}, centre(-55, 10)},
}};

/// `name` is under the topic's pictures: the overlays give their folder, the labels are all in the lesson's.
std::string file(const std::string& name) {
    return "img/Dorovadoz Uzavu/" + name + ".png";
}
std::string labelFile(const std::string& name) {
    return file("3/" + name);
}

}  // namespace

ChloroplastPartQuestion::ChloroplastPartQuestion(Stage& stage, Scope& hostWork, const Content& content)
    : Question(stage, hostWork, content.stem) {
    Group& pictures = addGroup({.at = {0, 46}, .scale = 0.95});
    pictures.addImage("photoexcitation/interact/43/chloroplast.png", CHLOROPLAST_SIZE, {.at = CHLOROPLAST});
    for (const PartRow& row : PARTS) {
        // The thylakoid's and the granum's labels share the height 69, so only the one that
        // content.last names is built. With last set to granum, the thylakoid's row is skipped and
        // the other six are laid out.
        const bool isLast = row.part == Part::thylakoid || row.part == Part::granum;
        if (isLast && row.part != content.last) continue;
        const Vector place = centre(157, row.labelY);
        Image& overlay = pictures.addImage(file(row.overlay), row.overlaySize, {.at = row.overlayAt, .alpha = 0});
        Image& label = pictures.addImage(labelFile(row.label), row.labelSize, {.at = place});
        Image& pressed = pictures.addImage(labelFile(row.pressed), row.labelSize, {.at = place, .alpha = 0});
        // The overlay must come first in `look`, since toggle() reads the state of the part from
        // the front object.
        onTap(label, [this, look = Objects{overlay, pressed}, isRight = row.part == content.right](Vector) {
            toggle(look, isRight);
        });
    }
}

void ChloroplastPartQuestion::toggle(const Objects& look, bool isRight) {
    // Read before the loop below hides the selection, after which the tapped part would look
    // unselected in every case.
    const bool isOff = look.front().get().alpha == 0;
    for (DisplayObject& object : selection_) object.hide();
    // A tap on the label already selected ends here: its part goes dark and no try is counted.
    if (!isOff) return;

    selection_ = look;
    for (DisplayObject& object : selection_) object.show();
    if (isRight) return solve();
    ++numberOfTrials;
}

}  // namespace zuve::quiz
