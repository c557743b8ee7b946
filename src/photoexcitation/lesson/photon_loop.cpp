/*
 * Plays an endless round of photons that fly from the sun to a pigment, one at a time. start()
 * picks the pigment, and each photon then passes through glowPhotonCircle(), one of the two
 * flights and finishPhoton(), which moves photonIndex_ on and begins again. Everything in the
 * round is scheduled in running_, so cancelling that scope is what breaks the chain. The flights
 * are timed from the moment the glow is full, and their delays have to be changed together.
 */
#include "photoexcitation/lesson/photon_loop.h"

#include <algorithm>

namespace zuve::photoexcitation {
namespace {

// A little along its flight from the sun's centre, so that no photon starts under the menu button.
constexpr Vector PHOTON_START = centre(-148, -84);
constexpr double PHOTON_HEADING = 27;
constexpr Vector PIGMENT_EDGE = centre(18, -15);

struct Move {
    Vector to;
    double time = 200;
};

// Places are given before the molecule function maps them. The times add up to 2200, and
// flyAbsorbedPhoton() waits JIGGLE_TIME for the path to end, so the two have to be kept in step.
constexpr std::array<Move, 12> JIGGLE_PATH{{{centre(115, 15), 100},
                                            {centre(125, -20)},
                                            {centre(130, -12), 100},
                                            {centre(75, 20)},
                                            {centre(74, -22)},
                                            {centre(110, -35)},
                                            {centre(75, 20)},
                                            {centre(74, -22)},
                                            {centre(75, 20)},
                                            {centre(110, -35)},
                                            {centre(96, 16)},
                                            {ELECTRON_HOME}}};

}  // namespace

// The path starts and ends at ELECTRON_HOME, so the caller should first put the electron at the
// mapped home, or the first step will be a jump.
void jiggle(Scope& scope, Image& electron, Molecule molecule, double delay) {
    // Each move is taken in steps short enough on the molecule that an electron that keeps to a ring goes round it,
    // not across it.
    constexpr double LONGEST_STEP = 4;
    Vector from = ELECTRON_HOME;
    for (const Move& move : JIGGLE_PATH) {
        const auto along = [&](int step, int steps) {
            return molecule(from + (move.to - from) * (static_cast<double>(step) / steps));
        };
        // Doubled until no step is longer than LONGEST_STEP. With a molecule that leaves places as
        // they are, the move from (75, 20) to (74, -22) is about 42 long: 4 steps give 10.5 each,
        // 8 give 5.3 and 16 give 2.6, so it takes 16 steps of 12.5 each. The limit of 256 ends the
        // search for a molecule function that leaps.
        int steps = 4;
        const auto isFine = [&] {
            for (int step = 1; step <= steps; ++step) {
                if (along(step - 1, steps).distance(along(step, steps)) > LONGEST_STEP) return false;
            }
            return true;
        };
        while (steps < 256 && !isFine()) steps *= 2;
        for (int step = 1; step <= steps; ++step) {
            // All steps are scheduled at once, each delayed by the sum of those before it, so
            // cancelling the scope drops the rest of the path.
            scope.tween(electron).to(along(step, steps)).after(delay).over(move.time / steps);
            delay += move.time / steps;
        }
        from = move.to;
    }
}

Image& PhotonLoop::addExcited(const std::string& name) {
    return addPicture(LESSON_ART + "19/" + name + ".png", {73, 85}, {.at = centre(99.3, -4.2)});
}

Image& PhotonLoop::addPhoton(const std::string& name) {
    return addPicture(LESSON_ART + "19/" + name + ".png", {69, 42}, {.at = PHOTON_START, .rotation = PHOTON_HEADING});
}

Shape& PhotonLoop::addPhotonCircle() {
    constexpr double GREY = 128.0 / 255;
    Shape& circle = page.lesson.addCircle(pigments::SUN_RADIUS, {GREY, GREY, GREY}, {.at = pigments::SUN, .alpha = 0});
    circle.softness = pigments::SUN_RADIUS;
    return circle;
}

void PhotonLoop::start(const Pigment& pigment) {
    pigment_ = pigment;
    photonIndex_ = 0;

    // The sky takes this pigment's look while it is faded out: a loop starts as the last one's sky fades away.
    running_.after(500, [this] {
        photonBackground_.showPicture(LESSON_ART + pigment_.sky);
        photons_.front().picture.showPicture(LESSON_ART + pigment_.firstPhoton);
    });
    fadeIn({photonBackground_});
    startAnim();
}

void PhotonLoop::stop() {
    // Has to come first, or a pending finishPhoton() would start the next photon during the fade.
    running_.cancel();

    fadeOut(excitement() + Objects{photonCircle_, photonBackground_});
    for (const Photon& photon : photons_) {
        photon.picture.at(PHOTON_START);
        fadeOut({photon.picture});
        tween(photon.picture).toRotation(PHOTON_HEADING).after(1000).over(1);
    }
}

void PhotonLoop::startAnim() {
    glowPhotonCircle(photons_.at(photonIndex_));
}

void PhotonLoop::glowPhotonCircle(const Photon& photon) {
    // The first photon differs from pigment to pigment, so its glow comes from the pigment, as its
    // picture does in start().
    photonCircle_.fill = photon.isFirst ? pigment_.firstLight.colour : photon.colour;
    running_.tween(photonCircle_).fadeIn().after(1000).over(250).then([this, &photon] {
        running_.tween(photonCircle_).fadeOut().over(250);
        // A photon is whole or not there: one half faded in on the glow would read as a smudge.
        running_.tween(photon.picture).fadeIn().after(100).over(1);
        running_.tween(photon.picture).to(PIGMENT_EDGE).after(600).over(700);
        // The photon reaches the pigment at 600 + 700 = 1300, and both flights carry on from that
        // moment.
        if (std::ranges::count(pigment_.absorbs, photon.light) > 0) {
            flyAbsorbedPhoton(photon);
        } else {
            flyReflectedPhoton(photon);
        }
    });
}

void PhotonLoop::flyReflectedPhoton(const Photon& photon) {
    // The turn at 1301 falls between the arrival at 1300 and the departure at 1302, so the photon
    // already faces the eye when it sets off.
    running_.tween(photon.picture).toRotation(PHOTON_HEADING + 120).after(1301).over(1);
    running_.tween(photon.picture).to(pigments::EYE).after(1302).over(700);
    running_.tween(photon.picture).fadeOut().after(1503).then([this] { finishPhoton(); });
}

void PhotonLoop::flyAbsorbedPhoton(const Photon& photon) {
    electronOne_.at(pigment_.molecule(ELECTRON_HOME));

    running_.tween(photon.picture).to(centre(75, 10)).after(1300);
    running_.tween(photon.picture).fadeOut().after(1500).over(300);
    // A ring is shown only if the photon has a picture for it and the pigment gives it a height;
    // otherwise the electron moves without one.
    if (photon.excited && pigment_.ringY) {
        photon.excited->y = *pigment_.ringY;
        running_.tween(*photon.excited).fadeIn().after(1400).over(400);
    }
    running_.tween(electronOne_).fadeIn().after(1900).over(1);
    jiggle(running_, electronOne_, pigment_.molecule, 2300);
    running_.after(2300 + JIGGLE_TIME, [this] { finishPhoton(); });
}

void PhotonLoop::finishPhoton() {
    // The picture is used again in the next round, so it goes back to the sun with its first
    // heading, which a reflected photon has lost.
    photons_.at(photonIndex_).picture.at(PHOTON_START).rotation = PHOTON_HEADING;
    // Wraps round to the first photon after the last: with 5 photons, index 4 is followed by 0.
    photonIndex_ = (photonIndex_ + 1) % photons_.size();

    // The electron goes as it came, at once, so that it is never seen half there.
    for (DisplayObject& object : excitement()) {
        Tween& going = running_.tween(object).fadeOut().after(1);
        if (&object == &electronOne_) going.over(1);
    }
    startAnim();
}

}  // namespace zuve::photoexcitation
