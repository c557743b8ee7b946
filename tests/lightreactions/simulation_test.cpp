/*
 * Plays the light reactions simulation as a learner would, with taps, drags and waits, and checks
 * the step reached, the errands left and the pictures drawn. An Attempt opens the scene and pairs
 * it with a player that walks through the steps. One uninterrupted play supplies a reference
 * picture for every step, and the tests that go back or restart compare themselves with it through
 * expectAsAtFirst. The other tests reach chosen steps and act on single objects, often at a
 * measured moment before the step moves on.
 */
#include <map>
#include <set>

#include "learner/step_players.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "lightreactions/simulation/places.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

// Steps count from 1, so loops that visit every step include this number. The first test stops one
// short of it and lets finish() play the last step.
constexpr int LAST_STEP = 72;

/// A learner in front of the simulation.
struct Attempt {
    explicit Attempt(Size screen = SCREEN_3_2, const SceneParameters& parameters = {})
        : learner({.screen = screen}), scene(open(parameters)) {}

    // Must stay declared before scene and player: members are built in this order, scene is bound
    // by open(), which already uses learner, and player holds on to learner too.
    Learner learner;
    InteractLightReactions& scene;
    SimulationPlayer player{learner};

    InteractLightReactions& open(const SceneParameters& parameters) {
        learner.open("interactlightreactions", parameters);
        return learner.scene<InteractLightReactions>();
    }

    // Waits after playing on, so that callers begin with a step they can act on. A test that wants
    // to act while a step is still arriving calls playTo itself.
    void reach(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }

    // Aims at the point where the object stands at the moment of the call, so whatever takes
    // touches at that point gets the tap.
    void tap(const DisplayObject& object) { learner.tap(placeOf(object)); }

    /// What is drawn where, in no order. The membrane keeps whichever scale it was last given, and the last energy
    /// burst fades into the next step.
    std::multiset<std::string> picture() const {
        // A multiset, because several images may share a picture and a box; a set would not notice
        // that one of two such images had gone.
        std::multiset<std::string> seen;
        for (const Image* image : learner.shown<Image>()) {
            // Compared by address, so other images that happen to use the same picture files are
            // still recorded.
            if (image == &scene.membrane || image == &scene.energy) continue;
            const Box box = image->contentBounds();
            std::string entry = image->path();
            for (const double number : {box.left, box.top, box.right, box.bottom, 100 * image->shownAlpha()}) {
                // The small shift keeps values that lie on a half from flipping with
                // floating-point noise: 12.5 and 12.4999999 both give 13, where plain rounding
                // would give 13 and 12. Opacity is recorded in whole percent.
                entry += ' ' + std::to_string(std::lround(number + 0.01));
            }
            seen.insert(entry);
        }
        return seen;
    }
};

using Pictures = std::map<int, std::multiset<std::string>>;

// The whole simulation is played on the first call only; later calls in the same process share the
// result. The play never goes back, so each entry really is a first visit.
const Pictures& firstVisits() {
    static const Pictures pictures = [] {
        Attempt attempt;
        Pictures seen;
        for (int step = 1; step <= LAST_STEP; ++step) {
            attempt.reach(step);
            seen[step] = attempt.picture();
        }
        return seen;
    }();
    return pictures;
}

// The position is asserted first, since comparing pictures of two different steps would say
// nothing useful. ASSERT_EQ leaves this helper only, so the calling test carries on after a
// failure.
void expectAsAtFirst(Attempt& attempt, int step) {
    attempt.player.waitUntilReady();
    ASSERT_EQ(attempt.player.position(), step);
    EXPECT_EQ(attempt.picture(), firstVisits().at(step)) << "step " << step;
}

