#pragma once

#include <string>
#include <vector>

/// The words of the Calvin-cycle topic. They follow three molecules of CO₂ round the cycle: a gain of one G3P.
namespace zuve::calvincycle {

extern const std::vector<std::string> LESSON_CAPTIONS;
extern const std::vector<std::string> TASK_CAPTIONS;
extern const std::vector<std::string> QUESTION_STEMS;

}  // namespace zuve::calvincycle
