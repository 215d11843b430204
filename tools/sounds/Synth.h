#pragma once
// Our own small synthesiser: note timbres, a stereo buffer that can wrap
// around (for seamless loops), a plate-like reverb and level measurement.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

constexpr int kRate = 44100;

// One note's mono samples: frequency (Hz), velocity (0..1), length (s).
using Timbre = std::function<std::vector<float>(double freq, double velocity, double seconds)>;

namespace timbre {
Timbre electricPiano();   // soft FM tine
Timbre mallet();          // wooden bar with an inharmonic overtone
Timbre bell();            // FM bell, long ring
Timbre harp();            // plucked string, additive
Timbre ocarina();         // breathy flute-like sine
// slow-swelling pad: harmonics rolled off by `rolloff`, odd ones only if `oddOnly`
Timbre pad(double rolloff, bool oddOnly, double attack, double release);
Timbre softBass();
}  // namespace timbre

double noteFrequency(int midi);  // equal temperament, A4 = 440 Hz

struct Stereo {
    std::vector<float> l, r;
    bool wrap = false;  // add past the end continues at the start (a loop)

    explicit Stereo(size_t frames, bool wrapAround = false) : l(frames), r(frames), wrap(wrapAround) {}
    size_t frames() const { return l.size(); }
    // Adds mono samples at time t (s) with gain and pan (-1 left .. 1 right).
    void add(const std::vector<float>& mono, double t, double gain, double pan);
};

struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
    double next() {  // [0, 1)
        s ^= s << 13, s ^= s >> 7, s ^= s << 17;
        return (s >> 11) * (1.0 / 9007199254740992.0);
    }
    int below(int n) { return static_cast<int>(next() * n); }
};

// Stereo reverb (parallel combs into allpasses). For a wrapping buffer the
// tail is carried round the loop, so the loop stays seamless.
void addReverb(Stereo& s, double wet, double roomSize, double damping);

// Filtered noise: a soft wind/sea texture with a slow swell, mono.
std::vector<float> noiseWash(double seconds, double cutoffHz, uint64_t seed);

struct Level {
    double peak = 0, rms = 0, loudestRms = 0;  // loudestRms: the loudest 400 ms window
};
Level measure(const Stereo& s);
// Scales so the loudest 400 ms window reaches `targetDb` RMS, but never lets
// the peak pass `ceilingDb` (dBFS).
// With `wholeFile` the target is the RMS of the whole file instead (steady music).
Level normalise(Stereo& s, double targetDb, double ceilingDb, bool wholeFile = false);
// Evens out the loudness of left and right (random pans can lean one way).
void balanceChannels(Stereo& s);
// Fades the first and last `seconds` (for one-shot sounds).
void fadeEdges(Stereo& s, double inSeconds, double outSeconds);
std::vector<float> interleave(const Stereo& s, bool mono);
