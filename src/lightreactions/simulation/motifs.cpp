// Stagings and tasks that several chapters use.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "engine/console.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"
#include "shell/landmarks.h"

namespace zuve::lightreactions {
namespace {

using namespace simulation;

/// Where photosystem II's close-up, in the middle of the screen, draws them.
template <std::size_t N>
constexpr std::array<Vector, N> onCloseUp(const std::array<Vector, N>& offsets) {
    std::array<Vector, N> places{};
    for (std::size_t i = 0; i < N; ++i) places.at(i) = centre() + offsets.at(i);
    return places;
}
/// Down the left column, then down the right.
constexpr auto PIGMENTS = onCloseUp(landmarks::PS_TWO_CLOSE_UP.chlorophylls);
constexpr auto CAROTENOIDS = onCloseUp(landmarks::PS_TWO_CLOSE_UP.carotenoids);

}  // namespace

// Pairs pigments with places by index, so the order of `pigments` has to match that of PIGMENTS:
// left column first, then right.
Objects InteractLightReactions::showPigments() {
    for (std::size_t i = 0; i < PIGMENTS.size(); ++i) pigments[i].get().at(PIGMENTS[i]).show().toFront();
    return pigments;
}

// Reads where psOneA stands at the moment of the call, so the picture has to be placed first, as
// showPsOne does; moving it later leaves the pigments behind.
Objects InteractLightReactions::showPsOnePigments() {
    for (std::size_t i = 0; i < PS_ONE_CHLOROPHYLLS.size(); ++i) {
        pigments[i]
            .get()
            .at(psOneA.position() + PS_ONE_CHLOROPHYLLS[i])
            .scaled(PS_ONE_CHLOROPHYLL_B_SCALE)
            .show()
            .toFront();
    }
    return pigments;
}

// The strip is held near its left end, and must run off both sides of the widest screen.
DisplayObject& InteractLightReactions::showMembrane(double belowCentre) {
    return membrane.at(centre(-150, belowCentre)).show().toBack();
}

// Of the listed pictures that are shown, the one whose lumen begins highest (smallest y) decides
// where the band starts. With none shown, the band is hidden.
void InteractLightReactions::layLumenBelow() {
    const Image* under = nullptr;
    double top = 0;
    for (const LumenGround& ground : lumenGrounds()) {
        if (!ground.picture->isShown()) continue;
        const double groundTop = lumenTop(ground);
        // The test on `under` lets the first shown picture in whatever its height, since the
        // initial 0 in `top` is no real position. On a tie the earlier picture in the list stays.
        if (!under || groundTop < top) {
            under = ground.picture;
            top = groundTop;
        }
    }
    if (!under) {
        lumenBelow.hide();
        return;
    }
    layLumenFrom(top);
    // It leaves with its picture.
    if (holds(fadeOut, *under)) fadeOut.push_back(lumenBelow);
}

// Needed because layLumenBelow skips a picture that is not yet shown. A picture absent from
// lumenGrounds gets its band from its own y instead.
void InteractLightReactions::layLumenUnder(const Image& picture) {
    const auto grounds = lumenGrounds();
    const auto ground = std::ranges::find(grounds, &picture, &LumenGround::picture);
    layLumenFrom(ground != grounds.end() ? lumenTop(*ground) : picture.y);
}

void InteractLightReactions::layLumenFrom(double top) {
    // Tells doStep that the band is in place, so that it does not run layLumenBelow over a
    // staging's own choice.
    lumenLaid_ = true;
    // Tall enough to reach from the highest of them to the foot of a 4:3 screen, and wide enough for any screen.
    constexpr double SCALE = 3;
    // The band is placed by its middle, so half its scaled height is added to bring its upper edge
    // to `top`: a height of 200 at scale 3 puts the middle 300 below. Sent to the back last, it
    // lies behind pictures that were sent there earlier.
    lumenBelow.at({CX - 600, top + (lumenBelow.size().height * SCALE / 2)}).scaled(SCALE).show().toBack();
}

std::array<InteractLightReactions::LumenGround, 6> InteractLightReactions::lumenGrounds() const {
    return {{{&bkg, 100}, {&bkg2, 30}, {&base, 33}, {&membrane, 120}, {&baseFull, 80}, {&synthaseMembrane, 80}}};
}

// Goes out through the picture's transform and back through the inverse of the view's, so scales
// and groups in between count. A membrane scaled by 0.7 directly in the view turns its depth of
// 120 into 84 below its middle.
double InteractLightReactions::lumenTop(const LumenGround& ground) const {
    return view.toContent().inverse()(ground.picture->toContent()(Vector{0, ground.depth})).y;
}

// Has to run before reachIntoPsOne, which adds its shift to the positions that the light and the
// wavelength already have.
Objects InteractLightReactions::showLight(const std::string& wavelength) {
    showLightOnAntenna();
    showWavelength(wavelength, centre(7, -143));
    energy.at({CX, T - 40}).show().toFront();
    return {light, wavelengthText, energy};
}

// The sun is only placed here; a step that wants it in sight shows it itself, as shineOnPsOne
// does.
void InteractLightReactions::showSunlit(Image& backdrop, double scale) {
    backdrop.at(centre(SUNLIT_SHOWN_AT.x, SUNLIT_SHOWN_AT.y)).scaled(scale).show();
    sun.at(centre(-152, -103));
}

Objects InteractLightReactions::placeRays() {
    rayYellowOne.at(centre(-100, -100)).scaled(1);
    rayYellowTwo.at(centre(0, -100)).scaled(1);
    rayYellowThree.at(centre(100, -100)).scaled(1);
    wavelengthText.setText("680 nm   700 nm   720 nm");
    wavelengthText.at(centre(0, -150));

    Objects rays{rayYellowOne, rayYellowTwo, rayYellowThree, wavelengthText};
    // shiftRays leaves the rays turned, and placing them anew does not undo that.
    for (DisplayObject& ray : rays) ray.rotation = 0;
    view.insert(rays);
    return rays;
}

// Call it after askForSun or askForRay: both run placeRays, which would put the rays upright in
// their default places again.
void InteractLightReactions::shiftRays(const simulation::RaysOver& over) {
    const Objects rays{rayYellowOne, rayYellowTwo, rayYellowThree};
    for (std::size_t i = 0; i < rays.size(); ++i) {
        const Vector from = over.start(i);
        const Vector way = over.ends.at(i) - from;
        // Stretches the ray to span the whole way: a way twice RAY_LENGTH long gives a scale of 2.
        const double scale = way.len() / simulation::RAY_LENGTH;
        // The ray is not drawn along its picture's middle, so the picture is moved sideways by
        // that distance, which grows with the scale.
        const Vector across = way.norm().perpCCW() * (simulation::RAY_ABOVE_MIDDLE * scale);
        DisplayObject& ray = rays[i];
        ray.at(from + (way / 2) + across).scaled(scale);
        // In degrees: a way of (100, 100) gives 45.
        ray.rotation = std::atan2(way.y, way.x) * 180 / std::numbers::pi;
    }
    wavelengthText.at(over.wavelengthsAt);
}

void InteractLightReactions::askForSun() {
    // A tap switches this off below, so staging the step again has to switch it back on.
    sun.isHitTestable = true;
    // placeRays runs in the capture, while the step is being staged and not at the tap, which is
    // why a shiftRays after this call still takes effect.
    setTouchables({sun}, moveOn(t(1000)), [this, rays = placeRays()](DisplayObject& tapped) {
        tapped.isHitTestable = false;
        fadeIn(rays);
    });
}

void InteractLightReactions::askForRay(Image& chosen, const Objects& fadingWithRays) {
    const Objects rays = placeRays();
    showAll(rays);

    setTouchables({chosen}, moveOn());
    // Replaces whatever fadeOut held, so a step with more to fade adds it afterwards.
    fadeOut = rays + fadingWithRays;
}

void InteractLightReactions::askForEnergy(const Objects& sources, Vector reactionCentre) {
    setTouchables(sources, moveOn(), [this, reactionCentre](DisplayObject& source) {
        source.isHitTestable = false;
        // It lights up on the pigment tapped before it hops inwards, and reaches the reaction centre as soon. Held
        // there by a motion of its own, it stays on that pigment even while an earlier burst is still on its way.
        const Vector pigment = source.position();
        energy.at(pigment).toFront();
        tween(energy).fadeIn().over(t(300));
        // The burst holds for t(400) and hops for t(100), so it arrives after t(500) and has faded
        // by t(800).
        tween(energy).to(pigment).over(t(400)).then([this, reactionCentre] {
            tween(energy).to(reactionCentre).over(t(100)).then([this] { tween(energy).fadeOut().over(t(300)); });
        });
    });
}

// `count` may be at most 4, the number of areas listed; 2 keeps carotOne and carotTwo and drops
// the rest.
Objects InteractLightReactions::placeCarotenoids(std::size_t count) {
    Objects areas{carotOne, carotTwo, carotThree, carotFour};
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(count), areas.end());
    for (std::size_t i = 0; i < count; ++i) areas[i].get().at(CAROTENOIDS.at(i)).isHitTestable = true;
    return areas;
}

