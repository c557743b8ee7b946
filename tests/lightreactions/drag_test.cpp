/*
 * Checks dragging in the interactive light reactions scene. The fixture opens the scene and plays
 * it to a step that waits for a drag; the objects still to be moved are the scene's errands. Each
 * test then moves a finger over the scene and checks where the objects end up and that no errand
 * is left.
 */
#include "learner/step_players.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

class Drag : public testing::Test {
protected:
    void reach(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }

    Learner learner;
    // Members are initialized in the order they are declared, so the scene is open before the
    // player below is built. Keep learner first and player last.
    InteractLightReactions& scene = [this]() -> InteractLightReactions& {
        learner.open("interactlightreactions");
        return learner.scene<InteractLightReactions>();
    }();
    SimulationPlayer player{learner};
};

TEST_F(Drag, TheLowerOfTwoOverlappingElectronsGoesWhereItIsTaken) {
    // Read off the pictures: where each step's caption sends the pair.
    const std::map<int, Vector> destinations{
        {11, centre(28, 0)}, {29, centre(-13, -6)}, {58, centre(28, -75)}, {65, centre(-56, 8)}};
    for (const auto& [step, destination] : destinations) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        reach(step);
        const std::vector<InteractSceneBase::Errand> pair = scene.errands();
        ASSERT_EQ(pair.size(), 2);
        // The errands come in no promised drawing order, so the draw order decides which electron
        // is the upper one.
        const bool isFirstOnTop = isDrawnOver(learner, *pair.front().object, *pair.back().object);
        const InteractSceneBase::Errand& upper = isFirstOnTop ? pair.front() : pair.back();
        const InteractSceneBase::Errand& lower = isFirstOnTop ? pair.back() : pair.front();

        // A finger on the lower electron, near its middle, and on the edge of the one above it.
        const Box upperBox = upper.object->contentBounds();
        const Vector middle = placeOf(*lower.object);
        // Clamping the lower electron's middle to the upper one's box gives the point of that box
        // closest to it, so the finger touches both.
        const Vector grip{std::clamp(middle.x, upperBox.left, upperBox.right),
                          std::clamp(middle.y, upperBox.top, upperBox.bottom)};
        // The grip must be nearer to the lower electron's middle, or the test would not show that
        // nearness wins over being on top.
        ASSERT_LT(grip.distance(middle), grip.distance(placeOf(*upper.object)));
        const Vector upperStart = upper.object->position();

        learner.drag(grip, destination);
        learner.wait(t(200));
        EXPECT_THAT(lower.object->position(), isNear(*lower.finalPos));
        EXPECT_THAT(upper.object->position(), isNear(upperStart));

        // One stroke may not be enough for the second electron, so it gets up to three.
        for (int stroke = 0; stroke < 3 && !scene.errands().empty(); ++stroke) {
            learner.drag(placeOf(*upper.object), destination);
        }
        EXPECT_THAT(scene.errands(), IsEmpty());
    }
}

TEST_F(Drag, FerredoxinInItsShrunkGroupStaysUnderTheFinger) {
    reach(60);
    const Vector notch{placeOf(scene.bSixF).x, scene.bSixF.contentBounds().top};
    // Gripping 5 off the middle shows that the object keeps its offset to the finger. If it jumped
    // to the finger, or moved by the group's scale, the checks below would fail.
    const Vector grip = placeOf(scene.ferredoxin) + c(5, 5);

    learner.touch(Phase::began, grip);
    for (const Vector finger : {grip + c(-40, 10), notch + c(60, -30)}) {
        learner.touch(Phase::moved, finger);
        learner.wait(16);
        EXPECT_THAT(placeOf(scene.ferredoxin) + c(5, 5), isNear(finger));
    }
    learner.touch(Phase::moved, notch);
    learner.touch(Phase::ended, notch);
    learner.wait(t(250));
    EXPECT_THAT(placeOf(scene.ferredoxin), isNear(notch, 10));
    EXPECT_THAT(scene.errands(), IsEmpty());
}

}  // namespace
}  // namespace zuve::lightreactions
