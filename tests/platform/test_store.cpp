#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "kit/Kit.h"
#include "platform/Store.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
// The folder's files but the store's lock file.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename() != ".lock") out.push_back(e.path().filename().string());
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
    // The first store is gone by now, so the values below can come only from the file.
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
        // The folder's place taken by a plain file: no write gets through, for root neither.
        {"folder is a plain file",
         [](const std::string& d) {
             // The real folder is moved away and not deleted, so the old file is still there to
             // compare once it is moved back.
             fs::rename(d, d + ".moved");
             std::ofstream(d) << "plain";
         },
         [](const std::string& d) {
             fs::remove(d);
             fs::rename(d + ".moved", d);
         }},
    };
    for (const auto& c : cases) {
        if (std::string(c.what) == "folder read-only" && ::geteuid() == 0) continue;  // root ignores permissions; the next case stands in
        kit::TempDir dir;
        FileStore s(dir.path);
        ASSERT_TRUE(s.set("statistics", "statistics", "old"));
        c.breakIt(dir.path);
        kit::LogCapture log;
        EXPECT_FALSE(s.set("statistics", "statistics", "new")) << c.what;
        // Mended before the checks, since reading and listing the folder need it back in its
        // place.
        c.mendIt(dir.path);
        EXPECT_TRUE(log.contains("statistics.json", "failed")) << c.what << log.all();
        // The open store must still answer with the old value; the next line asks the file itself
        // through a new store.
        EXPECT_EQ(s.get("statistics", "statistics").value_or(""), "old") << c.what;
        EXPECT_EQ(FileStore(dir.path).get("statistics", "statistics").value_or(""), "old") << c.what;
        EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"statistics.json"})) << c.what;
        EXPECT_TRUE(s.set("statistics", "statistics", "new"));  // mended: writes again
    }
}

TEST(FileStore, DamagedFileIsKeptAsideNeverOverwritten) {
    // The cases with a repeated key are there because a JSON parser may accept them and silently
    // keep one of the values, which would lose the other at the next save. The deep ones must be
    // refused without exhausting the stack.
    struct Case { const char* what; std::string text; } cases[] = {
        {"truncated", "{\"statistics\":\"{\\\"a\\\":"},
        {"not an object", "[1,2,3]"},
        {"binary", "\x01\x02\xff"},
        {"empty", ""},
        {"statistics twice", R"({"statistics": "{\"weg_gesamt\": 5}", "statistics": "{}"})"},
        {"a key twice deeper down", R"({"statistics": "{}", "x": {"a": 1, "a": 2}})"},
        {"nested 60000 deep", "{\"statistics\": " + std::string(60000, '[') + std::string(60000, ']') + "}"},
        {"nested 60000 deep, unclosed", "{\"statistics\": " + std::string(60000, '{')},
    };
    for (const auto& c : cases) {
        kit::TempDir dir;
        dir.write("statistics.json", c.text);
        kit::LogCapture log;
        // The log capture is already in place, so messages from the constructor count as well as
        // those from get().
        FileStore s(dir.path);
        EXPECT_FALSE(s.get("statistics", "statistics")) << c.what;
        EXPECT_TRUE(log.contains("statistics.json", "does not parse")) << c.what;
        EXPECT_EQ(log.count("statistics.json"), 1) << c.what << log.all();  // one line, however deep
        // A damaged file must not block saving: the write succeeds, and both the old text and the
        // new file exist afterwards.
        EXPECT_TRUE(s.set("statistics", "statistics", "fresh"));
        auto files = filesIn(dir.path);
        ASSERT_EQ(files.size(), 2u) << c.what;
        // The names are sorted and "damaged" comes before "json", so the side file is first.
        EXPECT_EQ(files[1], "statistics.json");
        EXPECT_EQ(files[0].rfind("statistics.damaged-", 0), 0u) << files[0];
        EXPECT_EQ(dir.read(files[0]), c.text) << c.what;  // the damaged text survives byte for byte
    }
}

TEST(FileStore, KeepAsideWritesASideFileOrSaysItCouldNot) {
    kit::TempDir dir;
    FileStore s(dir.path);
    // Keeps a single value that the caller could not use. No statistics.json appears, so the side
    // file is written without creating the store's own.
    EXPECT_TRUE(s.keepAside("statistics", "statistics", "{broken"));
    auto files = filesIn(dir.path);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("damaged"), std::string::npos);
    EXPECT_EQ(dir.read(files[0]), "{broken");

    std::ofstream(dir.file("plain")) << "x";
    // A folder cannot be made below a plain file, so this fails for root as well.
    FileStore blocked(dir.file("plain") + "/data");  // the folder's parent is a plain file
    kit::LogCapture log;
    EXPECT_FALSE(blocked.keepAside("statistics", "statistics", "{broken"));
    EXPECT_TRUE(log.contains("could not keep")) << log.all();
    // The log must not claim success for a copy that was not written.
    EXPECT_FALSE(log.contains("kept as")) << log.all();
}

