/*
 * Plays sounds on the mixer's channels and fades their volume, keeping for each channel the last
 * volume set and the fade in progress, which a new volume, a new fade or a pause cancels.
 */
#include "engine/audio.h"

namespace zuve {

void Audio::play(const Sound& sound, const Playback& playback) {
    if (playback.fadeIn > 0) {
        // Silence must come first, because fade starts from the stored volume.
        setVolume(playback.channel, 0);
        fade(playback.channel, 1, playback.fadeIn);
    }
    mixer_.play(sound, playback.channel, playback.repeats);
}

void Audio::pause(int channel) {
    stateOf(channel).fading.cancel();
    mixer_.pause(channel);
}

void Audio::setVolume(int channel, double volume) {
    stateOf(channel).fading.cancel();
    applyVolume(channel, volume);
}

void Audio::fade(int channel, double volume, double time) {
    Channel& state = stateOf(channel);
    state.fading.cancel();
    // Sets the exact target at the end; its setVolume also cancels the frame handler below.
    state.fading.after(time, [this, channel, volume] { setVolume(channel, volume); });
    state.fading.eachFrame([this, channel, volume, time, from = state.volume, start = scheduler_.now()] {
        applyVolume(channel, std::lerp(from, volume, (scheduler_.now() - start) / time));
    });
}

void Audio::applyVolume(int channel, double volume) {
    stateOf(channel).volume = volume;
    mixer_.setVolume(channel, volume);
}

}  // namespace zuve