TEST(Simulation, EveryTargetYieldsToOneTouchOnEveryScreen) {
    for (const Size screen : EVERY_SCREEN) {
        Attempt attempt(screen);
        for (int step = 1; step < LAST_STEP; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " at width " << screen.width);
            attempt.reach(step);
            EXPECT_LE(attempt.scene.textLabel.lineCount(), 4);

            // The number of targets is fixed before the first touch, so a target that needs a
            // second one leaves an errand over and fails the check below. Step 46 is given its 3
            // outright because its protons pass one by one.
            const std::size_t targets = step == 46 ? 3 : attempt.scene.errands().size();
            // These steps ask for nothing, so they must show the Next arrow and have no errands;
            // every other step in the loop must be the reverse.
            const bool isStatement = step == 40 || step == 49 || step == 50 || step == 68;
            EXPECT_EQ(attempt.learner.sees(NEXT_ARROW), isStatement);
            EXPECT_EQ(targets == 0, isStatement);
            // The list is looked at again before each touch, as it may empty before the count is
            // used up.
            for (std::size_t i = 0; i < targets && !attempt.scene.errands().empty(); ++i) attempt.player.doOneErrand();
            EXPECT_THAT(attempt.scene.errands(), IsEmpty());
        }
        attempt.player.finish();
        EXPECT_EQ(attempt.learner.sceneName(), "topicscene");
        EXPECT_THAT(attempt.learner.usage.events, Contains(testing::StartsWith("Light Interaction")).Times(1));
        // The counts are exact: a third "dispatching" fails just as a missing one does.
        const std::vector<std::string> console = attempt.learner.console.lines();
        EXPECT_THAT(console, Contains("dispatching").Times(2));
        EXPECT_THAT(console, Contains("set the touchable").Times(1));
        EXPECT_THAT(console, Contains(std::to_string(LAST_STEP)));
    }
}

TEST(Simulation, ThePhotonStepsShowTheirBackdropAloneAndNoStepTheLessonsSynthaseName) {
    const std::set<int> photonSteps{2, 3, 24, 25, 51, 52};
    Attempt attempt;
    for (int step = 1; step <= LAST_STEP; ++step) {
        SCOPED_TRACE(step);
        attempt.reach(step);
        EXPECT_FALSE(photonSteps.contains(step) && attempt.scene.membrane.isShown());
        EXPECT_FALSE(attempt.scene.atpText.isShown());
    }
}

// Up to three strokes are allowed per step, for tasks with several targets. Each stroke takes
// whatever errand is then at the front, so finished ones drop out by themselves.
TEST(Simulation, DraggingToWhatTheCaptionNamesDoesTheTask) {
    // Read off the pictures, not the scene. The finger runs straight from each target to this point.
    const std::map<int, Vector> landmarks{
        {7, centre(12, -60)},    {8, centre(-10, 77)},    {11, centre(28, -14)},   {12, centre(-3, -95)},
        {13, centre(46, -96)},   {14, centre(30, -30)},   {16, centre(85, -30)},   {19, centre(44, 31)},
        {20, centre(0, 0)},      {21, centre(50, 39)},    {22, centre(74, 47)},    {23, centre(166, 55)},
        {29, centre(-13, -6)},   {30, centre(20, 15)},    {31, centre(4, -40)},    {32, centre(32, -72)},
        {35, centre(200, -100)}, {36, centre(200, -70)},  {37, centre(200, -118)}, {44, centre(176, 40)},
        {45, centre(177, 10)},   {46, centre(177, 10)},   {56, centre(-17, -9)},   {57, centre(0, -43)},
        {58, centre(28, -75)},   {59, centre(12, -113)},  {62, centre(-80, 3)},    {64, centre(-80, -4)},
        {65, centre(-56, 8)},    {71, centre(-100, -130)}};
    Attempt attempt;
    // The map yields its steps in ascending order, so a single Attempt can reach them all by
    // playing forward.
    for (const auto& [step, landmark] : landmarks) {
        attempt.reach(step);
        for (int stroke = 0; stroke < 3 && !attempt.scene.errands().empty(); ++stroke) {
            attempt.learner.drag(placeOf(*attempt.scene.errands().front().object), landmark);
        }
        EXPECT_THAT(attempt.scene.errands(), IsEmpty()) << "step " << step;
    }
}

TEST(Simulation, PlastocyaninReturnsToTheDockItHoldsInTheNextStep) {
    Attempt attempt;
    attempt.reach(66);
    const Vector start = placeOf(attempt.scene.pc);
    // A stroke of 4 is far too short to be the journey itself; the scene has to carry the object
    // the rest of the way.
    attempt.learner.drag(start, start + c(4, 0), 1);
    attempt.learner.wait(t(200));
    ASSERT_THAT(attempt.scene.errands(), IsEmpty()) << "the first move brings it home";
    const Vector docked = placeOf(attempt.scene.pc);

    attempt.reach(67);
    EXPECT_THAT(placeOf(attempt.scene.pc), isNear(docked));
}

