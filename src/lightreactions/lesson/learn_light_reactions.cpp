#include "lightreactions/lesson/learn_light_reactions.h"

#include "engine/console.h"

namespace zuve::lightreactions {

LearnLightReactions::LearnLightReactions(App& app)
    : ContentSceneBase(app, captionsOf(steps()), "interactlightreactions", "modelightreactions"),
      Staging(app.stage, work, oneShots, transitions) {
    loadAssets(view);
}

void LearnLightReactions::doStep() {
    ContentSceneBase::doStep();
    printLine(current);
    (this->*steps().at(current - 1).stage)();
    menuToFront();
}

void LearnLightReactions::undoStep() {
    // A motion still under way would carry its object off from where the earlier step puts it.
    oneShots.cancel();
    ContentSceneBase::undoStep();
}

}  // namespace zuve::lightreactions
