/*
 * Registers the lesson and the simulation with the app as two separate scene types, each under its
 * own string name.
 */
#include "lightreactions/scenes.h"

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/simulation/interact_light_reactions.h"

namespace zuve::lightreactions {

void addScenes(App& app) {
    app.addScene<LearnLightReactions>("learnlightreactions");
    app.addScene<InteractLightReactions>("interactlightreactions");
}

}  // namespace zuve::lightreactions
