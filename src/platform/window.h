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
    /// Whether the window can show a part of what has been drawn and keep the rest as it was shown last.
    bool canPresentPart() const { return copyPart_ != nullptr; }
    /// Shows the part, in pixels, of what has been drawn since, if it can.
    void presentPart(const SDL_Rect& part) const;

private:
    /// The window system's own calls, where it has them.
    using CopyPart = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    void open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags);
    void findCopyPart();

    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    CopyPart copyPart_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

}  // namespace zuve::platform
