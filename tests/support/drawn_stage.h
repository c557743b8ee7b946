#pragma once

#include "engine/stage.h"
#include "platform/graphics.h"
#include "support/checks.h"

namespace zuve {

/// A stage that the platform's own renderer draws, whose sound, mail and usage go nowhere.
struct DrawnStage {
    explicit DrawnStage(platform::Graphics& graphics)
        : stage{{graphics.window.viewport().visibleArea(), graphics.pictures, graphics.fonts, mixer, mail, usage,
                 system}} {}

    VirtualMixer mixer;
    VirtualMail mail;
    VirtualUsage usage;
    VirtualSystem system{"Linux", "Linux", 1};
    Stage stage;
};

}  // namespace zuve
