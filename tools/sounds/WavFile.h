#pragma once
#include <string>
#include <vector>

// Writes 16-bit PCM; `channels` interleaved in `samples` (-1..1).
bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);
