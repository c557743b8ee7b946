#pragma once

#include "quiz/question.h"
#include "shell/chrome.h"

namespace zuve::quiz {

struct Paper {
    std::string topic;     ///< Its title on the score screen.
    std::string category;  ///< Of its usage event.
    std::vector<QuestionClass> questionList;
};

/// Asks a paper's questions one at a time, adds up their scores and ends on the score screen.
class TestScene : public SceneObject {
public:
    TestScene(App& app, Paper paper) : SceneObject(app), paper_(std::move(paper)) {}

    /// From 1; one more than the count once the last question has been passed.
    int questionNumber() const { return questionNumber_; }
    int questionCount() const { return static_cast<int>(paper_.questionList.size()); }
    /// None once the last question has been passed.
    const Question* currentQuestion() const { return currentQuestion_; }

    void create(const SceneParameters& parameters) override;
    void show(ScenePhase phase, const SceneParameters& parameters) override;

private:
    Question& askQuestion();
    void onLockNext();
    void onUnlockNext();
    void onNextButton();
    double percent() const;

    const Paper paper_;
    Shape& backdrop_ = view.addRectangle(FULL_SCREEN, WHITE, {.at = centre()});
    Image& nextButton_ = addTestArrow(view);
    MenuChrome chrome_{*this, MenuChrome::Motion::slide};

    int questionNumber_ = 1;
    /// In tenths of a point, so that the sum is exact: as doubles, a true 90% can add up to just under it.
    int totalScore_ = 0;
    Question* currentQuestion_ = nullptr;
};

}  // namespace zuve::quiz
