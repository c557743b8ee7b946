#pragma once

#include "engine/audio.h"
#include "engine/scene_manager.h"
#include "shell/analytics.h"
#include "shell/settings.h"

namespace zuve {

/// The usual scene change.
inline constexpr Fade SCENE_FADE{400};

/// What `G_saveIcon` calls the icon in the documents folder.
inline constexpr const char* ICON_FILE = "Icon.png";

enum class SceneType { learn, interact, test };

/// Everything that lasts from start-up to exit. Nothing is stored between runs.
class App {
public:
    /// Knows the shell's own scenes. The topics add theirs before `start`.
    App(const Device& device, Settings settings);

    const Settings settings;
    Stage stage;
    Audio audio{stage};

    const bool G_isAndroid;
    const bool G_isIOS;
    Analytics G_analytics;
    bool musicOn = true;
    bool soundOn = true;

    /// Last, so that the scenes go before anything they use.
    SceneManager scenes{stage};

    /// Registers a scene that is built from the app and the given arguments.
    template <class SceneClass, class... Arguments>
    void addScene(const std::string& name, Arguments... arguments) {
        scenes.add(name, [this, arguments...] { return std::make_unique<SceneClass>(*this, arguments...); });
    }

    void start();

    void resumeMusic();
    void G_playClick();
    /// Writes the icon that the score e-mail attaches. The e-mail goes without it if that fails, so this never does.
    bool G_saveIcon();
    std::optional<SceneType> getSceneType() const;

private:
    void onApplicationEvent(ApplicationEvent event);
    void reportMemory() const;

    std::shared_ptr<Sound> music_;
    std::shared_ptr<Sound> clickSound_;
};

}  // namespace zuve
