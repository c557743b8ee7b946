#include "art/sounds/track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuve::art {
namespace {

constexpr double DAMPING_SECONDS = 0.35;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// Rises smoothly from 0 to 1 over the span, and stays there.
double ramp(std::size_t position, std::size_t span) {
    if (position >= span) return 1;
    const double share = static_cast<double>(position) / static_cast<double>(span);
    return share * share * (3 - 2 * share);
}

/// Repeats the sound every `delay` samples, each echo quieter and duller than the last.
void addEchoes(const std::vector<double>& sound, std::size_t delay, std::vector<double>& sum) {
    std::vector<double> loop(delay);
    double dulled = 0;
    for (std::size_t at = 0; at < sound.size(); ++at) {
        double& echo = loop[at % delay];
        sum[at] += echo;
        dulled += 0.55 * (echo - dulled);
        echo = sound[at] + 0.8 * dulled;
    }
}

/// An all-pass filter: it smears separate echoes into a wash without colouring them.
void diffuse(std::vector<double>& sound, std::size_t delay) {
    std::vector<double> loop(delay);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        double& held = loop[at % delay];
        const double fed = sound[at] + 0.6 * held;
        sound[at] = held - 0.6 * fed;
        held = fed;
    }
}

}  // namespace

Track::Track(double seconds) : samples_(samplesIn(seconds)) {}

void Track::play(const Instrument& instrument, int pitch, double start, double length, double level) {
    const std::size_t first = std::min(samplesIn(start), samples_.size());
    std::vector<double> tone(std::min(samplesIn(length + DAMPING_SECONDS), samples_.size() - first));
    const double frequency = 440 * std::exp2((pitch - 69) / 12.0);
    for (const Overtone& overtone : instrument.overtones) {
        // Each sample of a dying sine wave follows from the two before it, far more cheaply than from sin and exp.
        const double turn = 2 * std::numbers::pi * frequency * overtone.ratio / SAMPLE_RATE;
        const double loss = std::exp(-1 / (overtone.decay * SAMPLE_RATE));
        const double gain = 2 * loss * std::cos(turn);
        double present = 0;
        double next = level * overtone.level * loss * std::sin(turn);
        for (double& sample : tone) {
            sample += present;
            const double following = gain * next - loss * loss * present;
            present = next;
            next = following;
        }
    }
    const std::size_t attack = samplesIn(instrument.attack);
    const std::size_t damping = samplesIn(DAMPING_SECONDS);
    for (std::size_t at = 0; at < tone.size(); ++at) {
        samples_[first + at] += tone[at] * ramp(at, attack) * ramp(tone.size() - at, damping);
    }
}

void Track::reverberate(double share) {
    // The delays are primes, so that their echoes seldom coincide and ring.
    std::vector<double> echoes(samples_.size());
    for (const std::size_t delay : {1009U, 1187U, 1361U, 1523U, 1733U, 1949U}) addEchoes(samples_, delay, echoes);
    for (const std::size_t delay : {401U, 163U}) diffuse(echoes, delay);
    for (std::size_t at = 0; at < samples_.size(); ++at) samples_[at] += share * echoes[at];
}

void Track::finish(double fadeSeconds, double peak) {
    const std::size_t fade = samplesIn(fadeSeconds);
    const auto extremes = std::ranges::minmax(samples_);
    const double gain = peak / std::max(-extremes.min, extremes.max);
    for (std::size_t at = 0; at < samples_.size(); ++at) samples_[at] *= gain * ramp(samples_.size() - 1 - at, fade);
}

}  // namespace zuve::art
