/*
 * Shows the percentage that a finished test passes in and offers to mail it or to leave. The texts
 * are created empty and filled before the scene appears, and touches are ignored until it is fully
 * shown and again once it starts to hide.
 */
#include "quiz/score_scene.h"

namespace zuve::quiz {
namespace {

constexpr Vector LEFT_EDGE{0, 0.5};
constexpr Vector RIGHT_EDGE{1, 0.5};

}  // namespace

ScoreScene::ScoreScene(App& app)
    : SceneObject(app),
      scoreTitle_(view.addText("", {.font = systemFontBold(19), .fill = WHITE},
                               {.at = {CX, T + (isIPad_ ? 18 : 10)}, .anchor = {0.5, 0}})),
      percentLabel_(view.addText("", {.font = systemFontBold(120), .fill = Colour{0, 0.4, 0.6}}, {.at = centre()})) {
    // The two texts were already added by the initialisers, so the background has to be sent
    // behind them.
    addBandedBackground().toBack();

    const Placement corner{.at = {L + 10, B - (isIPad_ ? 12 : 3)}, .anchor = {0, 1}};
    // The row is laid out from left to right: the label starts from the logo's bounds and the mail
    // button from the label's, so a new logo size shifts both.
    const Box logo = view.addImage("mode/RezoZiduRarod.png", {58, 48}, corner).contentBounds();
    const double row = logo.centre().y;
    const Text& label = view.addText("Share your results:", {.font = systemFontBold(16), .fill = WHITE},
                                     {.at = {logo.right + 30, row}, .anchor = LEFT_EDGE});
    addScoreButton("email", {40, 38}, {.at = {label.contentBounds().right + 10, row}, .anchor = LEFT_EDGE},
                   [this] { share(); });
    addScoreButton("done", {78, 38}, {.at = {R - 10, row}, .anchor = RIGHT_EDGE}, [this] { leave(); });
}

void ScoreScene::create(const SceneParameters& /*parameters*/) {
    app.G_saveIcon();
}

void ScoreScene::show(ScenePhase phase, const SceneParameters& parameters) {
    if (phase == ScenePhase::will) {
        scoreTitle_.setText("Ridezovurododa: " + parameters.topic);
        // Rounded down, so 100% appears only for a full score; 96.15 shows as 96%.
        const std::string percentText = std::to_string(static_cast<int>(std::floor(parameters.percent))) + "%";
        percentLabel_.setText(percentText);
    } else {
        inputLocked_ = false;
    }
}

void ScoreScene::hide(ScenePhase /*phase*/) {
    inputLocked_ = true;
}

void ScoreScene::addScoreButton(const std::string& name, Size size, const Placement& placement, const Action& action) {
    // The pushed picture lies beneath the button at the same place, and hiding the button is what
    // reveals it.
    view.addImage("test/" + name + "Pushed.png", size, placement);
    Image& button = view.addImage("test/" + name + ".png", size, placement);
    button.onTouch = [this, &button, action](const Touch& touch) { return onScoreButtonTouch(button, touch, action); };
}

// Unlike a push button, these act however their touch ends: on the button, off it, or cancelled.
bool ScoreScene::onScoreButtonTouch(Image& button, const Touch& touch, const Action& action) const {
    if (inputLocked_) return true;
    // The focus keeps the rest of the touch coming to the button while it is hidden.
    if (touch.phase == Phase::began) button.hide().takeFocus();
    if (touch.isOver()) {
        button.show();
        action();
    }
    return true;
}

void ScoreScene::share() {
    // Taken from the label, so the mail quotes exactly the figure on screen.
    const std::string shareText = "I just scored " + percentLabel_.text() +
                                  " on the Zuve Biology: Ridezovurododa! Download for iPhone & Android ";
    app.stage.device.mail.compose({
        .subject = "Zuve Biology - Download for iPhone & Android",
        .htmlBody = "<html><body>" + shareText + "at<BR>" + app.settings.webAddress + "</body></html>",
        .attachment = ICON_FILE,
    });
}

void ScoreScene::leave() {
    // Locked before the short delay, so that a second tap cannot share or leave again meanwhile.
    inputLocked_ = true;
    work.after(50, [this] { app.scenes.gotoScene("topicscene", Fade{200}); });
}

}  // namespace zuve::quiz