namespace {
// Runs fn in a child process as the unprivileged user "nobody" (65534); the
// child's exit status is fn's result. -1 when no such switch is possible.
int asNobody(const std::function<int()>& fn) {
    // The switch of user cannot be undone, so it happens in a child and the test process keeps its
    // rights.
    pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        // The group goes first, because after setuid() the process no longer has the right to
        // change it. Status 99 is reserved for a failed switch, so fn must not return it; an exit
        // status holds eight bits, so results have to stay within 0 to 255.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
        ::_exit(fn());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 99) return -1;
    return WEXITSTATUS(status);
}
} // namespace

TEST(FileStore, AFileThatCannotBeReadIsLeftUntouchedAndNeverWritten) {
    // Only "no such file" is a first start. A folder in the file's place fails to
    // read for root too; a file without read permission needs a user whom the
    // permission stops, so that case runs as "nobody" when the test runs as root.
    kit::TempDir dir;
    const std::string file = dir.file("statistics.json");
    // Runs the same checks for each kind of unreadable file, with a new store each time so that
    // nothing is remembered from the case before.
    auto check = [&](const char* what) {
        kit::LogCapture log;
        FileStore s(dir.path);
        EXPECT_FALSE(s.get("statistics", "statistics")) << what;
        EXPECT_TRUE(s.unreadable("statistics")) << what;
        EXPECT_FALSE(s.set("statistics", "statistics", "defaults")) << what;
        // The second attempt shows that the refusal lasts and is not used up by the first one.
        EXPECT_FALSE(s.set("statistics", "statistics", "defaults")) << what;
        EXPECT_TRUE(log.contains("statistics.json", "cannot be read")) << what << log.all();
        EXPECT_EQ(log.count("statistics.json"), 1) << what << log.all();  // logged once, refusals included
        return !::testing::Test::HasFailure();
    };

    fs::create_directory(file);
    check("a folder in its place");
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_EQ(filesIn(dir.path), std::vector<std::string>{"statistics.json"});
    // The folder has to go before a real file can take its name.
    fs::remove(file);

    const std::string saved = R"({"statistics":"{\"weg_gesamt\":77}"})";
    dir.write("statistics.json", saved);
    ::chmod(file.c_str(), 0000);
    ::chmod(dir.path.c_str(), 0777);  // the folder stays writable: only the store's refusal protects the file
    if (::geteuid() != 0) {
        check("no read permission");
    } else {
        // A failed expectation in the child would not reach the parent's test result, so each step
        // returns its own number and the parent checks for 0.
        int rc = asNobody([&] {
            FileStore s(dir.path);
            if (s.get("statistics", "statistics")) return 1;
            if (!s.unreadable("statistics")) return 2;
            if (s.set("statistics", "statistics", "defaults")) return 3;
            return 0;
        });
        // The skip leaves the test at once, so the folder's permissions are put back before it.
        if (rc < 0) {
            ::chmod(dir.path.c_str(), 0700);
            GTEST_SKIP() << "cannot switch to an unprivileged user to test a file without read permission";
        }
        EXPECT_EQ(rc, 0) << "step that failed as nobody";
    }
    ::chmod(file.c_str(), 0600);
    ::chmod(dir.path.c_str(), 0700);
    // Reading needs the permission restored just above. The exact text shows that no default
    // replaced the saved value.
    EXPECT_EQ(dir.read("statistics.json"), saved);
    EXPECT_EQ(filesIn(dir.path), std::vector<std::string>{"statistics.json"});
}

TEST(FileStore, TempFilesOfKilledWritesAreRemovedAtStart) {
    kit::TempDir dir;
    dir.write("statistics.json", R"({"statistics":"{}"})");
    const std::string dead = "statistics.json.tmp-" + std::to_string(INT_MAX);   // no such process
    const std::string mine = "statistics.json.tmp-" + std::to_string(::getpid()); // this one has written nothing yet
    const std::string alive = "statistics.json.tmp-1";                              // init: maybe mid-write
    // Side copies are written through temp files as well, so the clean-up has to recognise their
    // longer names.
    const std::string deadSideCopy = "statistics.statistics.damaged-5.txt.tmp-" + std::to_string(INT_MAX);
    for (auto name : {dead, mine, alive, deadSideCopy, std::string("statistics.json.tmp-x"),
                      std::string("other.json.tmp-2147483647")})
        dir.write(name, "partial");
    kit::LogCapture log;
    FileStore s(dir.path);
    EXPECT_EQ(s.get("statistics", "statistics").value_or(""), "{}");
    // Three files are removed: those with the dead number, this process's number and the dead side
    // copy. The rest stay: a process with number 1 exists, "x" is no process number, and the last
    // one belongs to a different store name.
    EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"other.json.tmp-2147483647", "statistics.json",
                                                           alive, "statistics.json.tmp-x"}));
    EXPECT_TRUE(log.contains("removed 3 temp files")) << log.all();
}

