#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <list>

#include "engine/device.h"

namespace zuve::platform {

/// Sends each usage event as one request in the form of Matomo's tracking API, off the event thread. A request that
/// fails is not repeated. With no endpoint nothing is sent.
class UsageUploader : public UsageTracker {
public:
    explicit UsageUploader(std::string endpoint);
    /// Gives the requests under way half a second, then abandons them.
    ~UsageUploader() override;

    void record(const std::string& trackingId, const std::string& category, const std::string& action) override;

private:
    void send(const std::string& url) const;

    std::string endpoint_;
    std::atomic<bool> isAbandoned_ = false;
    std::list<std::future<void>> requests_;
};

}  // namespace zuve::platform
