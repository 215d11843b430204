#pragma once
// The five sound themes: each has its own key, pentatonic scale and timbre.
// Notes 1 to 10 climb that scale, and the soundtrack uses only its tones, so
// any run of notes sounds consonant over the theme's own soundtrack.
#include <vector>

#include "Synth.h"

struct Theme {
    int number;               // 1..5
    int root;                 // MIDI note of note_1
    std::vector<int> scale;   // five semitone steps from the root
    Timbre noteTimbre;
    Timbre padTimbre;
    double bpm;
    int bars;                 // the loop's length
    int barsPerChord;
    std::vector<std::vector<int>> chords;  // scale indices above root - 12
    double melodyDensity;     // chance of a melody note per eighth
    double arpeggio;          // velocity of a soft chord arpeggio in eighths, 0 for none
    bool wash;                // an airy noise layer
    double reverbWet;
    unsigned seed;
};

std::vector<Theme> allThemes();
int scalePitch(const Theme& t, int base, int index);  // index: 0.. across octaves
// Note k (1..10) of a theme, one-shot.
Stereo renderNote(const Theme& t, int k);
// The theme's soundtrack: one seamless loop.
Stereo renderSoundtrack(const Theme& t);
