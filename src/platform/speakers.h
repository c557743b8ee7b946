#pragma once

#include <filesystem>

#include "engine/device.h"
#include "platform/sdl.h"

namespace zuve::platform {

/// The mixer on SDL_mixer. With no sound device it does nothing, and the app runs silent.
class Speakers : public Mixer {
public:
    explicit Speakers(std::filesystem::path assets);
    ~Speakers() override;

    std::shared_ptr<Sound> load(const std::string& path) override;
    void play(const Sound& sound, int channel, int repeats) override;
    void playEvent(const Sound& sound) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void stop(int channel) override;
    bool isPlaying(int channel) const override;
    void setVolume(int channel, double volume) override;

private:
    std::filesystem::path assets_;
    Subsystem audio_{SDL_INIT_AUDIO};
    bool isOpen_;
};

}  // namespace zuve::platform
