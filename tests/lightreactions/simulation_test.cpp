#include <map>
#include <set>

#include "learner/step_players.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

constexpr int LAST_STEP = 72;

/// A learner in front of the simulation.
struct Session {
    explicit Session(Size screen = SCREEN_3_2, const SceneParameters& parameters = {})
        : learner({.screen = screen}), scene(open(parameters)) {}

    Learner learner;
    InteractLightReactions& scene;
    SimulationPlayer player{learner};

    InteractLightReactions& open(const SceneParameters& parameters) {
        learner.open("interactlightreactions", parameters);
        return learner.scene<InteractLightReactions>();
    }

    void reach(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }

    void tap(const DisplayObject& object) { learner.tap(placeOf(object)); }

    /// What is drawn where, in no order. The membrane keeps whichever scale it was last given, and the last energy
    /// burst fades into the next step.
    std::multiset<std::string> picture() const {
        std::multiset<std::string> seen;
        for (const Image* image : learner.shown<Image>()) {
            if (image == &scene.membrane || image == &scene.energy) continue;
            const Box box = image->contentBounds();
            std::string entry = image->path();
            for (const double number : {box.left, box.top, box.right, box.bottom, 100 * image->shownAlpha()}) {
                entry += ' ' + std::to_string(std::lround(number + 0.01));
            }
            seen.insert(entry);
        }
        return seen;
    }
};

using Pictures = std::map<int, std::multiset<std::string>>;

const Pictures& firstVisits() {
    static const Pictures pictures = [] {
        Session session;
        Pictures seen;
        for (int step = 1; step <= LAST_STEP; ++step) {
            session.reach(step);
            seen[step] = session.picture();
        }
        return seen;
    }();
    return pictures;
}

void expectAsAtFirst(Session& session, int step) {
    session.player.waitUntilReady();
    ASSERT_EQ(session.player.position(), step);
    EXPECT_EQ(session.picture(), firstVisits().at(step)) << "step " << step;
}

TEST(Simulation, EveryTargetYieldsToOneTouchOnEveryScreen) {
    for (const Size screen : EVERY_SCREEN) {
        Session session(screen);
        for (int step = 1; step < LAST_STEP; ++step) {
            SCOPED_TRACE(testing::Message() << "step " << step << " at width " << screen.width);
            session.reach(step);
            EXPECT_LE(session.scene.textLabel.lineCount(), 4);

            const std::size_t targets = step == 46 ? 3 : session.scene.errands().size();
            const bool isStatement = step == 40 || step == 49 || step == 50 || step == 68;
            EXPECT_EQ(session.learner.sees(NEXT_ARROW), isStatement);
            EXPECT_EQ(targets == 0, isStatement);
            for (std::size_t i = 0; i < targets && !session.scene.errands().empty(); ++i) session.player.doOneErrand();
            EXPECT_THAT(session.scene.errands(), IsEmpty());
        }
        session.player.finish();
        EXPECT_EQ(session.learner.sceneName(), "topicscene");
        EXPECT_THAT(session.learner.usage.events, Contains(testing::StartsWith("Light Interaction")).Times(1));
        const std::vector<std::string> console = session.learner.console.lines();
        EXPECT_THAT(console, Contains("dispatching").Times(2));
        EXPECT_THAT(console, Contains("set the touchable").Times(1));
        EXPECT_THAT(console, Contains(std::to_string(LAST_STEP)));
    }
}

