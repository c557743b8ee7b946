/*
 * Times frames of the app without waiting for them in real time. A virtual learner plays each
 * scene in simulated time while the draw lists that differ are kept as a film; after each step a
 * few of them are drawn by the real renderer. Updating, drawing and opening are timed separately.
 * Learner and renderer share one picture store, so what the scenes load is what gets drawn.
 */
#include <sys/resource.h>

#include "bench/measuring.h"
#include "learner/player.h"
#include "platform/graphics.h"

namespace zuve::tools {
namespace {

constexpr std::size_t FRAMES_A_STEP = 6;

class Tour {
public:
    // The learner has already started the app by now, so the frames of that start are neither
    // timed nor filmed.
    Tour() {
        // As the real loop does it: advance, list what to draw, and see whether that has changed.
        learner_.advanceFrame = [this](double elapsed) {
            const Stopwatch updating;
            learner_.app.stage.advance(elapsed);
            DrawList frame = learner_.app.stage.drawList();
            // Each update is timed, but a frame equal to the one before is not kept. The first
            // after the film was cleared always is.
            const bool hasChanged = film_.empty() || frame != film_.back();
            updateTimes_.push_back(updating.milliseconds());
            if (hasChanged) film_.push_back(std::move(frame));
        };
    }

    void visit(const std::string& scene) {
        // The topic menu drops every other scene, and with it its pictures.
        learner_.open("topicscene");
        // Drawn before the stopwatch starts, so that the menu's own drawing does not count towards
        // the scene's opening.
        draw(learner_.app.stage.drawList());
        const Stopwatch opening;
        learner_.open(scene, {.topic = "topicscene", .prevScene = "topicscene"});
        waitForDecoders();
        draw(learner_.app.stage.drawList());
        openTimes_.push_back(opening.milliseconds());

        const auto player = playerFor(learner_);
        // The last step is sampled too: the loop looks at `isLast` only after `sampleFilm`. A
        // scene without a player skips the loop and is sampled once, below.
        for (bool isLast = !player; !isLast; sampleFilm()) {
            player->waitUntilReady();
            isLast = player->isAtLast();
            learner_.wait(1000);
            if (!isLast) player->moveOn();
        }
        learner_.app.scenes.gotoScene("topicscene", SCENE_FADE);
        learner_.waitForScene("topicscene");
        sampleFilm();
    }

    void reportAll() const {
        report("frames_sampled", static_cast<double>(frameTimes_.size()));
        report("frame_ms_p50", percentile(frameTimes_, 50));
        report("frame_ms_p99", percentile(frameTimes_, 99));
        report("frame_ms_max", percentile(frameTimes_, 100));
        report("update_ms_p99", percentile(updateTimes_, 99));
        report("scene_open_ms_max", percentile(openTimes_, 100));
    }

private:
    void draw(const DrawList& frame) {
        graphics_.renderer.draw(frame);
        waitForLastPixel(graphics_.window);
    }

    void waitForDecoders() const {
        while (graphics_.pictures.isDecoding()) SDL_Delay(1);
    }

    /// Times frames spread evenly over those that differed since the last call.
    void sampleFilm() {
        waitForDecoders();  // They have had seconds of the film's time, but none of ours.
        const std::size_t count = std::min(FRAMES_A_STEP, film_.size());
        for (std::size_t i = 0; i < count; ++i) {
            const Stopwatch drawing;
            // The middle of each of `count` equal parts: 60 frames and 6 samples give 5, 15, 25,
            // 35, 45 and 55. With 6 frames or fewer each is drawn once, and an empty film draws
            // none.
            draw(film_[(2 * i + 1) * film_.size() / (2 * count)]);
            frameTimes_.push_back(drawing.milliseconds());
        }
        film_.clear();
    }

    // Must stand before the learner, which borrows its pictures.
    platform::Graphics graphics_{FULL_HD, {}};
    Learner learner_{{.screen = FULL_HD, .pictures = &graphics_.pictures}};
    std::vector<DrawList> film_;
    std::vector<double> updateTimes_;
    std::vector<double> frameTimes_;
    std::vector<double> openTimes_;
};

}  // namespace

void measureScenes() {
    Tour tour;
    for (const std::string& scene : OTHER_SCENES) tour.visit(scene);
    for (const std::string& scene : CONTENT_SCENES) tour.visit(scene);
    tour.reportAll();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts this in kilobytes. It is the peak of the whole process, so one large scene sets
    // it.
    report("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

}  // namespace zuve::tools
