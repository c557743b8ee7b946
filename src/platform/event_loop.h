#pragma once

#include "engine/stage.h"
#include "platform/renderer.h"

namespace zuve::platform {

/// Hands one of SDL's events to the stage: fingers and the mouse as touches, keys, and the application's own events.
void deliver(const SDL_Event& event, const Window& window, Stage& stage);

/// Runs the stage in real time until the app is asked to end. While nothing moves it draws nothing and sleeps.
void run(Stage& stage, const Window& window, Renderer& renderer);

}  // namespace zuve::platform
