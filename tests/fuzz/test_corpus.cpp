// Every input of the regression corpus (fuzz/corpus/<target>/) replayed through
// the fuzz targets' own checks: no crash, no sanitizer report, nothing broken.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzTargets.h"
#include "kit/LogCapture.h"

namespace fs = std::filesystem;

namespace {

using Target = std::string (*)(const uint8_t*, size_t);

void replay(const std::string& folder, Target target) {
    const fs::path dir = fs::path(QUIBBO_SOURCE_DIR) / "fuzz" / "corpus" / folder;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        const std::string data = buf.str();
        kit::LogCapture quiet;  // the game's log lines of hostile input are expected
        EXPECT_EQ(target(reinterpret_cast<const uint8_t*>(data.data()), data.size()), "") << e.path().filename();
        ++files;
    }
    EXPECT_GT(files, 0) << dir;
}

} // namespace

TEST(FuzzCorpus, Record) { replay("record", fuzz::record); }
TEST(FuzzCorpus, Script) { replay("script", fuzz::script); }
TEST(FuzzCorpus, CommandLine) { replay("cmdline", fuzz::commandLine); }
TEST(FuzzCorpus, Font) { replay("font", fuzz::font); }
TEST(FuzzCorpus, Atlas) { replay("atlas", fuzz::atlas); }
