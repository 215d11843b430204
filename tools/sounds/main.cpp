// Synthesises every sound of the game as WAV (scripts/assets encodes them).
//   gen_sounds OUT_DIR
// Prints peak and loudness of each file; fails if anything would clip.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Effects.h"
#include "Synth.h"
#include "Themes.h"
#include "WavFile.h"

namespace {
double db(double v) { return v > 0 ? 20 * std::log10(v) : -120; }

// Loudness targets (dBFS RMS of the loudest 400 ms; for soundtracks of the
// whole loop) and the peak ceiling.
constexpr double kSoundtrackDb = -24, kNoteDb = -13, kEffectDb = -17, kCeilingDb = -1.5;

// Samples of a loop's own end put before it and of its start after it, for the
// encoder to see the music run on across the loop point (two MP3 frames each);
// scripts/assets cuts them off again through the file's LAME tag (loop_tag).
constexpr size_t kLoopContext = 2 * 1152;

bool emit(const std::string& dir, const std::string& name, Stereo& s, double targetDb, bool mono,
          bool wholeFile = false, bool loop = false) {
    Level lv = normalise(s, targetDb, kCeilingDb, wholeFile);
    std::printf("%-24s %5.1f s  peak %6.1f dBFS  rms %6.1f dBFS  loudest %6.1f dBFS\n", name.c_str(),
                static_cast<double>(s.frames()) / kRate, db(lv.peak), db(lv.rms), db(lv.loudestRms));
    if (lv.peak > std::pow(10.0, kCeilingDb / 20) + 1e-4) {
        std::fprintf(stderr, "error: %s would clip\n", name.c_str());
        return false;
    }
    if (!loop) return writeWav(dir + "/" + name + ".wav", interleave(s, mono), mono ? 1 : 2, kRate);
    const size_t n = s.frames(), c = kLoopContext;
    Stereo round(n + 2 * c);
    for (size_t i = 0; i < round.frames(); ++i) {
        const size_t from = (i + n - c) % n;
        round.l[i] = s.l[from];
        round.r[i] = s.r[from];
    }
    std::ofstream(dir + "/" + name + ".context") << c << " " << c << "\n";
    return writeWav(dir + "/" + name + ".wav", interleave(round, mono), mono ? 1 : 2, kRate);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: gen_sounds OUT_DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    for (auto& e : allEffects())
        if (!emit(dir, e.file, e.sound, kEffectDb, false)) return 1;
    for (const Theme& t : allThemes()) {
        const std::string prefix = "theme_" + std::to_string(t.number) + "_";
        for (int k = 2; k <= 10; ++k)
            if (scalePitch(t, t.root, k - 1) <= scalePitch(t, t.root, k - 2)) {
                std::fprintf(stderr, "error: theme %d: note %d does not rise above note %d\n", t.number, k, k - 1);
                return 1;
            }
        for (int k = 1; k <= 10; ++k) {
            Stereo n = renderNote(t, k);
            if (!emit(dir, prefix + "note_" + std::to_string(k), n, kNoteDb, true)) return 1;
        }
        Stereo track = renderSoundtrack(t);
        if (!emit(dir, prefix + "soundtrack", track, kSoundtrackDb, false, true, true)) return 1;
    }
    return 0;
}
