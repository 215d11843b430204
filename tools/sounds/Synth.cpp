/*
 * Builds sounds as float samples at kRate: a timbre call returns one note as a mono vector,
 * Stereo::add mixes such vectors into a stereo buffer, and the functions after it process or
 * measure that buffer. Each timbre factory returns a closure that computes a note from frequency,
 * velocity and length and keeps no state between calls, so equal arguments give equal samples.
 * Reverb, balancing and fades change the level, so normalise has to follow them, with interleave
 * last.
 */
#include "Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double kTau = 2 * std::numbers::pi;

// Negative lengths count as zero, because converting a negative double to size_t is undefined.
// Fractions of a frame are dropped; 0.05 s gives 2205.
size_t frameCount(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate); }

// a short raised-cosine fade at the end so no note stops with a click
void endFade(std::vector<float>& v, double seconds) {
    size_t n = std::min(v.size(), frameCount(seconds));
    // i counts back from the end: the last sample is multiplied by 0 and the gain nears 1 at n
    // samples before it. With n zero the loop never divides.
    for (size_t i = 0; i < n; ++i) v[v.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / n));
}

// Rises from 0 through 0.5 at half the attack to 1. Testing t first means a zero attack never
// reaches the division.
double attackCurve(double t, double attack) { return t >= attack ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack); }
}  // namespace

// Twelve semitones double the frequency: midi 60 is nine below 69, so 440 * 2^(-9/12) = 261.6 Hz.
double noteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

namespace timbre {
Timbre electricPiano() {
    return [](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        const double w = kTau * f / kRate;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            // The modulation depth falls from 1.95 towards 0.35, so the note starts bright and
            // mellows as it rings.
            double index = 1.6 * std::exp(-t / 0.35) + 0.35;
            double body = std::sin(w * i + index * std::sin(w * i));
            double tine = 0.06 * std::sin(w * 7 * i) * std::exp(-t / 0.04);
            double env = attackCurve(t, 0.004) * std::exp(-t / 0.9);
            out[i] = static_cast<float>(v * env * (body + tine));
        }
        endFade(out, 0.05);
        return out;
    };
}

Timbre mallet() {
    return [](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        const double w = kTau * f / kRate;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            // 3.93 and 9.2 are not whole multiples of the note, so these overtones sound like a
            // struck bar; they die far sooner than the fundamental.
            double y = std::sin(w * i) * std::exp(-t / 0.5) + 0.3 * std::sin(3.93 * w * i) * std::exp(-t / 0.07) +
                       0.08 * std::sin(9.2 * w * i) * std::exp(-t / 0.02);
            out[i] = static_cast<float>(v * attackCurve(t, 0.002) * y);
        }
        endFade(out, 0.05);
        return out;
    };
}

Timbre bell() {
    return [](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        const double w = kTau * f / kRate;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double index = 1.4 * std::exp(-t / 0.6);
            // A modulator at 3.5 times the carrier puts sidebands at 2.5, 4.5 and so on, between
            // the harmonics, which gives the metallic ring.
            double y = std::sin(w * i + index * std::sin(3.5 * w * i)) * std::exp(-t / 1.5) +
                       0.25 * std::sin(2.0 * w * i) * std::exp(-t / 0.8) + 0.12 * std::sin(3.0 * w * i) * std::exp(-t / 0.3);
            out[i] = static_cast<float>(v * attackCurve(t, 0.003) * y);
        }
        endFade(out, 0.08);
        return out;
    };
}

Timbre harp() {
    return [](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        const double w = kTau * f / kRate;
        std::array<double, 10> amp{}, decay{};
        for (int k = 1; k <= 10; ++k) {
            // Weakens harmonics near multiples of 5.3, as plucking a string at that fraction of
            // its length does: k = 5 gets about 0.019 against 0.56 for k = 1.
            amp[k - 1] = std::fabs(std::sin(k * std::numbers::pi / 5.3)) / std::pow(k, 1.4);
            // These are rates per second, not times, so higher partials and higher notes fade
            // faster: at 440 Hz, 1.94 for k = 1 and 6.89 for k = 10.
            decay[k - 1] = 0.9 + 0.55 * k + f / 900.0;
        }
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double y = 0;
            // Partials from 16 kHz up are left out, well below half of kRate, where they would
            // fold back as false tones. At 2000 Hz seven remain.
            for (int k = 1; k <= 10; ++k)
                if (k * f < 16000) y += amp[k - 1] * std::sin(w * k * i) * std::exp(-t * decay[k - 1]);
            out[i] = static_cast<float>(v * attackCurve(t, 0.0015) * y);
        }
        endFade(out, 0.05);
        return out;
    };
}

