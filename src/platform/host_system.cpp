/*
 * Answers the engine's questions about the device with SDL, the system clock and glibc's heap
 * figures, and finds the program's folders. An exit request only joins SDL's event queue, so the
 * event loop still finishes its current pass.
 */
#include "platform/host_system.h"

#include <ctime>
#include <random>

#include "platform/sdl.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zuve::platform {
namespace {

#ifdef CLOCK_BOOTTIME
constexpr clockid_t CLOCK_THROUGH_SLEEP = CLOCK_BOOTTIME;
#else
constexpr clockid_t CLOCK_THROUGH_SLEEP = CLOCK_MONOTONIC;  // Which on Apple's systems does count sleep.
#endif

// Takes over a string that SDL leaves to its caller to free, and copies it into the path before it
// goes. Null becomes an empty path.
std::filesystem::path takePath(char* fromSdl) {
    const Owned<char, SDL_free> text(fromSdl);
    return text ? text.get() : "";
}

}  // namespace

std::string HostSystem::platformName() const {
    const std::string name = SDL_GetPlatform();
    return name == "iOS" ? "iPhone OS" : name;
}

std::string HostSystem::model() const {
    if (platformName() != "iPhone OS") return platformName();
    return SDL_IsTablet() == SDL_TRUE ? "iPad" : "iPhone";
}

double HostSystem::clock() const {
    timespec now{};
    clock_gettime(CLOCK_THROUGH_SLEEP, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::size_t HostSystem::heapBytesInUse() const {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    // Blocks with a mapping of their own are missing from the first figure, so the second adds
    // them.
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

unsigned HostSystem::randomSeed() {
    return std::random_device()();
}

void HostSystem::removeKeyboardFocus() {
    SDL_StopTextInput();
}

void HostSystem::requestExit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int MEGABYTE = 1 << 20;
    mallopt(M_ARENA_MAX, 1);
    // Smaller blocks then come from the heap, not from mappings that are given back as soon as
    // they are freed.
    mallopt(M_MMAP_THRESHOLD, 32 * MEGABYTE);
    mallopt(M_TRIM_THRESHOLD, 256 * MEGABYTE);
#endif
}

std::filesystem::path assetsFolder() {
    return takePath(SDL_GetBasePath()) / "assets";
}

std::filesystem::path documentsFolder(const std::string& packageId) {
    return takePath(SDL_GetPrefPath("", packageId.c_str()));
}

}  // namespace zuve::platform