// Keys nobody reads are dropped at the first save, and said in one line with
// their count and the first few names, however many there are.
TEST(FileStore, KeysNobodyUsesAreNotCarriedIntoLaterSaves) {
    struct Case { const char* what; size_t keys; size_t bytes; std::string said; } cases[] = {
        {"one big key", 1, 1 << 20, "key \"stray0\" (1048576 bytes) is not used"},
        {"three keys", 3, 2, "3 keys (\"stray0\", \"stray1\", \"stray2\"; 6 bytes) are not used"},
        {"100,000 keys", 100000, 1, "100000 keys (\"stray0\", \"stray1\", \"stray10\" and 99997 more; 100000 bytes) are not used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kit::TempDir dir;
        nlohmann::json file = {{"statistics", "{}"}};
        for (size_t i = 0; i < c.keys; ++i) file["stray" + std::to_string(i)] = std::string(c.bytes, 'x');
        dir.write("statistics.json", file.dump());
        kit::LogCapture log;
        FileStore s(dir.path);
        EXPECT_EQ(s.get("statistics", "statistics").value_or(""), "{}");
        ASSERT_TRUE(s.set("statistics", "statistics", "{\"a\":1}"));
        ASSERT_TRUE(s.set("statistics", "statistics", "{\"a\":2}"));
        EXPECT_LT(dir.read("statistics.json").size(), 100u);
        EXPECT_EQ(nlohmann::json::parse(dir.read("statistics.json")), nlohmann::json({{"statistics", "{\"a\":2}"}}));
        EXPECT_EQ(log.count("not used"), 1) << log.lines.size() << " lines, the first: " << log.lines.at(0);
        EXPECT_EQ(log.countAt(LogLevel::Warning, c.said), 1) << log.lines.at(0);
    }
    // A key's name is shown escaped and cut, so it stays one line of the log.
    kit::TempDir dir;
    dir.write("statistics.json", nlohmann::json({{"statistics", "{}"}, {"a\nb" + std::string(100, 'k'), 1}}).dump());
    kit::LogCapture log;
    FileStore s(dir.path);
    ASSERT_TRUE(s.set("statistics", "statistics", "{}"));
    EXPECT_EQ(log.count("key \"a\\nb" + std::string(57, 'k') + "\"... (1 bytes) is not used"), 1) << log.all();
}

TEST(MemoryStore, CountsWritesSeedsAndFails) {
    kit::TestApp t;
    // Seeding puts a value in place without counting as a write, so a test can begin with stored
    // data and still count from zero.
    t.store.seed("statistics", "statistics", "{damaged");
    EXPECT_EQ(t.store.writes, 0);
    EXPECT_EQ(t.app.store->get("statistics", "statistics").value_or(""), "{damaged");
    EXPECT_TRUE(t.app.store->set("statistics", "statistics", "ok"));
    // From here on set() is refused: the value stays "ok", and the attempt is counted under
    // failedWrites and not under writes.
    t.store.failWrites = true;
    EXPECT_FALSE(t.app.store->set("statistics", "statistics", "lost"));
    EXPECT_EQ(t.app.store->get("statistics", "statistics").value_or(""), "ok");
    EXPECT_EQ(t.store.writes, 1);
    EXPECT_EQ(t.store.failedWrites, 1);
}

TEST(FileStore, OneStoreOwnsTheFolderASecondReadsItButNeverWrites) {
    kit::TempDir dir;
    auto owner = std::make_unique<FileStore>(dir.path);
    EXPECT_FALSE(owner->readOnly());
    ASSERT_TRUE(owner->set("statistics", "statistics", "31 taps"));
    const std::string saved = dir.read("statistics.json");
    {
        kit::LogCapture log;
        FileStore second(dir.path);  // as a second game on the same folder
        EXPECT_TRUE(second.readOnly());
        EXPECT_EQ(second.get("statistics", "statistics").value_or(""), "31 taps");  // it plays from what is saved
        EXPECT_FALSE(second.set("statistics", "statistics", "what it loaded"));
        EXPECT_FALSE(second.set("statistics", "statistics", "what it loaded"));
        EXPECT_FALSE(second.keepAside("statistics", "statistics", "text"));
        EXPECT_EQ(log.count("in use by another game"), 1) << log.all();
        EXPECT_EQ(log.count("process " + std::to_string(::getpid())), 1) << log.all();
        EXPECT_EQ(log.lines.size(), 1u) << log.all();  // once, refusals included
    }
    EXPECT_EQ(dir.read("statistics.json"), saved);
    EXPECT_EQ(filesIn(dir.path), std::vector<std::string>{"statistics.json"});
    EXPECT_TRUE(owner->set("statistics", "statistics", "32 taps"));  // the owner goes on saving
    owner.reset();
    FileStore next(dir.path);  // once the owner is gone, the next store owns the folder
    EXPECT_FALSE(next.readOnly());
    EXPECT_EQ(next.get("statistics", "statistics").value_or(""), "32 taps");
    EXPECT_TRUE(next.set("statistics", "statistics", "33 taps"));
}

TEST(FileStore, ASecondStoreLeavesADamagedFileAndTempFilesToTheOwner) {
    kit::TempDir dir;
    FileStore owner(dir.path);
    dir.write("statistics.json", "{damaged");
    const std::string dead = "statistics.json.tmp-" + std::to_string(INT_MAX);
    dir.write(dead, "partial");
    kit::LogCapture log;
    FileStore second(dir.path);
    EXPECT_FALSE(second.get("statistics", "statistics"));
    EXPECT_EQ(filesIn(dir.path), (std::vector<std::string>{"statistics.json", dead}));
    EXPECT_EQ(dir.read("statistics.json"), "{damaged");
    EXPECT_TRUE(log.contains("statistics.json", "left to the game that owns the folder")) << log.all();
}

TEST(FileStore, TheLockOfAProcessThatWasKilledNeverBlocks) {
    // A child takes the folder and is killed while it holds it.
    kit::TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileStore mine(dir.path);
        const char ok = mine.readOnly() ? 'n' : 'y';
        (void)!::write(ready[1], &ok, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char ok = 0;
    ASSERT_EQ(::read(ready[0], &ok, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(ok, 'y');
    EXPECT_TRUE(FileStore(dir.path).readOnly()) << "the living child owns the folder";
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(fs::exists(dir.file(".lock")));  // the file stays; its lock went with the process
    FileStore after(dir.path);
    EXPECT_FALSE(after.readOnly());
    EXPECT_TRUE(after.set("statistics", "statistics", "saved"));
}

TEST(FileStore, ARecordThatIsASymbolicLinkIsSavedThroughIt) {
    // The link stays; the file it leads to gets each save (replaced beside itself).
    struct Case { const char* what; bool relative; bool targetExists; std::string targetText; } cases[] = {
        {"relative link", true, true, R"({"statistics":"old"})"},
        {"absolute link", false, true, R"({"statistics":"old"})"},
        {"link to a file not yet there", true, false, ""},
        {"link to a damaged file", false, true, "{damaged"},
    };
    for (const auto& c : cases) {
        kit::TempDir dir;
        fs::create_directories(dir.file("data"));
        fs::create_directories(dir.file("synced"));
        const std::string target = dir.file("synced/quibbo.json");
        if (c.targetExists) dir.write("synced/quibbo.json", c.targetText);
        const std::string link = dir.file("data/statistics.json");
        fs::create_symlink(c.relative ? fs::path("../synced/quibbo.json") : fs::path(target), link);
        kit::LogCapture log;
        {
            FileStore s(dir.file("data"));
            s.get("statistics", "statistics");
            ASSERT_TRUE(s.set("statistics", "statistics", "new")) << c.what << log.all();
            ASSERT_TRUE(s.set("statistics", "statistics", "newer")) << c.what;
        }
        EXPECT_TRUE(fs::is_symlink(link)) << c.what;
        EXPECT_EQ(nlohmann::json::parse(dir.read("synced/quibbo.json"), nullptr, false),
                  nlohmann::json({{"statistics", "newer"}}))
            << c.what;
        EXPECT_EQ(FileStore(dir.file("data")).get("statistics", "statistics").value_or(""), "newer") << c.what;
        EXPECT_EQ(filesIn(dir.file("synced")), std::vector<std::string>{"quibbo.json"}) << c.what;  // no temp file
        auto files = filesIn(dir.file("data"));
        if (c.targetText == "{damaged") {
            ASSERT_EQ(files.size(), 2u) << c.what;
            EXPECT_EQ(files[0].rfind("statistics.damaged-", 0), 0u) << files[0];
            EXPECT_FALSE(fs::is_symlink(dir.file("data/" + files[0])));
            EXPECT_EQ(dir.read("data/" + files[0]), "{damaged");  // the damaged text is kept as a file of its own
        } else {
            EXPECT_EQ(files, std::vector<std::string>{"statistics.json"}) << c.what;
        }
    }
}
