/*
 * Plays scenes in a simulated app and writes pictures of them through the real renderer. Each
 * advance of the app also films its draw list, and the motion pictures are chosen from that film
 * afterwards, when it is known how long an animation ran. Scenes with a player are recorded
 * position by position, the others as a menu with one or two pictures. The film is cleared between
 * pictures, so the order in which they are written decides what each one can show.
 */
#include <algorithm>
#include <cstdio>
#include <numeric>

#include "learner/test_player.h"
#include "platform/graphics.h"
#include "shell/chrome.h"
#include "shell/content_scene_base.h"
#include "storyboard/contact_sheet.h"

namespace zuve::tools {
namespace {

namespace fs = std::filesystem;

/// Of all its marks together.
double opacityOf(const DrawList& frame) {
    // Only the ratio of two such sums is used, to tell how far a step has faded.
    return std::accumulate(frame.marks.begin(), frame.marks.end(), 0.0,
                           [](double sum, const Mark& mark) { return sum + mark.colour.alpha; });
}

constexpr const char* USAGE =
    "usage: storyboard DIR [--screen WxH] [SCENE...]\n"
    "Plays the scenes (all, if none is named) and writes into DIR/SCENE:\n"
    "  NN.png        each step, page or question, when it is ready for the learner\n"
    "  NN-mid.png    halfway through its animation\n"
    "  NN-then.png   a little later: a loop going round, a task being done, a question answered\n"
    "  NN-done.png   a simulation's task done, as the step ends\n"
    "  sheet-N.png and motion-N.png, contact sheets of the first and of the other two\n";

/// The frames of one scene.
class Storyboard {
public:
    Storyboard(platform::Graphics& graphics, const fs::path& folder)
        : graphics_(graphics),
          folder_(folder),
          learner_({.screen = graphics.window.viewport().pixels, .pictures = &graphics.pictures}),
          stills_(folder / "sheet", graphics.fonts),
          motion_(folder / "motion", graphics.fonts) {
        fs::create_directories(folder);
        // Replaces the learner's way of advancing, so that whatever the learner waits for or
        // touches is filmed as well.
        learner_.advanceFrame = [this](double elapsed) {
            learner_.app.stage.advance(elapsed);
            // Null in a scene that is no content scene; its frames then count as not leaving.
            const auto* const content = dynamic_cast<const ContentSceneBase*>(learner_.app.scenes.current());
            const bool isLeaving = content && content->isLeavingStep();
            // A still screen adds nothing, so the film's length measures movement rather than
            // time. The check for an empty film must come first, as back() needs a frame.
            if (DrawList frame = now(); film_.empty() || frame != film_.back().frame) {
                film_.push_back({isLeaving, std::move(frame)});
            }
        };
    }

    void record(const std::string& scene) {
        // The score scene is opened with a topic's title and a percentage for it to show; the
        // other scenes are given the topic scene as their topic.
        learner_.open(scene, {.topic = scene == "testscorescene" ? PHOTOEXCITATION_TITLE : "topicscene",
                              .prevScene = "topicscene",
                              .percent = 89.2});
        if (const auto player = playerFor(learner_)) {
            recordPositions(*player);
        } else {
            recordMenu(scene);
        }
        stills_.flush();
        motion_.flush();
        for (const std::string& line : learner_.console.lines()) {
            // Passes on the app's own complaints, which would otherwise stay in the simulated
            // console.
            if (line.starts_with("Cannot")) std::cerr << line << '\n';
        }
    }

private:
    DrawList now() const { return learner_.app.stage.drawList(); }

    void write(const std::string& name, const DrawList& frame, ContactSheets& sheets) {
        graphics_.renderer.draw(frame);
        const platform::OwnedSurface pixels = graphics_.renderer.readPixels();
        writePng(*pixels, folder_ / (name + ".png"));
        sheets.add(name, *pixels);
    }

    /// Writes a frame from what has been filmed since the last call, if more moved than the arrows.
    void writeMotion(const std::string& name, double share) {
        constexpr std::size_t LONGER_THAN_A_FADE = 26;
        if (film_.size() > LONGER_THAN_A_FADE) {
            // The share is taken of the last index: with 41 frames, 0.5 gives frame 20 and 0.6
            // frame 24, counted from 0.
            write(name, film_[static_cast<std::size_t>(share * static_cast<double>(film_.size() - 1))].frame, motion_);
        }
        // Cleared even if nothing was written, so that the next call starts from here.
        film_.clear();
    }

