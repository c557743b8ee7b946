#include "photoexcitation/lesson/excitation.h"

namespace zuve::photoexcitation {
namespace {

constexpr double GROUND_ORBIT = 70;
constexpr double HIGHER_ORBIT = 108;
constexpr double DEGREES_A_FRAME = 3;

// The electron's stops in photosystem II.
constexpr Vector SPECIAL_PAIR = centre(10, -25);
constexpr Vector PHEOPHYTIN = centre(-9, -55);
constexpr Vector QUINONE_A = centre(-22, -92);
constexpr Vector QUINONE_B = centre(27, -92);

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
    doElectronTurn(GROUND_ORBIT);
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
    const Vector target = NUCLEUS + polar(GROUND_ORBIT, eleAngle_ + 130);
    orbitWave_.at(elThirtyThree_.position() - FLIGHT).show();

    tween(orbitWave_).to(target).over(1500).then([this] { turning_.cancel(); });
    tween(orbitWave_).to(target + FLIGHT).after(1500).over(1500);
    for (const double pulse : {1500, 1900, 2300}) {
        tween(elThirtyThree_).toScale(1.5).after(pulse).over(200);
        tween(elThirtyThree_).toScale(1).after(pulse + 200).over(200);
    }
    after(2700, [this] {
        orbitWave_.hide();
        orbitNormal_.hide();
        orbitExcited_.show();
        doElectronTurn(HIGHER_ORBIT);
    });
    unlock(2700);
}

void Excitation::dropElectron() {
    orbitNormal_.show();
    orbitExcited_.hide();
    doElectronTurn(GROUND_ORBIT);
}

void Excitation::handElectronOver() {
    constexpr Vector FLIGHT{900, 110};
    page.lesson.insert({elTwentyTwo_, waveTwentyTwo_, reactionCenterHighlight_, primaryElectronHighlight_});
    elTwentyTwo_.at(SPECIAL_PAIR);
    waveTwentyTwo_.at(SPECIAL_PAIR - FLIGHT).show();

    fadeOut({orbitExcited_});
    tween(elThirtyThree_).fadeOut().after(1).then([this] { turning_.cancel(); });
    fadeIn({psTwoTwenty_});
    tween(waveTwentyTwo_).to(SPECIAL_PAIR + FLIGHT).after(500).over(5000);
    fadeIn({elTwentyTwo_}, 3000);
    tween(elTwentyTwo_).to(PHEOPHYTIN).after(3500);
    unlock(4000);
}

void Excitation::undoHandElectronOver() {
    leave();
    fadeIn({orbitExcited_, elThirtyThree_});
    after(1000, [this] { doElectronTurn(HIGHER_ORBIT); });
}

void Excitation::markOxidised() {
    fadeIn({reactionCenterHighlight_});
    unlock(1000);
}

void Excitation::undoMarkOxidised() {
    fadeOut({reactionCenterHighlight_});
}

void Excitation::markReduced() {
    undoMarkOxidised();
    fadeIn({primaryElectronHighlight_});
    unlock(1000);
}

void Excitation::undoMarkReduced() {
    fadeOut({primaryElectronHighlight_});
}

void Excitation::passElectronAlong() {
    undoMarkReduced();
    tween(elTwentyTwo_).to(QUINONE_A).after(1000);
    tween(elTwentyTwo_).to(QUINONE_B).after(1500);
    unlock(2000);
}

void Excitation::undoPassElectronAlong() {
    elTwentyTwo_.at(PHEOPHYTIN);
}

void Excitation::comeBack() {
    undoPassElectronAlong();
    fadeIn({elTwentyTwo_, psTwoTwenty_});
}

void Excitation::doElectronTurn(double radius) {
    turning_.cancel();
    turning_.eachFrame([this, radius] {
        elThirtyThree_.at(NUCLEUS + polar(radius, eleAngle_));
        elThirtyThree_.rotation = eleAngle_ + 180;
        eleAngle_ += DEGREES_A_FRAME;
    });
}

}  // namespace zuve::photoexcitation
