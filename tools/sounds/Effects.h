#pragma once
// The game's sound effects: short, distinct, one-shot.
#include <string>
#include <vector>

#include "Synth.h"

struct Effect {
    std::string file;  // name under assets/, without ".mp3"
    Stereo sound;
};

std::vector<Effect> allEffects();
