/*
 * Registers the quiz scenes by name; "testscorescene" must match the name `TestScene` goes to when
 * a test ends.
 */
#include "quiz/scenes.h"

#include "quiz/papers.h"
#include "quiz/score_scene.h"

namespace zuve::quiz {

void addScenes(App& app) {
    app.addScene<TestScene>("testphotoexcitation", photoexcitationPaper());
    app.addScene<TestScene>("testlightreactions", lightReactionsPaper());
    app.addScene<ScoreScene>("testscorescene");
}

}  // namespace zuve::quiz
