#include "platform/window.h"

#include <cstring>
#include <stdexcept>

namespace zuve::platform {
namespace {

Uint32 videoForLearner() {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_INIT_VIDEO;
}

Uint32 videoOffScreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_INIT_VIDEO;
}

/// GL on X, where a window can copy a part of what has been drawn onto what it shows.
constexpr const char* COPY_PART_EXTENSION = "GLX_MESA_copy_sub_buffer";
constexpr int SCREEN_OF_CONTEXT = 0x800C;

template <class Function>
Function glxFunction(const char* name) {
    return reinterpret_cast<Function>(SDL_GL_GetProcAddress(name));
}

/// Whether the space-separated list holds the name.
bool lists(const char* names, const std::string& name) {
    const std::string padded = ' ' + std::string(names ? names : "") + ' ';
    return padded.find(' ' + name + ' ') != std::string::npos;
}

}  // namespace

Window::Window(const std::string& title) : video_(videoForLearner()) {
    // With no display SDL quietly settles for a driver that shows nothing.
    const std::string driver = video_.isRunning() ? SDL_GetCurrentVideoDriver() : "";
    SDL_DisplayMode display;
    if (driver.empty() || driver == "offscreen" || driver == "dummy" || SDL_GetDesktopDisplayMode(0, &display) != 0) {
        throw std::runtime_error("there is no display to show it on");
    }
    // Without a window manager a full-screen window keeps the size that it was created with.
    open(title, display.w, display.h, SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI,
         SDL_RENDERER_PRESENTVSYNC);
}

Window::Window(Size pixels) : video_(videoOffScreen()) {
    open("", static_cast<int>(pixels.width), static_cast<int>(pixels.height), 0, 0);
}

Viewport Window::viewport() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), &width, &height);
    return {{static_cast<double>(width), static_cast<double>(height)}};
}

Size Window::sizeInPoints() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Window::open(const std::string& title, int width, int height, Uint32 windowFlags, Uint32 rendererFlags) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // On the display that was measured, which on a desktop of several need not be the one at the origin.
    constexpr int PLACE = SDL_WINDOWPOS_CENTERED_DISPLAY(0);
    window_.reset(SDL_CreateWindow(title.c_str(), PLACE, PLACE, width, height, windowFlags | SDL_WINDOW_OPENGL));
    if (window_) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           rendererFlags | SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_ || SDL_SetRenderDrawBlendMode(renderer(), premultipliedOver()) != 0) {
        throw std::runtime_error(std::string("OpenGL is not available: ") + SDL_GetError());
    }
    findCopyPart();
}

void Window::findCopyPart() {
    SDL_RendererInfo info{};
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer(), &info) != 0 || !driver || std::strcmp(driver, "x11") != 0 ||
        std::strcmp(info.name, "opengl") != 0 || SDL_GL_GetCurrentWindow() != window_.get()) {
        return;
    }
    // Asking GLX for any name returns a function, so the extension itself has to be looked for.
    const auto currentDisplay = glxFunction<void* (*)()>("glXGetCurrentDisplay");
    const auto currentDrawable = glxFunction<unsigned long (*)()>("glXGetCurrentDrawable");
    const auto currentContext = glxFunction<void* (*)()>("glXGetCurrentContext");
    const auto queryContext = glxFunction<int (*)(void*, void*, int, int*)>("glXQueryContext");
    const auto extensions = glxFunction<const char* (*)(void*, int)>("glXQueryExtensionsString");
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions) return;
    void* const display = currentDisplay();
    void* const context = currentContext();
    int screen = 0;
    if (!display || !context || queryContext(display, context, SCREEN_OF_CONTEXT, &screen) != 0 ||
        !lists(extensions(display, screen), COPY_PART_EXTENSION)) {
        return;
    }
    display_ = display;
    drawable_ = currentDrawable();
    copyPart_ = glxFunction<CopyPart>("glXCopySubBufferMESA");
}

void Window::presentPart(const SDL_Rect& part) const {
    if (!copyPart_) return;
    SDL_RenderFlush(renderer());
    int height = 0;
    SDL_GetRendererOutputSize(renderer(), nullptr, &height);
    // GL counts rows from the bottom.
    copyPart_(display_, drawable_, part.x, height - part.y - part.h, part.w, part.h);
}

}  // namespace zuve::platform
