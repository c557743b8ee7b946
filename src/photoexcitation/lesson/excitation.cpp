#include "photoexcitation/lesson/excitation.h"

#include <cmath>
#include <numbers>

namespace zuve::photoexcitation {
namespace {

// The radii of the ground orbit and of the higher one.
constexpr double ELE_RADIUS_RIGHT_ONE = 70;
constexpr double ELE_RADIUS_RIGHT_TWO = 108;
constexpr double DEGREES_A_FRAME = 3;
/// How far the electron gets while a photon is on its way to meet it.
constexpr double PHOTON_LEAD = 90 * DEGREES_A_FRAME;

// The electron's stops in photosystem II.
constexpr Vector SPECIAL_PAIR = centre(10, -25);
constexpr Vector PHEOPHYTIN = centre(-9, -55);
constexpr Vector QUINONE_A = centre(-22, -92);
/// On the hexagon, as on Q_A's.
constexpr Vector QUINONE_B = centre(28, -92);

/// A photon that meets an electron on its orbit comes in from outside the atom, close behind the electron and a
/// little across its path: over the last of its flight it is seen to catch the electron up, rather than to cross the
/// atom towards a place where the electron has yet to arrive.
constexpr double BEHIND_THE_ELECTRON = 104;

}  // namespace

Excitation::Excitation(PageContext& context, Chlorophylls& chlorophylls, Image& reactionCenter)
    : Chapter(context), chlorophylls_(chlorophylls), reactionCenter_(reactionCenter) {
    waveFourtyFour_.xScale *= -1;
}

Image& Excitation::addAtom(const std::string& name) {
    return addPicture(TOPIC_ART + "56/" + name + ".png", {244, 242}, {.at = NUCLEUS, .scale = 0.9});
}

Image& Excitation::addWave(double rotation) {
    return addPicture(TOPIC_ART + "56/wave.png", {135, 180}, {.at = centre(), .scale = 0.9, .rotation = rotation});
}

void Excitation::pointOutPheophytin() {
    reactionCenter_.toFront();

    chlorophylls_.leave();
    fadeIn(labelledPsTwo());
    unlock(1000);
}

void Excitation::undoPointOutPheophytin() {
    fadeOut(labelledPsTwo());
    chlorophylls_.comeBack();
}

void Excitation::showGroundState() {
    doElectronTurn();
    fadeOut(labelledPsTwo());
    fadeIn({orbitNormal_, elThirtyThree_});
    unlock(1000);
}

void Excitation::undoShowGroundState() {
    turning_.cancel();
    fadeOut({orbitNormal_, elThirtyThree_});
}

void Excitation::liftElectron() {
    after(1, [this] { launchPhoton(); });
}

void Excitation::launchPhoton() {
    constexpr Vector FLIGHT{325, 410};
    const double meeting = eleAngle_ + PHOTON_LEAD;
    const Vector target = NUCLEUS + polar(ELE_RADIUS_RIGHT_ONE, meeting);
    const double along = std::atan2(FLIGHT.y, FLIGHT.x) * 180 / std::numbers::pi;
    const double heading = meeting + BEHIND_THE_ELECTRON;
    const Vector flight = polar(FLIGHT.len(), heading);
    orbitWave_.rotation = heading - along;
    orbitWave_.at(target - flight).show();

    tween(orbitWave_).to(target).over(1500).then([this] { turning_.cancel(); });
    tween(orbitWave_).to(target + flight).after(1500).over(1500);
    absorb(orbitWave_, 1500);
    for (const double pulse : {1500, 1900, 2300}) {
        tween(elThirtyThree_).toScale(1.5).after(pulse).over(200);
        tween(elThirtyThree_).toScale(1).after(pulse + 200).over(200);
    }
    after(2700, [this] {
        orbitNormal_.hide();
        orbitExcited_.show();
        doElectronTurnTwo();
    });
    unlock(2700);
}

void Excitation::dropElectron() {
    orbitNormal_.show();
    orbitExcited_.hide();
    doElectronTurn();
}

void Excitation::handElectronOver() {
    constexpr Vector FLIGHT{900, 110};
    page.lesson.insert({elTwentyTwo_, waveTwentyTwo_, reactionCenterHighlight_, primaryElectronHighlight_});
    elTwentyTwo_.at(SPECIAL_PAIR);
    waveTwentyTwo_.at(SPECIAL_PAIR - FLIGHT).show();

    fadeOut({orbitExcited_});
    tween(elThirtyThree_).fadeOut().after(1).then([this] { turning_.cancel(); });
    fadeIn({psTwoTwenty_, carrierNames_});
    tween(waveTwentyTwo_).to(SPECIAL_PAIR + FLIGHT).after(500).over(5000);
    absorb(waveTwentyTwo_, 3000);
    fadeIn({elTwentyTwo_}, 3000);
    // The special pair is oxidised from the moment its electron leaves it, and pheophytin reduced from the moment
    // the electron lands.
    constexpr double LEAVING = 3500;
    constexpr double LANDING = LEAVING + Tween::DEFAULT_DURATION;
    reactionCenterHighlight_.hide();
    primaryElectronHighlight_.hide();
    tween(elTwentyTwo_).to(PHEOPHYTIN).after(LEAVING);
    fadeIn({reactionCenterHighlight_}, LEAVING);
    fadeIn({primaryElectronHighlight_}, LANDING);
    unlock(LANDING);
}

void Excitation::undoHandElectronOver() {
    leave();
    fadeIn({orbitExcited_, elThirtyThree_});
    after(1000, [this] { doElectronTurnTwo(); });
}

/// The mark came with the electron's leaving; this page names it.
void Excitation::markOxidised() {
    fadeIn({reactionCenterHighlight_});
    unlock(1000);
}

/// The mark came with the electron's landing; this page names it. The reaction centre stays oxidised: nothing in
/// this lesson gives it an electron back.
void Excitation::markReduced() {
    fadeIn({primaryElectronHighlight_});
    unlock(1000);
}

// Pheophytin stays reduced until its electron moves on.
void Excitation::passElectronAlong() {
    fadeOut({primaryElectronHighlight_}, 1000);
    tween(elTwentyTwo_).to(QUINONE_A).after(1000);
    tween(elTwentyTwo_).to(QUINONE_B).after(1500);
    unlock(2000);
}

void Excitation::undoPassElectronAlong() {
    elTwentyTwo_.at(PHEOPHYTIN);
}

void Excitation::comeBack() {
    undoPassElectronAlong();
    fadeIn({elTwentyTwo_, psTwoTwenty_, carrierNames_, reactionCenterHighlight_});
}

// A photon that gives its energy to an electron is no more: it must not be seen to fly on. It stays whole until it
// touches the electron.
void Excitation::absorb(Image& photon, double arrival) {
    tween(photon).fadeOut().after(arrival - 50).over(100);
}

void Excitation::doElectronTurn() {
    keepCircling(ELE_RADIUS_RIGHT_ONE);
}

void Excitation::doElectronTurnTwo() {
    keepCircling(ELE_RADIUS_RIGHT_TWO);
}

void Excitation::keepCircling(double radius) {
    turning_.cancel();
    turning_.eachFrame([this, radius] {
        elThirtyThree_.at(NUCLEUS + polar(radius, eleAngle_));
        eleAngle_ += DEGREES_A_FRAME;
    });
}

}  // namespace zuve::photoexcitation