TEST(Simulation, DraggingToWhatTheCaptionNamesDoesTheTask) {
    // Read off the pictures, not the scene. The finger runs straight from each target to this point.
    const std::map<int, Vector> landmarks{
        {7, centre(12, -46)},    {8, centre(-10, 91)},    {11, centre(28, 0)},     {12, centre(-3, -81)},
        {13, centre(46, -82)},   {14, centre(30, -30)},   {16, centre(85, -30)},   {19, centre(50, 39)},
        {20, centre(0, 0)},      {21, centre(50, 39)},    {22, centre(74, 41)},    {23, centre(166, 55)},
        {29, centre(-13, -6)},   {30, centre(20, 15)},    {31, centre(4, -40)},    {32, centre(32, -72)},
        {35, centre(200, -100)}, {36, centre(200, -70)},  {37, centre(200, -118)}, {44, centre(160, 33)},
        {45, centre(160, -60)},  {46, centre(160, -60)},  {56, centre(-17, -9)},   {57, centre(0, -43)},
        {58, centre(28, -75)},   {59, centre(12, -113)},  {62, centre(-80, 3)},    {64, centre(-80, -4)},
        {65, centre(-56, 8)},    {71, centre(-100, -130)}};
    Session session;
    for (const auto& [step, landmark] : landmarks) {
        session.reach(step);
        for (int stroke = 0; stroke < 3 && !session.scene.errands().empty(); ++stroke) {
            session.learner.drag(placeOf(*session.scene.errands().front().object), landmark);
        }
        EXPECT_THAT(session.scene.errands(), IsEmpty()) << "step " << step;
    }
}

enum class Moment { untouched, midTask, closing };

class SimulationPrev : public testing::TestWithParam<Moment> {};

TEST_P(SimulationPrev, StagesTheStepBeforeAsAtFirstAndLeadsOnAgain) {
    Session session;
    for (int step = 2; step <= LAST_STEP; ++step) {
        session.reach(step);
        if (GetParam() == Moment::midTask && !session.scene.errands().empty()) {
            const InteractSceneBase::Errand errand = session.scene.errands().front();
            if (session.scene.errands().size() > 1) {
                session.player.doOneErrand();
            } else if (errand.finalPos) {
                session.learner.drag(placeOf(*errand.object), placeOf(*errand.object) + c(-8, 0), 1);
            }
        }
        while (GetParam() == Moment::closing && !session.scene.errands().empty()) session.player.doOneErrand();
        session.learner.wait(GetParam() == Moment::closing ? 700 : 50);

        // A task with no closing animation has moved on by now, or is about to.
        session.learner.waitUntil([&] { return session.learner.seesClearly(PREV_ARROW); });
        const int left = session.player.position();
        session.player.goBack();
        session.learner.wait(3000);
        expectAsAtFirst(session, left - 1);
        session.player.moveOn();
        expectAsAtFirst(session, left);
    }
    session.player.finish();
}

INSTANTIATE_TEST_SUITE_P(At, SimulationPrev, testing::Values(Moment::untouched, Moment::midTask, Moment::closing));

/// The steps are shared out among this many runs.
constexpr int RESTART_RUNS = 8;

class SimulationRestart : public testing::TestWithParam<int> {};

TEST_P(SimulationRestart, LeavesEveryStepAsOnAFirstVisit) {
    for (int abandoned = LAST_STEP - GetParam(); abandoned > 0; abandoned -= RESTART_RUNS) {
        SCOPED_TRACE(testing::Message() << "after a restart from step " << abandoned);
        Session session;
        session.reach(abandoned);
        session.learner.tap("menu/interfaceMainMenuButton.png");
        if (!session.scene.errands().empty() && session.learner.reach(*session.scene.errands().front().object)) {
            session.player.doOneErrand();
        }
        session.learner.chooseFromMenu("menu/restart.png");
        session.learner.waitForScene("refreshscene");
        session.learner.waitForScene("interactlightreactions");

        for (int step = 1; step <= LAST_STEP; ++step) {
            expectAsAtFirst(session, step);
            session.player.moveOn();
        }
        EXPECT_EQ(session.learner.sceneName(), "topicscene");
    }
}

INSTANTIATE_TEST_SUITE_P(Share, SimulationRestart, testing::Range(0, RESTART_RUNS));

TEST(Simulation, OnlyTheRightRayAndEachPigmentOnceCount) {
    Session session;
    session.reach(3);
    session.tap(session.scene.rayYellowTwo);
    session.tap(session.scene.rayYellowThree);
    session.learner.wait(1000);
    EXPECT_EQ(session.player.position(), 3);

    session.reach(4);
    for (int tap = 0; tap < 10; ++tap) session.tap(session.scene.chTen);
    EXPECT_THAT(placeOf(session.scene.energy), isNear(placeOf(session.scene.chTen)));
    session.learner.wait(1000);
    EXPECT_THAT(placeOf(session.scene.energy), isNear(centre(16, 12)));
    EXPECT_FALSE(session.scene.energy.isShown());
    EXPECT_EQ(session.scene.errands().size(), 9);
}

