/*
 * Synthesises three sounds and writes them as mono files through libsndfile. The click and the
 * alarm are composed here and the music elsewhere, but all three arrive as finished tracks and
 * share one writer. A failed write throws, which stops the sounds that follow.
 */
#include "art/sounds/sounds.h"

#include <memory>
#include <stdexcept>

#include <sndfile.h>

#include "art/sounds/music.h"

namespace zuve::art {
namespace {

constexpr int WAV = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int MP3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

Track composeClick() {
    const Instrument woodBlock{0.0008, {{1, 1, 0.011}, {0.5, 0.5, 0.014}, {2.3, 0.35, 0.005}, {3.9, 0.15, 0.002}}};
    Track track(0.09);
    track.play(woodBlock, 81, 0, 0.09);
    track.finish(0.02, 0.4);
    return track;
}

/// A rising chime, twice, then a breath: the break repeats it.
Track composeAlarm() {
    const Instrument chime{0.003, {{1, 1, 0.4}, {2, 0.25, 0.25}, {4, 0.2, 0.08}}};
    Track track(2.6);
    // The loop works on a copy of the start time, so the second chime begins at 0.84 whatever the
    // first one added. Its last note is struck at 1.26.
    for (double time : {0.0, 0.84}) {
        for (const int pitch : {77, 81, 84, 89}) {
            track.play(chime, pitch, time, 1);
            time += 0.14;
        }
    }
    track.reverberate(0.05);
    track.finish(0.5, 0.7);
    return track;
}

void write(const Track& track, const std::filesystem::path& path, int format) {
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = 1;
    info.format = format;
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(sf_open(path.c_str(), SFM_WRITE, &info), sf_close);
    const sf_count_t count = std::ssize(track.samples());
    // With one channel, the number of samples equals the number of items to write, so a smaller
    // result means a failed write. When opening failed, sf_strerror takes the null handle and
    // describes that failure.
    if (!file || sf_write_double(file.get(), track.samples().data(), count) != count) {
        throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(file.get()));
    }
}

}  // namespace

void bakeSounds(const std::filesystem::path& folder) {
    const std::filesystem::path sounds = folder / "sound";
    std::filesystem::create_directories(sounds);
    write(composeMusic(), sounds / "bkgsound.mp3", MP3);
    write(composeClick(), sounds / "buttonsound.wav", WAV);
    write(composeAlarm(), sounds / "alarm.mp3", MP3);
}

}  // namespace zuve::art
