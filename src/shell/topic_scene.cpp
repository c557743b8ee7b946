/*
 * Builds the opening menu, with its topic buttons and a row of small ones along the bottom edge.
 * The music and sound switches live in the app, not here: a toggle flips the app's flag, and
 * showSwitches then redraws the strike lines from the flags. The constructor calls it too, so that
 * the lines are right from the start.
 */
#include "shell/topic_scene.h"

namespace zuve {
namespace {

constexpr Size TOPIC_BUTTON{137, 48};
constexpr Size SMALL_BUTTON{40, 40};

}  // namespace

// A strike line reads its button's position, so the button has to exist first. On a narrow screen
// the background is squeezed to 95% of its width and moved by 3, and the calvinCycle button moves
// by 3 with it, from 352 to 349.
TopicScene::TopicScene(App& app)
    : SceneObject(app),
      background(view.addImage("start/dadezaderozideMain.png", FULL_SCREEN, {.at = centre()})),
      photoexcitation(addTopicButton("start/photoexcitation", TOPIC_BUTTON, {77, 136},
                                     [&app] { app.scenes.gotoScene("modephotoexcitation", SCENE_FADE); })),
      lightReactions(addTopicButton("start/lightReactions", TOPIC_BUTTON, {150, 215},
                                    [&app] { app.scenes.gotoScene("modelightreactions", SCENE_FADE); })),
      calvinCycle(addTopicButton("start/calvinCycle", {110, 110}, c(isNarrow() ? 349 : 352, 199),
                                 [this] { comingSoon.isVisible = !comingSoon.isVisible; })),
      buttonExit(addMenuButton({"start/exit.png", "start/exitOff.png", SMALL_BUTTON, "buttonExit"}, {30, B - 30},
                               [&app] { app.stage.device.system.requestExit(); })),
      buttonMusic(addMenuButton({"start/music.png", "", SMALL_BUTTON}, {80, B - 30}, [this] { toggleMusic(); })),
      grpMusicLine(addStrikeLine(buttonMusic)),
      buttonSound(addMenuButton({"start/sound.png", "", SMALL_BUTTON}, {130, B - 30}, [this] { toggleSound(); })),
      grpSoundLine(addStrikeLine(buttonSound)),
      comingSoon(view.addImage("start/comingSoon.png", {64.6, 30.77},
                               {.at = centre(130, 60), .rotation = -30, .isVisible = false})) {
    if (isNarrow()) background.at(centre(-3, 0)).scaled(0.95, 1);
    buttonExit.isVisible = !app.stage.device.system.isApple();
    showSwitches();
}

// Hidden scenes are dropped wholly, so one opened from here afterwards is built anew.
void TopicScene::show(ScenePhase phase, const SceneParameters& /*parameters*/) {
    if (phase != ScenePhase::did) return;
    app.scenes.removeHidden(Drop::wholly);
    app.resumeMusic();
}

Button& TopicScene::addTopicButton(const std::string& picture, Size size, Vector position, Action onRelease) {
    return addMenuButton({picture + ".png", picture + "Over.png", size}, position, std::move(onRelease));
}

// The black line is 2 thinner than the white one under it, which leaves a white rim 1 wide along
// each side.
Group& TopicScene::addStrikeLine(const Button& over) {
    Group& strike = view.addGroup({.at = over.position()});
    strike.addLine({{-11, 11}, {11, -11}}, 6, WHITE);
    strike.addLine({{-10, 10}, {10, -10}}, 4, BLACK);
    return strike;
}

// Turning the music off sets its channel's volume to 0 and does not stop it.
void TopicScene::toggleMusic() {
    app.musicOn = !app.musicOn;
    showSwitches();
    app.audio.setVolume(MUSIC_CHANNEL, app.musicOn ? 1 : 0);
}

// The button clicks on press and this runs on release, so the click is asked for while the old
// setting still holds.
void TopicScene::toggleSound() {
    app.soundOn = !app.soundOn;
    showSwitches();
}

void TopicScene::showSwitches() {
    grpMusicLine.alpha = app.musicOn ? 0 : 1;
    grpSoundLine.alpha = app.soundOn ? 0 : 1;
}

}  // namespace zuve
