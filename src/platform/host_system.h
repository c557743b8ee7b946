#pragma once

#include <filesystem>

#include "engine/device.h"

namespace zuve::platform {

class HostSystem : public System {
public:
    std::string platformName() const override;
    std::string model() const override;
    double clock() const override;
    std::size_t heapBytesInUse() const override;
    unsigned randomSeed() override;
    /// A full-screen window has none.
    void hideStatusBar() override {}
    void removeKeyboardFocus() override;
    void requestExit() override;
};

/// Has all threads share one heap that keeps what is freed. A texture then reuses the memory of a decoded picture,
/// which is several times faster than touching fresh pages, and no decoder sits on memory of its own. Before any thread
/// starts.
void shareOneHeap();

/// "assets" beside the running program.
std::filesystem::path assetsFolder();
/// The user's own folder for this app, made if need be. Empty if it cannot be.
std::filesystem::path documentsFolder(const std::string& packageId);

}  // namespace zuve::platform
