/*
 * Declares the chapter that follows Plants and ends with the membrane close-up. Every part of the
 * chloroplast is a Part, a trio of pictures made by addPart, and parts_ lets the code treat all
 * seven alike when it arms buttons or picks the lit one. The pictures of the zoom and the close-up
 * are separate members, shown after the parts have been put away.
 */
#pragma once

#include "photoexcitation/lesson/plants.h"

namespace zuve::photoexcitation {

/// The parts of a chloroplast, each with a button that shows it, and the zoom into the thylakoid membrane.
class ChloroplastTour : Chapter {
public:
    ChloroplastTour(PageContext& context, Plants& plants) : Chapter(context), plants_(plants) {}

    void tourEnvelope();
    void undoTourEnvelope();
    void pointOutStroma() { pointOut(stroma_); }
    void pointOutThylakoid() { pointOut(thylakoid_); }
    void pointOutGranum() { pointOut(granum_); }
    void pointOutLamella() { pointOut(lamella_); }
    void zoomIntoMembrane();
    void undoZoomIntoMembrane();
    void showMembraneCloseUp();

    // The zoom pictures are not in this list because showMembraneCloseUp has already faded them
    // out.
    void leave() { fadeOut({closeup_, highlightOneEight_, highlightTwoEight_}); }

private:
    // Refers to three pictures without owning them. The button stays visible during the tour,
    // while overlay and buttonDown are lit and put out together.
    struct Part {
        Image& overlay;
        Image& button;
        Image& buttonDown;
    };

    // The chloroplast and six of the seven overlays share this box, which keeps each overlay in
    // register with the picture beneath. The stroma's overlay is smaller and brings its own
    // extent.
    static constexpr Box WHOLE = Box::around(centre(-84, -12), {299, 189});
    static constexpr Box ZOOM = Box::around(centre(-5, -10), {501.6, 316.8});
    static constexpr Box CLOSE_UP = Box::around(centre(0, -10), {449, 100});
    static constexpr double BUTTON_SPACING = 34;

    Part addPart(const std::string& overlay, const std::string& button, const std::string& buttonDown, Size buttonSize,
                 double belowStroma, const Box& extent = WHOLE);
    Objects chloroplastAndButtons() const;
    Objects zoomPictures() const { return {partOne_, partTwo_, partThree_}; }

    void pointOut(const Part& part);
    void blink(const Part& part, double delay);
    // Lights the chosen part and puts out the others at once, without a tween; null puts out all
    // of them.
    void show(const Part* chosen);
    void armPartButtons();
    void disarmPartButtons();
    void putChloroplastAway();
    void blinkHighlightOne() { keepBlinking(highlightOneEight_); }
    void blinkHighlightTwo() { keepBlinking(highlightTwoEight_); }
    void keepBlinking(Image& highlight);

    Plants& plants_;
    /// A part is still lit when its page unlocks, and fades on the next page if the learner is quick.
    Scope blinking_{&page.work};

    Image& chloroplastPicture_ = addPicture(TOPIC_ART + "43/chloroplast.png", WHOLE);
    // The last number is the row's distance from the stroma's row, negative above it. From top to
    // bottom the buttons run outer -102, inter -68, inner -37, stroma 0, lamella 34, thylakoid 68
    // and granum 102.
    const Part outer_ = addPart("outer", "outermembrane", "outermembranedown", {173, 31}, -3 * BUTTON_SPACING);
    const Part inter_ = addPart("inter", "intermemb_btn", "inter_d", {196, 32}, -2 * BUTTON_SPACING);
    const Part inner_ = addPart("inner", "inner_btn", "inner_btn_down", {186, 38}, -BUTTON_SPACING - 3);
    const Part granum_ = addPart("granum", "granum_btn", "granum_btn_d", {99, 31}, 3 * BUTTON_SPACING);
    const Part thylakoid_ = addPart("thylakoid", "thylakoid_btn", "thylakoid_btn_d", {99, 31}, 2 * BUTTON_SPACING);
    const Part lamella_ = addPart("lamella", "lamella_btn", "lamella_btn_d", {99, 31}, BUTTON_SPACING);
    const Part stroma_ =
        addPart("stroma", "stroma_btn", "stroma_btn_d", {99, 29}, 0, Box::around(centre(-65, 10), {225, 125}));
    // These point at members of this very object, and the touch handlers keep the same pointers,
    // so the tour must stay where it was constructed. A new Part has to be listed here, or its
    // button is neither shown nor armed.
    const std::vector<const Part*> parts_{&outer_, &inter_, &inner_, &granum_, &thylakoid_, &lamella_, &stroma_};

    Image& partOne_ = addPicture("lightreactions/interact/34/1.png", ZOOM);
    Image& partTwo_ = addPicture("lightreactions/interact/34/2.png", ZOOM);
    // Declared after the other two, this picture is stacked above them, and zoomIntoMembrane
    // brings the three in by the same order.
    Image& partThree_ = addPicture(LESSON_ART + "6/partThree.png", {477, 253}, {.at = centre(10, -30), .scale = 0.9});
    Image& closeup_ = addPicture(TOPIC_ART + "43/closeup.png", CLOSE_UP);
    Image& highlightOneEight_ = addPicture(LESSON_ART + "6/highlight1.png", CLOSE_UP);
    Image& highlightTwoEight_ = addPicture(LESSON_ART + "6/highlight2.png", CLOSE_UP);
};

}  // namespace zuve::photoexcitation
