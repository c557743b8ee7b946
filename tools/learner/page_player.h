/*
 * Taps its way through a lesson whose scene keeps the page number; the one button that leads on is
 * both the sign of readiness and the thing to tap.
 */
#pragma once

#include "learner/player.h"
#include "photoexcitation/lesson/learn_photoexcitation.h"

namespace zuve::tools {

/// Presses Next through the pages of the photoexcitation lesson, and End.
class PagePlayer : public Player {
public:
    using Player::Player;

    // With no lesson in the scene this reads as the last page, so isAtLast() holds and the way on
    // is End.
    int position() const override { return scene_.lesson() ? scene_.lesson()->getStep() : lastPage_; }
    bool isAtLast() const override { return position() == lastPage_; }
    bool isReady() const override { return learner.seesClearly(wayOn()); }

protected:
    void act() override { learner.tap(wayOn()); }

private:
    const char* wayOn() const { return isAtLast() ? END_BUTTON : NEXT_ARROW; }

    const int lastPage_ = photoexcitation::Tavrel::lastStep();
    const photoexcitation::LearnPhotoexcitation& scene_ = learner.scene<photoexcitation::LearnPhotoexcitation>();
};

}  // namespace zuve::tools