    /// Writes the step's end, once the learner's last drop has come to rest: the frame of its fade before what fades
    /// has visibly faded, since a drop that ends the task may still be gliding home as the fade begins.
    void writeDone(const std::string& name) {
        constexpr double STILL_CLEAR = 0.8;
        const auto fade = std::ranges::find_if(film_, &Filmed::isLeaving);
        // Without a fade there is no end to show, and a fade that starts the film has no frame
        // before it to compare with.
        if (fade == film_.begin() || fade == film_.end()) return;
        const double opacity = opacityOf(std::prev(fade)->frame);
        // If the marks add up to 10 before the fade, this finds the first frame below 8, or the
        // first one of the next step.
        const auto faded = std::ranges::find_if(fade, film_.end(), [&](const Filmed& filmed) {
            return !filmed.isLeaving || opacityOf(filmed.frame) < STILL_CLEAR * opacity;
        });
        // The frame before the one found. If none was found this is the film's last frame, and if
        // the fade's first frame is already too faint, the one before the fade.
        write(name, std::prev(faded)->frame, motion_);
    }

    void recordPositions(Player& player) {
        // Null unless the scene is a test, so it also serves as the flag for one.
        auto* const candidate = dynamic_cast<TestPlayer*>(&player);
        const bool isSimulation = learner_.sceneName().starts_with("interact");
        for (bool isLast = false; !isLast;) {
            // Drops what was filmed up to here, so that the -mid frame comes from the wait for
            // this position alone.
            film_.clear();
            player.waitUntilReady();
            const std::string name = (player.position() < 10 ? "0" : "") + std::to_string(player.position());
            // Taken before moveOn(), after which the scene may be gone.
            isLast = player.isAtLast();
            if (!candidate) writeMotion(name + "-mid", 0.5);

            // Pictures still fading in when the arrows unlock get the time that a reader would give them.
            learner_.wait(400);
            write(name, now(), stills_);
            // Gives a looping animation time to be filmed for the -then frame.
            learner_.wait(3000);
            if (candidate) {
                // Answers without moving on, so the answered question can be pictured; moveOn()
                // then finds it done and only has to go on.
                candidate->answer();
                learner_.wait(400);
                write(name + "-then", now(), motion_);
            }
            player.moveOn();
            // Must come before writeMotion(), which clears the film. The last position is left out
            // of both, as its film runs on into the next scene.
            if (isSimulation && !isLast) writeDone(name + "-done");
            if (!candidate && !isLast) writeMotion(name + "-then", 0.6);
        }
    }

    void recordMenu(const std::string& scene) {
        learner_.wait(500);
        write("01", now(), stills_);
        if (scene == "topicscene") {
            // All three are tapped before the one picture, which shows their changes together.
            for (const char* button : {"start/calvinCycle.png", "start/music.png", "start/sound.png"})
                learner_.tap(button);
            write("02", now(), stills_);
        } else if (scene == "pausescene") {
            // Ten minutes and three seconds in simulated milliseconds; the second picture shows
            // the scene after that long a pause.
            learner_.wait(603'000);
            write("02", now(), stills_);
        } else if (learner_.sees("menu/interfaceMainMenuButton.png")) {
            learner_.chooseFromMenu("menu/i.png");
            write("02", now(), stills_);
        }
    }

    platform::Graphics& graphics_;
    fs::path folder_;
    Learner learner_;
    ContactSheets stills_;
    ContactSheets motion_;
    struct Filmed {
        bool isLeaving;
        DrawList frame;
    };
    /// Each frame that differs from the one before, and whether the step was fading out in it.
    std::vector<Filmed> film_;
};

// Reads the folder, an optional screen size and the scenes, then records each scene in turn.
int run(std::vector<std::string> words) {
    Size screen = SCREEN_3_2;
    // The option is recognised only straight after the folder, and only with a word following it.
    if (words.size() >= 3 && words[1] == "--screen") {
        // Both numbers are needed, as in 480x320; with 480 alone the size is reset.
        if (std::sscanf(words[2].c_str(), "%lfx%lf", &screen.width, &screen.height) != 2) screen = {};
        // Leaves the folder first and the scenes after it: "out --screen 480x320 topicscene"
        // becomes "out topicscene".
        words.erase(words.begin() + 1, words.begin() + 3);
    }
    if (words.empty() || words[0].starts_with("-") || screen.width < 2 || screen.height < 2) {
        std::cerr << USAGE;
        return 2;
    }

    std::vector<std::string> scenes(words.begin() + 1, words.end());
    if (scenes.empty()) {
        scenes = OTHER_SCENES;
        scenes.insert(scenes.end(), CONTENT_SCENES.begin(), CONTENT_SCENES.end());
    }
    platform::Graphics graphics(screen, words[0]);
    // Each scene gets a Storyboard of its own, and with it a new app, film and sheet numbering;
    // the window and the loaded graphics are shared.
    for (const std::string& scene : scenes) Storyboard(graphics, fs::path(words[0]) / scene).record(scene);
    return 0;
}

}  // namespace
}  // namespace zuve::tools

int main(int argc, char** argv) try {
    return zuve::tools::run({argv + 1, argv + argc});
} catch (const std::exception& error) {
    // Whatever is thrown while recording, such as a picture that cannot be written, ends the run
    // here; scenes already recorded keep their files.
    std::cerr << "storyboard: " << error.what() << '\n';
    return 1;
}
