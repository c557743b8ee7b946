/*
 * Runs one step at a time: looks up the staging method for the current step, counted from 1, calls
 * it, then lays the lumen band unless that method already did.
 */
#include "lightreactions/simulation/interact_light_reactions.h"

#include "engine/console.h"

namespace zuve::lightreactions {

InteractLightReactions::InteractLightReactions(App& app)
    : InteractSceneBase(app, captionsOf(steps()), "testlightreactions", "modelightreactions"),
      Staging(app.stage, work, oneShots, transitions) {
    loadAssets(view);
}

void InteractLightReactions::doStep() {
    InteractSceneBase::doStep();
    printLine(current);
    lumenLaid_ = false;
    (this->*steps().at(current - 1).stage)();
    if (!lumenLaid_) layLumenBelow();
    menuToFront();
}

}  // namespace zuve::lightreactions
