#include <ctime>

#include "bench/measuring.h"
#include "learner/learner.h"
#include "platform/event_loop.h"
#include "platform/graphics.h"
#include "platform/speakers.h"
#include "shell/constants.h"

namespace zuve::tools {
namespace {

/// In per cent of one core, all threads together, once the scene has settled.
double loadIn(const std::string& scene, App& app, platform::Graphics& graphics) {
    constexpr double SETTLING = 1300;
    constexpr double MEASURED = 3000;

    std::clock_t start = 0;
    std::clock_t end = 0;
    Scope script(app.stage.scheduler);
    script.after(300, [&] { app.scenes.gotoScene(scene, AT_ONCE); });
    // Off screen, presenting a frame does not make the driver draw it.
    script.every(1000, [&] { waitForLastPixel(graphics.window); });
    script.after(SETTLING, [&] { start = std::clock(); });
    script.after(SETTLING + MEASURED, [&] {
        end = std::clock();
        app.stage.device.system.requestExit();
    });
    platform::run(app.stage, graphics.window, graphics.renderer);
    return 100 * (1000 * static_cast<double>(end - start) / CLOCKS_PER_SEC) / MEASURED;
}

}  // namespace

void measureRealApp() {
    const ConsoleRecord quiet;
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);

    const Stopwatch starting;
    platform::Graphics graphics(FULL_HD, {});
    platform::Speakers speakers(platform::assetsFolder());
    platform::HostSystem system;
    VirtualMail mail;
    VirtualUsage usage;
    App app(
        {graphics.window.viewport().visibleArea(), graphics.pictures, graphics.fonts, speakers, mail, usage, system},
        buildSettings());
    addEveryTopic(app);
    app.start();
    graphics.renderer.draw(app.stage.drawList());
    waitForLastPixel(graphics.window);
    report("start_ms", starting.milliseconds());

    report("still_cpu_percent", loadIn("topicscene", app, graphics));
    app.audio.pause(MUSIC_CHANNEL);
    report("break_cpu_percent", loadIn("pausescene", app, graphics));
}

}  // namespace zuve::tools
