#include "lightreactions/lesson/learn_light_reactions.h"

#include "engine/console.h"

namespace zuve::lightreactions {
namespace {

/// How much higher a four-line caption and its panel stand, so that its last line keeps clear of the screen's edge.
constexpr double FOUR_LINE_LIFT = 6;
/// From chemiosmosis on, the pictures leave that much room above the panel; photosystem II's foot, earlier, does not.
constexpr int FIRST_STEP_WITH_LIFT = 47;

}  // namespace

LearnLightReactions::LearnLightReactions(App& app)
    : ContentSceneBase(app, captionsOf(steps()), "interactlightreactions", "modelightreactions"),
      Staging(app.stage, work, oneShots, transitions) {
    loadAssets(view);
    captionY_ = textLabel.y;
    panelY_ = textBox.y;
}

void LearnLightReactions::doStep() {
    ContentSceneBase::doStep();
    const double lift = current >= FIRST_STEP_WITH_LIFT && textLabel.lineCount() >= 4 ? FOUR_LINE_LIFT : 0;
    textLabel.y = captionY_ - lift;
    textBox.y = panelY_ - lift;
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
