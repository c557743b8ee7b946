/*
 * Builds a topic's menu and wires its buttons to the scenes they open; three of them log a start
 * first. The helpers of SceneObject see to what happens on a press, so the constructor supplies
 * only what happens on release. Scene names are made by joining a prefix to the topic.
 */
#include "shell/mode_scene_base.h"

namespace zuve {

// The title's height is halfway between T and 36: with T at -40 it is -2.
ModeSceneBase::ModeSceneBase(App& app, const std::string& topic, const std::string& title,
                             std::optional<std::string> category)
    : SceneObject(app),
      background(addBandedBackground({W * 1.2, H * 1.2})),
      arrow(view.addImage("mode/arrowRounded.png", {200, 180}, {.at = centre()})),
      learn(addMenuButton({"mode/learnBase.png", "mode/learnDown.png", {180, 105}}, centre(25, -55))),
      interact(addLeaveButton({"mode/interactionBase.png", "mode/interactionDown.png", {190, 105}}, centre(110, 40))),
      test(addLeaveButton({"mode/testBase.png", "mode/testDown.png", {155, 120}}, centre(-95, 50))),
      back(addMenuButton({"mode/backButton.png", "mode/backButtonOver.png", {83, 27}}, {70, 300},
                         [&app] { app.scenes.gotoScene("topicscene", SCENE_FADE); })),
      category_(std::move(category)) {
    // Midway up whatever the screen shows of the upper band.
    view.addText(title, {systemFontBold(19), WHITE}, {.at = {CX, 18 + T / 2}});

    // The handlers copy `topic`, since the string behind the constructor's reference may be gone
    // by the time of a tap.
    learn.onRelease = [this, &app, topic] {
        reportStart("Learn");
        app.scenes.gotoScene("instructionscene", SCENE_FADE, {.topic = "learn" + topic});
    };
    interact.onRelease = [this, &app, topic] {
        reportStart("Interaction");
        app.scenes.gotoScene("interact" + topic, SCENE_FADE, {.shouldPause = false});
    };
    // The drop comes before the jump, so that the test does not open on display content left from
    // an earlier run.
    test.onRelease = [this, &app, topic] {
        reportStart("Test");
        app.scenes.removeScene("test" + topic, Drop::displayContent);
        app.scenes.gotoScene("test" + topic, SCENE_FADE);
    };
}

void ModeSceneBase::show(ScenePhase phase, const SceneParameters& /*parameters*/) {
    if (phase == ScenePhase::did) app.resumeMusic();
}

void ModeSceneBase::reportStart(const std::string& mode) {
    if (category_) app.G_analytics.logEventFunc(*category_, mode, "Start");
}

}  // namespace zuve