Timbre ocarina() {
    return [](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        // Seeding from the frequency gives a repeated note the same breath noise each time.
        Rng rng(static_cast<uint64_t>(f * 1000));
        double phase = 0, lp = 0, lp2 = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double vib = 1 + 0.0035 * std::sin(kTau * 5.2 * t) * std::min(1.0, std::max(0.0, (t - 0.2) / 0.3));
            // The phase is summed step by step because the frequency varies; multiplying a varying
            // frequency by elapsed time would make the pitch swing grow with t.
            phase += kTau * f * vib / kRate;
            double tone = std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.04 * std::sin(3 * phase);
            // breath: noise band-passed around 2 to 4 kHz, only at the onset
            double white = rng.next() * 2 - 1;
            lp += 0.45 * (white - lp);
            lp2 += 0.2 * (lp - lp2);
            double breath = 0.06 * (lp - lp2) * std::exp(-t / 0.09);
            // The decay starts from exactly 1 at 0.25 s, so the level does not jump there.
            double env = attackCurve(t, 0.045) * (t < 0.25 ? 1.0 : std::exp(-(t - 0.25) / 0.55));
            out[i] = static_cast<float>(v * env * (tone + breath));
        }
        endFade(out, 0.08);
        return out;
    };
}

Timbre pad(double rolloff, bool oddOnly, double attack, double release) {
    // Captures by value, since the closure outlives this call's parameters.
    return [=](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        Rng rng(static_cast<uint64_t>(f * 7919));
        struct Partial { double w, amp, phase; };
        std::vector<Partial> partials;
        for (int k = 1; k <= 9; ++k) {
            if (oddOnly && k % 2 == 0) continue;
            if (k * f > 9000) break;
            // Each harmonic is split into a pair four cents either side, which beat slowly: about
            // once a second at 220 Hz. The 0.5 below shares the amplitude between them, and random
            // phases keep the partials from lining up.
            for (double cents : {-4.0, 4.0}) {
                double fk = k * f * std::pow(2.0, cents / 1200.0);
                partials.push_back({kTau * fk / kRate, 0.5 / std::pow(k, rolloff), rng.next() * kTau});
            }
        }
        // The release takes at most half the note: 3 s asked of a 4 s note becomes 2 s.
        const double rel = std::min(release, sec / 2);
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double y = 0;
            for (auto& p : partials) y += p.amp * std::sin(p.w * i + p.phase);
            double env = attackCurve(t, attack);
            if (t > sec - rel) env *= 0.5 + 0.5 * std::cos(std::numbers::pi * (t - (sec - rel)) / rel);
            out[i] = static_cast<float>(v * env * y);
        }
        return out;
    };
}

Timbre softBass() {
    return [](double f, double v, double sec) {
        std::vector<float> out(frameCount(sec));
        const double w = kTau * f / kRate;
        for (size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kRate;
            double env = attackCurve(t, 0.25);
            if (t > sec - 1.2) env *= std::max(0.0, (sec - t) / 1.2);
            out[i] = static_cast<float>(v * env * (std::sin(w * i) + 0.18 * std::sin(2 * w * i)));
        }
        return out;
    };
}
}  // namespace timbre

