// Makes an encoded loop seamless: the soundtrack is encoded with its own last
// HEAD samples before it and its first TAIL samples after it, so the encoder
// sees the music run on across the loop point; this then widens the encoder
// delay and padding in the file's LAME tag by HEAD and TAIL, so a decoder that
// reads the tag (mpg123, under SDL2_mixer) drops them again and plays exactly
// the loop.
//   loop_tag FILE.mp3 HEAD TAIL
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
// CRC-16 (polynomial 0x8005, reflected), as the LAME tag's own checksum
unsigned crc16(const unsigned char* p, size_t n) {
    unsigned crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b) crc = (crc & 1) ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc & 0xFFFF;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: loop_tag FILE.mp3 HEAD TAIL\n");
        return 2;
    }
    const std::string path = argv[1];
    const long head = std::atol(argv[2]), tail = std::atol(argv[3]);
    std::vector<unsigned char> d;
    {
        std::ifstream in(path, std::ios::binary);
        d.assign(std::istreambuf_iterator<char>(in), {});
    }
    // the first frame carries the Info (or Xing) header and after it the LAME tag
    if (d.size() < 400 || d[0] != 0xFF || (d[1] & 0xE0) != 0xE0) {
        std::fprintf(stderr, "%s: does not start with an MP3 frame\n", path.c_str());
        return 1;
    }
    size_t info = 0;
    for (size_t i = 4; i + 4 < 64 && !info; ++i)
        if (!std::memcmp(&d[i], "Info", 4) || !std::memcmp(&d[i], "Xing", 4)) info = i;
    if (!info) {
        std::fprintf(stderr, "%s: no Info header (encode with LAME's tag)\n", path.c_str());
        return 1;
    }
    const unsigned flags = (d[info + 4] << 24) | (d[info + 5] << 16) | (d[info + 6] << 8) | d[info + 7];
    size_t lame = info + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
                  ((flags & 8) ? 4 : 0);
    if (lame + 36 > d.size() || std::memcmp(&d[lame], "LAME", 4) != 0) {
        std::fprintf(stderr, "%s: no LAME tag\n", path.c_str());
        return 1;
    }
    unsigned char* dp = &d[lame + 21];
    const long delay = (dp[0] << 4) | (dp[1] >> 4), padding = ((dp[1] & 0x0F) << 8) | dp[2];
    const long newDelay = delay + head, newPadding = padding + tail;
    if (newDelay > 4095 || newPadding > 4095) {
        std::fprintf(stderr, "%s: delay %ld or padding %ld does not fit the tag's 12 bits\n", path.c_str(), newDelay,
                     newPadding);
        return 1;
    }
    dp[0] = static_cast<unsigned char>(newDelay >> 4);
    dp[1] = static_cast<unsigned char>(((newDelay & 0x0F) << 4) | (newPadding >> 8));
    dp[2] = static_cast<unsigned char>(newPadding & 0xFF);
    const unsigned crc = crc16(d.data(), lame + 34);
    d[lame + 34] = static_cast<unsigned char>(crc >> 8);
    d[lame + 35] = static_cast<unsigned char>(crc & 0xFF);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(d.data()), static_cast<std::streamsize>(d.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path.c_str());
        return 1;
    }
    std::printf("%-28s delay %ld -> %ld, padding %ld -> %ld\n", path.c_str(), delay, newDelay, padding, newPadding);
    return 0;
}
