#pragma once

#include "learner/step_players.h"
#include "photoexcitation/simulation/interact_photoexcitation.h"

namespace zuve::tools {

/// Plays the photoexcitation simulation: also moves the wavelength slider, and catches and lifts the electron.
class ExcitationPlayer : public SimulationPlayer {
public:
    using SimulationPlayer::SimulationPlayer;

    bool isReady() const override;
    /// Stops the circling electron and drags it to the outer orbit, and returns at once.
    void raiseElectron();

protected:
    void act() override;

private:
    bool canRaiseElectron() const;

    const photoexcitation::Catalogue& objects_ = learner.scene<photoexcitation::InteractPhotoexcitation>();
};

}  // namespace zuve::tools
