/*
 * Plays the whole light reactions lesson and compares what is on screen with what its steps should
 * show, forwards, backwards, after restarts and when hurried. The fixture opens the lesson and
 * makes a player for it; watch() goes to a step and lets its motions end, while tests that need a
 * moment in mid-motion call playTo() and wait a set time. placesOf() gives the places of one kind
 * of particle, and picture() describes all steady images, so two visits to a step can be compared
 * as text.
 */
#include <map>
#include <set>

#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/lesson/places.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

using testing::Each;
using testing::SizeIs;
using testing::UnorderedElementsAreArray;

constexpr int LAST_STEP = 81;
const std::string SCENE = "learnlightreactions";
const std::string ELECTRON = "lightreactions/learn/9/e-_1.png";
const std::string LONE_ELECTRON = "lightreactions/learn/30/electrone.png";
const std::string PROTON = "lightreactions/learn/11/h+.png";
const std::string OXYGEN = "lightreactions/learn/11/O.png";
const std::string CHARGE = "lightreactions/learn/10/++.png";
const std::string NADPH = "lightreactions/learn/21/nadph.png";
const std::string ADP = "lightreactions/learn/23-26/adp.png";
const std::string ATP = "lightreactions/learn/23-26/ATP.png";

using Pictures = std::map<int, std::multiset<std::string>>;

class LightReactionsLesson : public testing::Test {
protected:
    LightReactionsLesson() {
        learner.open(SCENE);
        player = playerFor(learner);
    }

    // Looked up on each call, so that tests which restart the lesson do not rely on an old
    // reference.
    LearnLightReactions& lesson() const { return learner.scene<LearnLightReactions>(); }

    /// A few steps unlock before their last motion has ended.
    void watchToEnd() {
        player->waitUntilReady();
        learner.wait(t(1000));
    }
    void watch(int step) {
        player->playTo(step);
        watchToEnd();
    }
    void restart() {
        learner.chooseFromMenu("menu/restart.png");
        // The lesson's name is already current before the restart, so waiting for it alone could
        // succeed at once. Passing through the refresh scene proves that the restart took place.
        learner.waitForScene("refreshscene");
        learner.waitForScene(SCENE);
    }

    std::vector<Vector> placesOf(const std::string& picture) const {
        std::vector<Vector> places;
        for (const Image* image : learner.imagesOf(picture)) {
            // Particles parked outside the content area are left out, so an empty result means
            // none in view, not that none exist.
            if (Box{0, 0, W, H}.contains(placeOf(*image))) places.push_back(placeOf(*image));
        }
        return places;
    }

    /// What the lesson has on screen, with each thing's place and width. The pigments and the ray never rest.
    std::multiset<std::string> picture() const {
        const LearnLightReactions& scene = lesson();
        const Objects unsteady = scene.pigments + Objects{scene.ray, scene.energy, scene.energy2};
        std::multiset<std::string> things;
        for (const Image* image : learner.shown<Image>()) {
            const Box box = image->contentBounds();
            if (!image->path().starts_with("lightreactions/") || !Box{0, 0, W, H}.contains(box.centre())) continue;
            if (holds(unsteady, *image)) continue;
            // At step 9 the electrons shake, so their place depends on the moment. They are noted
            // by path alone, which still checks how many there are.
            const bool isShaking = scene.currentStep() == 9 && image->path() == ELECTRON;
            std::ostringstream thing;
            thing << image->path();
            if (!isShaking) thing << ' ' << box.centre() << ' ' << box.width();
            things.insert(thing.str());
        }
        return things;
    }

    Pictures watchAll(int lastStep = LAST_STEP) {
        Pictures seen;
        for (int step = 1; step <= lastStep; ++step) {
            watch(step);
            seen[step] = picture();
        }
        return seen;
    }

    Learner learner;
    std::unique_ptr<Player> player;
};

