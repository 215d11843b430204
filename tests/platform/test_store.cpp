#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "kit/Kit.h"
#include "platform/Store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}
} // namespace

TEST(FileStore, WritesThroughAndReadsBackAcrossInstances) {
    kit::TempDir dir;
    {
        FileStore s(dir.path + "/data");  // folder made on first write
        EXPECT_FALSE(s.get("statistics", "statistics"));
        EXPECT_TRUE(s.set("statistics", "statistics", "{\"a\":1}"));
        EXPECT_TRUE(s.set("statistics", "other", "x"));
    }
    FileStore again(dir.path + "/data");
    EXPECT_EQ(again.get("statistics", "statistics").value_or(""), "{\"a\":1}");
    EXPECT_EQ(again.get("statistics", "other").value_or(""), "x");
    EXPECT_EQ(filesIn(dir.path + "/data"), (std::vector<std::string>{"statistics.json"}));  // no temp files left
    // Store names cannot leave the folder.
    EXPECT_EQ(again.pathFor("../evil"), dir.path + "/data/_.._evil.json");
}

TEST(FileStore, FailedWriteKeepsTheOldFileAndValue) {
    // Two ways a write fails: the temp file cannot be made (its name is taken by a
    // folder, which stops root too), and a folder without write permission.
    struct Case { const char* what; std::function<void(const std::string&)> breakIt, mendIt; } cases[] = {
        {"temp name taken",
         [](const std::string& d) { fs::create_directory(d + "/statistics.json.tmp-" + std::to_string(::getpid())); },
         [](const std::string& d) { fs::remove(d + "/statistics.json.tmp-" + std::to_string(::getpid())); }},
        {"folder read-only", [](const std::string& d) { ::chmod(d.c_str(), 0500); },
         [](const std::string& d) { ::chmod(d.c_str(), 0700); }},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) == "folder read-only" && ::geteuid() == 0) continue;  // root ignores permissions
        kit::TempDir dir;
        FileStore s(dir.path);
        ASSERT_TRUE(s.set("statistics", "statistics", "old"));
        c.breakIt(dir.path);
        kit::LogCapture log;
        EXPECT_FALSE(s.set("statistics", "statistics", "new")) << c.what;
        c.mendIt(dir.path);
        EXPECT_TRUE(log.contains("statistics.json", "failed")) << c.what << log.all();
        EXPECT_EQ(s.get("statistics", "statistics").value_or(""), "old") << c.what;
        EXPECT_EQ(FileStore(dir.path).get("statistics", "statistics").value_or(""), "old") << c.what;
        EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"statistics.json"})) << c.what;
        EXPECT_TRUE(s.set("statistics", "statistics", "new"));  // mended: writes again
    }
}

TEST(FileStore, DamagedFileIsKeptAsideNeverOverwritten) {
    struct Case { const char* what; const char* text; } cases[] = {
        {"truncated", "{\"statistics\":\"{\\\"a\\\":"},
        {"not an object", "[1,2,3]"},
        {"binary", "\x01\x02\xff"},
        {"empty", ""},
    };
    for (auto c : cases) {
        kit::TempDir dir;
        dir.write("statistics.json", c.text);
        kit::LogCapture log;
        FileStore s(dir.path);
        EXPECT_FALSE(s.get("statistics", "statistics")) << c.what;
        EXPECT_TRUE(log.contains("statistics.json", "does not parse")) << c.what;
        EXPECT_TRUE(s.set("statistics", "statistics", "fresh"));
        auto files = filesIn(dir.path);
        ASSERT_EQ(files.size(), 2u) << c.what;
        EXPECT_EQ(files[1], "statistics.json");
        EXPECT_EQ(files[0].rfind("statistics.damaged-", 0), 0u) << files[0];
        EXPECT_EQ(dir.read(files[0]), c.text) << c.what;  // the damaged text survives byte for byte
    }
}

TEST(FileStore, KeepAsideWritesASideFile) {
    kit::TempDir dir;
    FileStore s(dir.path);
    s.keepAside("statistics", "statistics", "{broken");
    auto files = filesIn(dir.path);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("damaged"), std::string::npos);
    EXPECT_EQ(dir.read(files[0]), "{broken");
}

TEST(MemoryStore, CountsWritesSeedsAndFails) {
    kit::TestApp t;
    t.store.seed("statistics", "statistics", "{damaged");
    EXPECT_EQ(t.store.writes, 0);
    EXPECT_EQ(t.app.store->get("statistics", "statistics").value_or(""), "{damaged");
    EXPECT_TRUE(t.app.store->set("statistics", "statistics", "ok"));
    t.store.failWrites = true;
    EXPECT_FALSE(t.app.store->set("statistics", "statistics", "lost"));
    EXPECT_EQ(t.app.store->get("statistics", "statistics").value_or(""), "ok");
    EXPECT_EQ(t.store.writes, 1);
    EXPECT_EQ(t.store.failedWrites, 1);
}
