#include "photoexcitation/scenes.h"

#include "photoexcitation/simulation/interact_photoexcitation.h"
#include "photoexcitation/wave_scene.h"

namespace zuve::photoexcitation {

void addScenes(App& app) {
    app.addScene<InteractPhotoexcitation>("interactphotoexcitation");
    app.addScene<WaveScene>("wavescene");
}

}  // namespace zuve::photoexcitation
