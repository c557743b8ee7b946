#include <set>

#include "learner/excitation_player.h"
#include "shell/landmarks.h"
#include "support/checks.h"

namespace zuve::photoexcitation {
namespace {

constexpr const char* SCENE = "interactphotoexcitation";
constexpr int STEPS = 40;

/// Prev leads back to a slider that already lies on its mark, so that step ends by itself.
bool followsSlider(int step) {
    return step == 25 || step == 33;
}

class PhotoexcitationSimulation : public testing::Test {
protected:
    explicit PhotoexcitationSimulation(Size screen = SCREEN_3_2) : learner({.screen = screen}) {}

    Learner learner;
    InteractPhotoexcitation& scene = open();
    ExcitationPlayer player{learner};

    void goTo(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }

    void restart() {
        learner.chooseFromMenu("menu/restart.png");
        learner.waitForScene("refreshscene");
        learner.waitForScene(SCENE);
    }

    void expectToStayOn(int step) {
        learner.wait(10'000);
        EXPECT_EQ(player.position(), step);
    }

    /// The pictures on screen and their places, but for the electrons and the slider, which have no fixed place.
    std::multiset<std::string> layout() {
        player.waitUntilReady();
        learner.wait(400);
        std::multiset<std::string> pictures;
        for (const Image* image : learner.shown<Image>()) {
            const std::string& path = image->path();
            if (path.starts_with("menu/") || image == &scene.elOne || image == &scene.elTwo ||
                image == &scene.wavelength.slider) {
                continue;
            }
            const Box box = image->contentBounds();
            pictures.insert(path + testing::PrintToString(std::array{box.left, box.top, box.right, box.bottom}));
        }
        return pictures;
    }

    double electronRadius() const { return scene.elOne.position().distance(centre()); }
    bool electronMoves() {
        const Vector before = scene.elOne.position();
        learner.wait(100);
        return scene.elOne.position() != before;
    }

private:
    InteractPhotoexcitation& open() {
        learner.open(SCENE, {.shouldPause = true});
        return learner.scene<InteractPhotoexcitation>();
    }
};

class PhotoexcitationSimulationOnScreen : public testing::WithParamInterface<Size>, public PhotoexcitationSimulation {
protected:
    PhotoexcitationSimulationOnScreen() : PhotoexcitationSimulation(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Every, PhotoexcitationSimulationOnScreen, testing::ValuesIn(EVERY_SCREEN));

TEST_P(PhotoexcitationSimulationOnScreen, IsPlayedThroughToTheBreakBeforeTheTest) {
    ASSERT_EQ(scene.stepCount(), STEPS);
    for (int step = 1; step <= STEPS; ++step) {
        goTo(step);
        ASSERT_EQ(player.position(), step);
        EXPECT_LE(scene.textLabel.lineCount(), 4U) << step;
        EXPECT_EQ(learner.sees(NEXT_ARROW), step == 4) << step;
    }
    EXPECT_THAT(learner.console.lines(), Contains("Analytics: Photo --> Interaction --> Done --> nil").Times(1));
    EXPECT_THAT(learner.console.lines(), Not(Contains(testing::StartsWith("Cannot"))));

    player.finish();
    EXPECT_EQ(learner.sceneName(), "pausescene");
    EXPECT_EQ(scene.nextScene, "testphotoexcitation");
}

TEST_P(PhotoexcitationSimulationOnScreen, StagesEachStepAgainAfterPrevFromTheNext) {
    for (int step = 1; step < STEPS; ++step) {
        const auto firstTime = layout();
        player.moveOn();
        player.goBack();
        ASSERT_EQ(player.position(), step);
        if (followsSlider(step + 1)) {
            expectToStayOn(step + 1);
        } else {
            EXPECT_EQ(layout(), firstTime) << step;
            player.moveOn();
        }
    }
    player.finish();
}

TEST_P(PhotoexcitationSimulationOnScreen, StartsAfreshAfterARestartFromEveryStep) {
    const auto opening = layout();
    for (int step = 1; step <= STEPS; ++step) {
        player.playTo(step);
        restart();
        ASSERT_EQ(layout(), opening) << step;
        ASSERT_EQ(player.position(), 1) << step;
    }
    player.finish();
}

TEST_P(PhotoexcitationSimulationOnScreen, KeepsItsWidestPiecesOnScreen) {
    // The membranes' pictures have a clear margin around the drawing.
    const std::vector<std::tuple<int, const Image*, double>> pieces{{8, &scene.membraneGreenTwo, 32},
                                                                    {10, &scene.membraneGreenOne, 11},
                                                                    {15, &scene.waterSplittingComplex, 0},
                                                                    {24, &scene.psTwo, 0},
                                                                    {33, &scene.psOne, 0}};
    const Box screen = learner.app.stage.device.visibleArea.grown(0.01);
    for (const auto& [step, piece, margin] : pieces) {
        goTo(step);
        const Box drawn = piece->contentBounds().grown(-margin);
        EXPECT_GE(drawn.left, screen.left) << step;
        EXPECT_LE(drawn.right, screen.right) << step;
    }
}

TEST_F(PhotoexcitationSimulation, IgnoresTapsOnTheWrongThing) {
    const std::vector<std::pair<int, Vector>> misses{
        {1, centre(66, 55)},      // bacteria
        {13, centre(120, 0)},     // photosystem I
        {23, centre(-70, -120)},  // ultraviolet
        {28, centre(26, -95)},    // pheophytin
        {29, centre(115, 0)},     // the molecule on the right
    };
    for (const auto& [step, point] : misses) {
        goTo(step);
        learner.tap(point);
        expectToStayOn(step);
    }
}

TEST_F(PhotoexcitationSimulation, PrevStopsAClosingAnimation) {
    for (const int step : {2, 11, 13, 23, 27, 30}) {
        goTo(step - 1);
        const auto before = layout();
        player.moveOn();
        player.waitUntilReady();
        if (step == 30) {
            player.raiseElectron();
        } else {
            while (!scene.errands().empty()) player.doOneErrand();
        }
        learner.wait(500);
        player.goBack();
        expectToStayOn(step - 1);
        EXPECT_EQ(layout(), before) << step;
    }
}

TEST_F(PhotoexcitationSimulation, TheSliderMovesOnlyInTheStepsThatAskForIt) {
    const Vector start = scene.wavelength.slider.position();
    goTo(24);
    player.goBack();
    player.waitUntilReady();
    learner.drag(start, {402, start.y});
    expectToStayOn(23);
    EXPECT_EQ(scene.wavelength.slider.position(), start);
}

TEST_F(PhotoexcitationSimulation, EveryCarotenoidSendsItsSparkToTheReactionCentre) {
    goTo(35);
    for (const Vector carotenoid : landmarks::PS_ONE.carotenoids) {
        expectToStayOn(35);
        const Vector drawnAt = scene.psOne.toContent()(carotenoid);
        learner.tap(drawnAt);
        EXPECT_THAT(placeOf(scene.energy), isNear(drawnAt, 6));
        learner.wait(t(500));
        EXPECT_TRUE(scene.energy.isShown());
        EXPECT_THAT(placeOf(scene.energy), isNear(placeOf(scene.chRed)));
    }
    expectToStayOn(36);
}

TEST_F(PhotoexcitationSimulation, TheElectronsJitterAroundTheirOwnRings) {
    goTo(29);
    for (int look = 0; look < 50; ++look) {
        EXPECT_TRUE(electronMoves());
        EXPECT_TRUE(scene.chlorophylla.contentBounds().contains(placeOf(scene.elOne)));
        EXPECT_TRUE(scene.chlorophyllaTwo.contentBounds().contains(placeOf(scene.elTwo)));
    }
}

TEST_F(PhotoexcitationSimulation, TheElectronIsCaughtAfterThePhotonAndJumpsBeyondEighty) {
    const Vector onOrbit = centre(0, 50);
    player.playTo(30);
    learner.wait(t(2300));
    learner.tap(onOrbit);
    learner.wait(3000);
    EXPECT_TRUE(electronMoves()) << "tapped too early";
    learner.tap(centre());
    learner.wait(3000);
    EXPECT_TRUE(electronMoves()) << "tapped too far from the orbit";

    learner.tap(onOrbit);
    learner.wait(1000);
    EXPECT_FALSE(electronMoves());
    EXPECT_THAT(placeOf(scene.elOne), isNear(onOrbit, 30));

    learner.drag(placeOf(scene.elOne), centre(79, 0));
    expectToStayOn(30);
    EXPECT_THAT(placeOf(scene.elOne), isNear(centre(79, 0)));

    learner.drag(placeOf(scene.elOne), centre(81, 0), 1);
    EXPECT_TRUE(electronMoves());
    EXPECT_NEAR(electronRadius(), 90, 0.01);
    expectToStayOn(31);
    EXPECT_FALSE(electronMoves());
}

}  // namespace
}  // namespace zuve::photoexcitation
