#pragma once

#include <string>

#include "engine/viewport.h"
#include "platform/sdl.h"

namespace zuve::platform {

/// A window with a GL renderer. Opening one throws std::runtime_error where there is no display or no GL.
class Window {
public:
    /// Fills the learner's screen.
    explicit Window(const std::string& title);
    /// Is never seen, and needs no display: for the tools and the tests.
    explicit Window(Size pixels);

    SDL_Renderer* renderer() const { return renderer_.get(); }
    Viewport viewport() const;
    /// In the units of mouse events, which on a dense display are larger than pixels.
    Size sizeInPoints() const;

private:
    void open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags);

    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace zuve::platform
