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
        learner.wait(10'000);

        const auto& scene = learner.scene<ContentSceneBase>();
        EXPECT_EQ(scene.stepCount(), captions);
        EXPECT_TRUE(learner.reads(scene.text.front()));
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

}  // namespace
}  // namespace zuve
