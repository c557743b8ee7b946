#pragma once

#include "quiz/gated_question.h"

namespace zuve::quiz {

/// Photosystem II with seven parts to tap. A tapped part stays highlighted, right or wrong.
class PhotosystemPartQuestion : public GatedQuestion {
public:
    enum class Part { hTwoO, carotenoid, chlorophyll, pair, qA, qB, single };
    struct Content {
        std::string stem;
        std::vector<Part> right;  ///< In the order of their ticks, from the top.
    };

    PhotosystemPartQuestion(Stage& stage, Scope& hostWork, const Content& content);
};

}  // namespace zuve::quiz
