#pragma once

#include "engine/group.h"
#include "engine/scope.h"
#include "shell/constants.h"

namespace zuve::photoexcitation {

/// The folder of the pictures that only this lesson shows.
inline const std::string LESSON_ART = "img/Dorovadoz Uzavu/";
/// The folder of the pictures that it shares with the simulation.
inline const std::string TOPIC_ART = "photoexcitation/interact/";

/// What the page machine lends to its chapters.
struct PageContext {
    Group& lesson;
    /// The bottom of the lesson group, for backgrounds and for pictures that others pass over.
    Group& underlay;
    /// Holds the scopes of whatever runs on over several pages.
    Scope& work;
    Action onUnlockButtons;

    /// The page's animation. Turning the page finishes it, so every page starts from its neighbour's settled screen.
    Scope motion{&work};
    /// What goes round for as long as the page is on screen. Turning the page cancels it.
    Scope loops{&work};
    /// The page has been reached by Prev. Those whose pictures are still in place then play a short re-entry.
    bool goBackToSlide = false;
};

/// A run of pages with the objects that they bring in, which are stacked in the order of its members.
///
/// A page is a function that animates the screen of the page before into its own. Its `undo` takes that back, while
/// the page before plays again. The next chapter clears the last page with `leave` and restores it with `comeBack`.
class Chapter {
protected:
    /// The scale from which a picture grows out of nothing.
    static constexpr double SPECK = 0.01;

    explicit Chapter(PageContext& context) : page(context) {}

    /// At opacity 0.
    Image& addPicture(const std::string& path, Size size, const Placement& placement);
    Image& addPicture(const std::string& path, const Box& box) {
        return addPicture(path, box.size(), {.at = box.centre()});
    }
    Image& addUnderlay(const std::string& path, Size size, const Placement& placement);
    static Image& masked(Image& picture, const std::string& maskPath, Vector offset, double rotation = 0);

    Tween& tween(DisplayObject& object) { return page.motion.tween(object); }
    void after(double delay, Action action) { page.motion.after(delay, std::move(action)); }
    void unlock(double delay) { after(delay, page.onUnlockButtons); }

    /// By default the old pictures go in a page's first half second, and the new ones come in its second.
    void fadeOut(const Objects& objects, double delay = 1);
    void fadeIn(const Objects& objects, double delay = 500);
    /// Takes two seconds.
    static void blinkTwice(Scope& scope, DisplayObject& highlight, double delay);

    PageContext& page;
};

}  // namespace zuve::photoexcitation
