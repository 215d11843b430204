// The runner headless, end to end: script timing, screenshots, state and quit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Image.h"
#include "platform/Runner.h"
#include "platform/Stage.h"
#include "platform/Texture.h"

using namespace platform;

namespace {

// Filled by the callbacks that run() installs, which keep a reference to it, so it has to outlive
// the run. The -1 in random can't be mistaken for a draw if the set-up callback never ran.
struct Seen {
    std::vector<std::tuple<long, TouchPhase, double>> touches;  // frame, phase, runtime ms
    std::vector<std::string> life;                               // "deactivate"/"activate" with the frame
    std::vector<std::string> languages;
    int stageW = 0, stageH = 0;
    double random = -1;
};

// Runs the app in this process as if from the command line and returns its exit code. argv points
// into the strings of args, so args must be complete before the pointers are taken: a later insert
// could move the strings.
int run(const std::vector<std::string>& flags, Seen& seen) {
    std::vector<std::string> args = {"quibbo", "--headless"};
    args.insert(args.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return runApp(static_cast<int>(argv.size()), argv.data(), [&seen](App& app) {
        // The stage is 640 wide and as high as the screen's shape asks, rounded up: 1080 x 1920
        // gives 640 / 0.5625 = 1137.8, so 1138.
        int h = static_cast<int>(std::ceil(640.0 / (double(app.fullScreenWidth) / app.fullScreenHeight)));
        app.startFramework([] { return Sprite::create(); }, 640, h);
        seen.stageW = app.stage->stageWidth;
        seen.stageH = app.stage->stageHeight;
        seen.languages = app.preferredLanguages;
        // The test compares this with the first number of a fresh generator of the same seed, so
        // nothing may draw from app.random before this line.
        seen.random = app.random->next();
        // At the stage's origin, so pixel (0, 0) of a screenshot tells whether the scene was
        // drawn.
        auto red = Quad::create(100, 100, 0xFF0000);
        std::static_pointer_cast<Sprite>(app.root)->addChild(red);
        app.stage->addTouchListener([&seen, &app](TouchEvent& e) {
            seen.touches.emplace_back(app.frameCount(), e.phase, e.timestampMs);
        });
        app.addDeactivateListener([&seen, &app] { seen.life.push_back("deactivate@" + std::to_string(app.frameCount())); });
        app.addActivateListener([&seen, &app] { seen.life.push_back("activate@" + std::to_string(app.frameCount())); });
    });
}

} // namespace

TEST(HeadlessRunner, ScriptTimingScreenshotsStateAndQuit) {
    auto dir = std::filesystem::temp_directory_path() / "quibbo_runner_test";
    // Files left by an earlier run that broke off could otherwise pass for this run's screenshots
    // and state.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The screenshot of frame 3 stands after the lines for frames 20 and 22, so the script needn't
    // be in frame order. Its path has a space, so it must be read to the end of the line.
    std::ofstream(dir / "s.txt") << "# taps and presses\n"
                                    "2 tap 10 10\n"
                                    "5 press 50 50 100\n"
                                    "20 deactivate\n"
                                    "22 activate\n"
                                    "3 screenshot " << (dir / "mid shot.png").string() << "\n";
    Seen seen;
    int rc = run({"--frames", "30", "--script", (dir / "s.txt").string(), "--screenshot", (dir / "end.png").string(),
                  "--state-out", (dir / "state.json").string(), "--data-dir", (dir / "data").string(), "--lang", "ko-KR",
                  "--screen", "1080x1920", "--seed", "7"},
                 seen);
    ASSERT_EQ(rc, 0);
    EXPECT_EQ(seen.stageW, 640);
    EXPECT_EQ(seen.stageH, 1138);
    EXPECT_EQ(seen.languages, std::vector<std::string>{"ko-KR"});
    EXPECT_DOUBLE_EQ(seen.random, SeededRandom(7).next());

    // frameCount() inside a handler: frames already run. Frame F's input goes in before frame F.
    // The headless runtime clock counts whole milliseconds of 60 frames a second.
    ASSERT_EQ(seen.touches.size(), 4u);
    struct Want { long frame; TouchPhase phase; double ms; };
    // Frame F's clock is F * 1000 / 60 rounded down: 33, 50, 83 and 183 ms. The tap lifts one
    // frame after its down. The press is due at 83 + 100 = 183 ms, which frame 10 (166 ms) hasn't
    // reached and frame 11 has.
    const Want want[] = {{2, TouchPhase::Began, 33}, {3, TouchPhase::Ended, 50},
                         {5, TouchPhase::Began, 83}, {11, TouchPhase::Ended, 183}};  // 100 ms later: 6 frames
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(std::get<0>(seen.touches[i]), want[i].frame) << i;
        EXPECT_EQ(std::get<1>(seen.touches[i]), want[i].phase) << i;
        EXPECT_EQ(std::get<2>(seen.touches[i]), want[i].ms) << i;
    }
    // The scripted pause, then the quit deactivates once at the end.
    EXPECT_EQ(seen.life, (std::vector<std::string>{"deactivate@20", "activate@22", "deactivate@30"}));

    for (const char* shot : {"mid shot.png", "end.png"}) {
        auto img = ImageData::loadPng((dir / shot).string());
        ASSERT_TRUE(img) << shot;
        EXPECT_EQ(img->width, 640);
        EXPECT_EQ(img->height, 1138);
        EXPECT_EQ(img->rgba[0], 255);       // the red quad's corner
        EXPECT_EQ(img->rgba[1], 0);
    }
    std::ifstream st(dir / "state.json");
    auto state = nlohmann::json::parse(st);
    // The whole object is compared, so an extra key in the state fails here too.
    EXPECT_EQ(state, nlohmann::json({{"frame", 30}}));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
    std::filesystem::remove_all(dir);
}

TEST(HeadlessRunner, AScreenshotThatCannotBeWrittenFailsTheRun) {
    Seen seen;
    EXPECT_EQ(run({"--frames", "2", "--screenshot", "/nonexistent-dir/x.png", "--data-dir",
                   (std::filesystem::temp_directory_path() / "quibbo_runner_test2").string()},
                  seen),
              1);
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / "quibbo_runner_test2");
}

TEST(HeadlessRunner, APressLastsItsMillisecondsWhicheverFrameItStartsOn) {
    // Frames of 1/60 s in whole ms: a 500 ms press is released exactly 500 ms
    // after its down, so the game sees the same press from any starting frame.
    auto dir = std::filesystem::temp_directory_path() / "quibbo_runner_press";
    std::filesystem::create_directories(dir);
    // Rounding down drops a different part of a millisecond depending on the frame modulo 3, and
    // these starts meet all three cases. From 100 the press runs from 1666 to 2166 ms, from 101
    // from 1683 to 2183.
    for (long start : {100L, 101L, 102L, 7L}) {
        std::ofstream(dir / "s.txt") << start << " press 320 569 500\n";
        Seen seen;
        // 500 ms are 30 frames, so 40 leave room for the release before the run ends.
        ASSERT_EQ(run({"--frames", std::to_string(start + 40), "--script", (dir / "s.txt").string(), "--data-dir",
                       (dir / "data").string()},
                      seen),
                  0);
        ASSERT_EQ(seen.touches.size(), 2u) << start;
        EXPECT_EQ(std::get<2>(seen.touches[1]) - std::get<2>(seen.touches[0]), 500) << start;
        EXPECT_EQ(std::get<2>(seen.touches[0]), std::floor(start * 1000.0 / 60)) << start;
    }
    std::filesystem::remove_all(dir);
}
