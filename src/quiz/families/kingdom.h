#pragma once

#include "quiz/gated_question.h"

namespace zuve::quiz {

/// The tree of life, on which plants, bacteria and protists are to be found. Each turns green when it is.
class KingdomQuestion : public GatedQuestion {
public:
    struct Content {
        std::string stem;
    };

    KingdomQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    Image& addPiece(const std::string& name, Size size, Vector offset);
    void accept(DisplayObject& highlight);
};

}  // namespace zuve::quiz
