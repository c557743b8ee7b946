#pragma once

#include "art/frame/picture.h"

/// A question's picture shows what is asked about, and never the answer.
namespace zuve::art {

Pictures photosystemQuestionPictures();
Pictures photosystemPartPictures();
Pictures carrierQuestionPictures();
Pictures countingQuestionPictures();
Pictures productQuestionPictures();

inline std::string photoexcitationTestFile(const std::string& name) {
    return "img/Dorovadoz Uzavu/Test/" + name + ".png";
}

inline std::string lightReactionsTestFile(const std::string& name) {
    return "img/Light Reactions/Test/" + name + ".png";
}

}  // namespace zuve::art
