#pragma once

#include <tuple>

#include "photoexcitation/lesson/reaction_centres.h"

namespace zuve::photoexcitation {

/// Every object of every page. A later chapter's lie above an earlier one's.
struct Chapters {
    PageContext& context;

    Plants plants{context};
    ChloroplastTour tour{context, plants};
    Photosystems photosystems{context, tour};
    PigmentExplorer explorer{context, photosystems};
    Sunlight sunlight{context, explorer};
    Wavelengths wavelengths{context, sunlight};
    HeadAndTail headAndTail{context, wavelengths};
    Chlorophylls chlorophylls{context, headAndTail};
    Excitation excitation{context, chlorophylls, photosystems.reactionCenter()};
    AccessoryPigments accessories{context, chlorophylls, excitation};
    ReactionCentres centres{context, accessories};

    template <class ChapterClass>
    ChapterClass& get() {
        return std::get<ChapterClass&>(std::tie(plants, tour, photosystems, explorer, sunlight, wavelengths,
                                                headAndTail, chlorophylls, excitation, accessories, centres));
    }
};

/// A function of any chapter, or none.
class Cue {
public:
    Cue() = default;
    template <class ChapterClass>
    Cue(void (ChapterClass::*function)())
        : play_([function](Chapters& chapters) { (chapters.get<ChapterClass>().*function)(); }) {}

    explicit operator bool() const { return static_cast<bool>(play_); }
    void playIn(Chapters& chapters) const {
        if (play_) play_(chapters);
    }

private:
    std::function<void(Chapters&)> play_;
};

struct Page {
    std::string caption;  ///< A page without one is skipped.
    Cue entry;            ///< A page without one only changes the caption, and leaves the arrows enabled.
    Cue undo;             ///< Played when the page is left by Prev.
};

/// The first is page 1.
const std::vector<Page>& pages();

}  // namespace zuve::photoexcitation
