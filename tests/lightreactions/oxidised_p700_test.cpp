#include "learner/step_players.h"
#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

// P700 carries its ++ mark exactly while it is oxidised: from the moment its excited pair leaves it until
// plastocyanin's electrons refill it.

TEST(OxidisedP700, IsMarkedInTheLessonOnlyWhileItsPairIsAway) {
    Learner learner;
    learner.open("learnlightreactions");
    const auto player = playerFor(learner);
    const auto& lesson = learner.scene<LearnLightReactions>();
    // Both turns of the cycle start with the pair on P700 and raise it to ferredoxin from t(500) to t(1000): the mark
    // must be there while the pair is still on its way, not only once it has arrived.
    for (const int step : {66, 73}) {
        player->playTo(step);
        learner.wait(t(400));
        EXPECT_FALSE(lesson.plusPlus.isShown()) << step << ", pair still on P700";
        learner.wait(t(400));
        EXPECT_TRUE(lesson.plusPlus.isShown()) << step << ", pair on its way";
    }
    player->playTo(72);
    player->waitUntilReady();
    learner.wait(t(1000));
    EXPECT_FALSE(lesson.plusPlus.isShown()) << "refilled";
}

TEST(OxidisedP700, LosesItsMarkInTheSimulationWhenPlastocyaninRefillsIt) {
    Learner learner;
    learner.open("interactlightreactions");
    SimulationPlayer player{learner};
    const auto& simulation = learner.scene<InteractLightReactions>();
    player.playTo(56);
    player.waitUntilReady();
    EXPECT_FALSE(simulation.plusPlus.isShown()) << "excited pair still beside P700";
    const InteractSceneBase::Errand first = simulation.errands().front();
    learner.drag(placeOf(*first.object), *first.finalPos);
    learner.wait(t(200));
    ASSERT_EQ(simulation.errands().size(), 1);
    EXPECT_TRUE(simulation.plusPlus.isShown()) << "one electron on the acceptor";
    // From the drag that takes the pair off P700, through the zoom that draws photosystem I back beside b6f.
    for (int step = 57; step <= 60; ++step) {
        player.playTo(step);
        EXPECT_TRUE(simulation.plusPlus.isShown()) << step << ", as it begins";
        player.waitUntilReady();
        EXPECT_TRUE(simulation.plusPlus.isShown()) << step;
    }
    player.playTo(67);
    player.waitUntilReady();
    EXPECT_TRUE(simulation.plusPlus.isShown()) << "before the pair comes back";
    for (int step = 68; step <= 72; ++step) {
        player.playTo(step);
        player.waitUntilReady();
        EXPECT_FALSE(simulation.plusPlus.isShown()) << step;
    }
}

}  // namespace
}  // namespace zuve::lightreactions
