/*
 * Plays the photoexcitation interaction scene from its first step to its last as a learner would,
 * by taps, drags and the Next and Prev controls, and checks what is on screen at each stop. A
 * fixture opens the scene through a simulated learner, and a player built on that learner carries
 * the scene to a wanted step. Tests then read positions, picture paths and scales from the scene's
 * own objects, or compare whole layouts with one another. Tests written with TEST_P are repeated
 * for every listed screen size, while those written with TEST_F run on the default one. Time
 * passes only when a test waits, taps or plays on, so the waits are part of what is being tested.
 */
#include <set>

#include "learner/excitation_player.h"
#include "photoexcitation/simulation/landmarks.h"
#include "shell/landmarks.h"
#include "support/checks.h"

namespace zuve::photoexcitation {
namespace {

constexpr const char* SCENE = "interactphotoexcitation";
// The loops below run up to this number. The play-through test first asserts that the scene has as
// many steps, so a step added to the scene fails there.
constexpr int STEPS = 40;

/// Prev leads back to a slider that already lies on its mark, so that step ends by itself.
bool followsSlider(int step) {
    // For example, Prev from step 25 leads to step 24, whose slider is already on its mark, so the
    // scene goes on to 25 again without the learner touching anything.
    return step == 25 || step == 33;
}

class PhotoexcitationSimulation : public testing::Test {
protected:
    explicit PhotoexcitationSimulation(Size screen = SCREEN_3_2) : learner({.screen = screen}) {}

    Learner learner;
    // Members are initialised in the order they are declared. The learner must exist before open()
    // uses it, and the scene must be open before the player is built, so these three lines cannot
    // change places.
    InteractPhotoexcitation& scene = open();
    ExcitationPlayer player{learner};

    // Waiting for readiness after the play means that callers can tap or drag at once. Tests that
    // must act earlier, such as the restart test, call playTo on its own instead.
    void goTo(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }

    void restart() {
        learner.chooseFromMenu("menu/restart.png");
        // Waiting first for the scene in between keeps the next wait from being satisfied by the
        // old scene, which bears the same name as the new one.
        learner.waitForScene("refreshscene");
        learner.waitForScene(SCENE);
    }

