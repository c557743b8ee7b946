/*
 * Leads from the whole chloroplast, part by part, to the close-up of its membrane. On the tour
 * pages a part first lights up by itself, through tweens on blinking_, and afterwards the buttons
 * are armed so that touches choose the part through show. The two ways write to the same
 * opacities, so they take turns: pointOut disarms the buttons before it blinks, and
 * putChloroplastAway ends both before the zoom.
 */
#include "photoexcitation/lesson/chloroplast_tour.h"

namespace zuve::photoexcitation {

ChloroplastTour::Part ChloroplastTour::addPart(const std::string& overlay, const std::string& button,
                                               const std::string& buttonDown, Size buttonSize, double belowStroma,
                                               const Box& extent) {
    const auto add = [this](const std::string& name, const Box& box) -> Image& {
        return addPicture(LESSON_ART + "3/" + name + ".png", box);
    };
    // Both button pictures get the same box, so the lit one covers the other exactly. For the
    // outer membrane belowStroma is -102, which puts the row at -130; the stroma's own row is at
    // -28.
    const Box row = Box::around(centre(137, belowStroma - 28), buttonSize);
    return {add(overlay, extent), add(button, row), add(buttonDown, row)};
}

Objects ChloroplastTour::chloroplastAndButtons() const {
    Objects objects{chloroplastPicture_};
    for (const Part* part : parts_) objects.emplace_back(part->button);
    return objects;
}

void ChloroplastTour::tourEnvelope() {
    plants_.leave();
    fadeIn(chloroplastAndButtons());
    // Each part is lit for 1000 before it starts to fade, so the blinks do not overlap: 1000 to
    // 2000, 3000 to 4000 and 5000 to 6000. The buttons take touches from 6500, when the last fade
    // has begun.
    blink(outer_, 1000);
    blink(inner_, 3000);
    blink(inter_, 5000);
    unlock(5500);
    blinking_.after(6500, [this] { armPartButtons(); });
}

void ChloroplastTour::undoTourEnvelope() {
    putChloroplastAway();
    plants_.comeBack();
}

void ChloroplastTour::pointOut(const Part& part) {
    disarmPartButtons();

    blink(part, 1000);
    unlock(1500);
    blinking_.after(2500, [this] { armPartButtons(); });
}

void ChloroplastTour::zoomIntoMembrane() {
    putChloroplastAway();
    fadeIn({partOne_});
    fadeIn({partTwo_}, 1500);
    fadeIn({partThree_}, 2500);
    unlock(3000);
}

void ChloroplastTour::undoZoomIntoMembrane() {
    fadeOut(zoomPictures());
    fadeIn(chloroplastAndButtons());
    after(1000, [this] { armPartButtons(); });
}

void ChloroplastTour::showMembraneCloseUp() {
    closeup_.scaled(SPECK).hide();

    fadeOut(zoomPictures(), 500);
    tween(closeup_).fadeIn().toScale(1).after(500);
    // The loops start 2000 apart, repeat every 4000 and blink for 2000 each time, so the two
    // highlights take turns.
    page.loops.after(500, [this] { blinkHighlightOne(); });
    page.loops.after(2500, [this] { blinkHighlightTwo(); });
    unlock(2500);
}

void ChloroplastTour::blink(const Part& part, double delay) {
    for (DisplayObject& lit : Objects{part.overlay, part.buttonDown}) {
        blinking_.tween(lit).fadeIn().after(delay);
        blinking_.tween(lit).fadeOut().after(delay + 1000);
    }
}

void ChloroplastTour::show(const Part* chosen) {
    // A null chosen matches no part and puts them all out.
    for (const Part* part : parts_) part->overlay.alpha = part->buttonDown.alpha = part == chosen ? 1 : 0;
}

// Every phase counts, so a finger that slides down the buttons shows each part in turn.
void ChloroplastTour::armPartButtons() {
    for (const Part* part : parts_) {
        part->button.onTouch = [this, part](const Touch& /*touch*/) {
            show(part);
            return false;
        };
    }
}

void ChloroplastTour::disarmPartButtons() {
    for (const Part* part : parts_) part->button.onTouch = nullptr;
}

void ChloroplastTour::putChloroplastAway() {
    // Cancelling comes first because blinking_ may still hold a pending armPartButtons, which
    // would arm the buttons again after they were disarmed. Cancelled blinks can leave a part half
    // lit, hence show(nullptr).
    blinking_.cancel();
    disarmPartButtons();
    show(nullptr);

    fadeOut(chloroplastAndButtons());
}

void ChloroplastTour::keepBlinking(Image& highlight) {
    page.loops.loop(4000, [this, &highlight] { blinkTwice(page.loops, highlight, 500); });
}

}  // namespace zuve::photoexcitation
