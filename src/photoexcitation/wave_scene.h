#pragma once

#include "photoexcitation/wavelength_slider.h"
#include "shell/scene_object.h"

namespace zuve::photoexcitation {

/// The wavelength slider on its own, in a hidden group. No scene leads here.
class WaveScene : public SceneObject {
public:
    explicit WaveScene(App& app) : SceneObject(app) { wavelength_.attach(); }

private:
    Group& wavelengthGroup_ = view.addGroup({.isVisible = false});
    WavelengthSlider wavelength_{wavelengthGroup_, work};
};

}  // namespace zuve::photoexcitation