// How far the learner has got with a step when Prev is pressed: nothing touched, part of the task
// done, or all errands done with the closing animation perhaps still running.
enum class Moment { untouched, midTask, closing };

class SimulationPrev : public testing::TestWithParam<Moment> {};

// Each round leaves a step by Prev, compares the step before with its first visit, moves on and
// compares the step that was left. The next round then continues from there, so leftovers of
// earlier rounds would show up too.
TEST_P(SimulationPrev, StagesTheStepBeforeAsAtFirstAndLeadsOnAgain) {
    Attempt attempt;
    for (int step = 2; step <= LAST_STEP; ++step) {
        attempt.reach(step);
        if (GetParam() == Moment::midTask && !attempt.scene.errands().empty()) {
            const InteractSceneBase::Errand errand = attempt.scene.errands().front();
            // With several errands, one is done and the rest are left. With a single errand that
            // has a final position, its object is merely nudged by 8; any other single errand
            // stays untouched.
            if (attempt.scene.errands().size() > 1) {
                attempt.player.doOneErrand();
            } else if (errand.finalPos) {
                attempt.learner.drag(placeOf(*errand.object), placeOf(*errand.object) + c(-8, 0), 1);
            }
        }
        while (GetParam() == Moment::closing && !attempt.scene.errands().empty()) attempt.player.doOneErrand();
        attempt.learner.wait(GetParam() == Moment::closing ? 700 : 50);

        // A task with no closing animation has moved on by now, or is about to.
        attempt.learner.waitUntil([&] { return attempt.learner.seesClearly(PREV_ARROW); });
        // Read from the player and not taken from the loop, because a finished step may already
        // have given way to the next. If step 10 has become 11 by now, Prev must lead to 10 and
        // the arrow back to 11.
        const int left = attempt.player.position();
        attempt.player.goBack();
        // Gives anything still running from the abandoned step time to disturb the picture before
        // it is compared.
        attempt.learner.wait(3000);
        expectAsAtFirst(attempt, left - 1);
        attempt.player.moveOn();
        expectAsAtFirst(attempt, left);
    }
    attempt.player.finish();
}

INSTANTIATE_TEST_SUITE_P(At, SimulationPrev, testing::Values(Moment::untouched, Moment::midTask, Moment::closing));

/// The steps are shared out among this many runs.
constexpr int RESTART_RUNS = 8;

class SimulationRestart : public testing::TestWithParam<int> {};

TEST_P(SimulationRestart, LeavesEveryStepAsOnAFirstVisit) {
    // Run 0 takes steps 72, 64, down to 8, and run 7 takes 65, 57, down to 1. Together the eight
    // runs restart from each step exactly once, nine steps apiece.
    for (int abandoned = LAST_STEP - GetParam(); abandoned > 0; abandoned -= RESTART_RUNS) {
        SCOPED_TRACE(testing::Message() << "after a restart from step " << abandoned);
        Attempt attempt;
        attempt.reach(abandoned);
        attempt.learner.tap("menu/interfaceMainMenuButton.png");
        // The menu button has already been tapped here. If the front errand can still be reached,
        // it is done, so that the restart also interrupts an answer in progress.
        if (!attempt.scene.errands().empty() && attempt.learner.reach(*attempt.scene.errands().front().object)) {
            attempt.player.doOneErrand();
        }
        attempt.learner.chooseFromMenu("menu/restart.png");
        attempt.learner.waitForScene("refreshscene");
        attempt.learner.waitForScene("interactlightreactions");

        for (int step = 1; step <= LAST_STEP; ++step) {
            expectAsAtFirst(attempt, step);
            attempt.player.moveOn();
        }
        EXPECT_EQ(attempt.learner.sceneName(), "topicscene");
    }
}

INSTANTIATE_TEST_SUITE_P(Share, SimulationRestart, testing::Range(0, RESTART_RUNS));

