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
    (this->*steps().at(current - 1).stage)();
    menuToFront();
}

}  // namespace zuve::lightreactions
