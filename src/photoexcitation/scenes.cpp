/*
 * Registers the lesson, the simulation and the wave scene with the app, each under the string name
 * passed to addScene.
 */
#include "photoexcitation/scenes.h"

#include "photoexcitation/lesson/learn_photoexcitation.h"
#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/wave_scene.h"

namespace zuve::photoexcitation {

void addScenes(App& app) {
    app.addScene<LearnPhotoexcitation>("learnphotoexcitation");
    app.addScene<InteractPhotoexcitation>("interactphotoexcitation");
    app.addScene<WaveScene>("wavescene");
}

}  // namespace zuve::photoexcitation
