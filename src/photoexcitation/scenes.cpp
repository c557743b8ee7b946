#include "photoexcitation/scenes.h"

#include "photoexcitation/wave_scene.h"

namespace zuve::photoexcitation {

void addScenes(App& app) {
    app.addScene<WaveScene>("wavescene");
}

}  // namespace zuve::photoexcitation
