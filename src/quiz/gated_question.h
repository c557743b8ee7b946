#pragma once

#include "quiz/question.h"

namespace zuve::quiz {

/// A question that answers a mistake with a fading cross. Mistakes made while the cross fades are not counted, so a
/// flurry of taps costs one try. Finding the last right answer is one try more.
class GatedQuestion : public Question {
protected:
    struct Choice {
        bool isRight = false;
        Vector mark;              ///< Where its tick or the cross appears.
        std::string highlight{};  ///< Laid over the picture once it is tapped; there may be none.
        Zones zones{ANYWHERE};
    };

    GatedQuestion(Stage& stage, Scope& hostWork, const std::string& stem, const Header& header = {})
        : Question(stage, hostWork, stem, header) {}

    Group& pictures = addGroup();
    Image& crossMark = addCross({});
    /// The right answers still to be found.
    int answers = 0;

    /// Makes one of the pictures an answer that can be given once.
    void offer(Image& picture, const Choice& choice);
    void onBadAnswer();
    void onGoodAnswer();

private:
    Scope crossFade_{&work};
};

}  // namespace zuve::quiz
