#include "platform/event_loop.h"

#include <chrono>

namespace zuve::platform {
namespace {

constexpr Finger MOUSE = std::numeric_limits<Finger>::min();

/// A wait is rounded up to whole milliseconds and ends a little late. Resting a full frame would therefore fall behind
/// the display and miss one of its refreshes every second or so.
constexpr double SHORTEST_REST = FRAME_TIME - 1.5;

/// A screen that has stood still this long, as a clock does between its ticks, shows a change by drawing only where
/// it changed. One that moves is drawn whole each frame, in step with the display.
constexpr double STILL_BEFORE_CHANGE = 100;

/// Oversleeping by more than this is a stall, after which animation resumes where it was.
constexpr double LONGEST_LAG = 100;

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// From fractions of the window's width and height.
Vector contentPoint(const Window& window, double across, double down) {
    const Box area = window.viewport().visibleArea();
    return {area.left + across * area.width(), area.top + down * area.height()};
}

// SDL echoes a finger as the mouse and may echo the mouse as a finger. Only the real one counts.
void deliverMouse(Uint32 device, Phase phase, int x, int y, const Window& window, Stage& stage) {
    if (device == SDL_TOUCH_MOUSEID) return;
    const Size size = window.sizeInPoints();
    stage.touches.route(MOUSE, phase, contentPoint(window, x / size.width, y / size.height));
}

void deliverFinger(const SDL_TouchFingerEvent& finger, Phase phase, const Window& window, Stage& stage) {
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    stage.touches.route(finger.fingerId, phase, contentPoint(window, finger.x, finger.y));
}

void deliverKey(const SDL_KeyboardEvent& key, Stage& stage) {
    if (!stage.onKey) return;
    const std::string name = key.keysym.sym == SDLK_AC_BACK ? "back" : SDL_GetKeyName(key.keysym.sym);
    stage.dispatch([&] { stage.onKey({name, key.state == SDL_PRESSED}); });
}

bool spoilsPicture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT || event.type == SDL_APP_DIDENTERFOREGROUND;
}

}  // namespace

void deliver(const SDL_Event& event, const Window& window, Stage& stage) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return deliverMouse(event.button.which, event.type == SDL_MOUSEBUTTONDOWN ? Phase::began : Phase::ended,
                                event.button.x, event.button.y, window, stage);
        case SDL_MOUSEMOTION:
            return deliverMouse(event.motion.which, Phase::moved, event.motion.x, event.motion.y, window, stage);
        case SDL_FINGERDOWN: return deliverFinger(event.tfinger, Phase::began, window, stage);
        case SDL_FINGERMOTION: return deliverFinger(event.tfinger, Phase::moved, window, stage);
        case SDL_FINGERUP: return deliverFinger(event.tfinger, Phase::ended, window, stage);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return deliverKey(event.key, stage);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) stage.touches.cancel();
            return;
        case SDL_APP_WILLENTERBACKGROUND: return stage.notify(ApplicationEvent::suspend);
        case SDL_APP_DIDENTERFOREGROUND: return stage.notify(ApplicationEvent::resume);
        case SDL_APP_LOWMEMORY:
            if (stage.onMemoryWarning) stage.dispatch(stage.onMemoryWarning);
            return;
        default: return;
    }
}

void run(Stage& stage, const Window& window, Renderer& renderer) {
    stage.notify(ApplicationEvent::start);
    std::optional<DrawList> shown;
    double lastAdvance = steadyMilliseconds();
    double lastDrawn = lastAdvance;

    for (bool isRunning = true; isRunning;) {
        if (DrawList list = stage.drawList(); list != shown) {
            const double now = steadyMilliseconds();
            const bool hasStoodStill = shown && now - lastDrawn >= STILL_BEFORE_CHANGE;
            if (!hasStoodStill || !renderer.presentChanges(list, *shown)) {
                renderer.draw(list);
                renderer.present();
            }
            shown = std::move(list);
            lastDrawn = now;
        }

        const std::optional<double> idle = stage.scheduler.idleTime();
        const double rest = std::max(idle.value_or(0), SHORTEST_REST);
        const int timeOut = static_cast<int>(std::ceil(std::max(0.0, lastAdvance + rest - steadyMilliseconds())));
        SDL_Event event;
        bool hasEvent = SDL_WaitEventTimeout(&event, idle ? timeOut : -1) != 0;

        const double now = steadyMilliseconds();
        stage.advance(std::min(now - lastAdvance, rest + LONGEST_LAG));
        lastAdvance = now;

        for (; hasEvent; hasEvent = SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) isRunning = false;
            if (spoilsPicture(event)) shown.reset();
            deliver(event, window, stage);
        }
    }
    stage.notify(ApplicationEvent::exit);
}

}  // namespace zuve::platform
