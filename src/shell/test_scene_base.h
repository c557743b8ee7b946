#pragma once

#include "shell/content_scene_base.h"

namespace zuve {

/// The step machine with no Prev arrow and no caption box: the caption stands at the top, as a question.
class TestSceneBase : public ContentSceneBase {
public:
    using ContentSceneBase::ContentSceneBase;

    void create(const SceneParameters& parameters) override {
        ContentSceneBase::create(parameters);
        prevButton.isVisible = false;
        textBox.isVisible = false;
        textLabel.at({CX + 20, 20});
        // The help covers the question at the top, and the menu stays above the help.
        info.onRelease = [this] {
            instructions.isVisible = true;
            view.insert({instructions, menuBar, barBlocker, menuButton});
        };
    }
};

}  // namespace zuve