TEST_F(LightReactionsLesson, PlaysToEndWithEveryCaptionInItsBoxAndReportsDoneOnce) {
    ASSERT_EQ(lesson().stepCount(), LAST_STEP);
    for (int step = 1; step <= LAST_STEP; ++step) {
        player->playTo(step);
        // The lesson writes each step's number to the console.
        EXPECT_THAT(learner.console.lines(), Contains(std::to_string(step)));
        const Box caption = lesson().textLabel.contentBounds();
        EXPECT_GT(caption.top, lesson().textBox.contentBounds().top) << step;
        EXPECT_LT(caption.bottom, H) << step;
        // The single usage event must come on reaching the last step, neither earlier nor twice.
        EXPECT_THAT(learner.usage.events, SizeIs(step == LAST_STEP ? 1 : 0)) << step;
    }
    // The end button appears only once the last step is ready, and no arrow is offered beside it.
    EXPECT_FALSE(learner.sees(END_BUTTON));
    player->waitUntilReady();
    EXPECT_FALSE(learner.sees(NEXT_ARROW));
    EXPECT_FALSE(learner.seesClearly(PREV_ARROW));

    player->finish();
    EXPECT_EQ(learner.sceneName(), "topicscene");
    EXPECT_THAT(learner.usage.events, ElementsAre("Light Learn_Done"));
}

TEST_F(LightReactionsLesson, EachChapterLeavesItsParticlesWhereTheyBelong) {
    struct EndState {
        int step;
        std::string picture;
        std::vector<Vector> places;
    };
    const std::vector<EndState> states{
        {13, CHARGE, {centre(30, -20)}},
        {18, CHARGE, {}},
        {18, ELECTRON, {centre(0, -50), centre(20, -70)}},
        {20, ELECTRON, {centre(38, -97), centre(52, -97)}},
        {20, PROTON, {centre(130, 80), centre(100, 76)}},
        {25, PROTON, {centre(130, 80), centre(100, 76), centre(6, 66), centre(49, 66)}},
        {29, ELECTRON, {{284.9, 251.4}, {324.5, 251.4}}},
        {38, ELECTRON, {{272, 48.4}, {272, 85.2}}},
        {39, ELECTRON, {centre(160, -40), centre(160, -28)}},
        {41, ELECTRON, {}},
        {41, NADPH, {centre(160, -88)}},
        {43, NADPH, {{442, 49.64}, {442, 25}}},
        {43, OXYGEN, {{60.58, 232.13}, {44.98, 232.13}}},
        {46, NADPH, {}},
        {46, OXYGEN, {}},
        {59, ATP, {{124, 27.6}}},
        {60, ATP, {{124, 27.6}, {220, 27.6}, {328, 27.6}}},
        {60, ADP, {}},
        {73, LONE_ELECTRON, {}},
        {73, PROTON, {centre(-150, 81), centre(-50, 81), centre(-174, 89), centre(-26, 89)}},
        {74, ATP, {centre(106, -43)}},
        {75, ATP, {centre(106, -80)}},
        {74, PROTON, {}},
        {75, PROTON, {}},
        {80, LONE_ELECTRON, {centre(159.5, -26.84)}},
        {81, "lightreactions/learn/33/nadph.png", {centre(190, -26.84)}},
    };
    for (const EndState& state : states) {
        watch(state.step);
        // Places are compared with a tolerance and in any order. An empty list demands that no
        // such picture is in view.
        std::vector<testing::Matcher<Vector>> expected;
        expected.reserve(state.places.size());
        for (const Vector place : state.places) expected.push_back(isNear(place));
        EXPECT_THAT(placesOf(state.picture), UnorderedElementsAreArray(expected)) << state.step << ' ' << state.picture;
    }
}

TEST_F(LightReactionsLesson, LiftedElectronsShakeOnlyUpwardsFromTheReactionCentre) {
    // Photoexcitation raises an electron's energy: neither lifted electron ever dips below P680, where it rests.
    watch(9);
    // y grows downwards, so the lowest place is the greatest y. Each value starts at the opposite
    // extreme, and if no electron were found, highest would stay at H and fail the last check.
    double lowest = 0;
    double highest = H;
    // 120 frames are two seconds at 60 a second.
    for (int frame = 0; frame < 120; ++frame) {
        learner.wait(FRAME_TIME);
        for (const Vector place : placesOf(ELECTRON)) {
            lowest = std::max(lowest, place.y);
            highest = std::min(highest, place.y);
        }
    }
    EXPECT_LE(lowest, CY + 0.01);
    // Without this, electrons that did not move at all would pass.
    EXPECT_LT(highest, CY - 10);
}

