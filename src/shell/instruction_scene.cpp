/*
 * Lays out the page that explains spaced learning and asks for a yes or no. Both answers go to the
 * scene named by the `topic` parameter and differ only in `shouldPause`, which later decides
 * whether that scene's End button leads to the break.
 */
#include "shell/instruction_scene.h"

namespace zuve {

InstructionScene::InstructionScene(App& app) : SpacedLearningPage(app) {
    addLeaveButton({"pause/YES.png", "pause/YESOver.png", {77, 38}, "buttonYes"}, centre(80, 140),
                   [this] { onYesButton(); });
    addLeaveButton({"pause/NO.png", "pause/NOOver.png", {77, 38}, "buttonNo"}, centre(170, 140),
                   [this] { onNoButton(); });

    addParagraph("Studies show that new neural pathways need a 10 minute break before being reinforced.", 160);
    addParagraph("When spaced learning is enabled the program will force you to take a break between stages.", 220);
    addParagraph("Your neurons will thank you!", 275, systemFontBold(14));
    addParagraph("Visit " + app.settings.webDomain + " to learn more about the science behind speed learning.", 310);
    view.addText("Enable spaced learning?", {systemFontBold(16), WHITE}, {.at = {140, 300}});
    view.addText("02:20", {systemFontBold(28), CLOCK_COLOUR}, {.at = {412, 170}});
}

void InstructionScene::create(const SceneParameters& parameters) {
    app.audio.pause(MUSIC_CHANNEL);
    // Has to be set before either button is released, as both use it as the name of the scene to
    // go to.
    topic_ = parameters.topic;
}

}  // namespace zuve
