#pragma once
// The fuzz targets: each feeds one input to one parser of outside input, the way
// the game meets it, and checks what must hold afterwards. They return "" when all
// is well, else what went wrong. The libFuzzer programs (FuzzMain.cpp, built
// once per check) abort on a non-empty answer; the test suite replays the
// regression corpus (fuzz/corpus/) through the same functions.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The saved record: a statistics.json in a fresh data folder, read by the real
// FileStore and StatistikObject of an App, saved and read again. With an odd first
// byte the rest is the record's own text, stored under "statistics" in an intact
// file; otherwise the whole input is the file. Every key the load doesn't report
// damaged must hold what the text holds. It reads the game's log lines and leaves
// the log silent.
std::string record(const uint8_t* data, size_t size);
// A --script file.
std::string script(const uint8_t* data, size_t size);
// A command line: one argument per line of the input.
std::string commandLine(const uint8_t* data, size_t size);
// A BMFont XML description beside a 64 x 64 page "page.png".
std::string font(const uint8_t* data, size_t size);
// A TextureAtlas XML description beside a 64 x 64 image "page.png".
std::string atlas(const uint8_t* data, size_t size);

// Where the targets write their files: made once, under /dev/shm when it exists,
// removed when the process exits.
std::string workFolder();

} // namespace fuzz
