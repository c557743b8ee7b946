/*
 * Checks the three Calvin cycle scenes through the app: that each restarts, rests on its first
 * caption and can be left by the menu, and that the test scene lays out its stem and help
 * correctly. Each case opens its scene directly by name with a new learner, so no case depends on
 * another.
 */
#include "shell/content_scene_base.h"
#include "support/checks.h"

namespace zuve {
namespace {

TEST(CalvinCycle, EachSceneRestsOnItsFirstCaptionWithAWorkingMenu) {
    for (const auto& [name, captions] :
         {std::pair{"learncalvincycle", 72}, {"interactcalvincycle", 61}, {"testcalvincycle", 15}}) {
        Learner learner;
        learner.open(name);
        learner.chooseFromMenu("menu/restart.png");
        learner.waitForScene(name);
        // Long enough that a scene which moved on by itself would no longer show its first
        // caption.
        learner.wait(10'000);

        const auto& scene = learner.scene<ContentSceneBase>();
        EXPECT_EQ(scene.stepCount(), captions);
        EXPECT_TRUE(learner.reads(scene.text.front()));
        // Either arrow being clearly visible fails this, as the negation covers both.
        EXPECT_FALSE(learner.seesClearly(NEXT_ARROW) || learner.seesClearly(PREV_ARROW)) << name;
        learner.chooseFromMenu("menu/x.png");
        learner.waitForScene("topicscene");
    }
}

TEST(CalvinCycle, TheTestShowsItsStemAtTheTopWithNoBoxAndNoPrev) {
    Learner learner;
    learner.open("testcalvincycle");
    EXPECT_EQ(learner.scene<ContentSceneBase>().textLabel.position(), c(CX + 20, 20));
    EXPECT_FALSE(learner.sees("menu/sceneTextField.png") || learner.sees(PREV_ARROW));
}

TEST(CalvinCycle, TheHelpCoversTheStemAndLeavesTheMenuAboveIt) {
    for (const Size screen : EVERY_SCREEN) {
        Learner learner({.screen = screen});
        learner.open("testcalvincycle");
        learner.chooseFromMenu("menu/i.png");
        const Image& help = learner.image("menu/interfaceInstruction.png");
        EXPECT_TRUE(isDrawnOver(learner, help, learner.scene<ContentSceneBase>().textLabel));
        // The menu button and the cross must stay above the help, which would otherwise cover
        // them.
        EXPECT_TRUE(isDrawnOver(learner, learner.image("menu/interfaceMainMenuButton.png"), help));
        EXPECT_TRUE(isDrawnOver(learner, learner.image("menu/x.png"), help));
        learner.tap(centre());
        EXPECT_FALSE(learner.sees("menu/interfaceInstruction.png"));
    }
}

}  // namespace
}  // namespace zuve
