/*
 * Implements the engine's device interfaces without hardware: calls for pictures, sound, mail and
 * usage end up in public members, and the system answers from values fixed when it is made. What a
 * tool reads here is what the app asked for, whether or not a real device could have delivered it.
 */
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/device.h"

/// A device that only keeps records, on a clock that moves when it is told to.
namespace zuve::tools {

/// Knows the baked pictures' sizes, and reads none of their pixels.
class VirtualPictures : public PictureStore {
public:
    VirtualPictures();

    std::map<std::string, Size> baked;
    // A set, so a path asked for many times appears once, and the order of the requests is lost.
    std::set<std::string> requested;
    // The file names given to saved pictures; their source paths go into requested.
    std::vector<std::string> saved;

    std::shared_ptr<Texture> load(const std::string& path, TextureUse use) override;
    /// As if at one pixel a unit.
    std::size_t bytesInUse() const override;
    void saveToDocuments(const std::string& path, const std::string& fileName) override;

private:
    // Weak, so that this store does not keep a texture alive and bytesInUse() counts only those in
    // use.
    std::map<std::string, std::weak_ptr<Texture>> loaded_;
};

// Plays nothing, and no time passes for a sound: once started, a channel counts as playing until
// it is paused or stopped, even if it has no repeats.
class VirtualMixer : public Mixer {
public:
    struct Channel {
        std::string sound;
        int repeats = 0;
        bool isPlaying = false;
        double volume = 1;
    };

    std::map<int, Channel> channels;
    std::set<std::string> requested;
    // In the order of the calls, with repeats of the same sound kept.
    std::vector<std::string> played;  ///< Event sounds too.

    std::shared_ptr<Sound> load(const std::string& path) override;
    void play(const Sound& sound, int channel, int repeats) override;
    void playEvent(const Sound& sound) override { played.push_back(sound.path); }
    void pause(int channel) override { channels[channel].isPlaying = false; }
    void resume(int channel) override { channels[channel].isPlaying = true; }
    // Leaves the same record as pause(): the sound's path and volume stay in the channel.
    void stop(int channel) override { channels[channel].isPlaying = false; }
    // Looks the channel up without creating it, as operator[] would; a channel never used is not
    // playing.
    bool isPlaying(int channel) const override { return channels.contains(channel) && channels.at(channel).isPlaying; }
    void setVolume(int channel, double volume) override { channels[channel].volume = volume; }
};

struct VirtualMail : MailComposer {
    std::vector<Mail> composed;

    void compose(const Mail& mail) override { composed.push_back(mail); }
};

struct VirtualUsage : UsageTracker {
    std::vector<std::string> events;  ///< Such as "Light Learn_Start".
    // Holds the latest call's identifier only, while events keeps them all.
    std::string lastTrackingId;

    void record(const std::string& trackingId, const std::string& category, const std::string& action) override {
        lastTrackingId = trackingId;
        events.push_back(category + " " + action);
    }
};

struct VirtualSystem : System {
    VirtualSystem(std::string platform, std::string deviceModel, unsigned seed)
        : platform(std::move(platform)), deviceModel(std::move(deviceModel)), seed(seed) {}

    std::string platform;
    std::string deviceModel;
    unsigned seed;
    // Nothing in this struct moves it on; whoever holds the device sets it.
    double now = 0;
    bool wasAskedToExit = false;

    std::string platformName() const override { return platform; }
    std::string model() const override { return deviceModel; }
    double clock() const override { return now; }
    std::size_t heapBytesInUse() const override { return 0; }
    // The same number on each call, so a run can be repeated from its seed.
    unsigned randomSeed() override { return seed; }
    void hideStatusBar() override {}
    void removeKeyboardFocus() override {}
    // Only notes the wish; the process goes on, and the tool decides what to do.
    void requestExit() override { wasAskedToExit = true; }
};

}  // namespace zuve::tools
