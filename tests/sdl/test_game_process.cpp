// The real game as a process on a desktop: a second game on the same data
// folder, SIGINT and SIGTERM of a long headless run, a window without a display.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>

#include "Quibbo.h"
#include "StatistikObject.h"
#include "kit/Fixtures.h"
#include "kit/TestApp.h"
#include "platform/Runner.h"
#include "platform/Store.h"

namespace fs = std::filesystem;

namespace {

int runGame(std::vector<std::string> args) {
    args.insert(args.begin(), "quibbo");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return platform::runApp(static_cast<int>(argv.size()), argv.data(), startQuibbo, preloadQuibbo);
}

// The game in a child process, its log (stderr) into logPath.
pid_t startGame(const std::vector<std::string>& args, const std::string& logPath) {
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    const int fd = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) ::dup2(fd, 2);
    ::_exit(runGame(args));
}

// The child's wait status; a child that hangs is killed after a minute (a guard, not a measure).
int waitFor(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 6000; ++i) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return status;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The record stored in a data folder ("" when none can be read).
nlohmann::json storedRecord(const std::string& dir) {
    nlohmann::json file = nlohmann::json::parse(readAll(dir + "/statistics.json"), nullptr, false);
    if (!file.is_object() || !file.contains("statistics") || !file["statistics"].is_string()) return nullptr;
    return nlohmann::json::parse(file["statistics"].get<std::string>(), nullptr, false);
}

// How many keys a whole record has.
size_t defaultRecordSize() {
    kit::TestApp t;
    return nlohmann::json::parse(StatistikObject().getJASONString()).size();
}

// Sets an environment variable for the life of the object (nullopt: unset), then puts it back.
class EnvSetting {
public:
    EnvSetting(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* was = std::getenv(name)) was_ = was;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    ~EnvSetting() {
        if (was_) ::setenv(name_, was_->c_str(), 1);
        else ::unsetenv(name_);
    }
    EnvSetting(const EnvSetting&) = delete;
    EnvSetting& operator=(const EnvSetting&) = delete;

private:
    const char* name_;
    std::optional<std::string> was_;
};

} // namespace

TEST(GameProcess, ASecondGameOnTheSameDataFolderPlaysButNeverSavesOverTheFirst) {
    kit::TempDir dir;
    const std::string data = dir.file("data");
    fs::create_directories(data);
    // The first game: it owns the folder and has saved 31 taps.
    platform::FileStore first(data);
    ASSERT_TRUE(first.set("statistics", "statistics", R"({"anzahl_ziel_touches_gesamt":31,"weg_gesamt":500})"));
    const std::string saved = readAll(data + "/statistics.json");

    const std::string log = dir.file("second.log");
    const pid_t second = startGame({"--headless", "--frames", "120", "--data-dir", data}, log);
    ASSERT_GT(second, 0);
    const int status = waitFor(second);
    ASSERT_TRUE(WIFEXITED(status)) << readAll(log);
    EXPECT_EQ(WEXITSTATUS(status), 0) << readAll(log);
    EXPECT_EQ(readAll(data + "/statistics.json"), saved) << "the second game's quit saved over the first's record";
    const std::string said = readAll(log);
    EXPECT_EQ(count(said, "in use by another game"), 1) << said;
    EXPECT_EQ(count(said, "saving failed"), 0) << said;
    // The first game goes on saving.
    EXPECT_TRUE(first.set("statistics", "statistics", R"({"anzahl_ziel_touches_gesamt":32})"));
}