TEST(Simulation, WaterPutDownOnTheRimOfTheCaptionBoxStaysThere) {
    Session session;
    session.reach(8);
    const Vector start = placeOf(session.scene.o);
    session.learner.drag(start, start + c(60, 15));
    session.learner.wait(1000);
    EXPECT_THAT(placeOf(session.scene.o), isNear(start + c(60, 15)));
}

TEST(Simulation, AQuickLearnerIsNotOvertakenByTheQuinonesFadeIn) {
    Session session;
    session.player.playTo(14);
    while (session.player.position() < 16) {
        if (!session.scene.errands().empty() && session.scene.errands().back().object->isShown())
            session.player.doOneErrand();
        session.learner.wait(50);
    }
    session.learner.wait(4000);
    EXPECT_FALSE(session.scene.pq.isShown());
}

TEST(Simulation, ProtonsPassOneByOneAndTwelveMakeThreeAtp) {
    Session session;
    session.reach(46);
    const Vector third = placeOf(session.scene.hPlusThree);
    session.learner.drag(third, centre(160, -62));
    EXPECT_THAT(placeOf(session.scene.hPlusThree), isNear(third));

    session.reach(48);
    session.tap(session.scene.atpaseOne);
    session.learner.wait(t(11'900));
    EXPECT_THAT(placeOf(session.scene.atp), isNear(centre(-98, -100)));
    EXPECT_THAT(placeOf(session.scene.atpTwo), isNear(centre(102, -100)));
    EXPECT_EQ(session.learner.imagesOf(session.scene.atp.path()).size(), 3);
    EXPECT_FALSE(session.learner.sees(session.scene.adp.path()) || session.learner.sees(session.scene.p.path()));
    EXPECT_THAT(session.learner.imagesOf(session.scene.hPlus.path()),
                testing::AllOf(testing::SizeIs(8), testing::Each(testing::Field(&Image::y, testing::Lt(CY - 100)))));
    session.learner.wait(t(450));
    EXPECT_EQ(session.player.position(), 49);
}

TEST(Simulation, TheRotorHidesNeitherAdpNorPhosphate) {
    Session session;
    for (const int step : {44, 45, 46, 48, 70}) {
        session.reach(step);
        EXPECT_TRUE(isDrawnOver(session.learner, session.scene.adp, session.scene.atpaseOne)) << step;
        EXPECT_TRUE(isDrawnOver(session.learner, session.scene.p, session.scene.atpaseOne)) << step;
    }
}

TEST(Simulation, CyclicFlowTakesTheElectronsToB6fAndEndsWithThemBackInP700) {
    Session session;
    const InteractLightReactions& scene = session.scene;
    session.reach(60);
    session.player.doOneErrand();
    session.learner.wait(t(250));
    EXPECT_THAT(placeOf(scene.ferredoxin), isNear({placeOf(scene.bSixF).x, scene.bSixF.contentBounds().top}, 10));

    session.reach(61);
    while (!scene.errands().empty()) session.player.doOneErrand();
    session.learner.wait(t(1200));
    EXPECT_NEAR(placeOf(scene.ferredoxin).x, placeOf(scene.psOneA).x, 20);

    for (int step = 68; step <= LAST_STEP; ++step) {
        session.reach(step);
        EXPECT_FALSE(session.learner.sees(scene.eOne.path())) << step;
    }
}

TEST(Simulation, WithSpacedLearningEndLeadsThroughTheBreakToTheTest) {
    Session session(SCREEN_3_2, {.shouldPause = true});
    session.player.finish();
    ASSERT_EQ(session.learner.sceneName(), "pausescene");

    session.learner.wait(603'000);
    session.learner.tap(centre(150, 134));
    session.learner.waitForScene("testlightreactions");
}

}  // namespace
}  // namespace zuve::lightreactions