Objects InteractLightReactions::placePsOneCarotenoids() {
    Objects areas{carotOne, carotTwo, carotThree};
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // Switched on at each staging, because askForEnergy switches an area off once it is
        // tapped.
        areas[i].get().at(psOneA.position() + PS_ONE_CAROTENOIDS.at(i)).isHitTestable = true;
    }
    return areas;
}

void InteractLightReactions::askForExcitation(Pair released) {
    centerActual.at(REACTION_CENTRE + c(1, 0));
    showElectrons(released);
    // After showElectrons, which would show them again: they wait in place, unseen, until
    // releaseElectrons fades them in.
    hideAll(electrons);

    setTouchables({centerActual}, [this] {
        printLine("dispatching");
        releaseElectrons();
    });
}

void InteractLightReactions::releaseElectrons() {
    for (DisplayObject& electron : electrons) tween(electron).fadeIn().over(t(500));
    // Twice the length of the fade-in, so both electrons are fully visible for a while before the
    // step changes.
    doStepFadeAfter(t(1000));
}

void InteractLightReactions::showElectrons(Pair where) {
    showPair(electrons, where);
    // Keeps eOne above eOneA wherever the two overlap.
    eOne.toFront();
}

void InteractLightReactions::askForPair(const Objects& pair, Pair to, const DragRules& rules) {
    setMovables(movesOf(pair, to), moveOn(), rules);
}

// Order decides who goes where: the front object to `to.first`, the back one to `to.second`. The
// list has to hold two objects, since a single one would be given both targets.
Moves InteractLightReactions::movesOf(const Objects& pair, Pair to) {
    return {{pair.front(), to.first}, {pair.back(), to.second}};
}

}  // namespace zuve::lightreactions