TEST_F(LightReactionsLesson, ShowsAsManyProtonsAsItsCaptionsCount) {
    // Those that have passed ATP synthase wait in the stroma beside F0; they are not counted.
    const Vector passed = centre(-380, -220) + lesson::CROSSED_PROTON_IN_STROMA * 1.2;
    const std::map<int, std::size_t> protonsAfter{{27, 6}, {42, 6}, {43, 12}, {47, 12}, {56, 11}, {58, 8}, {60, 0}};
    for (const auto& [step, protons] : protonsAfter) {
        watch(step);
        std::vector<Vector> left = placesOf(PROTON);
        // Protons cross from step 56 on. One has passed by then, which leaves 11 of 12, and three
        // more by step 58, which leaves 8.
        if (step >= 56) std::erase_if(left, [&](Vector place) { return (place - passed).len() < 10; });
        EXPECT_THAT(left, SizeIs(protons)) << step;
    }
}

TEST_F(LightReactionsLesson, GathersTheSummarysProtonsClearOfPhotosystemTwo) {
    // Photosystem II reaches down into the lumen in the summary, and no proton may hide behind or in front of it.
    for (const int step : {42, 43, 46}) {
        watch(step);
        // Measured anew at each step, since the view may have moved it. Whole boxes are compared
        // below, because a proton can be partly hidden while its middle is clear.
        const Box psTwo = lesson().psTwo.contentBounds();
        for (const Image* proton : learner.imagesOf(PROTON)) {
            EXPECT_FALSE(proton->contentBounds().overlaps(psTwo)) << step << ' ' << placeOf(*proton);
        }
    }
}

TEST_F(LightReactionsLesson, KeepsTheLumensProtonsWhileTheViewMovesOn) {
    // A view may pan away from the lumen's protons, but they never vanish from it. Only the close-up of photosystem I
    // leaves them out, since it shows no lumen beside b6f.
    for (const int step : {28, 29, 30, 39}) {
        watch(step);
        // Counts the images themselves and not placesOf(), which would miss those that the view
        // has moved out of the content area.
        EXPECT_THAT(learner.imagesOf(PROTON), SizeIs(6)) << step;
    }
}

TEST_F(LightReactionsLesson, EveryStepLooksTheSameOnTheWayBack) {
    // Stops one step short of the end: the last step offers no way back and would report the
    // lesson as done, which the final check rules out. The first step back therefore lands on
    // LAST_STEP - 2.
    const Pictures forwards = watchAll(LAST_STEP - 1);
    for (int step = LAST_STEP - 2; step >= 1; --step) {
        player->goBack();
        watchToEnd();
        EXPECT_EQ(picture(), forwards.at(step)) << step;
    }
    EXPECT_FALSE(learner.seesClearly(PREV_ARROW));
    EXPECT_THAT(learner.usage.events, IsEmpty());
}

TEST(LightReactionsLessonOnScreen, KeepsTheWaitingEnergyBurstsOffEveryScreen) {
    // Makes its own learners, because the fixture's has only one screen size.
    for (const Size screen : EVERY_SCREEN) {
        Learner learner({.screen = screen});
        learner.open(SCENE);
        const std::unique_ptr<Player> player = playerFor(learner);
        const LearnLightReactions& lesson = learner.scene<LearnLightReactions>();
        player->playTo(6);
        player->waitUntilReady();
        for (const Image* burst : {&lesson.energy, &lesson.energy2}) {
            EXPECT_TRUE(burst->isShown());
            // The visible area can be larger than the content area, so lying outside the content
            // alone is not enough. The bursts are shown all the while, and only their place keeps
            // them out of sight.
            EXPECT_FALSE(burst->contentBounds().overlaps(learner.app.stage.device.visibleArea)) << screen.height;
        }
    }
}

/// The steps are shared out among this many runs.
constexpr int RESTART_RUNS = 8;

class LightReactionsLessonRestart : public LightReactionsLesson, public testing::WithParamInterface<int> {};

