/*
 * Sets up and animates the pictures that the scenes have in common, in two layers. The show
 * functions and nameSides place their objects and make them visible at once, while emerge,
 * fadeAway, movePair, turnRotor and bond schedule a change after a delay. Fade-ins go to
 * transitions_; fade-outs, moves and the rotor's start go to oneShots_.
 */
#include "lightreactions/staging.h"

#include <algorithm>

namespace zuve::lightreactions {
namespace {

/// The six of the first pass, then the six of the second.
constexpr std::array GATHERED_PROTONS{
    centre(-205, 90),  centre(-175, 90),  centre(-290, 90),  centre(-260, 90),  centre(-138, 60),  centre(-169, 60),
    centre(-300, 120), centre(-270, 120), centre(-240, 120), centre(-210, 120), centre(-180, 120), centre(-150, 120),
};

}  // namespace

void Staging::showChloroplast() {
    chloroplast.at(centre()).show();
    one.at(centre(10, 0));
    two.at(one.position());
    closeup.at(centre());
}

void Staging::showLightOnAntenna() {
    light.at({CX + 10, -50}).scaled(0.8).show().toFront();
}

void Staging::showWavelength(const std::string& wording, Vector place) {
    wavelengthText.setText(wording);
    wavelengthText.at(place).show().toFront();
}

void Staging::showGatheredProtons(std::size_t count) {
    // The smaller of count and protons.size() ends the loop, so too large a count shows just the
    // protons there are. A proton added beyond the 12 places in GATHERED_PROTONS would make at()
    // throw.
    for (std::size_t i = 0; i < std::min(count, protons.size()); ++i)
        protons[i].get().at(GATHERED_PROTONS.at(i)).scaled(1).show();
}

void Staging::nameSides(Vector stroma, Vector lumen) {
    stromaName.at(stroma).show();
    lumenName.at(lumen).show();
}

void Staging::showSynthase() {
    baseFull.at(centre()).show().toBack();
    showRotor(synthase::ROTOR);
}

DisplayObject& Staging::showRotor(Vector place) {
    return atpaseOne.at(place).scaled(0.25).show();
}

void Staging::emerge(const Objects& objects, double delay) {
    // hide() takes effect during this call, not after the delay, so an object that was shown a
    // moment ago stays unseen until its fade-in starts.
    for (DisplayObject& object : objects) transitions_.tween(object.hide()).fadeIn().after(delay).over(t(300));
}

void Staging::fadeAway(const Objects& objects, double delay, double duration) {
    for (DisplayObject& object : objects) oneShots_.tween(object).fadeOut().after(delay).over(duration);
}

void Staging::movePair(const Objects& pair, Pair to, double delay, double duration) {
    // The pair should hold two objects: with a single one, front and back are the same object and
    // it would get both moves.
    oneShots_.tween(pair.front()).to(to.first).after(delay).over(duration);
    oneShots_.tween(pair.back()).to(to.second).after(delay).over(duration);
}

void Staging::turnRotor(double delay) {
    oneShots_.after(delay, [this] { atpaseOne.play(); });
}

void Staging::bond(Image& product, Image& phosphate, double delay) {
    // The product comes in over the same t(300) in which adp and the phosphate go. Nothing is
    // moved here, so the caller places the product beforehand.
    emerge({product}, delay);
    fadeAway({adp, phosphate}, delay, t(300));
}

}  // namespace zuve::lightreactions
