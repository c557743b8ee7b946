#pragma once

#include "quiz/question.h"

namespace zuve::quiz {

/// A row of numbers under a picture. Every tile tapped is a try, and fades.
class NumberTileQuestion : public Question {
public:
    struct Content {
        std::string stem;
        std::vector<int> guesses;
        int right = 0;
        std::vector<Figure> figures;
    };

    NumberTileQuestion(Stage& stage, Scope& hostWork, const Content& content);
};

}  // namespace zuve::quiz