    // Serves two purposes. After a wrong action it shows that nothing moved the scene on; after a
    // right one, called with the following step, it shows that the scene advanced once and then
    // went no further during the long wait.
    void expectToStayOn(int step) {
        learner.wait(10'000);
        EXPECT_EQ(player.position(), step);
    }

    /// The pictures on screen and their places, but for the electrons and the slider, which have no fixed place.
    std::multiset<std::string> layout() {
        player.waitUntilReady();
        learner.wait(400);
        // A multiset keeps duplicates, so two equal pictures in the same place count twice. It
        // also ignores the order of drawing, so two layouts can be equal although their layers
        // differ.
        std::multiset<std::string> pictures;
        for (const Image* image : learner.shown<Image>()) {
            const std::string& path = image->path();
            // The menu's pictures are left out by path, whereas the electrons and the slider are
            // left out by address, since they are particular objects of the scene.
            if (path.starts_with("menu/") || image == &scene.elOne || image == &scene.elTwo ||
                image == &scene.wavelength.slider) {
                continue;
            }
            const Box box = image->contentBounds();
            // Path and box edges go into one string, so a picture that was swapped, moved or
            // resized no longer matches its earlier entry.
            pictures.insert(path + testing::PrintToString(std::array{box.left, box.top, box.right, box.bottom}));
        }
        return pictures;
    }

    double electronRadius() const { return scene.elOne.position().distance(centre()); }
    // Compares two positions with a wait of 100 between them, so each call also moves the scene's
    // clock on by that much.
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
    // GoogleTest sets the parameter before it creates the fixture, so GetParam() can already be
    // read while the base class is being built.
    PhotoexcitationSimulationOnScreen() : PhotoexcitationSimulation(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Every, PhotoexcitationSimulationOnScreen, testing::ValuesIn(EVERY_SCREEN));

TEST_P(PhotoexcitationSimulationOnScreen, IsPlayedThroughToTheBreakBeforeTheTest) {
    ASSERT_EQ(scene.stepCount(), STEPS);
    for (int step = 1; step <= STEPS; ++step) {
        goTo(step);
        ASSERT_EQ(player.position(), step);
        EXPECT_LE(scene.textLabel.lineCount(), 4U) << step;
        // An equality rather than a plain expectation: the arrow must be there in step 4 and must
        // be absent in each of the other steps.
        EXPECT_EQ(learner.sees(NEXT_ARROW), step == 4) << step;
    }
    EXPECT_THAT(learner.console.lines(), Contains("Analytics: Photo --> Interaction --> Done --> nil").Times(1));
    EXPECT_THAT(learner.console.lines(), Not(Contains(testing::StartsWith("Cannot"))));

    player.finish();
    EXPECT_EQ(learner.sceneName(), "pausescene");
    EXPECT_EQ(scene.nextScene, "testphotoexcitation");
}

// Each round begins on its own step, goes one forward and one back, and compares the layout with
// the first one. Both branches end on the following step, which is where the next round takes its
// first layout. The loop stops before the last step, because that one has no next step to come
// back from.
TEST_P(PhotoexcitationSimulationOnScreen, StagesEachStepAgainAfterPrevFromTheNext) {
    for (int step = 1; step < STEPS; ++step) {
        const auto firstTime = layout();
        player.moveOn();
        player.goBack();
        ASSERT_EQ(player.position(), step);
        if (followsSlider(step + 1)) {
            // Steps 24 and 32 get no comparison of layouts, because they end by themselves after
            // Prev. It is enough that the scene returns to 25 or 33 and stays there.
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
        // The step need not be ready when the restart comes, so things still under way at its
        // start must not leak into the fresh scene. Every round plays from step 1 again, and the
        // play to the end after the loop shows that the last restart left a working scene.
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
    // The hundredth added around the visible area absorbs rounding, so a piece that exactly meets
    // the edge passes.
    const Box screen = learner.app.stage.device.visibleArea.grown(0.01);
    for (const auto& [step, piece, margin] : pieces) {
        goTo(step);
        const Box drawn = piece->contentBounds().grown(-margin);
        EXPECT_GE(drawn.left, screen.left) << step;
        EXPECT_LE(drawn.right, screen.right) << step;
    }
}

TEST_P(PhotoexcitationSimulationOnScreen, ThePhotonsPhotosystemLeavesTheWaveAndTheCaptionInView) {
    // Holds exact values, so one entry left after four insertions means that the scale was the
    // same at every stop, not merely close.
    std::set<double> scales;
    for (const auto& [step, photosystem] :
         {std::pair{24, &scene.psTwo}, {25, &scene.psTwo}, {32, &scene.psOne}, {33, &scene.psOne}}) {
        goTo(step);
        scales.insert(photosystem->xScale);
        const Box drawn = photosystem->contentBounds();
        EXPECT_FALSE(drawn.overlaps(simulation::WAVE_PANEL)) << step;
        EXPECT_FALSE(drawn.overlaps(scene.textBox.contentBounds())) << step;
        // The photosystem must keep a distance of at least 1 from each edge. Two opposite corners
        // are enough to show that an upright box lies inside another.
        const Box screen = learner.app.stage.device.visibleArea.grown(-1);
        EXPECT_TRUE(screen.contains({drawn.left, drawn.top}) && screen.contains({drawn.right, drawn.bottom})) << step;
        // Its name stays readable there, and the zoom into it shows its own picture again.
        EXPECT_TRUE(photosystem->path().ends_with("besideChart.png")) << step;
        EXPECT_GE(photosystem->xScale * simulation::NAME_SIZE_BESIDE_CHART, 8) << step;
    }
    // Both wait at one size, so that neither looks the larger complex for where it happens to fit.
    EXPECT_EQ(scales.size(), 1U);
    learner.tap(scene.psOne.contentBounds().centre());
    learner.wait(3000);
    EXPECT_FALSE(scene.psOne.path().ends_with("besideChart.png"));
}

// The membrane runs from edge to edge in both builds: each loose molecule waits wholly on a tray over it, so that none
// seems to lie in the bilayer or the lumen before the learner places it.
TEST_P(PhotoexcitationSimulationOnScreen, TheLooseMoleculesOfBothBuildsWaitOnTrays) {
    const std::vector<std::pair<int, Objects>> loose{{14, {scene.chRed}},
                                                     {15, {scene.waterSplittingComplex}},
                                                     {16, scene.carotenoids},
                                                     {17, scene.chlorophylls},
                                                     {18, {scene.chBlue}},
                                                     {19, {scene.ballRed, scene.ballPurple}},
                                                     {20, {scene.singleTwoB, scene.vitaminK, scene.fa}},
                                                     {22, {scene.fa, scene.fb, scene.fx}}};
    for (const auto& [step, molecules] : loose) {
        goTo(step);
        // Steps 20 and 22 use this single tray. The earlier steps replace it with their own list,
        // looked up by step.
        std::vector<Box> trays{simulation::PS_ONE_BUILD_TRAY};
        if (step < 20) {
            const auto& own = simulation::psTwoBuildTraysOf(step);
            trays.assign(own.trays.begin(), own.trays.end());
        }
        for (const DisplayObject& molecule : molecules) {
            // Their pictures have a clear margin around the drawing.
            const Box drawn = molecule.contentBounds().grown(-8);
            // One tray must hold the whole drawing; a molecule lying half on one tray and half on
            // another fails.
            EXPECT_TRUE(std::ranges::any_of(
                trays,
                [&](const Box& tray) {
                    // Trays are given relative to the centre of the screen, so they must be moved
                    // there before they can be compared with a molecule's box.
                    const Box onScreen = tray.moved(centre());
                    return onScreen.contains({drawn.left, drawn.top}) && onScreen.contains({drawn.right, drawn.bottom});
                }))
                << step << " " << molecule.position();
        }
    }
}

// The trays at the right stand in the lumen, clear of the bilayer's lipid heads, and wholly on screen.
TEST_P(PhotoexcitationSimulationOnScreen, TheTraysInTheLumenStayOnScreenAndOffTheBilayer) {
    // Shrinking the visible area by the margin demands that the trays keep that distance from the
    // edges, less a hundredth for rounding.
    const Box screen = learner.app.stage.device.visibleArea.grown(-simulation::BUILD_TRAY_MARGIN + 0.01);
    for (const int step : {15, 16, 19}) {
        const auto& own = simulation::psTwoBuildTraysOf(step);
        const Box tray = own.trays[0];
        // Both values are relative to the centre and y grows downwards, so a greater top means
        // lower down. This comparison therefore has to use the tray before it is moved to its
        // place on screen.
        EXPECT_GT(tray.top, simulation::PS_TWO_BUILD_LUMEN_FACE + 1) << step;
        const Box onScreen = tray.moved(centre());
        EXPECT_TRUE(screen.contains({onScreen.left, onScreen.top}) &&
                    screen.contains({onScreen.right, onScreen.bottom}))
            << step;
    }
}

TEST_F(PhotoexcitationSimulation, ShowsPhotosystemTwoNoSmallerThanPhotosystemOneBesideIt) {
    for (const int step : {13, 23, 40}) {
        goTo(step);
        EXPECT_DOUBLE_EQ(scene.psTwo.yScale, scene.psOne.yScale) << step;
        EXPECT_GE(scene.psTwo.contentBounds().width(), scene.psOne.contentBounds().width()) << step;
    }
}

TEST_F(PhotoexcitationSimulation, IgnoresTapsOnTheWrongThing) {
    // The points are offsets from the centre, negative y being above it. The steps are in rising
    // order, and since a miss leaves the scene where it is, the entries for step 3 follow one
    // another in a single visit.
    const std::vector<std::pair<int, Vector>> misses{
        {1, centre(66, 55)},    // bacteria
        {3, centre(-36, -41)},  // a spongy cell, not the chloroplast that the label names
        {3, centre(18, -78)},   // the named chloroplast's neighbours above and below it in its cell
        {3, centre(18, -60)},
        {3, centre(45, -36)},  // the names of the spongy and of the palisade mesophyll, below and above
        {3, centre(45, -105)},
        {13, centre(120, 0)},     // photosystem I
        {23, centre(-70, -120)},  // ultraviolet
        {28, centre(26, -55)},    // pheophytin
        {29, centre(115, 0)},     // the molecule on the right
    };
    for (const auto& [step, point] : misses) {
        goTo(step);
        learner.tap(point);
        expectToStayOn(step);
    }
}

TEST_F(PhotoexcitationSimulation, OnlyThePlantsCardChoosesThePlants) {
    goTo(1);
    // The toadstools and the kelp, both within the rectangle of the plants' picture.
    for (const Vector point : {c(224, 70), c(218, 160)}) {
        // Makes sure that the tap falls within the picture's rectangle. Without this, a point
        // outside it would be ignored for a trivial reason and the test would prove nothing.
        ASSERT_TRUE(scene.plantaeGreen.contentBounds().contains(point)) << point;
        learner.tap(point);
        expectToStayOn(1);
    }
    learner.tap(c(160, 95));
    expectToStayOn(2);
}

TEST_F(PhotoexcitationSimulation, TheNamedChloroplastItsEnlargementAndItsNameAllCount) {
    // The section stands 30 above the middle; the chloroplast 38 above its centre, and to its right, beyond the leaf,
    // its enlargement over its name.
    for (const Vector point : {centre(18, -68), centre(50, -86), centre(50, -58)}) {
        // The previous round ended on step 4, so from the second point on this leads back to step
        // 3.
        goTo(3);
        learner.tap(point);
        expectToStayOn(4);
    }
}

TEST_F(PhotoexcitationSimulation, LookAlikesFitEachOthersPlaces) {
    goTo(16);
    // The pockets are stored relative to the photosystem; adding its place gives the point on
    // screen to drag to.
    const auto pocket = [&](std::size_t i) { return placeOf(scene.ps) + simulation::PS_TWO.carotenoids.at(i); };
    learner.drag(placeOf(scene.carotOne), pocket(2));
    learner.wait(t(200));
    EXPECT_EQ(scene.errands().size(), 4U) << "an upright carotenoid took a flat pocket";

    // Pockets 0 and 1 are one like pair, 2 and 3 the other. Each carotenoid goes to its partner's
    // pocket, which must accept it as readily as its own.
    const std::vector<std::pair<Image*, std::size_t>> swaps{
        {&scene.carotOne, 1}, {&scene.carotTwo, 0}, {&scene.carotThree, 3}, {&scene.carotFour, 2}};
    for (const auto& [carotenoid, other] : swaps) {
        ASSERT_EQ(player.position(), 16);
        learner.drag(placeOf(*carotenoid), pocket(other));
        learner.wait(t(200));
        EXPECT_THAT(placeOf(*carotenoid), isNear(pocket(other), 0.01));
        if (carotenoid == &scene.carotOne) {
            // The second carotenoid is dropped 5 beside the middle of the pocket that the first
            // has just filled. One errand of four is done, so three must remain. The next round
            // picks it up from wherever it then lies.
            learner.drag(placeOf(scene.carotTwo), pocket(1) + c(5, 0));
            learner.wait(t(200));
            EXPECT_EQ(scene.errands().size(), 3U) << "a carotenoid took a pocket already filled";
        }
    }
    expectToStayOn(17);
}

TEST_F(PhotoexcitationSimulation, ThylakoidsStackInWhateverOrderTheyCome) {
    goTo(5);
    std::vector<Vector> slots;
    // Final positions are given in the coordinates of each object's parent. They are converted so
    // that they can be compared with places on screen and used as drag targets.
    for (const auto& errand : scene.errands()) slots.push_back(errand.object->parent()->toContent()(*errand.finalPos));
    // Greatest y first, which puts the lowest slot at the front of the list.
    std::ranges::sort(slots, std::greater{}, &Vector::y);
    // The topmost disc to the lowest slot, and so on.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        DisplayObject& disc = scene.thylakoids.at(slots.size() - 1 - i);
        // Level with the slot first, so that the disc passes no other.
        const Vector beside = slots[i] - c(60, 0);
        learner.drag(placeOf(disc), beside);
        learner.drag(beside, slots[i]);
        learner.wait(t(200));
        EXPECT_THAT(placeOf(disc), isNear(slots[i], 0.01)) << i;
    }
    // Each disc lies in front of the one below it, as in a stack.
    const Objects layers = scene.single.parent()->children();
    const auto layerOf = [&](const DisplayObject& disc) {
        // Looks the disc up by address in its parent's list of children. Later children are drawn
        // over earlier ones, so a greater index means further in front.
        return std::ranges::find_if(layers, [&](const DisplayObject& each) { return &each == &disc; }) - layers.begin();
    };
    std::vector<const DisplayObject*> upwards;
    for (const DisplayObject& disc : scene.thylakoids) upwards.push_back(&disc);
    // Sorted from the lowest disc to the highest by where they now lie, not by their order in the
    // scene, since the drags have turned that order round.
    std::ranges::sort(upwards, std::greater{}, [](const DisplayObject* disc) { return disc->y; });
    for (std::size_t i = 1; i < upwards.size(); ++i) EXPECT_GT(layerOf(*upwards[i]), layerOf(*upwards[i - 1])) << i;
    expectToStayOn(6);
}

TEST_F(PhotoexcitationSimulation, PrevStopsAClosingAnimation) {
    // A step that follows a slider step, 25 or 33, would not fit in this list, because Prev from
    // it leads to a step that ends by itself.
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
        // Long enough for the closing animation to start. If Prev did not stop it, its end would
        // carry the scene forward during the long wait that follows.
        learner.wait(500);
        player.goBack();
        expectToStayOn(step - 1);
        EXPECT_EQ(layout(), before) << step;
    }
}

TEST_F(PhotoexcitationSimulation, TheSliderMovesOnlyInTheStepsThatAskForIt) {
    const Vector start = scene.wavelength.slider.position();
    // Passing through step 24 first matters: the slider has been made movable there, and going
    // back must take that away again.
    goTo(24);
    player.goBack();
    player.waitUntilReady();
    learner.drag(start, {402, start.y});
    expectToStayOn(23);
    EXPECT_EQ(scene.wavelength.slider.position(), start);
}

TEST_F(PhotoexcitationSimulation, EveryCarotenoidSendsItsSparkToTheReactionCentre) {
    goTo(35);
    for (const Vector carotenoid : simulation::PS_ONE_ANTENNA.carotenoids) {
        // Checked before each tap, so the step must not end until the last carotenoid has been
        // tapped.
        expectToStayOn(35);
        // The antenna's places are in the picture's own coordinates and need converting to the
        // screen, because the photosystem is drawn moved and scaled.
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

TEST_F(PhotoexcitationSimulation, TheElectronsRoamClearOfTheLettersOnTheirRings) {
    // Not only where they rest: the step may be left, and the picture frozen, while they glide.
    goTo(29);
    const std::array<std::pair<const Image*, const Image*>, 2> roaming{
        {{&scene.elOne, &scene.chlorophylla}, {&scene.elTwo, &scene.chlorophyllaTwo}}};
    std::array<Vector, 2> before{scene.elOne.position(), scene.elTwo.position()};
    // Counts looks in which an electron moved less than 0.1. Of the 1200 taken, 600 for each
    // electron, more than 100 must be rests, which shows that the sampling covered the pauses as
    // well as the glides.
    int rests = 0;
    for (int look = 0; look < 600; ++look) {
        learner.wait(10);
        for (std::size_t i = 0; i < roaming.size(); ++i) {
            const auto [electron, molecule] = roaming[i];
            const Vector now = electron->position();
            if (now.distance(before[i]) < 0.1) ++rests;
            // The letters' places are relative to the molecule. The distance may fall short of the
            // stated clearance by less than 1.
            for (const simulation::Lettered& letters : simulation::CHLOROPHYLL_A_LETTERS) {
                EXPECT_GT(now.distance(molecule->position() + letters.at), letters.clearance - 1) << look;
            }
            before[i] = now;
        }
    }
    EXPECT_GT(rests, 100);
}

TEST_F(PhotoexcitationSimulation, TheOecStaysInPhotosystemTwoOnceFitted) {
    for (const auto& [step, isFitted] : {std::pair{15, false}, {26, true}, {28, true}}) {
        goTo(step);
        // Every frame but the empty one draws the complex in.
        EXPECT_EQ(!scene.ps.path().ends_with("/PS.png"), isFitted) << step;
    }
}

TEST_F(PhotoexcitationSimulation, TheSpecialPairIsMarkedOxidisedOnceItsElectronHasLeft) {
    for (const auto& [step, photosystem, acceptor] :
         {std::tuple{31, &scene.psTwo, centre(-8, -51)}, {39, &scene.psOne, centre(-28, -13)}}) {
        goTo(step);
        EXPECT_FALSE(photosystem->path().ends_with("oxidised.png")) << step;
        learner.drag(placeOf(scene.elOne), acceptor);
        // Read directly after the drag, with no wait, so the mark has to appear as the electron
        // arrives and not later in the step.
        EXPECT_TRUE(photosystem->path().ends_with("oxidised.png")) << step;
    }
    // Once the scene is ready again after the second transfer, neither photosystem may still carry
    // the mark.
    player.waitUntilReady();
    EXPECT_FALSE(scene.psTwo.path().ends_with("oxidised.png"));
    EXPECT_FALSE(scene.psOne.path().ends_with("oxidised.png"));
}

TEST_F(PhotoexcitationSimulation, TheElectronComesToRestOnTheAcceptorBeforeTheStepFades) {
    for (const auto& [step, acceptor] : {std::pair{31, centre(-8, -51)}, {39, centre(-28, -13)}}) {
        goTo(step);
        learner.drag(placeOf(scene.elOne), acceptor);
        // Stops at the first sign of fading. From there on the position must stay exactly the
        // same, so the glide has to be over before the fade begins.
        learner.waitUntil([&] { return scene.elOne.shownAlpha() < 1; }, "the step's fade");
        const Vector whenFading = scene.elOne.position();
        learner.wait(100);
        EXPECT_EQ(scene.elOne.position(), whenFading) << step << ": still gliding as it fades";
    }
}

TEST_F(PhotoexcitationSimulation, TheElectronIsCaughtAfterThePhotonAndJumpsBeyondEighty) {
    const Vector onOrbit = centre(0, 50);
    // Deliberately does not wait for readiness, since the first tap has to come while the photon
    // is still on its way.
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

    // A drop at 79 from the centre leaves the electron lying there and the step open. The next
    // drop, at 81, is enough, so the limit lies between the two.
    learner.drag(placeOf(scene.elOne), centre(79, 0));
    expectToStayOn(30);
    EXPECT_THAT(placeOf(scene.elOne), isNear(centre(79, 0)));

    learner.drag(placeOf(scene.elOne), centre(81, 0), 1);
    EXPECT_TRUE(electronMoves());
    // The electron does not circle where it was dropped, at 81, but on an orbit of radius 90.
    EXPECT_NEAR(electronRadius(), 90, 0.01);
    expectToStayOn(31);
    EXPECT_FALSE(electronMoves());
}

}  // namespace
}  // namespace zuve::photoexcitation