void Stereo::add(const std::vector<float>& mono, double t, double gain, double pan) {
    // Equal-power panning: the squared gains always add up to the same sum. Pan 0 gives both sides
    // exactly `gain`, while -1 or 1 gives one side 1.414 times that and the other nothing.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const float gl = static_cast<float>(gain * std::cos(angle) * std::numbers::sqrt2);
    const float gr = static_cast<float>(gain * std::sin(angle) * std::numbers::sqrt2);
    const size_t n = frames();
    long start = std::lround(t * kRate);
    for (size_t i = 0; i < mono.size(); ++i) {
        long idx = start + static_cast<long>(i);
        // The remainder of a negative number is negative, hence the second step: in a 1000-frame
        // loop, index -1 becomes 999. A wrapping buffer needs at least one frame.
        if (wrap) idx = ((idx % static_cast<long>(n)) + static_cast<long>(n)) % static_cast<long>(n);
        else if (idx < 0 || idx >= static_cast<long>(n)) continue;
        l[idx] += mono[i] * gl;
        r[idx] += mono[i] * gr;
    }
}

namespace {
// An echo that feeds itself, delayed by the length of buf. `store` low-passes the feedback, so
// each repeat is duller than the last; a higher damp dulls it faster.
struct Comb {
    std::vector<float> buf;
    size_t pos = 0;
    float store = 0;
    float process(float in, float feedback, float damp) {
        float out = buf[pos];
        store = out * (1 - damp) + store * damp;
        buf[pos] = in + store * feedback;
        pos = (pos + 1) % buf.size();
        return out;
    }
};
// Thickens the echoes: an impulse of 1 comes out as -1 at once, then as 1, 0.5, 0.25 on successive
// laps of buf.
struct Allpass {
    std::vector<float> buf;
    size_t pos = 0;
    float process(float in) {
        float b = buf[pos];
        float out = -in + b;
        buf[pos] = in + b * 0.5f;
        pos = (pos + 1) % buf.size();
        return out;
    }
};
}  // namespace

void addReverb(Stereo& s, double wet, double roomSize, double damping) {
    static const int combLens[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static const int apLens[] = {556, 441, 341, 225};
    // Both sides are fed the same mono sum; the right side's longer delays make its tail differ,
    // which gives the reverb its width.
    const int spread = 23;
    std::vector<Comb> cl, cr;
    std::vector<Allpass> al, ar;
    for (int len : combLens) cl.push_back({std::vector<float>(len)}), cr.push_back({std::vector<float>(len + spread)});
    for (int len : apLens) al.push_back({std::vector<float>(len)}), ar.push_back({std::vector<float>(len + spread)});
    // Feedback must stay below 1 or the tail would never die away; roomSize 0.5 gives 0.84 and 1
    // gives 0.98.
    const float fb = static_cast<float>(0.7 + 0.28 * roomSize), damp = static_cast<float>(damping);
    const size_t n = s.frames();
    // a loop runs through twice so its tail has wrapped round before we keep it
    const size_t passes = s.wrap ? 2 : 1;
    // Kept apart from s because a second pass must read the dry input again. That pass overwrites
    // these samples, while the filters carry their state over.
    std::vector<float> outL(n), outR(n);
    for (size_t pass = 0; pass < passes; ++pass)
        for (size_t i = 0; i < n; ++i) {
            float in = (s.l[i] + s.r[i]) * 0.015f;
            float yl = 0, yr = 0;
            for (auto& c : cl) yl += c.process(in, fb, damp);
            for (auto& c : cr) yr += c.process(in, fb, damp);
            for (auto& a : al) yl = a.process(yl);
            for (auto& a : ar) yr = a.process(yr);
            outL[i] = yl, outR[i] = yr;
        }
    for (size_t i = 0; i < n; ++i) {
        // A wet of 0.12 keeps 0.94 of the dry sound and adds 0.36 of the reverb.
        s.l[i] = static_cast<float>(s.l[i] * (1 - wet * 0.5) + outL[i] * wet * 3);
        s.r[i] = static_cast<float>(s.r[i] * (1 - wet * 0.5) + outR[i] * wet * 3);
    }
}

std::vector<float> noiseWash(double seconds, double cutoffHz, uint64_t seed) {
    std::vector<float> out(frameCount(seconds));
    Rng rng(seed);
    // Smoothing factor of a one-pole low-pass, about 0.082 at 600 Hz. Running it twice below makes
    // the highs fall off more steeply.
    const double g = 1 - std::exp(-kTau * cutoffHz / kRate);
    double a = 0, b = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double white = rng.next() * 2 - 1;
        a += g * (white - a);
        b += g * (a - b);
        double env = 0.5 - 0.5 * std::cos(kTau * t / seconds);  // swells in and out within the event
        out[i] = static_cast<float>(b * env * 2.5);
    }
    return out;
}

