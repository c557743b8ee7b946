/*
 * Runs the whole app in a real window and reports how long it takes to its first frame and how
 * much processor time it uses. Both measurements build a RealApp; the second then hands it to the
 * real event loop, where a script changes the scene, reads the processor clock twice and asks the
 * loop to exit.
 */
#include <ctime>

#include <unistd.h>

#include "bench/measuring.h"
#include "learner/learner.h"
#include "learner/virtual_display.h"
#include "platform/event_loop.h"
#include "platform/graphics.h"
#include "platform/speakers.h"
#include "shell/constants.h"

namespace zuve::tools {
namespace {

/// The app as main() starts it, but that its sound, mail and usage events go nowhere.
struct RealApp {
    template <class Kind>
    explicit RealApp(const Kind& titleOrPixels) : graphics(titleOrPixels, {}) {
        addEveryTopic(app);
        app.start();
    }

    ConsoleRecord quiet;
    // Members are initialised in this order, so the hint is set before the speakers are built. Its
    // priority outweighs the SDL_AUDIODRIVER environment variable.
    SDL_bool isSilent = SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    platform::Graphics graphics;
    platform::Speakers speakers{platform::assetsFolder()};
    platform::HostSystem system;
    VirtualMail mail;
    VirtualUsage usage;
    App app{
        {graphics.window.viewport().visibleArea(), graphics.pictures, graphics.fonts, speakers, mail, usage, system},
        buildSettings()};
};

/// In per cent of one core, all threads together, once the scene has settled.
double loadIn(const std::string& scene, RealApp& real) {
    constexpr double SETTLING = 1800;
    constexpr double MEASURED = 4000;

    std::clock_t start = 0;
    std::clock_t end = 0;
    Scope script(real.app.stage.scheduler);
    // The scene comes at 300 ms and the clock is first read at 1800, which leaves it 1500 ms to
    // settle.
    script.after(300, [&] { real.app.scenes.gotoScene(scene, AT_ONCE); });
    script.after(SETTLING, [&] { start = std::clock(); });
    script.after(SETTLING + MEASURED, [&] {
        end = std::clock();
        real.system.requestExit();
    });
    platform::run(real.app.stage, real.graphics.window, real.graphics.renderer);
    // 200 ms of processor time give 100 * 200 / 4000 = 5. Several busy threads can bring it above
    // 100.
    return 100 * (1000 * static_cast<double>(end - start) / CLOCKS_PER_SEC) / MEASURED;
}

}  // namespace

void measureStart() {
    const Stopwatch starting;
    RealApp real(FULL_HD);
    real.graphics.renderer.draw(real.app.stage.drawList());
    waitForLastPixel(real.graphics.window);
    report("start_ms", starting.milliseconds());
}

void measureIdleLoad() {
    // Declared before the app, so it is there when the window opens and goes after the window has
    // closed.
    const VirtualDisplay display(1920, 1080);
    RealApp real(buildSettings().storeTitle);
    report("still_cpu_percent", loadIn("topicscene", real));
    real.app.audio.pause(MUSIC_CHANNEL);
    report("break_cpu_percent", loadIn("pausescene", real));
}

}  // namespace zuve::tools
