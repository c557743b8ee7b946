/*
 * Shows the molecule and lets a touch enlarge its head or its tail. The touch handlers act as the
 * state: while the buttons are armed a zoom can open, while the closers are armed it can close,
 * and during the movement nothing is armed. The handlers are set again when the tweens in zooming_
 * are done, so leave() cancels that scope before it disarms.
 */
#include "photoexcitation/lesson/head_and_tail.h"

namespace zuve::photoexcitation {

void HeadAndTail::showMolecule() {
    if (!page.goBackToSlide) {
        wavelengths_.leave();
        comeBack();
    }
    unlock(1000);
}

void HeadAndTail::leave() {
    zooming_.cancel();
    disarm();

    fadeOut(Objects{headTailContent_} + buttons() + zooms());
}

void HeadAndTail::comeBack() {
    fadeIn(Objects{headTailContent_} + buttons());
    after(1000, [this] { resetZoom(); });
}

void HeadAndTail::resetZoom() {
    headZoom_.at(HEAD).scaled(0.1);
    tailZoom_.at(TAIL).scaled(0.1);
    armZoomButtons();
}

void HeadAndTail::armZoomButtons() {
    headZoomButton_.onTouch = on(Phase::began, [this] { showThirteen(headZoom_, centre(0, -29), zooms()); });
    tailZoomButton_.onTouch = on(Phase::began, [this] { showThirteen(tailZoom_, centre(0, -16), buttons()); });
}

void HeadAndTail::disarm() {
    for (DisplayObject& object : buttons() + zooms()) object.onTouch = nullptr;
}

void HeadAndTail::showThirteen(Image& zoom, Vector place, const Objects& closers) {
    disarm();

    // closers is copied into the callback because the list passed in is a temporary that is gone
    // by the time the zoom has opened.
    zooming_.tween(zoom).fadeIn().to(place).toScale(1).after(500).then([this, closers] {
        for (DisplayObject& closer : closers) closer.onTouch = on(Phase::began, [this] { hideThirteen(); });
    });
}

void HeadAndTail::hideThirteen() {
    constexpr Vector LOWER{0, 20};
    disarm();

    zooming_.tween(headZoom_).fadeOut().to(HEAD + LOWER).toScale(SPECK).after(500);
    zooming_.tween(tailZoom_).fadeOut().to(TAIL + LOWER).toScale(SPECK).after(500);
    zooming_.after(1000, [this] { armZoomButtons(); });
}

}  // namespace zuve::photoexcitation
