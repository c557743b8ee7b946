/*
 * Plays sounds through SDL_mixer, with every call to a channel guarded by whether the device
 * opened. load() always returns a sound, but one without samples if it could not be read, and
 * play() passes over such a sound in silence.
 */
#include "platform/speakers.h"

#include <SDL_mixer.h>

#include "engine/console.h"

namespace zuve::platform {
namespace {

constexpr int CHANNELS = 16;
/// The engine numbers its channels from 1.
constexpr int EVENT_CHANNEL = 0;

struct Chunk : Sound {
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

}  // namespace

// audio_ is declared before isOpen_, so the subsystem is started before the device is opened, and
// it is shut down after the destructor's body.
Speakers::Speakers(std::filesystem::path assets)
    : assets_(std::move(assets)),
      isOpen_(audio_.isRunning() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    if (isOpen_) Mix_AllocateChannels(CHANNELS);
}

Speakers::~Speakers() {
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
}

std::shared_ptr<Sound> Speakers::load(const std::string& path) {
    auto chunk = std::make_shared<Chunk>();
    chunk->path = path;
    if (!isOpen_) return chunk;
    chunk->samples.reset(Mix_LoadWAV((assets_ / path).c_str()));
    if (!chunk->samples) printLine("Cannot read the sound ", path, ": ", Mix_GetError());
    return chunk;
}

void Speakers::play(const Sound& sound, int channel, int repeats) {
    // The cast is unchecked, so the sound must come from load().
    if (Mix_Chunk* const samples = static_cast<const Chunk&>(sound).samples.get())
        Mix_PlayChannel(channel, samples, repeats);
}

void Speakers::playEvent(const Sound& sound) {
    play(sound, EVENT_CHANNEL, 0);
}

void Speakers::pause(int channel) {
    if (isOpen_) Mix_Pause(channel);
}

void Speakers::resume(int channel) {
    if (isOpen_) Mix_Resume(channel);
}

void Speakers::stop(int channel) {
    if (isOpen_) Mix_HaltChannel(channel);
}

bool Speakers::isPlaying(int channel) const {
    // SDL_mixer counts a paused channel as playing, hence the second test.
    return isOpen_ && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

void Speakers::setVolume(int channel, double volume) {
    // A volume of 0.5 becomes 64 of 128.
    if (isOpen_) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

}  // namespace zuve::platform
