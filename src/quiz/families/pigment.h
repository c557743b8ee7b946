#pragma once

#include <set>

#include "quiz/gated_question.h"

namespace zuve::quiz {

/// The formulas of three pigments, of which every one that applies is to be tapped.
class PigmentQuestion : public GatedQuestion {
public:
    enum class Pigment { carotenoid, chlorophyllA, chlorophyllB };
    struct Content {
        std::string stem;
        std::set<Pigment> right;
    };

    PigmentQuestion(Stage& stage, Scope& hostWork, const Content& content);
};

}  // namespace zuve::quiz
