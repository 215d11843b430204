// The runner hands each log line to SDL's log at the priority of its level.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Runner.h"
#include "platform/Sprite.h"

namespace {

using Seen = std::vector<std::pair<SDL_LogPriority, std::string>>;

// Stands in for SDL's log output and appends each message with its priority to the Seen vector
// that arrives as user data. The test installs it, runs the app for one headless frame, puts the
// former output back and then compares what was collected.
void collect(void* into, int, SDL_LogPriority priority, const char* message) {
    static_cast<Seen*>(into)->emplace_back(priority, message);
}

}  // namespace

TEST(RunnerLog, EachLevelReachesSdlAtItsPriority) {
    SDL_LogOutputFunction before = nullptr;
    void* beforeData = nullptr;
    SDL_LogGetOutputFunction(&before, &beforeData);
    Seen seen;
    // SDL keeps the pointer to this local vector, so the former output must be back before the
    // test returns.
    SDL_LogSetOutputFunction(collect, &seen);

    const std::string data = (std::filesystem::temp_directory_path() / "quibbo_runner_log_data").string();
    const char* argv[] = {"quibbo", "--headless", "--frames", "1", "--data-dir", data.c_str()};
    // The 6 is the number of entries in argv and changes with them.
    const int status = platform::runApp(6, const_cast<char**>(argv), [](platform::App& app) {
        platform::log("runner-log: info");
        platform::logWarning("runner-log: warning");
        platform::logError("runner-log: error");
        app.startFramework([] { return platform::Sprite::create(); }, 640, 1138);
    });
    SDL_LogSetOutputFunction(before, beforeData);
    std::filesystem::remove_all(data);
    EXPECT_EQ(status, 0);

    // Other lines logged during the run are collected too; the prefix picks out these three, whose
    // order counts as well.
    Seen ours;
    for (const auto& s : seen)
        if (s.second.rfind("runner-log: ", 0) == 0) ours.push_back(s);
    EXPECT_EQ(ours, (Seen{{SDL_LOG_PRIORITY_INFO, "runner-log: info"},
                          {SDL_LOG_PRIORITY_WARN, "runner-log: warning"},
                          {SDL_LOG_PRIORITY_ERROR, "runner-log: error"}}));
}
