#pragma once

#include "quiz/question.h"

namespace zuve::quiz {

/// A chloroplast beside six labels. The one selected lights its part up; every selection is a try.
class ChloroplastPartQuestion : public Question {
public:
    enum class Part { outerMembrane, intermembraneSpace, innerMembrane, thylakoid, lamella, stroma, granum };
    struct Content {
        std::string stem;
        Part right{};
        /// The name last in the column: the granum where the thylakoid, which makes up both the grana and the stroma
        /// lamellae, would be a second right answer.
        Part last = Part::thylakoid;
    };

    ChloroplastPartQuestion(Stage& stage, Scope& hostWork, const Content& content);

private:
    /// `look` is what shows while the part is selected.
    void toggle(const Objects& look, bool isRight);

    Objects selection_;
};

}  // namespace zuve::quiz