TEST_P(LightReactionsLessonRestart, LeavesEveryStepAsOnAFirstVisit) {
    const Pictures firstVisit = watchAll();
    // Run 0 interrupts at 81, 73 and so on down to 1, run 7 at 74, 66 down to 2. Together the runs
    // take each step exactly once, as long as the range below starts at 0 and ends at
    // RESTART_RUNS.
    for (int interrupted = LAST_STEP - GetParam(); interrupted > 0; interrupted -= RESTART_RUNS) {
        restart();
        player->playTo(interrupted);
        // A fixed wait, not one for the step to be ready, so the restart can also hit a step whose
        // motions are still under way.
        learner.wait(t(1000));
        restart();
        for (const auto& [step, seen] : watchAll()) {
            ASSERT_EQ(seen, firstVisit.at(step)) << "step " << step << " after a restart from " << interrupted;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Share, LightReactionsLessonRestart, testing::Range(0, RESTART_RUNS));

TEST_F(LightReactionsLesson, HurryingLeavesNothingBehind) {
    // playTo() is used without watchToEnd(), so motions of the earlier steps may be cut off on the
    // way.
    player->playTo(6);
    learner.wait(t(300));
    EXPECT_FALSE(lesson().antenna.isShown());
    EXPECT_FALSE(lesson().center.isShown());

    // The protons are still on their way to the lumen when the arrows unlock.
    player->playTo(17);
    player->goBack();
    watchToEnd();
    // Going back has to put the protons at their resting places for step 16, not leave them
    // wherever their motion was cut off.
    EXPECT_THAT(placesOf(PROTON), ElementsAre(isNear(centre(10, 75)), isNear(centre(-30, 75))));
}

TEST_F(LightReactionsLesson, NothingHidesWhatACaptionIsAbout) {
    for (int step = 31; step <= 34; ++step) {
        watch(step);
        for (const Vector place : placesOf(ELECTRON)) {
            // The electron's middle must be more than 8 above the caption box.
            EXPECT_LT(place.y + 8, lesson().textBox.contentBounds().top) << step;
        }
    }

    for (int step = 31; step <= 32; ++step) {
        watch(step);
        EXPECT_FALSE(lesson().wavelengthText.contentBounds().overlaps(lesson().ferredoxin.contentBounds())) << step;
    }

    player->playTo(42);
    // The order is checked after coming back from step 42, where the objects could have been
    // restacked.
    player->goBack();
    EXPECT_TRUE(isDrawnOver(learner, lesson().ferredoxin, lesson().twentyOne));
    EXPECT_TRUE(isDrawnOver(learner, lesson().nadp, lesson().twentyOne));

    player->playTo(74);
    learner.wait(t(9000));
    EXPECT_TRUE(isDrawnOver(learner, lesson().p, lesson().atpaseOne));
    EXPECT_TRUE(isDrawnOver(learner, lesson().adp, lesson().atpaseOne));
}

TEST_F(LightReactionsLesson, CyclicFlowEndsWithThePairOnP700) {
    const std::vector<testing::Matcher<Vector>> onP700{isNear(centre(123.5, 47.5)), isNear(centre(100, 22.6))};
    // Each turn of the cycle, just before the pair and the charge fade.
    for (const auto& [step, beforeFade] : {std::pair{72, t(650)}, std::pair{73, t(8950)}}) {
        player->playTo(step);
        learner.wait(beforeFade);
        EXPECT_THAT(placesOf(LONE_ELECTRON), UnorderedElementsAreArray(onP700)) << step;
        EXPECT_TRUE(lesson().plusPlus.isShown()) << step;
    }
}

TEST_F(LightReactionsLesson, HalfwayAcrossB6fThePairRestsOnItsHaems) {
    // As a still of the crossing shows it: on the cofactors, not beside them.
    for (const auto& [step, halfway] : {std::pair{69, t(1000)}, std::pair{73, t(6500)}}) {
        player->playTo(step);
        learner.wait(halfway);
        EXPECT_THAT(placesOf(LONE_ELECTRON), UnorderedElementsAre(isNear(centre(-77, -1)), isNear(centre(-123, -1))))
            << step;
    }
}

TEST_F(LightReactionsLesson, TheGraphsElectronFallsThroughEachCarrierInTurn) {
    /// Where the graph draws each carrier, as the lesson places the graph: at (CX + 20, CY - 20), scaled by 0.9.
    const auto onGraph = [](double x, double y) { return centre(20, -20) + c(x, y) * 0.9; };
    struct Fall {
        int step;
        std::vector<Vector> carriers;
        Vector end;
    };
    const std::vector<Fall> falls{
        {78,
         {onGraph(-61, -26), onGraph(-51, 10), onGraph(-36, 18), onGraph(-21, 26), onGraph(-5, 39.6),
          onGraph(12, 47.6)},
         onGraph(44, 56.4)},
        {80,
         {onGraph(72, -62), onGraph(85, -46), onGraph(98, -38), onGraph(107, -26), onGraph(116, -26),
          onGraph(128, -16.4), onGraph(142, -12.4)},
         onGraph(155, -7.6)},
    };
    for (const Fall& fall : falls) {
        player->playTo(fall.step);
        // For each carrier, the smallest distance seen so far and the time it was seen. The huge
        // start value makes the first reading count.
        std::vector<double> closest(fall.carriers.size(), 1e9);
        std::vector<double> when(fall.carriers.size());
        // Samples the fall every 10 until a little after the electron should have arrived.
        for (double waited = 0; waited <= t(1600); waited += 10) {
            const Vector place = placeOf(lesson().electrone);
            for (std::size_t i = 0; i < fall.carriers.size(); ++i) {
                if (place.distance(fall.carriers[i]) < closest[i]) {
                    closest[i] = place.distance(fall.carriers[i]);
                    when[i] = waited;
                }
            }
            learner.wait(10);
        }
        for (std::size_t i = 0; i < fall.carriers.size(); ++i) {
            // Coming within 2 counts as passing through the carrier, and the growing times below
            // prove the order. A straight line from start to end would miss carriers that lie off
            // it.
            EXPECT_LT(closest[i], 2) << fall.step << " carrier " << i;
            if (i > 0) {
                EXPECT_GT(when[i], when[i - 1]) << fall.step << " carrier " << i;
            }
        }
        // It leaves after t(500) and arrives t(1000) later.
        EXPECT_GT(when.front(), t(500)) << fall.step;
        EXPECT_LT(when.back(), t(1500)) << fall.step;
        EXPECT_THAT(placeOf(lesson().electrone), isNear(fall.end)) << fall.step;
    }
}

TEST_F(LightReactionsLesson, PrevFromTheSynthaseGivesTheMembraneItsOwnThickness) {
    const std::vector<int> membraneSteps{22, 30, 65, 73};
    const auto membraneHeight = [&] { return lesson().membrane.contentBounds().height(); };
    std::map<int, double> forwards;
    // The height of each step on the way forwards is the measure for the way back.
    for (const int step : membraneSteps) {
        watch(step);
        forwards[step] = membraneHeight();
    }
    // Step 74 stretches the membrane as it shrinks the picture towards ATP synthase.
    watch(75);
    // Goes down from step 75 to 73, 65, 30 and 22, so a stretch left over from the synthase would
    // show at the first stop and at any later one.
    for (const int step : std::vector(membraneSteps.rbegin(), membraneSteps.rend())) {
        while (lesson().currentStep() > step) player->goBack();
        watchToEnd();
        EXPECT_NEAR(membraneHeight(), forwards[step], 0.01) << step;
    }
}

TEST_F(LightReactionsLesson, TheRotorTurnsOnceForEachProton) {
    player->playTo(58);
    std::vector<int> frames{lesson().atpaseOne.frame()};
    // The condition also does the recording: each time it is asked, it notes the frame if that has
    // changed, until the step is ready.
    learner.waitUntil([&] {
        if (lesson().atpaseOne.frame() != frames.back()) frames.push_back(lesson().atpaseOne.frame());
        return player->isReady();
    });
    // Four frames make one turn, and three protons pass during this step, so three turns are
    // expected.
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4));
}

