/*
 * Sets up what lasts for the whole run. The constructor registers the shell's scenes by name, and
 * `start` then prepares the stage, loads the sounds, hooks the application events and goes to the
 * topic scene. The music is started once and paused at once; from then on scenes pause its channel
 * and `resumeMusic` brings it back. `start` has to run before `G_playClick`, which uses the click
 * sound loaded there.
 */
#include "shell/app.h"

#include <iomanip>
#include <sstream>

#include "engine/console.h"
#include "shell/constants.h"
#include "shell/instruction_scene.h"
#include "shell/mode_scene_base.h"
#include "shell/pause_scene.h"
#include "shell/refresh_scene.h"
#include "shell/splash_scene.h"
#include "shell/topic_scene.h"

namespace zuve {
namespace {

constexpr double MUSIC_FADE = 1000;

/// Back would throw the learner out of a lesson, or let them out of the break.
bool ignoreBackKey(const KeyEvent& key) {
    // Acts on the release of the key, so one press prints one line; the press itself and other
    // keys return false.
    if (key.keyName != "back" || key.isDown) return false;
    printLine("Back key ignored");
    return true;
}

}  // namespace

// Members are initialised in the order the header declares them, so `settings` and `G_isIOS` are
// ready when `G_analytics` picks its tracking id from them.
App::App(const Device& device, Settings appSettings)
    : settings(std::move(appSettings)),
      stage(device),
      G_isAndroid(device.system.platformName() == "Android"),
      G_isIOS(device.system.platformName() == "iPhone OS"),
      G_analytics(device.usage, G_isIOS ? settings.iosTrackingId : settings.otherTrackingId) {
    addScene<SplashScene>("splashscene");
    addScene<TopicScene>("topicscene");
    addScene<ModePhotoexcitation>("modephotoexcitation");
    addScene<ModeLightReactions>("modelightreactions");
    addScene<InstructionScene>("instructionscene");
    addScene<PauseScene>("pausescene");
    addScene<RefreshScene>("refreshscene");
}

void App::start() {
    stage.device.system.hideStatusBar();
    stage.background = WHITE;
    stage.defaultFill = BLACK;

    music_ = audio.load("sound/bkgsound.mp3");
    audio.play(*music_, {.channel = MUSIC_CHANNEL, .repeats = Mixer::FOREVER, .fadeIn = MUSIC_FADE});
    audio.pause(MUSIC_CHANNEL);
    clickSound_ = audio.load("sound/buttonsound.wav");

    stage.onApplicationEvent = [this](ApplicationEvent event) { onApplicationEvent(event); };
    if (G_isAndroid) stage.onKey = ignoreBackKey;
    scenes.gotoScene("topicscene", Fade{200});
    stage.onMemoryWarning = [this] { reportMemory(); };
}

void App::resumeMusic() {
    // Music that is already playing is left alone, or its volume would drop to 0 in mid-tune.
    // Otherwise it resumes silent and fades up; with `musicOn` false it runs on unheard at volume
    // 0.
    if (audio.isPlaying(MUSIC_CHANNEL)) return;
    audio.setVolume(MUSIC_CHANNEL, 0);
    audio.resume(MUSIC_CHANNEL);
    if (musicOn) audio.fade(MUSIC_CHANNEL, 1, MUSIC_FADE);
}

void App::G_playClick() {
    if (!soundOn) return;
    if (G_isAndroid) {
        audio.playEvent(*clickSound_);
    } else {
        audio.play(*clickSound_, {.channel = SOUND_CHANNEL});
    }
}

bool App::G_saveIcon() {
    stage.device.pictures.saveToDocuments("img/Email/EmailIcon.png", ICON_FILE);
    return true;
}

std::optional<SceneType> App::getSceneType() const {
    struct Kind {
        const char* word;
        SceneType type;
        const char* report;
    };
    // The first word found in the scene's name decides, in this order. "modelightreactions" holds
    // none of the three and gives nullopt.
    for (const Kind& kind :
         {Kind{"learn", SceneType::learn, "found learn"}, Kind{"interact", SceneType::interact, "found i"},
          Kind{"test", SceneType::test, "fount t"}}) {
        if (scenes.currentName().find(kind.word) == std::string::npos) continue;
        printLine(kind.report);
        return kind.type;
    }
    return std::nullopt;
}

void App::onApplicationEvent(ApplicationEvent event) {
    switch (event) {
        case ApplicationEvent::start: return printLine("applicationStart");
        case ApplicationEvent::suspend: return printLine("applicationSuspend");
        case ApplicationEvent::exit: return printLine("applicationExit");
        case ApplicationEvent::resume: printLine("applicationResume"); return stage.device.system.removeKeyboardFocus();
    }
}

void App::reportMemory() const {
    std::ostringstream report;
    // Texture memory is divided by 1024 * 1024 and heap memory by 1024, so 3145728 bytes of
    // textures read as 3MB.
    report << std::setprecision(14) << "* lowMemory warning - texture memory in use: \t"
           << static_cast<double>(stage.device.pictures.bytesInUse()) / 1048576
           << "MB\theap memory in use: " << static_cast<double>(stage.device.system.heapBytesInUse()) / 1024 << "KB";
    const std::string rule(36, '*');
    for (const std::string& line : {rule, {}, report.str(), {}, rule}) printLine(line);
}

}  // namespace zuve
