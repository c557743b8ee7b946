#pragma once

#include <string>
#include <vector>

namespace zuve {

/// A row of a scene's table of steps: the function that stages the step, and what the caption says meanwhile.
template <class SceneClass>
struct Step {
    void (SceneClass::*stage)();
    std::string caption;
};

template <class SceneClass>
using Steps = std::vector<Step<SceneClass>>;

template <class SceneClass>
std::vector<std::string> captionsOf(const Steps<SceneClass>& steps) {
    std::vector<std::string> captions;
    captions.reserve(steps.size());
    for (const auto& step : steps) captions.push_back(step.caption);
    return captions;
}

}  // namespace zuve
