#pragma once

#include "quiz/question.h"

namespace zuve::quiz {

/// Photosystem II with four components that get a mark when tapped. Every tap on the picture is a try.
class HotSpotQuestion : public Question {
public:
    enum class Spot { pheophytin, qA, qB, specialPair };
    struct Content {
        std::string stem;
        Spot right{};
        double scaleAnswers = 1;
        /// Laid over the photosystem, beneath the marks; they take no touches.
        std::vector<Figure> figures;
    };

    HotSpotQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    struct Target {
        Zone square;
        Image& mark;
        bool isRight;
    };

    void onPSTwoToggle(Vector point);

    std::vector<Target> targets_;
};

}  // namespace zuve::quiz
