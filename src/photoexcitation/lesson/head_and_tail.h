#pragma once

#include "photoexcitation/lesson/wavelengths.h"

namespace zuve::photoexcitation {

/// The whole chlorophyll molecule, with buttons that enlarge its head and its tail.
class HeadAndTail : Chapter {
public:
    HeadAndTail(PageContext& context, Wavelengths& wavelengths) : Chapter(context), wavelengths_(wavelengths) {}

    void showMolecule();

    void leave();
    void comeBack();

private:
    static constexpr Vector HEAD = centre(-150, -120);
    static constexpr Vector TAIL = centre(-150, 0);

    Objects buttons() const { return {headZoomButton_, tailZoomButton_}; }
    Objects zooms() const { return {headZoom_, tailZoom_}; }

    void resetZoom();
    void armZoomButtons();
    void disarm();
    /// Zooms in; a touch on one of the closers then zooms out.
    void showThirteen(Image& zoom, Vector place, const Objects& closers);
    void hideThirteen();

    Wavelengths& wavelengths_;
    /// A zoom goes on from one of the chapter's pages to the other.
    Scope zooming_{&page.work};

    Image& headTailContent_ = addPicture(LESSON_ART + "16/content.png", {452, 269}, {.at = centre(0, -30)});
    Image& headZoomButton_ = addPicture(LESSON_ART + "16/zoomInButton.png", {34, 34}, {.at = centre(-95, -120)});
    Image& tailZoomButton_ = addPicture(LESSON_ART + "16/zoomInButton.png", {34, 34}, {.at = centre(-95, 0)});
    Image& headZoom_ = addPicture(LESSON_ART + "16/zoom1.png", {253, 253}, {.at = HEAD});
    Image& tailZoom_ = addPicture(LESSON_ART + "16/zoom2.png", {435, 96}, {.at = TAIL});
};

}  // namespace zuve::photoexcitation
