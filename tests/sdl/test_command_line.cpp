// The executable's command line and --script format.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/CommandLine.h"
#include "platform/Runner.h"

using platform::parseCommandLine;
using platform::parseScript;
using platform::RunOptions;
using platform::ScriptEvent;

TEST(CommandLine, EveryFlagIsRead) {
    RunOptions o;
    std::string err;
    ASSERT_TRUE(parseCommandLine({"--headless", "--frames", "120", "--script", "s.txt", "--screenshot", "a.png",
                                  "--state-out", "st.json", "--data-dir", "/tmp/d", "--lang", "pt-BR", "--screen",
                                  "1080x1920", "--seed=42"},
                                 o, err))
        << err;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.screenshotPath, "a.png");
    EXPECT_EQ(o.stateOutPath, "st.json");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.lang, "pt-BR");
    EXPECT_EQ(o.screenWidth, 1080);
    EXPECT_EQ(o.screenHeight, 1920);
    EXPECT_TRUE(o.hasSeed);
    EXPECT_EQ(o.seed, 42u);

    ASSERT_TRUE(parseCommandLine({}, o, err));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.hasSeed);
}

TEST(CommandLine, BadArgumentsAreRejectedWithAMessage) {
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},           {"--frames"},           {"--frames", "-1"},     {"--frames", "12x"},
        {"--screen", "1080"},       {"--screen", "0x100"},  {"--screen", "axb"},    {"--seed", "-3"},
        {"--seed", "x"},            {"stray"},              {"--headless=yes"},     {"--lang", ""},
        {"--script"},
    };
    for (const auto& args : bad) {
        RunOptions o;
        std::string err;
        EXPECT_FALSE(parseCommandLine(args, o, err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}

TEST(CommandLine, RunnerExitsWithStatus2OnABadFlagOrScriptLine) {
    bool started = false;
    auto start = [&](platform::App&) { started = true; };
    {
        const char* argv[] = {"quibbo", "--headless", "--bogus"};
        EXPECT_EQ(platform::runApp(3, const_cast<char**>(argv), start), 2);
    }
    auto path = std::filesystem::temp_directory_path() / "quibbo_bad_script.txt";
    {
        std::ofstream(path) << "# ok\n0 tap 10 10\n5 wiggle 1 2\n";
        std::string p = path.string();
        const char* argv[] = {"quibbo", "--headless", "--frames", "3", "--script", p.c_str()};
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform::runApp(6, const_cast<char**>(argv), start), 2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(started);
}

TEST(Script, GoodLinesInFrameOrder) {
    std::vector<ScriptEvent> ev;
    std::string err;
    ASSERT_TRUE(parseScript("# a comment\n"
                            "\n"
                            "30 screenshot /tmp/a b.png\n"
                            "10 tap 100 200.5\n"
                            "12 press 320 480 600\r\n"
                            "   \t\n"
                            "20 down 1 2\n20 move 3 4\n20 up 5 6\n"
                            "40 deactivate\n41 activate\n",
                            ev, err))
        << err;
    ASSERT_EQ(ev.size(), 8u);
    using K = ScriptEvent::Kind;
    const std::vector<std::pair<long, K>> want = {{10, K::Tap},  {12, K::Press},      {20, K::Down},       {20, K::Move},
                                                  {20, K::Up},   {30, K::Screenshot}, {40, K::Deactivate}, {41, K::Activate}};
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(ev[i].frame, want[i].first) << i;
        EXPECT_EQ(ev[i].kind, want[i].second) << i;
    }
    EXPECT_DOUBLE_EQ(ev[0].y, 200.5);
    EXPECT_DOUBLE_EQ(ev[1].ms, 600);
    EXPECT_EQ(ev[1].line, 5);
    EXPECT_DOUBLE_EQ(ev[4].x, 5);
    EXPECT_EQ(ev[5].path, "/tmp/a b.png");
}

TEST(Script, BadLineNamesItsNumber) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"1 tap 1 2\nx tap 1 2\n", "line 2"},
        {"1 tap 1\n", "line 1"},
        {"1 tap 1 2 3\n", "line 1"},
        {"\n# c\n1 press 1 2\n", "line 3"},
        {"1 press 1 2 -5\n", "line 1"},
        {"1 move a b\n", "line 1"},
        {"-1 tap 1 2\n", "line 1"},
        {"1 jump 1 2\n", "line 1"},
        {"1 deactivate now\n", "line 1"},
        {"1 screenshot\n", "line 1"},
        {"7\n", "line 1"},
    };
    for (const auto& [text, where] : bad) {
        std::vector<ScriptEvent> ev;
        std::string err;
        EXPECT_FALSE(parseScript(text, ev, err)) << text;
        EXPECT_EQ(err.rfind(where + ":", 0), 0u) << text << " -> " << err;
    }
}
