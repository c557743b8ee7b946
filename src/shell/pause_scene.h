#pragma once

#include "shell/spaced_learning_page.h"
#include "shell/timer_milliseconds.h"

namespace zuve {

/// The ten-minute break between two stages. Its clock counts down to an alarm, then up for ten minutes more.
class PauseScene : public SpacedLearningPage {
public:
    explicit PauseScene(App& app);

    void create(const SceneParameters& parameters) override;
    void destroy() override;

private:
    void startTimer(int direct, double from);
    void printTime();
    void endBreak();
    void onContinueButton();

    Image& greyedContinue;
    Button& buttonContinue;
    Text& clockText;

    std::shared_ptr<Sound> alarm_;
    std::string topic_;
    std::optional<TimerMilliseconds> breakTimer_;
    Scope printing_{&work};
};

}  // namespace zuve
