#pragma once

#include "quiz/question.h"

namespace zuve::quiz {

/// A row of protons, of which the right number is to be selected and then confirmed. Every confirmation is a try.
class ProtonCountQuestion : public Question {
public:
    struct Content {
        std::string stem;
        int right = 0;
    };

    ProtonCountQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    void clearSelection();
    void onProtonToggle(DisplayObject& icon);
    void onConfirmToggle();

    const int right_;
    /// Beneath the test's own arrow, which lets touches through until it is unlocked.
    Image& confirmArrow_ = addTestArrow(*this);
    Objects protonIcons_;
    Image& tickMark_;
    Image& crossMark_;
    int selectedCount_ = 0;
    Scope iconFades_{&work};
    Scope crossFade_{&work};
};

}  // namespace zuve::quiz
