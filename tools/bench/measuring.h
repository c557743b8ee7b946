#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/window.h"

namespace zuve::tools {

inline constexpr Size FULL_HD{1920, 1080};

class Stopwatch {
public:
    double milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - start_).count(); }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
};

inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(percent / 100 * static_cast<double>(samples.size() - 1)));
}

inline void report(const char* name, double value) {
    std::printf("%s %.3f\n", name, value);
    std::fflush(stdout);
}

/// GL only queues its work. Asking for a pixel waits until the whole frame has been drawn.
inline void waitForLastPixel(const platform::Window& window) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(window.renderer(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

/// The limit: SDL alone opening a window, and drawing three blended full-screen layers.
void measureBareSdl();
/// From nothing to the topic menu's first frame.
void measureStart();
/// The processor's load in the real loop, on a still screen and during the break.
void measureIdleLoad();
/// Frames from every step of every scene, and the opening of each scene.
void measureScenes();

}  // namespace zuve::tools
