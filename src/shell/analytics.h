#pragma once

#include <optional>

#include "engine/device.h"

namespace zuve {

/// Usage events: which mode of which topic was started or done, and nothing about the learner.
class Analytics {
public:
    Analytics(UsageTracker& tracker, std::string trackingId) : tracker_(tracker), trackingId_(std::move(trackingId)) {}

    /// The value is printed, but never sent.
    void logEventFunc(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label = {}, const std::optional<std::string>& value = {});

private:
    UsageTracker& tracker_;
    std::string trackingId_;
};

}  // namespace zuve