TEST(GameProcess, SigintOrSigtermEndsAHeadlessRunAfterItsFrameSavedAsAQuit) {
    struct Case { int sig; int exitStatus; const char* name; } cases[] = {
        {SIGINT, 130, "SIGINT"},
        {SIGTERM, 143, "SIGTERM"},
    };
    for (const auto& c : cases) {
        kit::TempDir dir;
        const std::string data = dir.file("data"), state = dir.file("state.json"), log = dir.file("run.log");
        // A screenshot after frame 90 says that the frames are running.
        const std::string shot = dir.file("frame90.png");
        dir.write("script.txt", "90 screenshot " + shot + "\n");
        const pid_t run = startGame({"--headless", "--frames", "99999999999", "--script", dir.file("script.txt"),
                                     "--data-dir", data, "--state-out", state},
                                    log);
        ASSERT_GT(run, 0);
        for (int i = 0; i < 6000 && !fs::exists(shot); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(run, c.sig);
        const int status = waitFor(run);
        ASSERT_TRUE(WIFEXITED(status)) << c.name << " ended the process without its quit";
        EXPECT_EQ(WEXITSTATUS(status), c.exitStatus) << c.name;
        const std::string said = readAll(log);
        EXPECT_EQ(count(said, std::string(c.name) + " after frame"), 1) << said;
        // The record is whole, saved at the quit, with no temp file beside it.
        const nlohmann::json record = storedRecord(data);
        ASSERT_TRUE(record.is_object()) << c.name;
        EXPECT_EQ(record.size(), defaultRecordSize()) << c.name;
        for (auto& e : fs::directory_iterator(data))
            EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
        // The state of the quit was written: the run ended where the signal found it.
        const nlohmann::json s = nlohmann::json::parse(readAll(state), nullptr, false);
        ASSERT_TRUE(s.is_object()) << c.name;
        EXPECT_GT(s["frame"].get<long>(), 90) << c.name;
        EXPECT_LT(s["frame"].get<long>(), 99999999999L) << c.name;
    }
}

TEST(GameProcess, AWindowWithNothingToShowItOnIsRefusedUnlessThatDriverWasAskedFor) {
    kit::TempDir dir;
    const std::string data = dir.file("data");
    EnvSetting display("DISPLAY", std::nullopt), wayland("WAYLAND_DISPLAY", std::nullopt);
    struct Case { const char* what; std::optional<std::string> driver; int status; const char* said; } cases[] = {
        {"no display server", std::nullopt, 1, "no display to show the window on"},
        {"the dummy driver asked for", "dummy", 0, ""},
        {"offscreen asked for in a list", "x11,offscreen", -1, ""},  // runs unseen (its renderer may be missing)
    };
    for (const auto& c : cases) {
        EnvSetting driver("SDL_VIDEODRIVER", c.driver);
        // (in a child: what the GL driver behind "offscreen" leaves is no concern of this test)
        const pid_t run = startGame({"--frames", "3", "--data-dir", data}, dir.file("run.log"));
        ASSERT_GT(run, 0);
        const int status = waitFor(run);
        const std::string err = readAll(dir.file("run.log"));
        ASSERT_TRUE(WIFEXITED(status)) << c.what << "\n" << err;
        if (c.status >= 0) {
            EXPECT_EQ(WEXITSTATUS(status), c.status) << c.what << "\n" << err;
        }
        if (*c.said) {
            EXPECT_NE(err.find(c.said), std::string::npos) << c.what << "\n" << err;
        } else {
            EXPECT_EQ(err.find("no display to show the window on"), std::string::npos) << c.what << "\n" << err;
        }
    }
}

TEST(GameProcess, AWindowOnADesktopWithADisplayOpens) {
    const char* shown = std::getenv("DISPLAY");
    if (!shown || !*shown) GTEST_SKIP() << "no display (run under xvfb-run for this case)";
    kit::TempDir dir;
    EnvSetting driver("SDL_VIDEODRIVER", std::nullopt);
    const pid_t run = startGame({"--frames", "3", "--data-dir", dir.file("data")}, dir.file("run.log"));
    ASSERT_GT(run, 0);
    const int status = waitFor(run);
    const std::string err = readAll(dir.file("run.log"));
    ASSERT_TRUE(WIFEXITED(status)) << err;
    EXPECT_EQ(WEXITSTATUS(status), 0) << err;
    EXPECT_EQ(err.find("no display to show the window on"), std::string::npos) << err;
}