TEST(Simulation, OnlyTheRightRayAndEachPigmentOnceCount) {
    Attempt attempt;
    attempt.reach(3);
    attempt.tap(attempt.scene.rayYellowTwo);
    attempt.tap(attempt.scene.rayYellowThree);
    // A wrongly accepted ray would need time to move the step on, so the position is read after a
    // pause.
    attempt.learner.wait(1000);
    EXPECT_EQ(attempt.player.position(), 3);

    attempt.reach(4);
    // Ten taps on one pigment leave nine errands, so the repeats did not count.
    for (int tap = 0; tap < 10; ++tap) attempt.tap(attempt.scene.chTen);
    // The burst starts at the tapped pigment; a second later it has arrived elsewhere and is
    // hidden.
    EXPECT_THAT(placeOf(attempt.scene.energy), isNear(placeOf(attempt.scene.chTen)));
    attempt.learner.wait(1000);
    EXPECT_THAT(placeOf(attempt.scene.energy), isNear(centre(16, -2)));
    EXPECT_FALSE(attempt.scene.energy.isShown());
    EXPECT_EQ(attempt.scene.errands().size(), 9);
}

// Each ray's touch area lies along its own photon, so a tap anywhere on a neighbour's drawn ray, even where two rays
// come close over an antenna, never counts for the ray asked for; a tap on the asked ray's photon does.
TEST(Simulation, OnlyTheAskedRayAnswersAlongItsWholeLength) {
    // The second number is the index, from 0, of the ray that the step asks for in the array of
    // rays below.
    struct Choice {
        int step;
        int asked;
    };
    for (const Choice choice : {Choice{3, 0}, Choice{25, 1}, Choice{52, 1}}) {
        SCOPED_TRACE(testing::Message() << "step " << choice.step);
        Attempt attempt;
        attempt.reach(choice.step);
        const std::array<const DisplayObject*, 3> rays{&attempt.scene.rayYellowOne, &attempt.scene.rayYellowTwo,
                                                       &attempt.scene.rayYellowThree};
        // Turns a place along the ray, in the ray's own coordinates, into a content point, so the
        // ray's rotation is accounted for. Fractions from -0.5 to 0.5 span one RAY_LENGTH.
        const auto along = [](const DisplayObject& ray, double fraction) {
            return ray.toContent()(Vector{fraction * simulation::RAY_LENGTH, -simulation::RAY_ABOVE_MIDDLE});
        };
        for (int ray = 0; ray < 3; ++ray) {
            if (ray == choice.asked) continue;
            for (const double fraction : {-0.5, -0.25, 0.0, 0.25, 0.5})
                attempt.learner.tap(along(*rays.at(ray), fraction));
        }
        attempt.learner.wait(1000);
        ASSERT_EQ(attempt.player.position(), choice.step);

        // Taps well away from the middle, to show that the asked ray answers along its length.
        attempt.learner.tap(along(*rays.at(choice.asked), 0.4));
        attempt.learner.wait(1000);
        EXPECT_EQ(attempt.player.position(), choice.step + 1);
    }
}

TEST(Simulation, WaterPutDownOnTheRimOfTheCaptionBoxStaysThere) {
    Attempt attempt;
    attempt.reach(8);
    const Vector start = placeOf(attempt.scene.o);
    attempt.learner.drag(start, start + c(60, 15));
    attempt.learner.wait(1000);
    EXPECT_THAT(placeOf(attempt.scene.o), isNear(start + c(60, 15)));
}

TEST(Simulation, AQuickLearnerIsNotOvertakenByTheQuinonesFadeIn) {
    Attempt attempt;
    attempt.player.playTo(14);
    // Acts as soon as the last listed object is shown, looking every 50 milliseconds, without
    // waiting for the step to be ready. The long wait afterwards lets a late fade-in reveal
    // itself.
    while (attempt.player.position() < 16) {
        if (!attempt.scene.errands().empty() && attempt.scene.errands().back().object->isShown())
            attempt.player.doOneErrand();
        attempt.learner.wait(50);
    }
    attempt.learner.wait(4000);
    EXPECT_FALSE(attempt.scene.pq.isShown());
}

