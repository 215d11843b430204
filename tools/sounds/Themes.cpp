#include "Themes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<Theme> allThemes() {
    const std::vector<int> major{0, 2, 4, 7, 9}, minor{0, 3, 5, 7, 10};
    return {
        // 1: C major pentatonic, electric piano over a bright pad
        {1, 60, major, timbre::electricPiano(), timbre::pad(1.6, false, 2.5, 3.0), 80, 16, 2,
         {{0, 3, 7}, {4, 7, 10}, {3, 6, 9}, {0, 3, 6}}, 0.3, 0.0, false, 0.38, 11},
        // 2: E-flat major pentatonic, marimba over a mellow pad
        {2, 63, major, timbre::mallet(), timbre::pad(2.4, false, 2.0, 2.5), 92, 16, 2,
         {{0, 3, 7}, {4, 7, 10}, {0, 3, 7}, {1, 4, 8}}, 0.22, 0.16, false, 0.32, 23},
        // 3: D minor pentatonic, bells over a dark drone and wind
        {3, 62, minor, timbre::bell(), timbre::pad(2.0, true, 3.5, 4.0), 60, 12, 3,
         {{0, 3, 6}, {1, 4, 8}, {2, 5, 9}, {0, 3, 6}}, 0.24, 0.0, true, 0.5, 37},
        // 4: A major pentatonic, harp arpeggios over strings
        {4, 57, major, timbre::harp(), timbre::pad(1.8, false, 2.0, 3.0), 84, 16, 2,
         {{0, 3, 7}, {3, 6, 9}, {4, 7, 10}, {0, 3, 6}}, 0.2, 0.2, false, 0.36, 41},
        // 5: E minor pentatonic, ocarina over a reed organ and breeze
        {5, 64, minor, timbre::ocarina(), timbre::pad(1.2, true, 3.0, 3.5), 66, 16, 4,
         {{0, 3, 6}, {1, 4, 8}, {2, 5, 9}, {4, 7, 10}}, 0.18, 0.0, true, 0.45, 53},
    };
}

int scalePitch(const Theme& t, int base, int index) {
    return base + t.scale[index % 5] + 12 * (index / 5);
}

Stereo renderNote(const Theme& t, int k) {
    const double seconds = 1.8;
    Stereo s(static_cast<size_t>(seconds * kRate));
    s.add(t.noteTimbre(noteFrequency(scalePitch(t, t.root, k - 1)), 0.8, seconds), 0, 1, 0);
    addReverb(s, 0.12, 0.5, 0.4);
    fadeEdges(s, 0.0, 0.25);
    return s;
}

Stereo renderSoundtrack(const Theme& t) {
    const double beat = 60.0 / t.bpm, bar = 4 * beat, length = t.bars * bar;
    const size_t frames = static_cast<size_t>(std::lround(length * kRate));
    // every event is added round the loop, so what rings past the end goes on at the start
    Stereo s(frames, true);
    Rng rng(t.seed);
    const int padBase = t.root - 12, bassBase = t.root - 24;
    const int chordCount = t.bars / t.barsPerChord;
    const double chordLen = t.barsPerChord * bar;
    const Timbre bass = timbre::softBass();
    const Timbre shimmer = timbre::pad(3.0, false, 3.0, 3.5);

    for (int c = 0; c < chordCount; ++c) {
        const auto& chord = t.chords[c % t.chords.size()];
        const double t0 = c * chordLen;
        const double pans[] = {0.0, -0.5, 0.5};
        for (size_t v = 0; v < chord.size(); ++v) {
            double f = noteFrequency(scalePitch(t, padBase, chord[v]));
            s.add(t.padTimbre(f, 0.11, chordLen + 3.0), t0 - 1.2, 1, pans[v % 3]);
        }
        s.add(bass(noteFrequency(scalePitch(t, bassBase, chord[0])), 0.2, chordLen + 0.8), t0, 1, 0);
        // air: the chord's top two octaves up, nearly a sine, wide
        s.add(shimmer(noteFrequency(scalePitch(t, padBase, chord.back() + 10)), 0.035, chordLen + 3.0), t0 - 1.0, 1,
              c % 2 ? 0.7 : -0.7);
        if (t.arpeggio > 0) {
            // a gentle ostinato through the chord in eighths, an octave above the pad
            const int pattern[] = {0, 1, 2, 5, 2, 1, 2, 5};
            for (int e = 0; e < t.barsPerChord * 8; ++e) {
                int p = pattern[e % 8];
                int index = p == 5 ? chord[0] + 5 : chord[p];
                double vel = t.arpeggio * (e % 2 == 0 ? 1.0 : 0.7) * (0.9 + 0.2 * rng.next());
                s.add(t.noteTimbre(noteFrequency(scalePitch(t, t.root - 12, index + 5)), vel, 1.6), t0 + e * beat / 2, 1,
                      (e % 4) / 3.0 - 0.5);
            }
        }
    }

    // a melody in the notes' own timbre: a slow random walk over the scale,
    // leaning on chord tones on the beat, with breathing room between phrases
    int index = 4;
    const int eighths = t.bars * 8;
    for (int e = 0; e < eighths; ++e) {
        const double when = e * beat / 2;
        const double phrase = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * when / (4 * bar));  // rests every 4 bars
        double chance = t.melodyDensity * (e % 2 == 0 ? 1.3 : 0.6) * (0.25 + phrase);
        if (rng.next() >= chance) continue;
        index = std::clamp(index + rng.below(5) - 2, 0, 9);
        if (e % 4 == 0) {
            const auto& chord = t.chords[(e / 8 / t.barsPerChord) % t.chords.size()];
            int pc = t.scale[chord[rng.below(static_cast<int>(chord.size()))] % 5];
            // step to the nearest index with that chord tone
            for (int d = 0; d <= 2; ++d) {
                if (index + d <= 9 && t.scale[(index + d) % 5] == pc) { index += d; break; }
                if (index - d >= 0 && t.scale[(index - d) % 5] == pc) { index -= d; break; }
            }
        }
        double vel = 0.3 + 0.25 * rng.next();
        double f = noteFrequency(scalePitch(t, t.root, index));
        s.add(t.noteTimbre(f, vel, 2.6), when, 1, rng.next() * 1.0 - 0.5);
    }

    if (t.wash) {
        const double washLen = 10;
        for (double w = 0; w < length; w += washLen * 0.6) {
            s.add(noiseWash(washLen, 600 + 500 * rng.next(), t.seed + static_cast<unsigned>(w)), w, 0.05, rng.next() - 0.5);
        }
    }
    addReverb(s, t.reverbWet, 0.85, 0.45);
    balanceChannels(s);
    return s;
}
