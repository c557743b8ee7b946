#pragma once

#include "quiz/question.h"

namespace zuve::quiz {

/// Multiple choice. A wrong letter fades with its text; the right one turns green.
class LetterButtonQuestion : public Question {
public:
    struct Option {
        std::string text;
        bool wraps = false;  ///< Set in a box, for two lines.
    };
    struct Content {
        std::string stem;
        std::vector<Option> options;
        char right = 'a';
        double firstRow = 0;
        double rowSpacing = 0;
        double stemWidth = 358;
        bool showsChloroplast = false;
    };

    LetterButtonQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    void addOption(char letter, const Option& option, double row, bool isRight);
};

}  // namespace zuve::quiz
