#pragma once

#include <string>

namespace zuve {

/// What whoever publishes the app fixes when building it.
struct Settings {
    std::string storeTitle;
    std::string packageId;
    std::string version;
    std::string mode;
    std::string webDomain;
    std::string webAddress;
    std::string iosTrackingId;
    std::string otherTrackingId;
    std::string analyticsEndpoint;  ///< With none, nothing leaves the device.
};

/// The values of the CMake options.
Settings buildSettings();

}  // namespace zuve
