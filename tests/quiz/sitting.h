#pragma once

#include "learner/test_player.h"
#include "support/checks.h"

namespace zuve {

inline constexpr const char* PHOTO_TEST = "testphotoexcitation";
inline constexpr const char* LIGHT_TEST = "testlightreactions";
inline constexpr const char* TICK = "img/v.png";
inline constexpr const char* CROSS = "img/x.png";

/// A learner in front of one question of a test, having answered those before it faultlessly.
struct Sitting : Learner {
    Sitting(const std::string& test, int number, const Setting& setting = {}) : Learner(setting), player(opened(test)) {
        player.playTo(number);
        player.waitUntilReady();
        wait(1);
    }

    TestPlayer player;

    const quiz::Question& question() const { return *scene<quiz::TestScene>().currentQuestion(); }

    /// Completes the answer without further mistakes.
    double finalScore() {
        player.answer();
        EXPECT_TRUE(player.isAnswered());
        return question().score;
    }

private:
    Learner& opened(const std::string& test) {
        open(test);
        return *this;
    }
};

}  // namespace zuve