TEST_F(LightReactionsLesson, TheCatalogueResetHidesAllAndRestoresOnlySomeScales) {
    Catalogue& catalogue = lesson();
    for (DisplayObject& object :
         Objects{catalogue.chloroplast, catalogue.eOne, catalogue.baseDotted, catalogue.membrane, catalogue.bSixF,
                 catalogue.chloroLabelGroup, catalogue.slider}) {
        // Gives each object a place, a scale and a visibility that differ from the reset state, so
        // that what hideAssets() restores can be told from what it leaves.
        object.at({1, 2}).scaled(0.5).show();
    }
    catalogue.hideAssets();

    std::vector<std::string> shown;
    for (const Image* image : learner.shown<Image>()) shown.push_back(image->path());
    EXPECT_THAT(shown, Each(testing::StartsWith("menu/")));
    EXPECT_FALSE(catalogue.aChloro.isShown());
    // The place set above survives the reset, while the scale goes back to 1.
    EXPECT_EQ(catalogue.eOne.position(), c(1, 2));
    EXPECT_EQ(catalogue.eOne.xScale, 1);
    EXPECT_EQ(catalogue.baseDotted.yScale, 1);
    EXPECT_EQ(catalogue.membrane.yScale, 1);
    // Not among the objects whose scale is restored, so it keeps the 0.5; a step that shows it has
    // to set the scale itself if it needs another.
    EXPECT_EQ(catalogue.bSixF.xScale, 0.5);
}

}  // namespace
}  // namespace zuve::lightreactions
