#include <cmath>

#include "learner/step_players.h"
#include "lightreactions/simulation/interact_light_reactions.h"
#include "support/checks.h"

namespace zuve::lightreactions {
namespace {

/// How much of a particle's picture its disc fills; the rest is glow.
constexpr double ELECTRON_DISC = 0.45;
constexpr double DISC = 0.8;
/// The caption box's picture leaves this much clear above its sheet.
constexpr double CAPTION_BOX_INSET = 10;

struct Screens : testing::TestWithParam<Size> {
    Learner learner{{.screen = GetParam()}};
    InteractLightReactions& scene = [this]() -> InteractLightReactions& {
        learner.open("interactlightreactions");
        return learner.scene<InteractLightReactions>();
    }();
    SimulationPlayer player{learner};

    void reach(int step) {
        player.playTo(step);
        player.waitUntilReady();
    }

    double lowestEdge(const DisplayObject& particle, double disc) const {
        const Box box = particle.contentBounds();
        return box.centre().y + box.height() * disc / 2;
    }
};

// The water, its protons, plastocyanin and the electrons must stay where a finger can reach them all.
TEST_P(Screens, WhatATaskMovesStandsClearOfTheCaptionBox) {
    const Objects particles{scene.o, scene.hPlus, scene.hPlusTwo, scene.h, scene.hTwo};
    const Objects electrons{scene.eOne, scene.eOneA, scene.eOneB, scene.eOneC};
    for (const int step : {4, 6, 7, 8, 9, 10, 11, 12, 13, 24, 25, 26, 28, 29, 30, 31, 32, 33, 34}) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        reach(step);
        const double captionTop = scene.textBox.contentBounds().top + CAPTION_BOX_INSET;
        for (const DisplayObject& particle : particles) {
            if (particle.isShown()) {
                EXPECT_LT(lowestEdge(particle, DISC), captionTop);
            }
        }
        for (const DisplayObject& electron : electrons) {
            if (electron.isShown()) {
                EXPECT_LT(lowestEdge(electron, ELECTRON_DISC), captionTop);
            }
        }
        if (scene.pc.isShown()) {
            EXPECT_LT(scene.pc.contentBounds().bottom, captionTop);
        }
    }
}

// Two electrons that wait side by side are both seen, and neither hides the other.
TEST_P(Screens, AWaitingPairShowsBothElectrons) {
    const std::array pairs{std::pair<DisplayObject*, DisplayObject*>{&scene.eOne, &scene.eOneA},
                           std::pair<DisplayObject*, DisplayObject*>{&scene.eOneB, &scene.eOneC}};
    for (int step = 7; step <= 34; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        reach(step);
        for (const auto& [first, second] : pairs) {
            if (!first->isShown() || !second->isShown()) continue;
            const Vector apart = placeOf(*first) - placeOf(*second);
            EXPECT_GE(std::hypot(apart.x, apart.y), first->contentBounds().height() * ELECTRON_DISC);
        }
    }
}

// The two electrons that plastocyanin brings to photosystem I stay on it until they refill P700.
TEST_P(Screens, PlastocyaninKeepsItsPairUntilP700TakesIt) {
    const Objects electrons{scene.eOne, scene.eOneA, scene.eOneB, scene.eOneC};
    for (int step = 24; step <= 30; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        reach(step);
        ASSERT_TRUE(scene.pc.isShown());
        const double reach = scene.pc.contentBounds().width() * 0.75;
        int onPc = 0;
        for (const DisplayObject& electron : electrons) {
            const Vector apart = placeOf(electron) - placeOf(scene.pc);
            if (electron.isShown() && electron.alpha > 0 && std::hypot(apart.x, apart.y) < reach) ++onPc;
        }
        EXPECT_EQ(onPc, 2);
    }
}

// Released, O₂ diffuses up out of the lumen into the stroma, and is gone before it could pass over a control.
TEST_P(Screens, ReleasedOxygenRisesIntoTheStromaClearOfTheControls) {
    reach(41);
    const double start = placeOf(scene.o).y;
    learner.tap(placeOf(scene.o));
    for (double waited = 0; waited < t(1200); waited += 40) {
        learner.wait(40);
        SCOPED_TRACE(testing::Message() << waited << " ms");
        for (const DisplayObject& atom : Objects{scene.o, scene.oA}) {
            if (!atom.isShown() || atom.shownAlpha() < 0.1) continue;
            EXPECT_LE(placeOf(atom).y, start + 1);
            for (const DisplayObject& control : Objects{scene.menuButton, scene.prevButton, scene.textBox}) {
                EXPECT_FALSE(atom.contentBounds().overlaps(control.contentBounds()));
            }
        }
    }
    EXPECT_LT(placeOf(scene.o).y, start - 50);
    learner.wait(t(400));
    EXPECT_EQ(player.position(), 42);
}

// What the first pass has put into the lumen stays there while the chain makes the first NADPH, until the second pass
// adds to it.
TEST_P(Screens, TheFirstPassKeepsItsProtonsAndOxygenInTheLumen) {
    for (int step = 35; step <= 39; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        reach(step);
        const double lumenTop = placeOf(scene.psTwo).y;
        int inLumen = 0;
        for (const Image* proton : learner.imagesOf("lightreactions/learn/11/h+.png")) {
            if (proton->shownAlpha() > 0.1 && placeOf(*proton).y > lumenTop) ++inLumen;
        }
        EXPECT_EQ(inLumen, 6);
        EXPECT_TRUE(scene.o.isShown() && scene.o.shownAlpha() > 0.1);
        EXPECT_GT(placeOf(scene.o).y, lumenTop);
    }
}

INSTANTIATE_TEST_SUITE_P(At, Screens, testing::ValuesIn(EVERY_SCREEN));

}  // namespace
}  // namespace zuve::lightreactions
