#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/geometry.h"

/// All that the engine needs of the machine it runs on.
namespace zuve {

/// A picture file, shared by every image that shows it and freed with the last of them.
struct Texture {
    virtual ~Texture() = default;

    std::string path;
    Size size;  ///< Its own size, in content units at every density.
};

enum class TextureUse { picture, mask };

class PictureStore {
public:
    virtual ~PictureStore() = default;
    /// Never fails: a picture that cannot be read is reported on the console and shows nothing.
    virtual std::shared_ptr<Texture> load(const std::string& path, TextureUse use) = 0;
    virtual std::size_t bytesInUse() const = 0;
    /// Writes the picture as a PNG file into the documents folder, if it can.
    virtual void saveToDocuments(const std::string& path, const std::string& fileName) = 0;
};

struct Font {
    double size = 10;
    bool isBold = false;

    constexpr bool operator==(const Font&) const = default;
    constexpr double lineHeight() const { return size * 1.21; }
};

constexpr Font systemFont(double size) {
    return {size, false};
}
constexpr Font systemFontBold(double size) {
    return {size, true};
}

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// Of one line, in content units, the same on every display.
    virtual double widthOf(std::string_view line, Font font) = 0;
};

struct Sound {
    virtual ~Sound() = default;

    std::string path;
};

/// Numbered channels, each playing one sound at a time.
class Mixer {
public:
    static constexpr int FOREVER = -1;

    virtual ~Mixer() = default;
    /// Never fails: a sound that cannot be read is reported on the console and plays as silence.
    virtual std::shared_ptr<Sound> load(const std::string& path) = 0;
    virtual void play(const Sound& sound, int channel, int repeats) = 0;
    /// Plays a short sound outside the numbered channels.
    virtual void playEvent(const Sound& sound) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void stop(int channel) = 0;
    /// A paused channel is not playing.
    virtual bool isPlaying(int channel) const = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

struct Mail {
    std::string recipient;
    std::string subject;
    std::string htmlBody;
    std::string attachment;  ///< The name of a PNG file in the documents folder.
};

class MailComposer {
public:
    virtual ~MailComposer() = default;
    virtual void compose(const Mail& mail) = 0;
};

class UsageTracker {
public:
    virtual ~UsageTracker() = default;
    virtual void record(const std::string& trackingId, const std::string& category, const std::string& action) = 0;
};

class System {
public:
    virtual ~System() = default;
    /// "Android", "iPhone OS", "Mac OS X", "Linux" and so on.
    virtual std::string platformName() const = 0;
    virtual std::string model() const = 0;
    /// Real time in milliseconds from an arbitrary start. It goes on while the device sleeps.
    virtual double clock() const = 0;
    virtual std::size_t heapBytesInUse() const = 0;
    virtual unsigned randomSeed() = 0;
    virtual void hideStatusBar() = 0;
    virtual void removeKeyboardFocus() = 0;
    virtual void requestExit() = 0;

    bool isApple() const { return platformName() == "iPhone OS" || platformName() == "Mac OS X"; }
};

struct Device {
    Box visibleArea;  ///< The screen's edges in content units.
    PictureStore& pictures;
    TextMetrics& text;
    Mixer& mixer;
    MailComposer& mail;
    UsageTracker& usage;
    System& system;
};

}  // namespace zuve
