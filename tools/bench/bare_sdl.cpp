/*
 * Measures what SDL needs by itself, as a floor for the app's own figures: the time until a new
 * window has been cleared, then the median time of a frame that blends three textures over the
 * whole window.
 */
#include "bench/measuring.h"

namespace zuve::tools {

void measureBareSdl() {
    const Stopwatch opening;
    const platform::Window window(FULL_HD);
    SDL_Renderer* const renderer = window.renderer();
    SDL_RenderClear(renderer);
    waitForLastPixel(window);
    report("bare_window_ms", opening.milliseconds());

    // The size of a full-screen picture at this display's density.
    constexpr int WIDTH = 1995;
    constexpr int HEIGHT = 1260;
    // Partly transparent in either byte order, so each layer has to be blended.
    const std::vector<Uint32> pixels(WIDTH * HEIGHT, 0x80604020);
    std::array<platform::OwnedTexture, 3> layers;
    for (auto& layer : layers) {
        layer.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, WIDTH, HEIGHT));
        SDL_UpdateTexture(layer.get(), nullptr, pixels.data(), WIDTH * sizeof(Uint32));
        SDL_SetTextureBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
    }

    std::vector<double> times;
    // Nothing is presented, so the display's refresh does not set the pace.
    for (int frame = 0; frame < 100; ++frame) {
        const Stopwatch drawing;
        SDL_RenderClear(renderer);
        for (const auto& layer : layers) SDL_RenderCopy(renderer, layer.get(), nullptr, nullptr);
        waitForLastPixel(window);
        times.push_back(drawing.milliseconds());
    }
    report("bare_layers_ms", percentile(times, 50));
}

}  // namespace zuve::tools
