#include "lightreactions/simulation/interact_light_reactions.h"

#include "engine/console.h"

namespace zuve::lightreactions {

InteractLightReactions::InteractLightReactions(App& app)
    : InteractSceneBase(app, captionsOf(steps()), "testlightreactions", "modelightreactions"),
      Staging(app.stage, work, oneShots, transitions) {
    loadAssets(view);
    // The lesson draws its tenth antenna chlorophyll b small, to fit its own close-ups; here it is as large as the
    // other nine, so that every one reads, and takes a tap, alike.
    chTen.showPicture("lightreactions/learn/9/ch10.png");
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
