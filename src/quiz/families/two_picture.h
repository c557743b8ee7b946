#pragma once

#include "quiz/gated_question.h"

namespace zuve::quiz {

/// Two pictures, one right and one wrong, over a base picture that sets the scene.
class TwoPictureQuestion : public GatedQuestion {
public:
    struct Option {
        Figure picture;
        Vector mark;
        std::string highlight{};  ///< Laid over the picture once it is tapped; there may be none.
    };
    struct Content {
        std::string stem;
        Figure base;
        Option right;
        Option wrong;
    };

    TwoPictureQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    void addOption(const Option& option, bool isRight);
};

}  // namespace zuve::quiz
