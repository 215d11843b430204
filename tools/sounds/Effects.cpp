#include "Effects.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double kTau = 2 * std::numbers::pi;

Stereo make(double seconds) { return Stereo(static_cast<size_t>(seconds * kRate)); }

// A rounded "bloop": a sine that glides from f0 to f1.
std::vector<float> glide(double f0, double f1, double glideTime, double seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate;
        double k = std::min(1.0, t / glideTime);
        double f = f0 * std::pow(f1 / f0, 1 - (1 - k) * (1 - k));
        phase += kTau * f / kRate;
        double env = std::min(1.0, t / 0.006) * std::exp(-t / (seconds * 0.3));
        out[i] = static_cast<float>(env * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
    }
    return out;
}

// Rising or falling filtered noise.
std::vector<float> swoosh(double seconds, double fromHz, double toHz, uint64_t seed) {
    std::vector<float> out(static_cast<size_t>(seconds * kRate));
    Rng rng(seed);
    double a = 0, b = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kRate, k = t / seconds;
        double cutoff = fromHz * std::pow(toHz / fromHz, k);
        double g = 1 - std::exp(-kTau * cutoff / kRate);
        double white = rng.next() * 2 - 1;
        a += g * (white - a);
        b += g * (a - b);
        double env = std::sin(std::numbers::pi * k);
        out[i] = static_cast<float>((a - b) * env * env * 3);
    }
    return out;
}

void arpeggio(Stereo& s, const Timbre& voice, const std::vector<int>& midi, double start, double step, double vel,
              double ring) {
    for (size_t i = 0; i < midi.size(); ++i) {
        double pan = midi.size() > 1 ? -0.4 + 0.8 * static_cast<double>(i) / (midi.size() - 1) : 0;
        s.add(voice(noteFrequency(midi[i]), vel, ring), start + i * step, 1, pan);
    }
}
}  // namespace

std::vector<Effect> allEffects() {
    std::vector<Effect> fx;
    {  // going home: a rising breath and a bright chime that opens up
        Stereo s = make(2.6);
        s.add(swoosh(1.1, 300, 5000, 7), 0, 0.35, 0);
        arpeggio(s, timbre::bell(), {72, 76, 79, 84}, 0.35, 0.09, 0.5, 2.0);
        s.add(timbre::pad(1.5, false, 0.5, 1.2)(noteFrequency(60), 0.25, 2.2), 0.3, 1, 0);
        addReverb(s, 0.4, 0.8, 0.4);
        fx.push_back({"quibbo_home_fx", std::move(s)});
    }
    {  // the short greeting: two bells a fourth apart
        Stereo s = make(1.5);
        arpeggio(s, timbre::bell(), {79, 84}, 0.0, 0.12, 0.55, 1.3);
        addReverb(s, 0.3, 0.7, 0.4);
        fx.push_back({"quibbo_home_fx_short", std::move(s)});
    }
    {  // achievement 1: electric piano, a quick major arpeggio
        Stereo s = make(1.8);
        arpeggio(s, timbre::electricPiano(), {72, 76, 79, 84}, 0, 0.075, 0.6, 1.5);
        addReverb(s, 0.3, 0.7, 0.4);
        fx.push_back({"erfolg_fx", std::move(s)});
    }
    {  // achievement 2: a marimba run up the pentatonic scale
        Stereo s = make(1.6);
        arpeggio(s, timbre::mallet(), {74, 76, 79, 81, 84, 86}, 0, 0.055, 0.65, 1.0);
        addReverb(s, 0.25, 0.6, 0.4);
        fx.push_back({"erfolg_fx_1", std::move(s)});
    }
    {  // achievement 3: a harp glissando crowned by a bell
        Stereo s = make(2.0);
        arpeggio(s, timbre::harp(), {65, 69, 72, 77, 81, 84}, 0, 0.035, 0.55, 1.5);
        arpeggio(s, timbre::bell(), {89}, 0.25, 0, 0.35, 1.5);
        addReverb(s, 0.35, 0.75, 0.4);
        fx.push_back({"erfolg_fx_2", std::move(s)});
    }
    {  // achievement 4: high sparkles falling, then resolving upward
        Stereo s = make(1.8);
        arpeggio(s, timbre::bell(), {91, 88, 86, 84, 81, 79}, 0, 0.04, 0.3, 1.0);
        arpeggio(s, timbre::bell(), {84, 88, 91}, 0.32, 0.06, 0.35, 1.3);
        addReverb(s, 0.4, 0.8, 0.4);
        fx.push_back({"erfolg_fx_3", std::move(s)});
    }
    {  // achievement 5: a soft "ta-da", two chords on ocarinas
        Stereo s = make(2.0);
        const Timbre o = timbre::ocarina();
        for (int m : {67, 71, 74}) s.add(o(noteFrequency(m), 0.35, 0.3), 0, 1, (m - 71) / 8.0);
        for (int m : {72, 76, 79, 84}) s.add(o(noteFrequency(m), 0.35, 1.4), 0.2, 1, (m - 78) / 12.0);
        addReverb(s, 0.35, 0.75, 0.4);
        fx.push_back({"erfolg_fx_4", std::move(s)});
    }
    {  // pause menu opens: a bubble that rises
        Stereo s = make(0.7);
        s.add(glide(260, 620, 0.12, 0.6), 0, 0.8, 0);
        s.add(glide(520, 1240, 0.12, 0.35), 0.05, 0.15, 0);
        addReverb(s, 0.2, 0.5, 0.5);
        fx.push_back({"menu_fx", std::move(s)});
    }
    {  // pause menu closes: the bubble sinks
        Stereo s = make(0.6);
        s.add(glide(640, 250, 0.14, 0.5), 0, 0.8, 0);
        addReverb(s, 0.2, 0.5, 0.5);
        fx.push_back({"menu_fx_out", std::move(s)});
    }
    for (auto& e : fx) fadeEdges(e.sound, 0.0, 0.12);
    return fx;
}
