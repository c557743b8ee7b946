#pragma once

#include <map>

#include "engine/stage.h"

namespace zuve {

struct Playback {
    int channel = 0;
    int repeats = 0;    ///< After the first time, or Mixer::FOREVER.
    double fadeIn = 0;  ///< Milliseconds from silence to full volume.
};

/// The device's channels, with volumes that fade on the engine's clock.
class Audio {
public:
    explicit Audio(Stage& stage) : mixer_(stage.device.mixer), scheduler_(stage.scheduler) {}

    std::shared_ptr<Sound> load(const std::string& path) { return mixer_.load(path); }
    void play(const Sound& sound, const Playback& playback);
    void playEvent(const Sound& sound) { mixer_.playEvent(sound); }

    /// Also ends a fade, where it stands.
    void pause(int channel);
    void resume(int channel) { mixer_.resume(channel); }
    void stop(int channel) { mixer_.stop(channel); }
    bool isPlaying(int channel) const { return mixer_.isPlaying(channel); }

    /// From 0 to 1, at once. Ends a fade.
    void setVolume(int channel, double volume);
    void fade(int channel, double volume, double time);

private:
    struct Channel {
        explicit Channel(Scheduler& scheduler) : fading(scheduler) {}

        double volume = 1;
        Scope fading;
    };

    Channel& stateOf(int channel) { return channels_.try_emplace(channel, scheduler_).first->second; }
    void applyVolume(int channel, double volume);

    Mixer& mixer_;
    Scheduler& scheduler_;
    std::map<int, Channel> channels_;
};

}  // namespace zuve
