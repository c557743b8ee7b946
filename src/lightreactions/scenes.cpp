#include "lightreactions/scenes.h"

#include "lightreactions/lesson/learn_light_reactions.h"

namespace zuve::lightreactions {

void addScenes(App& app) {
    app.addScene<LearnLightReactions>("learnlightreactions");
}

}  // namespace zuve::lightreactions
