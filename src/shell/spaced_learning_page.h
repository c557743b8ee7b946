#pragma once

#include "shell/scene_object.h"

namespace zuve {

/// The look that the spaced-learning question and the break share: a title, paragraphs and a stopwatch.
class SpacedLearningPage : public SceneObject {
protected:
    static constexpr Colour CLOCK_COLOUR{0.1, 0.7, 0.9};

    explicit SpacedLearningPage(App& app) : SceneObject(app) {
        addBandedBackground();
        view.addText("Spaced Learning", {systemFontBold(28), WHITE}, {.at = centre(0, -140)});
        view.addImage("pause/timerBlank.png", {120, 160}, {.at = {410, 150}});
    }

    /// The paragraph starts 100 above `y`, the middle of its box.
    void addParagraph(std::string text, double y, Font font = systemFont(14)) {
        view.addText(std::move(text), {font, BLACK, 320, 200}, {.at = {190, y}});
    }
};

}  // namespace zuve
