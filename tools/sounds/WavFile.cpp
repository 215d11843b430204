/*
 * Writes samples as a WAV file: a 44-byte header, with its sizes worked out beforehand, then the
 * sample data.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

namespace {
// Shifting sends the low byte first, as WAV requires, whatever the host's byte order.
void put32(std::ofstream& o, uint32_t v) { o.put(v & 0xff), o.put((v >> 8) & 0xff), o.put((v >> 16) & 0xff), o.put(v >> 24); }
void put16(std::ofstream& o, uint16_t v) { o.put(v & 0xff), o.put(v >> 8); }
}  // namespace

bool writeWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate) {
    std::ofstream o(path, std::ios::binary);
    if (!o) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    o.write("RIFF", 4), put32(o, 36 + dataBytes), o.write("WAVE", 4);
    o.write("fmt ", 4), put32(o, 16), put16(o, 1), put16(o, static_cast<uint16_t>(channels));
    put32(o, static_cast<uint32_t>(sampleRate)), put32(o, static_cast<uint32_t>(sampleRate * channels * 2));
    put16(o, static_cast<uint16_t>(channels * 2)), put16(o, 16);
    o.write("data", 4), put32(o, dataBytes);
    for (float s : samples) {
        // Without the clamp, 1.2 would overflow 16 bits and turn negative; here it becomes 32767.
        long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(o, static_cast<uint16_t>(static_cast<int16_t>(v)));
    }
    return static_cast<bool>(o);
}
