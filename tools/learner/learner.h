#pragma once

#include <stdexcept>

#include "learner/console_record.h"
#include "learner/virtual_device.h"
#include "platform/fonts.h"
#include "shell/app.h"

namespace zuve::tools {

inline constexpr Size SCREEN_3_2{960, 640};
inline constexpr Size SCREEN_16_9{1280, 720};
inline constexpr Size SCREEN_4_3{1024, 768};

/// The learner could not do what they set out to do.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Setting {
    Size screen = SCREEN_3_2;
    std::string platform = "Linux";
    std::string model = "Linux";
    unsigned seed = 1;
    PictureStore* pictures = nullptr;  ///< Real ones, for a tool that draws.
};

void addEveryTopic(App& app);

/// The whole app on a virtual device, and someone in front of it: they can only wait, touch and look.
/// Points are content coordinates. The app starts at the topic menu, fully faded in.
class Learner {
public:
    explicit Learner(const Setting& setting = {});

    ConsoleRecord console;
    VirtualPictures pictures;
    platform::Fonts fonts;
    VirtualMixer mixer;
    VirtualMail mail;
    VirtualUsage usage;
    VirtualSystem system;
    App app;

    /// Takes the place of `stage.advance`, a frame at a time, for a tool that watches or times the frames.
    std::function<void(double elapsed)> advanceFrame;

    void wait(double milliseconds);
    /// Looks once a frame. Throws Stuck after two minutes.
    void waitUntil(const std::function<bool()>& condition, const std::string& what = "a condition");
    /// Until the named scene is on screen and takes touches.
    void waitForScene(const std::string& name);
    /// A short cut past the menus.
    void open(const std::string& scene, const SceneParameters& parameters = {});

    void touch(Phase phase, Vector point, Finger finger = 0) { app.stage.touches.route(finger, phase, point); }
    /// Takes no time.
    void tap(Vector point);
    /// Taps the topmost shown image of that picture.
    void tap(std::string_view picture);
    /// In a straight line, a move each frame.
    void drag(Vector from, Vector to, int moves = 12);
    /// Opens the menu bar if it is closed and taps "menu/restart.png", "menu/i.png" or "menu/x.png".
    void chooseFromMenu(const std::string& picture);

    /// A point on screen where a touch reaches the object with no button in the way, near its middle.
    std::optional<Vector> reach(const DisplayObject& object) const;

    const std::string& sceneName() const { return app.scenes.currentName(); }
    template <class SceneClass>
    SceneClass& scene() const {
        auto* const current = dynamic_cast<SceneClass*>(app.scenes.current());
        if (!current) throw Stuck("\"" + sceneName() + "\" is not the scene expected");
        return *current;
    }

    /// Every object of a kind that is not hidden or at opacity 0, back to front.
    template <class Object>
    std::vector<Object*> shown() const {
        std::vector<Object*> found;
        for (DisplayObject& object : allObjects()) {
            auto* const wanted = dynamic_cast<Object*>(&object);
            if (wanted && wanted->isShown()) found.push_back(wanted);
        }
        return found;
    }
    /// Shown or not, back to front.
    Objects allObjects() const;
    /// The shown images of a picture, back to front.
    std::vector<Image*> imagesOf(const std::string& picture) const;
    /// The topmost of them; throws Stuck if there is none.
    Image& image(const std::string& picture) const;
    bool sees(const std::string& picture) const { return !imagesOf(picture).empty(); }
    /// Whether it is shown at full opacity: for an arrow, enabled.
    bool seesClearly(const std::string& picture) const { return sees(picture) && image(picture).shownAlpha() == 1; }
    bool reads(const std::string& text) const;
};

}  // namespace zuve::tools
