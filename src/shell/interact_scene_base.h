#pragma once

#include <list>
#include <string_view>

#include "shell/content_scene_base.h"

namespace zuve {

/// An object to be dragged to a place.
struct Move {
    std::reference_wrapper<DisplayObject> object;
    Vector finalPos;  ///< In the coordinates of the object's parent.
    Action activate;  ///< Runs when it snaps.
    /// Names the look of pieces that the learner cannot tell apart, and whose places look alike too: each of them fits
    /// any such place still free. Empty for a piece that fits its own place alone.
    std::string_view look{};
};

using Moves = std::vector<Move>;

/// A dragged object stays under the finger, however its groups are scaled.
struct DragRules {
    double snapDistance = 20;
    bool lockY = false;
};

/// The step machine for simulations: Next is hidden, and a step moves on when its task is done.
///
/// A target is armed for its step only. Every step change takes away its handler, its focus and its `isHitTestable`.
class InteractSceneBase : public ContentSceneBase {
public:
    /// What is left to do with one target.
    struct Errand {
        DisplayObject* object;
        std::optional<Vector> finalPos;  ///< None for a tap.
        DragRules rules;
    };

    using ContentSceneBase::ContentSceneBase;

    std::vector<Errand> errands() const;
    /// The drag target that a touch beginning at the point takes: of the armed ones under it, the one whose middle is
    /// nearest, so that a finger on one of two overlapping pieces gets that one and not its neighbour drawn above it.
    /// None if no drag target lies under it.
    const Errand* dragTargetAt(Vector point) const;
    /// Whether the picture is still on its way to rest. That of a step which loops never is.
    bool isSettling() const { return (oneShots.isBusy() || transitions.isBusy()) && !timers.isBusy(); }

    void create(const SceneParameters& parameters) override;

protected:
    /// How long a dragged object takes to glide onto its place once it snaps.
    static constexpr double GLIDE_TIME = t(200);

    /// `onAllDone` runs once each object has been touched; `activate` runs for each as it is. Taps go on to what lies
    /// beneath.
    void setTouchables(const Objects& objects, Action onAllDone,
                       const std::function<void(DisplayObject&)>& activate = {});
    /// `onAllDone` runs once each object has been dragged near enough to its place to snap there.
    void setMovables(const Moves& moves, Action onAllDone, const DragRules& rules = {});
    /// Gives an object a handler of the step's own, for this step only.
    void listen(DisplayObject& object, TouchHandler handler);

    /// Ends a step whose task is done.
    void doStepFade() { leaveStep(NEXT); }
    /// The same after a closing animation.
    void doStepFadeAfter(double delay);
    /// The usual `onAllDone`: ends the step, at once or after the delay.
    Action moveOn(double delay = 0);
    /// For a step that only states something.
    void offerNext() { nextButton.isVisible = true; }

    void doStep() override;
    void leaveStep(Direction direction) override;
    void clearStep() override;
    /// Stops everything of the step's from taking touches.
    virtual void disarm();

private:
    struct Task {
        std::size_t remaining;
        Action onAllDone;
    };
    struct Target {
        Target(const Errand& errand, Action activate, Task& task, Scope& owner)
            : errand(errand), activate(std::move(activate)), task(task), returning(&owner) {}

        Errand errand;
        Action activate;
        Task& task;
        bool activated = false;
        Vector start;  ///< Where it stood when the present drag began.
        Scope returning;
        std::string_view look;
    };

    bool canArm() const;
    void drag(Target& target, const Touch& touch);
    bool isOutOfReach(const DisplayObject& object) const;
    static void complete(Target& target);
    /// A piece dragged within reach of a free place of its look takes that place, and leaves the look-alike that
    /// would have gone there its own.
    void takeLookAlikePlace(Target& target);

    std::list<Task> tasks_;
    std::list<Target> targets_;
    Objects listeners_;
};

}  // namespace zuve
