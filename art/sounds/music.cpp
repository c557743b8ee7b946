/*
 * Composes the menu music from a score written as data. Each bar names a chord and a tune; the
 * chord becomes a harp arpeggio over held strings, and the celesta plays the tune. Notes are mixed
 * into one track at times counted in beats, then a closing chord is added, and reverberation and
 * the final levelling come last.
 */
#include "art/sounds/music.h"

#include <array>

#include "art/kit/shapes.h"

namespace zuve::art {
namespace {

// At 76 beats a minute, a beat lasts about 0.79 seconds and a bar of three about 2.37.
constexpr double BEAT = 60.0 / 76;
constexpr double BAR = 3 * BEAT;

// The notes of F major that the piece uses.
// clang-format off
enum Pitch {
    // These are MIDI note numbers: 12 make an octave, and A4 = 69 sounds at 440 Hz. The enum is
    // unscoped so that a pitch converts to the int that play takes.
    F2 = 41, G2 = 43, A2 = 45, Bb2 = 46,
    C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, Bb3 = 58,
    C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, Bb4 = 70,
    C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81,
};
// clang-format on

/// From the bass upwards.
using Chord = std::array<Pitch, 4>;
constexpr Chord F_MAJOR{F2, F3, A3, C4};
constexpr Chord C_OVER_E{E3, G3, C4, E4};
constexpr Chord D_MINOR{D3, A3, D4, F4};
constexpr Chord B_FLAT{Bb2, F3, Bb3, D4};
constexpr Chord F_OVER_A{A2, F3, C4, F4};
constexpr Chord G_MINOR{G2, F3, Bb3, D4};
constexpr Chord A_MINOR{A2, E3, A3, C4};
constexpr Chord C_SUSPENDED{C3, G3, C4, F4};
constexpr Chord C_MAJOR{C3, G3, C4, E4};
constexpr Chord C_SEVENTH{C3, G3, Bb3, E4};

struct Note {
    Pitch pitch;
    double beats;
};

// A tune's beats should add up to 3, or it is empty; a longer one would run into the next bar,
// which starts at its own fixed time.
struct Bar {
    Chord chord;
    std::vector<Note> tune;
};

const std::vector<Bar> SCORE{
    {F_MAJOR, {}},
    // The theme, over a falling bass
    {F_MAJOR, {{A4, 1}, {C5, 1}, {F5, 1}}},
    {C_OVER_E, {{E5, 1.5}, {D5, 0.5}, {C5, 1}}},
    {D_MINOR, {{D5, 1}, {A4, 1}, {C5, 1}}},
    {B_FLAT, {{D5, 3}}},
    {F_OVER_A, {{C5, 1.5}, {Bb4, 0.5}, {A4, 1}}},
    {G_MINOR, {{G4, 1}, {Bb4, 1}, {D5, 1}}},
    {C_SUSPENDED, {{C5, 2}, {F4, 1}}},
    {C_MAJOR, {{G4, 3}}},
    // Its answer, which climbs and comes home
    {F_MAJOR, {{A4, 1}, {C5, 1}, {F5, 1}}},
    {A_MINOR, {{A5, 1.5}, {G5, 0.5}, {E5, 1}}},
    {B_FLAT, {{F5, 1}, {D5, 1}, {F5, 1}}},
    {F_OVER_A, {{C5, 3}}},
    {G_MINOR, {{D5, 1.5}, {C5, 0.5}, {Bb4, 1}}},
    {C_SUSPENDED, {{C5, 1}, {F4, 1}, {A4, 1}}},
    {C_SEVENTH, {{G4, 3}}},
    {F_MAJOR, {{F4, 3}}},
};

const Instrument HARP{0.008, {{1, 1, 1.1}, {2, 0.42, 0.6}, {3, 0.16, 0.35}, {4, 0.07, 0.2}, {5, 0.03, 0.12}}};
// The overtone at 1.002 beats slowly against the fundamental: at 440 Hz the two differ by 0.88 Hz.
const Instrument CELESTA{0.006, {{1, 1, 1.3}, {1.002, 0.25, 1.6}, {2, 0.2, 0.7}, {3, 0.05, 0.4}, {4, 0.09, 0.16}}};
/// Two strings slightly out of tune with each other, which beat gently.
const Instrument STRINGS{0.9, {{0.998, 1, 5}, {1.002, 0.6, 5}, {2.001, 0.3, 4}}};

void playAccompaniment(Track& track, const Chord& chord, double start, int seed) {
    constexpr std::array<std::size_t, 6> ARPEGGIO{0, 1, 2, 3, 2, 1};
    for (int quaver = 0; const std::size_t voice : ARPEGGIO) {
        // No player strikes two notes alike.
        const double level = (voice == 0 ? 0.5 : 0.3) * (1 + 0.15 * wobble(seed + quaver));
        const double delay = quaver++ * BEAT / 2;
        // Six half beats fill the bar, and each note's length shrinks by its delay, so the whole
        // chord is released together at the bar line.
        track.play(HARP, chord[voice], start + delay, BAR - delay, level);
    }
    for (const Pitch pitch : {chord[2], chord[3]}) track.play(STRINGS, pitch, start, BAR, 0.06);
}

}  // namespace

Track composeMusic() {
    // The last chord rings through one more bar, so the loop keeps time.
    Track track(BAR * static_cast<double>(SCORE.size() + 1));
    for (int index = 0; const Bar& bar : SCORE) {
        double time = BAR * index++;
        // The index has already moved on, so the first bar passes 6 and the second 12. Steps of
        // six give each quaver of the piece its own seed.
        playAccompaniment(track, bar.chord, time, 6 * index);
        for (const Note& note : bar.tune) {
            // The extra 0.1 seconds lets a note overlap the next one, while time advances by the
            // written length alone.
            track.play(CELESTA, note.pitch, time, note.beats * BEAT + 0.1, 0.55);
            time += note.beats * BEAT;
        }
    }
    double time = BAR * static_cast<double>(SCORE.size());
    for (const Pitch pitch : {F3, C4, A4, F5}) {
        track.play(HARP, pitch, time, BAR, 0.26);
        time += BEAT / 8;
    }
    // Echoes are added before finishing, so that the fade and the peak of 0.5 apply to them too.
    track.reverberate(0.07);
    track.finish(BEAT, 0.5);
    return track;
}

}  // namespace zuve::art