// The two protons pumped through cytochrome b6f are both in the lumen, below the complex, before the step fades.
TEST(Simulation, PumpedProtonsAreInTheLumenAsTheStepEnds) {
    Attempt attempt;
    attempt.reach(20);
    const Vector complexTop = placeOf(attempt.scene.bSixF) + c(0, -50);
    for (const DisplayObject& proton : Objects{attempt.scene.hPlus, attempt.scene.hPlusTwo}) {
        attempt.learner.drag(placeOf(proton), complexTop);
    }
    attempt.learner.waitUntil([&] { return attempt.scene.isLeavingStep(); }, "the step's fade");
    // Heights grow downwards, so a proton below the complex has the larger y.
    const double lumenLobesFoot = placeOf(attempt.scene.bSixF).y + 61;
    for (const DisplayObject& proton : Objects{attempt.scene.hPlus, attempt.scene.hPlusTwo}) {
        EXPECT_GT(placeOf(proton).y, lumenLobesFoot) << placeOf(proton);
    }
}

TEST(Simulation, ProtonsPassOneByOneAndTwelveMakeThreeAtp) {
    Attempt attempt;
    attempt.reach(46);
    const Vector third = placeOf(attempt.scene.hPlusThree);
    // The third proton is tried before its turn and must not move.
    attempt.learner.drag(third, centre(160, -62));
    EXPECT_THAT(placeOf(attempt.scene.hPlusThree), isNear(third));

    attempt.reach(48);
    attempt.tap(attempt.scene.atpaseOne);
    // Stops just short of the step's end, while its final picture still stands; after a further
    // t(450) the position is 49.
    attempt.learner.wait(t(11'900));
    EXPECT_THAT(placeOf(attempt.scene.atp), isNear(centre(-98, -100)));
    EXPECT_THAT(placeOf(attempt.scene.atpTwo), isNear(centre(102, -100)));
    // Three ATP for twelve protons, that is, four protons for each.
    EXPECT_EQ(attempt.learner.imagesOf(attempt.scene.atp.path()).size(), 3);
    EXPECT_FALSE(attempt.learner.sees(attempt.scene.adp.path()) || attempt.learner.sees(attempt.scene.p.path()));
    // Every one of the twelve that has crossed is still there to be counted, in the stroma: out of the membrane, whose
    // stroma face lies a little below the content's middle.
    EXPECT_THAT(attempt.learner.imagesOf(attempt.scene.hPlus.path()),
                testing::AllOf(testing::SizeIs(12), testing::Each(testing::Field(&Image::y, testing::Le(CY)))));
    attempt.learner.wait(t(450));
    EXPECT_EQ(attempt.player.position(), 49);
}

TEST(Simulation, TheRotorHidesNeitherAdpNorPhosphate) {
    Attempt attempt;
    for (const int step : {44, 45, 46, 48, 70}) {
        attempt.reach(step);
        EXPECT_TRUE(isDrawnOver(attempt.learner, attempt.scene.adp, attempt.scene.atpaseOne)) << step;
        EXPECT_TRUE(isDrawnOver(attempt.learner, attempt.scene.p, attempt.scene.atpaseOne)) << step;
    }
}

TEST(Simulation, CyclicFlowTakesTheElectronsToB6fAndEndsWithThemBackInP700) {
    Attempt attempt;
    const InteractLightReactions& scene = attempt.scene;
    attempt.reach(60);
    attempt.player.doOneErrand();
    attempt.learner.wait(t(250));
    EXPECT_THAT(placeOf(scene.ferredoxin), isNear({placeOf(scene.bSixF).x, scene.bSixF.contentBounds().top}, 10));

    attempt.reach(61);
    while (!scene.errands().empty()) attempt.player.doOneErrand();
    attempt.learner.wait(t(1200));
    EXPECT_NEAR(placeOf(scene.ferredoxin).x, placeOf(scene.psOneA).x, 20);

    // Looks for the electron's picture and not for one object, so another image showing the same
    // picture would fail as well.
    for (int step = 68; step <= LAST_STEP; ++step) {
        attempt.reach(step);
        EXPECT_FALSE(attempt.learner.sees(scene.eOne.path())) << step;
    }
}

TEST(Simulation, WithSpacedLearningEndLeadsThroughTheBreakToTheTest) {
    Attempt attempt(SCREEN_3_2, {.shouldPause = true});
    attempt.player.finish();
    ASSERT_EQ(attempt.learner.sceneName(), "pausescene");

    // Ten minutes and three seconds, in milliseconds, pass before the tap that leads on to the
    // test.
    attempt.learner.wait(603'000);
    attempt.learner.tap(centre(150, 134));
    attempt.learner.waitForScene("testlightreactions");
}

}  // namespace
}  // namespace zuve::lightreactions
