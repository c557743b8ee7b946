/*
 * Defines the topic's four scenes and registers each under a name. The lesson, interactive and
 * test scenes pass their list from captions.h through the constructor to a shell base class, while
 * the mode scene passes a title and sends its test button to the test scene. Scenes are reached by
 * name, so a name given to gotoScene must match one given to addScene.
 */
#include "calvincycle/scenes.h"

#include "calvincycle/captions.h"
#include "engine/console.h"
#include "shell/interact_scene_base.h"
#include "shell/mode_scene_base.h"
#include "shell/test_scene_base.h"

namespace zuve::calvincycle {
namespace {

class ModeCalvinCycle : public ModeSceneBase {
public:
    explicit ModeCalvinCycle(App& app) : ModeSceneBase(app, "calvincycle", "Calvin Cycle", std::nullopt) {
        // Must be the same string that addScenes gives to TestCalvinCycle. The lambda holds a
        // reference, so the app must outlive this scene.
        test.onRelease = [&app] { app.scenes.gotoScene("testcalvincycle", SCENE_FADE); };
    }
};

class LearnCalvinCycle : public ContentSceneBase {
public:
    explicit LearnCalvinCycle(App& app) : ContentSceneBase(app, LESSON_CAPTIONS) {}

private:
    void doStep() override {
        ContentSceneBase::doStep();
        printLine("step ", current);
    }
    void undoStep() override {}
};

class InteractCalvinCycle : public InteractSceneBase {
public:
    explicit InteractCalvinCycle(App& app) : InteractSceneBase(app, TASK_CAPTIONS) {}

private:
    void doStep() override {}
    void undoStep() override {}
};

class TestCalvinCycle : public TestSceneBase {
public:
    explicit TestCalvinCycle(App& app) : TestSceneBase(app, QUESTION_STEMS) {}

private:
    void doStep() override {}
    void undoStep() override {}
};

}  // namespace

void addScenes(App& app) {
    app.addScene<ModeCalvinCycle>("modecalvincycle");
    app.addScene<LearnCalvinCycle>("learncalvincycle");
    app.addScene<InteractCalvinCycle>("interactcalvincycle");
    app.addScene<TestCalvinCycle>("testcalvincycle");
}

}  // namespace zuve::calvincycle
