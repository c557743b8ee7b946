// Photoexcitation itself, the same in both photosystems: a photon lifts an electron of chlorophyll a to a higher level.

#include <algorithm>

#include "engine/console.h"
#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/simulation/landmarks.h"

namespace zuve::photoexcitation {
namespace {

using namespace simulation;

constexpr Vector NUCLEUS = centre();
/// The circling electron stops this near to a tap.
constexpr double CATCH_DISTANCE = 30;
/// Dragged further than this from the nucleus, it jumps.
constexpr double JUMP_DISTANCE = 80;

}  // namespace

void InteractPhotoexcitation::zoomIntoAtom() {
    chlorophylla.at(centre(-60, -60));
    chlorophyllaTwo.at(centre(115, -1));
    elOne.at(chlorophylla.position());
    elTwo.at(chlorophyllaTwo.position());
    fadeOut = {elOne, elTwo, chlorophylla, chlorophyllaTwo};
    showAll(fadeOut);

    jitter(elOne, chlorophylla, {CX - 94, CY - 112, CX - 29, CY - 43});
    jitter(elTwo, chlorophyllaTwo, {CX + 77, CY - 49, CX + 150, CY + 16});
    setTouchables({chlorophylla}, moveOn());
}

void InteractPhotoexcitation::raiseElectron() {
    excited.at(NUCLEUS).scaled(ATOM_SCALE).show();
    normal.at(NUCLEUS).scaled(ATOM_SCALE).show().toFront();
    wave.place({.at = centre(-280, -240), .anchor = {1, 1}}).show();
    elOne.at(NUCLEUS + c(GROUND_ORBIT, 0)).show().toFront();
    angle_ = 0;
    stopPoint_.reset();

    runOrbit(&InteractPhotoexcitation::orbitSlow);
    transitions.tween(wave).to(centre(45, 0)).after(t(500)).over(t(1400)).then([this] { shiftToOrbitFast(); });
    fadeOut = {elOne, normal, excited};
}

void InteractPhotoexcitation::jitter(Image& electron, const Image& molecule, const Box& within) {
    const auto between = [this](double least, double most) -> double {
        return app.stage.random(static_cast<int>(least), static_cast<int>(most));
    };
    // The electron glides straight to its next place, so the whole way there keeps clear of the letters, not only
    // its end.
    const auto isClearOfLetters = [&molecule](Vector from, Vector to) {
        return std::ranges::all_of(CHLOROPHYLL_A_LETTERS, [&](const Lettered& letters) {
            return distanceToSegment(molecule.position() + letters.at, from, to) >= letters.clearance;
        });
    };
    timers.loop(t(300), [this, &electron, within, between, isClearOfLetters] {
        // About a fifth of the box can be reached on a clear way, so a few dozen draws find a place; failing that,
        // the electron waits where it is.
        constexpr int MOST_DRAWS = 60;
        const Vector here = electron.position();
        Vector next = here;
        for (int draw = 0; draw < MOST_DRAWS; ++draw) {
            const Vector drawn{between(within.left, within.right), between(within.top, within.bottom)};
            if (isClearOfLetters(here, drawn)) {
                next = drawn;
                break;
            }
        }
        transitions.tween(electron).to(next).over(t(300)).eased(outExpo);
    });
}

void InteractPhotoexcitation::shiftToOrbitFast() {
    transitions.tween(wave).fadeOut().over(t(300));
    timers.after(t(500), [this] {
        runOrbit(&InteractPhotoexcitation::orbitFast);
        listen(normal, [this](const Touch& touch) { return onAtomTouch(touch); });
    });
}

void InteractPhotoexcitation::orbitSlow() {
    orbit(GROUND_ORBIT, 4);
}

void InteractPhotoexcitation::orbitFast() {
    if (stopPoint_ && elOne.position().distance(*stopPoint_) < CATCH_DISTANCE) {
        frameHandler.cancel();
        listen(elOne, [this](const Touch& touch) { return onElectronDrag(touch); });
    }
    orbit(GROUND_ORBIT, 8);
}

void InteractPhotoexcitation::orbitOuter() {
    orbit(EXCITED_ORBIT, 8);
}

void InteractPhotoexcitation::runOrbit(void (InteractPhotoexcitation::*orbitFunction)()) {
    frameHandler.cancel();
    frameHandler.eachFrame([this, orbitFunction] { (this->*orbitFunction)(); });
}

void InteractPhotoexcitation::orbit(double radius, double degreesAFrame) {
    if (stopPoint_) printLine(elOne.position().distance(*stopPoint_));
    angle_ += degreesAFrame;
    if (angle_ > 360) angle_ -= 360;
    elOne.at(NUCLEUS + polar(radius, angle_));
}

bool InteractPhotoexcitation::onAtomTouch(const Touch& touch) {
    if (touch.phase == Phase::began) stopPoint_ = touch.point;
    return false;
}

bool InteractPhotoexcitation::onElectronDrag(const Touch& touch) {
    printLine("TOUCH");
    printLine("not orbit excited");
    if (touch.phase == Phase::began) {
        startX_ = elOne.x;
        startY_ = elOne.y;
        elOne.takeFocus();
    }
    if (touch.phase != Phase::moved || !elOne.isFocus()) return true;

    elOne.at(c(startX_, startY_) + touch.travel());
    if (elOne.position().distance(NUCLEUS) <= JUMP_DISTANCE) return true;

    elOne.at(NUCLEUS + c(EXCITED_ORBIT, 0)).releaseFocus();
    elOne.onTouch = nullptr;
    excited.toFront();
    runOrbit(&InteractPhotoexcitation::orbitOuter);
    timers.after(t(3000), [this] {
        frameHandler.cancel();
        doStepFade();
    });
    return true;
}

}  // namespace zuve::photoexcitation
