#pragma once

#include "engine/group.h"

namespace zuve {

/// Two stacked pictures of which one shows at a time; the first to begin with.
class Toggle : public Group {
public:
    Toggle(Stage& stage, const std::string& first, const std::string& second, Size size)
        : Group(stage), first_(addImage(first, size)), second_(addImage(second, size, {.isVisible = false})) {}

    /// 1 or 2.
    int currentFrame() const { return first_.isVisible ? 1 : 2; }
    void stopAtFrame(int frame) {
        first_.isVisible = frame == 1;
        second_.isVisible = frame == 2;
    }

private:
    Image& first_;
    Image& second_;
};

}  // namespace zuve
