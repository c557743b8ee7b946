#pragma once

#include <vector>

namespace zuve::art {

inline constexpr int SAMPLE_RATE = 32000;

/// One sine wave of an instrument's tone.
struct Overtone {
    double ratio;  ///< Its frequency, as a multiple of the note's.
    double level;
    double decay;  ///< The seconds in which it falls to 1/e.
};

struct Instrument {
    double attack;  ///< The seconds in which a note swells: never 0, which would click.
    std::vector<Overtone> overtones;
};

/// A mono recording of fixed length, onto which notes are mixed.
class Track {
public:
    explicit Track(double seconds);

    /// `pitch` counts semitones, with middle C at 60. The note is damped after `length` seconds.
    void play(const Instrument& instrument, int pitch, double start, double length, double level = 1);
    /// Adds the echoes of a small hall.
    void reverberate(double share);
    /// Fades the last seconds to silence and brings the loudest sample to `peak`.
    void finish(double fadeSeconds, double peak);

    const std::vector<double>& samples() const { return samples_; }

private:
    std::vector<double> samples_;
};

}  // namespace zuve::art
