/*
 * Runs a break on a clock that goes down to zero, sounds an alarm and then counts up. After create
 * has started the countdown, printTime drives the rest frame by frame: it redraws the clock and,
 * at zero, calls endBreak, which shows the button and swaps in a stopwatch going the other way.
 * That button leads to the scene whose name create was given.
 */
#include "shell/pause_scene.h"

#include "engine/console.h"

namespace zuve {
namespace {

constexpr double SECOND = 1000;
constexpr double BREAK_TIME = 600 * SECOND;

const ButtonLook CONTINUE{"pause/continue.png", "pause/continuePushed.png", {110, 49}, "buttonContinue"};
constexpr Vector CONTINUE_PLACE = centre(150, 134);

// Part seconds are cut off, not rounded: 65,900 ms gives 01:05. The clamp holds an overslept
// countdown at 00:00.
std::string clockFace(double milliseconds) {
    const auto twoDigits = [](int number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    const int seconds = static_cast<int>(std::clamp(milliseconds, 0.0, BREAK_TIME) / SECOND);
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

}  // namespace

PauseScene::PauseScene(App& app)
    : SpacedLearningPage(app),
      greyedContinue(view.addImage(CONTINUE.picture, CONTINUE.size, {.at = CONTINUE_PLACE, .alpha = 0.3})),
      buttonContinue(addButton(view, CONTINUE, CONTINUE_PLACE)),
      clockText(view.addText("00:00", {systemFont(28), CLOCK_COLOUR}, {.at = centre(169, 10)})),
      alarm_(app.audio.load("sound/alarm.mp3")) {
    view.addImage("mode/RezoZiduRarod.png", {58, 47.25}, {.at = centre(-175, 145)});
    addParagraph("Go ahead. Rest your neurons.", 160);
    addParagraph("The program will unlock in 10 minutes.", 200);
    addParagraph(
        "To get the most out of your break you should put down your mobile device, not review any other work, and move "
        "around a bit.",
        240);
    addParagraph("Don't wait longer than 20 minutes, or else you will have to start over!", 310, systemFontBold(14));

    // The greyed picture marks the button's place until endBreak shows it.
    buttonContinue.hide().isVisible = false;
    buttonContinue.onRelease = [this] { onContinueButton(); };
}

void PauseScene::create(const SceneParameters& parameters) {
    topic_ = parameters.topic;
    startTimer(-1, 0);
}

void PauseScene::destroy() {
    printLine("DESTROYED PAUSE SCENE");
    breakTimer_.reset();
}

// The stopwatch goes on the frame event first, so that the clock shows this frame's reading.
void PauseScene::startTimer(int direct, double from) {
    // A stopwatch's direction is const, so turning round takes a new one.
    breakTimer_.emplace(work, app.stage.device.system, direct);
    breakTimer_->totalTime = from;
    breakTimer_->start();
    // Without this, the second start would add another printing callback to the first.
    printing_.cancel();
    printing_.eachFrame([this] { printTime(); });
}

void PauseScene::printTime() {
    const double time = breakTimer_->totalTime;
    if (breakTimer_->direct < 0) {
        // Counting down, the total falls from 0 towards -600,000, so the sum is the time left.
        const double timeLeft = BREAK_TIME + time;
        clockText.setText(clockFace(timeLeft));
        // At 999 ms left the clock already reads 00:00.
        if (timeLeft < SECOND) endBreak();
        return;
    }
    clockText.setText(clockFace(time));
    if (time >= BREAK_TIME) {
        printing_.cancel();
        breakTimer_->pause();
    }
}

// If the device wakes 15 minutes in, the total is -900,000 and the count up starts at 300,000, or
// 05:00.
void PauseScene::endBreak() {
    app.audio.play(*alarm_, {.channel = ALARM_CHANNEL, .repeats = 4});
    buttonContinue.isVisible = true;
    work.tween(buttonContinue).fadeIn().after(1).over(2000);

    // A device that slept past the end of the break counts up from when the break really ended.
    startTimer(+1, std::max(0.0, -breakTimer_->totalTime - BREAK_TIME));
}

void PauseScene::onContinueButton() {
    app.audio.stop(ALARM_CHANNEL);
    app.scenes.gotoScene(topic_, SCENE_FADE, {.shouldPause = true});
}

}  // namespace zuve
