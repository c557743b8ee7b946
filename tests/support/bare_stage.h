/*
 * Gives engine tests a stage that runs on virtual pictures, sound, mail and usage, with no app
 * around it. A test adds shapes to the root, routes touches to them and reads from the log which
 * actions ran.
 */
#pragma once

#include "engine/stage.h"
#include "platform/host_system.h"
#include "support/checks.h"

namespace zuve {

/// A fixture with the engine alone, on a virtual 3:2 device.
class BareStage : public testing::Test {
protected:
    ConsoleRecord console;
    VirtualPictures pictures;
    platform::Fonts fonts{platform::assetsFolder()};
    VirtualMixer mixer;
    VirtualMail mail;
    VirtualUsage usage;
    VirtualSystem system{"Linux", "Linux", 1};
    // It is handed the devices above, so they must be built before it and go after it.
    Stage stage{{{0, 0, W, H}, pictures, fonts, mixer, mail, usage, system}};
    Scope scope{stage.scheduler};

    /// What has happened, in order.
    std::vector<std::string> log;

    Action note(const std::string& what) {
        return [this, what] { log.push_back(what); };
    }
    Shape& addSquare(Vector at = {}) { return stage.root.addRectangle({20, 20}, BLACK, {.at = at}); }
    void touch(Phase phase, Vector point, Finger finger = 0) { stage.touches.route(finger, phase, point); }
    void tap(Vector point) {
        touch(Phase::began, point);
        touch(Phase::ended, point);
    }
};

}  // namespace zuve
