/*
 * Drives the complete app in simulated time and looks at what it shows. The constructor adds the
 * topics, starts the app and waits for the menu. After that, time passes here only in `wait`, on
 * which the waiting for conditions and scenes and the dragging are built. What is on screen is
 * found by walking the tree of display objects from the root, so the last match is the topmost.
 */
#include "learner/learner.h"

#include "calvincycle/scenes.h"
#include "engine/button.h"
#include "engine/viewport.h"
#include "lightreactions/scenes.h"
#include "photoexcitation/scenes.h"
#include "platform/host_system.h"
#include "quiz/scenes.h"

namespace zuve::tools {
namespace {

// In milliseconds of the virtual clock, so a vain wait does not take two real minutes.
constexpr double PATIENCE = 120'000;

/// Nearly a sixtieth of a second, in whole microseconds as the engine counts them, so that frames add up exactly.
constexpr double FRAME = 16.625;

// Lists a parent before its children, and inner groups as well as what they hold, but not the
// group it is first called with.
void collect(const Group& group, Objects& objects) {
    for (DisplayObject& child : group.children()) {
        objects.emplace_back(child);
        if (const auto* inner = dynamic_cast<const Group*>(&child)) collect(*inner, objects);
    }
}

/// A grid over the box, nearest to its middle first.
std::vector<Vector> pointsIn(const Box& box) {
    // Gives 13 by 13 points. The outermost lie 6/13 of the width or height from the middle, so
    // they stay clear of the edges.
    constexpr int HALF = 6;
    std::vector<Vector> points;
    for (int row = -HALF; row <= HALF; ++row) {
        for (int column = -HALF; column <= HALF; ++column) {
            points.push_back(box.centre() + c(box.width() * column, box.height() * row) / (2 * HALF + 1));
        }
    }
    // Stable, so that points equally far from the middle keep their order from run to run.
    std::ranges::stable_sort(points, {}, [&](Vector point) { return point.distanceSq(box.centre()); });
    return points;
}

}  // namespace

void addEveryTopic(App& app) {
    photoexcitation::addScenes(app);
    lightreactions::addScenes(app);
    quiz::addScenes(app);
    calvincycle::addScenes(app);
}

Learner::Learner(const Setting& setting)
    : fonts(platform::assetsFolder()),
      system(setting.platform, setting.model, setting.seed),
      app({Viewport{setting.screen}.visibleArea(), setting.pictures ? *setting.pictures : pictures, fonts, mixer, mail,
           usage, system},
          buildSettings()) {
    addEveryTopic(app);
    app.start();
    waitForScene("topicscene");
}

void Learner::wait(double milliseconds) {
    // The last frame is cut to what is left: 1000 ms make 60 frames of 16.625 and one of 2.5. Zero
    // or less passes no time.
    for (double left = milliseconds; left > 0;) {
        const double elapsed = std::min(left, FRAME);
        left -= elapsed;
        // The clock moves first, so that what runs during the frame reads the new time.
        system.now += elapsed;
        advanceFrame ? advanceFrame(elapsed) : app.stage.advance(elapsed);
    }
}

void Learner::waitUntil(const std::function<bool()>& condition, const std::string& what) {
    // The condition is tried before any time passes, so one that already holds costs no frame.
    for (const double start = system.now; !condition(); wait(FRAME)) {
        if (system.now - start > PATIENCE) throw Stuck("waited in vain for " + what + " in \"" + sceneName() + '"');
    }
}

void Learner::waitForScene(const std::string& name) {
    waitUntil([&] { return sceneName() == name && !app.scenes.isChanging(); }, name);
}

void Learner::open(const std::string& scene, const SceneParameters& parameters) {
    app.scenes.gotoScene(scene, AT_ONCE, parameters);
    waitForScene(scene);
}

void Learner::tap(Vector point) {
    touch(Phase::began, point);
    touch(Phase::ended, point);
}

void Learner::tap(std::string_view picture) {
    tap(image(std::string(picture)).contentBounds().centre());
}

// Twelve moves take 12 * 16.625 = 199.5 ms. The finger lifts in the same frame as the last move,
// already at `to`.
void Learner::drag(Vector from, Vector to, int moves) {
    touch(Phase::began, from);
    for (int move = 1; move <= moves; ++move) {
        wait(FRAME);
        touch(Phase::moved, lerp(from, to, static_cast<double>(move) / moves));
    }
    touch(Phase::ended, to);
}

void Learner::chooseFromMenu(const std::string& picture) {
    if (!sees(picture)) tap("menu/interfaceMainMenuButton.png");
    wait(250);
    tap(picture);
}

// Tries points from the middle outwards. At each, listeners that are not buttons are passed over,
// but a button ends the search there. The object is compared first, so it may be a button itself.
std::optional<Vector> Learner::reach(const DisplayObject& object) const {
    for (const Vector point : pointsIn(object.contentBounds().intersected(app.stage.device.visibleArea))) {
        if (!app.stage.device.visibleArea.contains(point)) continue;
        for (const DisplayObject* listener : app.stage.touches.listenersAt(point)) {
            if (listener == &object) return point;
            if (dynamic_cast<const Button*>(listener)) break;
        }
    }
    return std::nullopt;
}

Objects Learner::allObjects() const {
    Objects objects;
    collect(app.stage.root, objects);
    return objects;
}

std::vector<Image*> Learner::imagesOf(const std::string& picture) const {
    std::vector<Image*> images = shown<Image>();
    std::erase_if(images, [&](const Image* image) { return image->path() != picture; });
    return images;
}

Image& Learner::image(const std::string& picture) const {
    const std::vector<Image*> images = imagesOf(picture);
    if (images.empty()) throw Stuck(picture + " is not shown in \"" + sceneName() + '"');
    return *images.back();
}

// The whole text of a label must match, not a part of it.
bool Learner::reads(const std::string& text) const {
    return std::ranges::any_of(shown<Text>(), [&](const Text* label) { return label->text() == text; });
}

}  // namespace zuve::tools
