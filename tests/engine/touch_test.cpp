/*
 * Checks which objects hear a touch, in which order, and how focus, a second finger and removal
 * during a handler change that. listen() gives an object a handler that logs its name and the
 * phase and says whether the touch is handled. The last tests check the button, which turns
 * touches into press, release and abandon. Most tests stack objects on one spot, where a later one
 * lies above an earlier one.
 */
#include "engine/button.h"
#include "support/bare_stage.h"

namespace zuve {
namespace {

class Touches : public BareStage {
protected:
    void listen(DisplayObject& object, const std::string& name, bool handles = false) {
        object.onTouch = [this, name, handles](const Touch& touch) {
            // The order has to match the values of Phase, which serve as the index; at() throws if
            // one has no entry.
            constexpr std::array PHASES{"began", "moved", "ended", "cancelled"};
            log.push_back(name + " " + PHASES.at(static_cast<std::size_t>(touch.phase)));
            return handles;
        };
    }

    Button& addLoggingButton() {
        Button& button = addButton(stage.root, {"up.png", "down.png", {20, 20}}, {});
        button.onPress = note("press");
        button.onRelease = note("release");
        button.onAbandon = note("abandon");
        return button;
    }
};

TEST_F(Touches, GoFromTheTopDownUntilOneIsHandled) {
    listen(addSquare(), "bottom");
    listen(addSquare(), "stopper", true);
    addSquare();
    Group& group = stage.root.addGroup();
    listen(group, "group");
    listen(group.addCircle(5, BLACK), "member");
    group.addCircle(5, BLACK);

    touch(Phase::began, {});
    // Objects without a handler let the touch through, and a group hears it after its member. The
    // stopper handles it, so the bottom square hears nothing.
    EXPECT_THAT(log, ElementsAre("member began", "group began", "stopper began"));
}

TEST_F(Touches, MissWhatIsUnseenUnlessItIsMarked) {
    listen(addSquare().hide(), "transparent");
    listen(stage.root.addCircle(5, BLACK, {.isVisible = false}), "hidden");
    listen(stage.root.addGroup({.alpha = 0}).addCircle(5, BLACK), "in a transparent group");
    DisplayObject& area = addSquare().hide();
    // The mark outweighs the transparency, so an unseen area can still take touches.
    area.isHitTestable = true;
    listen(area, "marked");

    touch(Phase::began, {});
    EXPECT_THAT(log, ElementsAre("marked began"));
}

TEST_F(Touches, FollowAnchorsScalesAndRotations) {
    Group& zoom = stage.root.addGroup({.at = {100, 100}, .scale = 2});
    // The anchor is the middle of the left edge, and the quarter turn makes the bar hang down from
    // (100, 100). At double scale it covers 90 to 110 in x and 100 to 180 in y. The last point
    // tried below is where it would lie without the rotation.
    listen(zoom.addRectangle({40, 10}, BLACK, {.rotation = 90, .anchor = {0, 0.5}}), "bar");

    EXPECT_EQ(stage.touches.listenersAt({109, 179}).size(), 1U);
    for (const Vector outside : {c(111, 150), c(100, 181), c(100, 99), c(150, 100)}) {
        EXPECT_THAT(stage.touches.listenersAt(outside), IsEmpty()) << outside;
    }
}

TEST_F(Touches, StayWithTheFocusAndWithTheFirstFinger) {
    Shape& held = addSquare();
    listen(held, "held");
    listen(addSquare({100, 0}), "other");

    touch(Phase::began, {});
    held.takeFocus();
    // The first finger is still down, so the second one is ignored, and so is its lift later on.
    // The first finger's move and lift go to the focus even though they happen over the other
    // square.
    touch(Phase::began, {100, 0}, 2);
    touch(Phase::moved, {100, 0});
    touch(Phase::ended, {100, 0});
    touch(Phase::ended, {100, 0}, 2);
    touch(Phase::began, {100, 0}, 2);
    EXPECT_THAT(log, ElementsAre("held began", "held moved", "held ended", "other began"));
}

TEST_F(Touches, AHandlerMayRemoveItselfAndWhatLiesBeneath) {
    listen(addSquare(), "bottom");
    Shape& middle = addSquare();
    listen(middle, "middle");
    Shape& top = addSquare();
    top.onTouch = on(Phase::began, [&] {
        top.takeFocus();
        // This clears the handler while it is running, so the dispatch must not depend on the
        // object still holding it.
        top.onTouch = nullptr;
        top.removeSelf();
        middle.removeSelf();
    });

    tap({});
    // The removed middle square is skipped although it lay under the finger, and the focus does
    // not outlive its object: the lift goes to the bottom one.
    EXPECT_THAT(log, ElementsAre("bottom began", "bottom ended"));
}

TEST_F(Touches, AButtonIsReleasedOnlyByALiftOnIt) {
    addLoggingButton();
    const auto logOf = [this](Vector from, Vector to, bool isSuspended = false) {
        log.clear();
        touch(Phase::began, from);
        // The finger leaves the button on the way, so a release depends only on where the lift
        // happens.
        touch(Phase::moved, {50, 50});
        if (isSuspended) stage.notify(ApplicationEvent::suspend);
        touch(Phase::ended, to);
        return log;
    };
    EXPECT_THAT(logOf({}, {5, 5}), ElementsAre("press", "release"));
    EXPECT_THAT(logOf({}, {50, 50}), ElementsAre("press", "abandon"));
    // Suspending abandons the press at once, and the lift that follows on the button adds nothing.
    EXPECT_THAT(logOf({}, {}, true), ElementsAre("press", "abandon"));
    EXPECT_THAT(logOf({50, 50}, {}), IsEmpty());
}

TEST_F(Touches, AButtonThatHidesKeepsItsTouch) {
    listen(addSquare(), "answer");
    Button& overlay = addLoggingButton();
    // This replaces the logging handler, so no "press" is expected.
    overlay.onPress = [&] { overlay.isVisible = false; };

    tap({});
    // The lift still belongs to the hidden button, which abandons it, and the answer beneath never
    // hears of the touch.
    EXPECT_THAT(log, ElementsAre("abandon"));
}

}  // namespace
}  // namespace zuve
