// Protons cross ATP synthase through F0, where its ring meets the stator, and come out into the stroma; none passes
// through the head, F1, which only makes the ATP.

#include <algorithm>

#include "learner/step_players.h"
#include "lightreactions/lesson/learn_light_reactions.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

const std::string PROTON = "lightreactions/learn/11/h+.png";

/// The head and the stalk's top: the upper part of the synthase's picture, above the membrane.
Box headOf(const DisplayObject& synthase) {
    const Box box = synthase.contentBounds();
    return {box.left, box.top, box.right, box.top + 0.35 * box.height()};
}

/// How much of a proton's picture the ball itself fills, without its outline.
constexpr double BALL = 0.63;
/// The least gap that lets two protons be counted apart.
constexpr double APART = 2;

/// The ball of a proton on screen.
Box ballOf(const Image& proton) {
    const Box box = proton.contentBounds();
    return Box::around(box.centre(), {BALL * box.width(), BALL * box.height()});
}

bool touch(const Image& one, const Image& other) {
    const double radii = BALL * (one.contentBounds().width() + other.contentBounds().width()) / 2;
    return (placeOf(one) - placeOf(other)).len() < radii + APART;
}

/// Tells of every two protons on screen whose discs touch, so that they could not be counted.
testing::AssertionResult eachProtonStandsApart(Learner& learner) {
    const std::vector<Image*> protons = learner.imagesOf(PROTON);
    for (std::size_t i = 0; i < protons.size(); ++i) {
        for (std::size_t j = i + 1; j < protons.size(); ++j) {
            if (touch(*protons[i], *protons[j])) {
                return testing::AssertionFailure()
                       << "protons at " << placeOf(*protons[i]) << " and " << placeOf(*protons[j]) << " touch";
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Watches every proton on screen for a while, and tells the first time one of them is drawn inside the head.
testing::AssertionResult noProtonEntersTheHead(Learner& learner, const DisplayObject& synthase, double milliseconds) {
    for (double waited = 0; waited < milliseconds; waited += 40) {
        learner.wait(40);
        const Box head = headOf(synthase);
        for (const Image* proton : learner.imagesOf(PROTON)) {
            if (proton->shownAlpha() > 0.1 && head.contains(placeOf(*proton))) {
                return testing::AssertionFailure()
                       << "a proton is in the head at " << placeOf(*proton) << " after " << waited << " ms";
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Watches every proton on screen for a while, and tells the first time one of them is drawn inside F0 on the side of
/// the stalk away from the stator, which stands on the right.
testing::AssertionResult everyProtonCrossesBesideTheStator(Learner& learner, const DisplayObject& synthase,
                                                           double milliseconds) {
    for (double waited = 0; waited < milliseconds; waited += 40) {
        learner.wait(40);
        const Box box = synthase.contentBounds();
        const Vector rotor = placeOf(synthase);
        const Box awayFromStator{box.left, rotor.y + 14, rotor.x, rotor.y + 58};
        for (const Image* proton : learner.imagesOf(PROTON)) {
            if (proton->shownAlpha() > 0.1 && awayFromStator.contains(placeOf(*proton))) {
                return testing::AssertionFailure() << "a proton crosses F0 away from the stator at " << placeOf(*proton)
                                                   << " after " << waited << " ms";
            }
        }
    }
    return testing::AssertionSuccess();
}

/// Watches every proton on screen for a while, and tells the first time the ball of one is drawn over the rotor's
/// turning arrow or over the stalk between that arrow and the head: a proton there would seem to climb the stalk into
/// F1 rather than leave F0 at the membrane's stroma face.
testing::AssertionResult noProtonRidesTheStalk(Learner& learner, const DisplayObject& synthase, double milliseconds) {
    for (double waited = 0; waited < milliseconds; waited += 20) {
        learner.wait(20);
        const Vector rotor = placeOf(synthase);
        const Box underHead{rotor.x - 17, headOf(synthase).bottom, rotor.x + 13.5, rotor.y - 8.75};
        for (const Image* proton : learner.imagesOf(PROTON)) {
            if (proton->shownAlpha() > 0.1 && ballOf(*proton).overlaps(underHead)) {
                return testing::AssertionFailure()
                       << "a proton rides the stalk at " << placeOf(*proton) << " after " << waited << " ms";
            }
        }
    }
    return testing::AssertionSuccess();
}

/// The stroma just beside F0, two protons wide: past the stator arm, below the head and no lower than the rotor's
/// middle, at the membrane's stroma face.
Box besideF0(const DisplayObject& synthase, const DisplayObject& proton) {
    const Box box = synthase.contentBounds();
    return {box.right, headOf(synthase).bottom, box.right + 2 * proton.contentBounds().width(),
            placeOf(synthase).y + 2};
}

/// Whether the proton is shown whole, or nearly so, in the stroma just beside F0.
bool isWholeBesideF0(const DisplayObject& proton, const DisplayObject& synthase) {
    return proton.shownAlpha() > 0.9 && besideF0(synthase, proton).contains(placeOf(proton));
}

/// Watches a proton for a while, and tells whether it was ever seen whole in the stroma just beside F0.
testing::AssertionResult isSeenInTheStromaBesideF0(Learner& learner, const DisplayObject& synthase, const Image& proton,
                                                   double milliseconds) {
    for (double waited = 0; waited < milliseconds; waited += 40) {
        if (isWholeBesideF0(proton, synthase)) return testing::AssertionSuccess();
        learner.wait(40);
    }
    return testing::AssertionFailure() << "the proton is never seen whole in the stroma beside F0; last at "
                                       << placeOf(proton);
}

/// Where a proton that has crossed rests: in the stroma on the stator's side, past its arm, out of the membrane,
/// whose stroma face lies where the synthase's part in it begins, and wholly on the narrowest screen. On the stalk's
/// far side, over the head or off the screen's edge, it would not read as having left F0 beside the stator.
testing::AssertionResult restsBeyondTheStator(const Box& ball, const DisplayObject& synthase) {
    const Box box = synthase.contentBounds();
    const double stromaFace = placeOf(synthase).y + (10.0 / 129.75 * box.height());
    if (ball.left < box.right - 1) return testing::AssertionFailure() << "not past the stator arm";
    if (ball.bottom > stromaFace) return testing::AssertionFailure() << "in the membrane";
    if (ball.top < 0 || ball.right > W) return testing::AssertionFailure() << "off the screen";
    return testing::AssertionSuccess();
}

struct Simulation {
    Learner learner{{.screen = SCREEN_3_2}};
    InteractLightReactions& scene = open();
    SimulationPlayer player{learner};

    InteractLightReactions& open() {
        learner.open("interactlightreactions");
        return learner.scene<InteractLightReactions>();
    }

    void reach(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }
};

TEST(ProtonPath, ADraggedProtonCrossesF0BesideTheStatorAndGoesOnIntoTheStroma) {
    Simulation sim;
    sim.reach(45);
    const Box synthase = sim.scene.atpaseOne.contentBounds();
    const double stalk = placeOf(sim.scene.atpaseOne).x;
    // Where the caption sends it: up the right of F0, where the ring meets the stator under its arm, to the top of the
    // membrane.
    const Vector besideStator{stalk + 17, CY + 10};

    // Up the middle of the ring and out left of the stalk, away from the stator, the proton is not through; nor over
    // the head.
    for (const Vector wrong :
         {Vector{stalk - 10, CY + 44}, Vector{stalk - 10, CY + 6}, Vector{synthase.right, synthase.top + 20}}) {
        sim.learner.drag(placeOf(sim.scene.hPlus), wrong);
        EXPECT_THAT(sim.scene.errands(), testing::SizeIs(1)) << wrong;
    }

    sim.learner.drag(placeOf(sim.scene.hPlus), besideStator);
    EXPECT_THAT(sim.scene.errands(), IsEmpty());
    EXPECT_TRUE(noProtonRidesTheStalk(sim.learner, sim.scene.atpaseOne, t(300)));
    EXPECT_GT(placeOf(sim.scene.hPlus).x, stalk + 8);
    EXPECT_GT(placeOf(sim.scene.hPlus).y, headOf(sim.scene.atpaseOne).bottom);
    EXPECT_TRUE(noProtonEntersTheHead(sim.learner, sim.scene.atpaseOne, 2000));
    // On into the stroma, where it rests out of the membrane, past the stator arm.
    EXPECT_TRUE(restsBeyondTheStator(ballOf(sim.scene.hPlus), sim.scene.atpaseOne));

    sim.reach(46);
    for (DisplayObject& proton : Objects{sim.scene.hPlusTwo, sim.scene.hPlusThree, sim.scene.hPlusFour}) {
        sim.learner.drag(placeOf(proton), besideStator);
        EXPECT_TRUE(noProtonEntersTheHead(sim.learner, sim.scene.atpaseOne, 1200));
    }
    EXPECT_THAT(sim.scene.errands(), IsEmpty());
}

TEST(ProtonPath, ProtonsThatRunByThemselvesKeepOutOfTheHead) {
    Simulation sim;
    sim.reach(48);
    sim.learner.tap(placeOf(sim.scene.atpaseOne));
    EXPECT_TRUE(everyProtonCrossesBesideTheStator(sim.learner, sim.scene.atpaseOne, t(6000)));
    EXPECT_TRUE(noProtonEntersTheHead(sim.learner, sim.scene.atpaseOne, t(5'800)));
    // All twelve that have crossed, the four of the first ATP and these eight, can be counted, each at rest in the
    // stroma, out of the membrane, in one place past the stator arm, on screen, clear of the head and of the ATP made.
    ASSERT_THAT(sim.learner.imagesOf(PROTON), testing::SizeIs(12));
    EXPECT_TRUE(eachProtonStandsApart(sim.learner));
    for (const Image* proton : sim.learner.imagesOf(PROTON)) {
        const Box ball = ballOf(*proton);
        EXPECT_TRUE(restsBeyondTheStator(ball, sim.scene.atpaseOne)) << placeOf(*proton);
        EXPECT_FALSE(ball.overlaps(headOf(sim.scene.atpaseOne))) << placeOf(*proton);
        for (const DisplayObject& molecule : Objects{sim.scene.atp, sim.scene.atpTwo, sim.scene.atpThree}) {
            EXPECT_FALSE(ball.overlaps(molecule.contentBounds())) << placeOf(*proton);
        }
    }

    sim.reach(70);
    sim.learner.tap(placeOf(sim.scene.atpaseOne));
    EXPECT_TRUE(everyProtonCrossesBesideTheStator(sim.learner, sim.scene.atpaseOne, t(2500)));
    EXPECT_TRUE(noProtonEntersTheHead(sim.learner, sim.scene.atpaseOne, t(2400)));
    sim.learner.wait(t(200));
    // At rest in the stroma, together, as in the wider view: out of the membrane, past the stator arm, on screen,
    // clear of the head, of photosystem I and of the new ATP.
    EXPECT_TRUE(eachProtonStandsApart(sim.learner));
    for (const Image* proton : sim.learner.imagesOf(PROTON)) {
        const Box ball = ballOf(*proton);
        EXPECT_TRUE(restsBeyondTheStator(ball, sim.scene.atpaseOne)) << placeOf(*proton);
        for (const DisplayObject& neighbour : Objects{sim.scene.psOneA, sim.scene.atp}) {
            EXPECT_FALSE(ball.overlaps(neighbour.contentBounds())) << placeOf(*proton);
        }
        EXPECT_FALSE(ball.overlaps(headOf(sim.scene.atpaseOne))) << placeOf(*proton);
    }
}

TEST(ProtonPath, CrossedProtonsLeaveF0AtTheStromaFaceAndNeverRideTheStalk) {
    Simulation sim;
    sim.reach(46);
    const Vector besideStator{placeOf(sim.scene.atpaseOne).x + 17, CY + 10};
    for (DisplayObject& proton : Objects{sim.scene.hPlusTwo, sim.scene.hPlusThree, sim.scene.hPlusFour}) {
        sim.learner.drag(placeOf(proton), besideStator);
        EXPECT_TRUE(noProtonRidesTheStalk(sim.learner, sim.scene.atpaseOne, t(1200)));
    }

    // Sampled all the way through the runs that play by themselves, in the wide view and in the cycle's.
    for (const int step : {48, 70}) {
        sim.reach(step);
        sim.learner.tap(placeOf(sim.scene.atpaseOne));
        EXPECT_TRUE(noProtonRidesTheStalk(sim.learner, sim.scene.atpaseOne, t(step == 48 ? 10'000 : 4500))) << step;
    }
}

TEST(ProtonPath, TheLessonsProtonsCrossBesideTheStatorAsTheSimulationsDo) {
    Learner learner({.screen = SCREEN_3_2});
    learner.open("learnlightreactions");
    const std::unique_ptr<Player> player = playerFor(learner);
    const auto& lesson = learner.scene<LearnLightReactions>();
    for (const int step : {56, 58, 60}) {
        player->playTo(step);
        EXPECT_TRUE(everyProtonCrossesBesideTheStator(learner, lesson.atpaseOne, t(3000))) << step;
        EXPECT_TRUE(noProtonEntersTheHead(learner, lesson.atpaseOne, t(14'000))) << step;
    }
}

TEST(ProtonPath, EachProtonThatCrossesInTheLessonIsSeenInTheStroma) {
    Learner learner({.screen = SCREEN_3_2});
    learner.open("learnlightreactions");
    const std::unique_ptr<Player> player = playerFor(learner);
    const auto& lesson = learner.scene<LearnLightReactions>();
    // Not simply gone once through F0: the first through, the last of the next three, the last of the other eight,
    // and the last of those that the cycle sends back.
    const std::vector<std::pair<int, const Image*>> crossed{
        {56, &lesson.hPlus}, {58, &lesson.hPlusFour}, {60, &lesson.hPlusTwelve}, {74, &lesson.hPlusFour}};
    for (const auto& [step, proton] : crossed) {
        player->playTo(step);
        EXPECT_TRUE(isSeenInTheStromaBesideF0(learner, lesson.atpaseOne, *proton, t(18'000))) << step;
    }
}

// Each step of the synthase that has passed protons, once ready, still shows the last of them in the stroma, so
// that none reads as lost in F0.
TEST(ProtonPath, EveryReadyStepAfterAProtonHasCrossedShowsOneInTheStroma) {
    Learner learner({.screen = SCREEN_3_2});
    learner.open("learnlightreactions");
    const std::unique_ptr<Player> player = playerFor(learner);
    const auto& lesson = learner.scene<LearnLightReactions>();
    for (int step = 56; step <= 61; ++step) {
        player->playTo(step);
        player->waitUntilReady();
        // As the arrows come back: the last of the other eight is then just settling beside F0.
        learner.wait(t(300));
        const bool seen = std::ranges::any_of(
            lesson.protons, [&](const DisplayObject& proton) { return isWholeBesideF0(proton, lesson.atpaseOne); });
        EXPECT_TRUE(seen) << step;
    }
}

}  // namespace
}  // namespace zuve::lightreactions