Level measure(const Stereo& s) {
    Level lv;
    double sum = 0;
    const size_t n = s.frames();
    for (size_t i = 0; i < n; ++i) {
        lv.peak = std::max({lv.peak, static_cast<double>(std::fabs(s.l[i])), static_cast<double>(std::fabs(s.r[i]))});
        sum += s.l[i] * s.l[i] + s.r[i] * s.r[i];
    }
    lv.rms = n ? std::sqrt(sum / (2.0 * n)) : 0;
    const size_t win = frameCount(0.4), step = frameCount(0.05);
    // Windows of 400 ms start every 50 ms, and the first to touch the end is the last.
    for (size_t start = 0; start + 1 <= n; start += step) {
        size_t end = std::min(n, start + win);
        double w = 0;
        for (size_t i = start; i < end; ++i) w += s.l[i] * s.l[i] + s.r[i] * s.r[i];
        // Divides by the full window even when the sound is shorter, so a steady 0.1 s sound
        // measures half its own RMS.
        lv.loudestRms = std::max(lv.loudestRms, std::sqrt(w / (2.0 * win)));
        if (end == n) break;
    }
    return lv;
}

Level normalise(Stereo& s, double targetDb, double ceilingDb, bool wholeFile) {
    Level lv = measure(s);
    // Silence is returned unscaled, which also keeps the divisions below from meeting zero.
    if (lv.loudestRms <= 0) return lv;
    double gain = std::pow(10.0, targetDb / 20) / (wholeFile ? lv.rms : lv.loudestRms);
    // The ceiling wins over the target. With target -17 dB, ceiling -1.5 dB, RMS 0.05 and peak
    // 0.5, the target asks for 2.83 but the peak allows only 1.68.
    gain = std::min(gain, std::pow(10.0, ceilingDb / 20) / lv.peak);
    for (auto& x : s.l) x = static_cast<float>(x * gain);
    for (auto& x : s.r) x = static_cast<float>(x * gain);
    return measure(s);
}

void balanceChannels(Stereo& s) {
    double el = 0, er = 0;
    for (size_t i = 0; i < s.frames(); ++i) el += s.l[i] * s.l[i], er += s.r[i] * s.r[i];
    if (el <= 0 || er <= 0) return;
    // Both sides move to the geometric mean of their energies: 4 and 1 both become 2, by gains of
    // 0.707 and 1.414. A silent side has no such gain, hence the return above.
    const double mid = std::sqrt(el * er);
    const float gl = static_cast<float>(std::sqrt(mid / el)), gr = static_cast<float>(std::sqrt(mid / er));
    for (auto& x : s.l) x *= gl;
    for (auto& x : s.r) x *= gr;
}

void fadeEdges(Stereo& s, double inSeconds, double outSeconds) {
    // Fades longer than the sound are cut to its length; where the two overlap, their gains
    // multiply.
    const size_t n = s.frames(), fi = std::min(n, frameCount(inSeconds)), fo = std::min(n, frameCount(outSeconds));
    for (size_t i = 0; i < fi; ++i) {
        float g = static_cast<float>(i) / fi;
        s.l[i] *= g, s.r[i] *= g;
    }
    for (size_t i = 0; i < fo; ++i) {
        float g = static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fo));
        s.l[n - 1 - i] *= g, s.r[n - 1 - i] *= g;
    }
}

std::vector<float> interleave(const Stereo& s, bool mono) {
    std::vector<float> out;
    out.reserve(s.frames() * (mono ? 1 : 2));
    for (size_t i = 0; i < s.frames(); ++i) {
        if (mono) out.push_back(0.5f * (s.l[i] + s.r[i]));
        else out.push_back(s.l[i]), out.push_back(s.r[i]);
    }
    return out;
}
