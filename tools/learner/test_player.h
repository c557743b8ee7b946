#pragma once

#include "learner/player.h"
#include "quiz/test_scene.h"

namespace zuve::tools {

/// Knows the answers to both tests for itself, and makes no mistakes.
class TestPlayer : public Player {
public:
    using Player::Player;

    int position() const override { return std::min(scene_.questionNumber(), scene_.questionCount()); }
    bool isAtLast() const override { return position() == scene_.questionCount(); }
    bool isReady() const override;

    /// Gives whatever is still missing of the answer, without pressing Next.
    void answer();
    bool isAnswered() const;

protected:
    void act() override;

private:
    quiz::TestScene& scene_ = learner.scene<quiz::TestScene>();
};

}  // namespace zuve::tools
