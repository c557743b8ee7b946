#pragma once

#include "photoexcitation/lesson/sunlight.h"
#include "photoexcitation/spectrum_landmarks.h"
#include "photoexcitation/wavelength_slider.h"

namespace zuve::photoexcitation {

/// Two charts to play with: a slider that stretches a wave, and a handle that runs down the curve of its energy.
class Wavelengths : Chapter {
public:
    Wavelengths(PageContext& context, Sunlight& sunlight);

    void stretchWave();
    void undoStretchWave();
    void followEnergyCurve();
    void undoFollowEnergyCurve();

    void leave();

private:
    static constexpr double HANDLE_START = CY - 85;

    void bringSlider();
    void putSliderAway();
    void moveHandle(const Touch& touch);

    Sunlight& sunlight_;

    WavelengthSlider wavelength_{page.lesson, page.work, 0};
    Image& contentEighteen_ = wavelength_.chart;
    Image& curveChart_ = addPicture(LESSON_ART + "15/contentnew.png", spectrum::ENERGY_CHART);
    Image& curveHandle_ = addPicture(LESSON_ART + "15/handle.png", {29, 29}, {.at = {0, HANDLE_START}});
    Image& curvePointer_ =
        addPicture(LESSON_ART + "15/pointer.png", {15, 16}, {.at = {spectrum::ENERGY_POINTER_X, HANDLE_START}});

    double y0_ = 0;  ///< How far below the handle's middle the finger holds it.
};

}  // namespace zuve::photoexcitation
