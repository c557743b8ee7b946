#include "learner/excitation_player.h"

namespace zuve::tools {

bool ExcitationPlayer::isReady() const {
    return objects_.wavelength.sliderArmed() || canRaiseElectron() || SimulationPlayer::isReady();
}

void ExcitationPlayer::act() {
    if (objects_.wavelength.sliderArmed()) {
        const Vector slider = objects_.wavelength.slider.position();
        // The slider takes no notice of a finger as far right as the last mark, so the finger stops just short.
        learner.drag(slider, {objects_.wavelength.targetX() - 10, slider.y});
    } else if (canRaiseElectron()) {
        raiseElectron();
    } else {
        SimulationPlayer::act();
    }
}

bool ExcitationPlayer::canRaiseElectron() const {
    const bool isOnOuterOrbit = objects_.elOne.position().distance(objects_.normal.position()) > 85;
    return objects_.normal.onTouch && !isOnOuterOrbit;
}

void ExcitationPlayer::raiseElectron() {
    const Image& electron = objects_.elOne;
    if (!electron.onTouch) learner.tap(electron.position());
    learner.waitUntil([&] { return electron.onTouch != nullptr; }, "the electron to stop");
    learner.drag(electron.position(), objects_.normal.position() + c(90, 0));
}

}  // namespace zuve::tools
