// The executable's command line and --script format.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/CommandLine.h"
#include "platform/Runner.h"
#include "platform/Sprite.h"

using platform::parseCommandLine;
using platform::parseScript;
using platform::RunOptions;
using platform::ScriptEvent;

TEST(CommandLine, EveryFlagIsRead) {
    RunOptions o;
    std::string err;
    // Most flags take their value as the next word, but --seed=42 carries it after an equals sign,
    // so one call covers both spellings.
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

    // The same object goes in again, still holding the values read above. An empty argument list
    // succeeds and must leave the defaults, so parsing has to reset the options and not just
    // overwrite the flags it meets. The default of -1 frames can't come from the flag itself,
    // since "--frames -1" is refused in the next test.
    ASSERT_TRUE(parseCommandLine({}, o, err));
    EXPECT_FALSE(o.headless);
    EXPECT_EQ(o.frames, -1);
    EXPECT_FALSE(o.hasSeed);
}

TEST(CommandLine, BadArgumentsAreRejectedWithAMessage) {
    // In "0x100" the x is the separator, so this is a width of 0, not a hexadecimal number.
    // "4097x4096" is 16781312 pixels, just 4096 over the limit. "16385x1" is tiny in area, so
    // something other than the screen's area has to refuse it.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},           {"--frames"},           {"--frames", "-1"},     {"--frames", "12x"},
        {"--screen", "1080"},       {"--screen", "0x100"},  {"--screen", "axb"},    {"--seed", "-3"},
        {"--seed", "x"},            {"stray"},              {"--headless=yes"},     {"--lang", ""},
        {"--script"},               {"--screen", "16384x16384"},                    {"--screen", "4097x4096"},
        {"--screen", "1x16384"},    {"--screen", "16385x1"},
    };
    for (const auto& args : bad) {
        // Fresh options and a fresh message for each case, so text left by an earlier failure
        // can't satisfy the check for a message.
        RunOptions o;
        std::string err;
        EXPECT_FALSE(parseCommandLine(args, o, err)) << args[0];
        EXPECT_FALSE(err.empty()) << args[0];
    }
}

TEST(CommandLine, ScreenIsBoundedByAreaOfScreenAndStage) {
    // 16 Mpx at most, for the full-screen start image and for the 640 px wide stage.
    struct Case { const char* screen; bool ok; } cases[] = {
        {"1080x1920", true}, {"4096x4096", true},  {"16384x1024", true}, {"100x4000", true},
        {"4096x4097", false}, {"16384x16384", false}, {"100x4100", false}, {"1x16384", false},
    };
    // The table sits on both sides of each limit. 4096x4096 is exactly 16777216 pixels and passes;
    // one more row fails. For the stage, the height follows the screen's proportions at a width of
    // 640: 100x4000 gives 640x25600, or 16384000 pixels, and passes, while 100x4100 gives
    // 640x26240, or 16793600, and fails although the screen itself has only 410000 pixels.
    for (auto c : cases) {
        RunOptions o;
        std::string err;
        EXPECT_EQ(parseCommandLine({"--screen", c.screen}, o, err), c.ok) << c.screen << ": " << err;
        // An accepted size has no message to look at; the rest must give the reason and the limit
        // in pixels.
        if (c.ok) continue;
        EXPECT_NE(err.find("too large"), std::string::npos) << err;
        EXPECT_NE(err.find("16777216"), std::string::npos) << err;
    }
    bool started = false;
    const char* argv[] = {"quibbo", "--headless", "--screen", "16384x16384"};
    // The capture has to begin before the run and end with GetCapturedStderr, because gtest allows
    // only one capture of stderr at a time.
    testing::internal::CaptureStderr();
    // The count includes the program name. The cast only fits the char** parameter: the strings
    // are literals, so writing through these pointers would be undefined behaviour.
    EXPECT_EQ(platform::runApp(4, const_cast<char**>(argv), [&](platform::App&) { started = true; }), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("too large"), std::string::npos);
    EXPECT_FALSE(started);
}

TEST(CommandLine, RunnerExitsWithStatus2OnABadFlagOrScriptLine) {
    bool started = false;
    // Both runs below share this callback and its flag, so the single check at the end shows that
    // neither of them got as far as starting the app.
    auto start = [&](platform::App&) { started = true; };
    {
        const char* argv[] = {"quibbo", "--headless", "--bogus"};
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform::runApp(3, const_cast<char**>(argv), start), 2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("unknown option '--bogus'"), std::string::npos) << err;
        EXPECT_NE(err.find("usage: quibbo"), std::string::npos) << err;
    }
    auto path = std::filesystem::temp_directory_path() / "quibbo_bad_script.txt";
    {
        // The stream is a temporary, destroyed at the end of this statement, so the file is
        // flushed and closed before the runner opens it.
        std::ofstream(path) << "# ok\n0 tap 10 10\n5 wiggle 1 2\n";
        // argv keeps only a pointer into this string, so it must outlive the call to runApp.
        std::string p = path.string();
        const char* argv[] = {"quibbo", "--headless", "--frames", "3", "--script", p.c_str()};
        testing::internal::CaptureStderr();
        EXPECT_EQ(platform::runApp(6, const_cast<char**>(argv), start), 2);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("line 3"), std::string::npos) << err;
        EXPECT_NE(err.find("usage: quibbo"), std::string::npos) << err;  // as for a bad flag
    }
    std::filesystem::remove(path);
    EXPECT_FALSE(started);
}

// A script is a plain file (or a link to one): a folder once ran as an empty
// script and /dev/zero was read for ever. Either is refused before anything starts.
TEST(CommandLine, AScriptThatIsNoFileExitsWithStatus2) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time apart; creating the link or
    // the pipe would fail if another had already made one of that name.
    const fs::path dir = fs::temp_directory_path() / ("quibbo_script_kinds_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "plain.txt") << "0 tap 10 10\n";
    fs::create_symlink(dir / "plain.txt", dir / "link.txt");
    // A plain open of a pipe for reading waits until somebody opens it for writing, and nobody
    // does here. A runner that opened the script before looking at its kind would hang on this
    // case.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // The link must pass like the file it points to, so the kind is judged after following links.
    // A missing file gets a message of its own, not one about its kind.
    struct Case { std::string path; int status; const char* said; } cases[] = {
        {dir.string(), 2, "is a folder, not a file"},
        {"/dev/zero", 2, "is a device, not a file"},
        {(dir / "pipe").string(), 2, "is a pipe, not a file"},
        {(dir / "missing.txt").string(), 2, "cannot read the script"},
        {(dir / "link.txt").string(), 0, ""},
        {(dir / "plain.txt").string(), 0, ""},
    };
    for (const Case& c : cases) {
        bool started = false;
        // The saved data goes below the test's own folder, which keeps it out of the player's
        // record and lets the final remove_all take it away.
        const std::string data = (dir / "data").string();
        const char* argv[] = {"quibbo", "--headless", "--frames", "2", "--data-dir", data.c_str(), "--script", c.path.c_str()};
        testing::internal::CaptureStderr();
        // The two good scripts really run: the callback sets up a stage with an empty sprite, and
        // --frames 2 ends the run so that runApp can return 0.
        EXPECT_EQ(platform::runApp(8, const_cast<char**>(argv), [&](platform::App& app) {
                      started = true;
                      app.startFramework([] { return platform::Sprite::create(); }, 640, 1138);
                  }),
                  c.status)
            << c.path;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(started, c.status == 0) << c.path;
        if (c.status != 0) {
            EXPECT_NE(err.find(c.path + ": " + c.said), std::string::npos) << err;
        }
    }
    fs::remove_all(dir);
}

TEST(Script, GoodLinesInFrameOrder) {
    std::vector<ScriptEvent> ev;
    std::string err;
    // The input is out of order on purpose, with the line for frame 30 first. It also mixes in a
    // comment, an empty line, a line of blanks only and a CR LF line end, none of which may yield
    // an event or an error.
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
    // Events come out sorted by frame, and those of one frame keep the order of the text: down,
    // move and up all fall on frame 20, and any other order would be a different gesture.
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

// Numbers as strtod reads them. One too small for a double is a number near 0
// (it was refused as "not a number"); one too large is refused as too large.
TEST(Script, NumbersNearZeroReadAndTooLargeOnesSaySo) {
    // An empty last field marks a line that must be read. 1e-400 lies below the smallest double
    // and becomes 0, while 0x1p-1074 is that smallest double, the same value as 4.9e-324. In "x
    // 1e400" the word that is no number decides the message, not the one that is too large. A
    // negative MS is refused however small it is, not rounded to 0.
    struct Case { std::string line; double x; double ms; std::string said; } cases[] = {
        {"1 tap 1e-320 5", 1e-320, 0, ""},
        {"1 tap -1e-320 5", -1e-320, 0, ""},
        {"1 tap 1e-400 5", 0, 0, ""},
        {"1 tap 4.9e-324 5", 4.9e-324, 0, ""},
        {"1 press 0x1p-1074 5 1e-320", 4.9e-324, 1e-320, ""},
        {"1 press 1 5 1e-400", 1, 0, ""},
        {"1 tap 2.2250738585072014e-308 5", 2.2250738585072014e-308, 0, ""},
        {"1 tap 1.7976931348623157e308 5", 1.7976931348623157e308, 0, ""},
        {"1 tap 1e400 5", 0, 0, "X and Y must be finite numbers, at most 1.79e308 in size"},
        {"1 tap 5 -1e400", 0, 0, "X and Y must be finite numbers, at most 1.79e308 in size"},
        {"1 tap inf 5", 0, 0, "X and Y must be finite numbers, at most 1.79e308 in size"},
        {"1 tap nan 5", 0, 0, "X and Y must be numbers"},
        {"1 tap 5 x", 0, 0, "X and Y must be numbers"},
        {"1 tap x 1e400", 0, 0, "X and Y must be numbers"},
        {"1 press 1 5 1e400", 0, 0, "MS must be a finite number >= 0, at most 1.79e308"},
        {"1 press 1 5 -1e-320", 0, 0, "MS must be a number >= 0"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> ev;
        std::string err;
        const bool read = parseScript(c.line + "\n", ev, err);
        EXPECT_EQ(read, c.said.empty()) << c.line << ": " << err;
        if (!read) {
            // The whole message is compared: line number, reason, then the offending line without
            // its line end.
            EXPECT_EQ(err, "line 1: " + c.said + ": " + c.line);
            continue;
        }
        ASSERT_EQ(ev.size(), 1u) << c.line;
        // Exact comparison matters here. EXPECT_DOUBLE_EQ tolerates 4 units in the last place, so
        // it would take 0 and 4.9e-324 as equal.
        EXPECT_EQ(ev[0].x, c.x) << c.line;
        EXPECT_EQ(ev[0].y, 5) << c.line;
        EXPECT_EQ(ev[0].ms, c.ms) << c.line;
    }
}

TEST(Script, AnyWhitespaceSeparatesAndBlankLinesOfAnyKindAreSkipped) {
    // Only LF ends a line; CR, VT and FF count as blanks wherever they stand. So "10\r10" is two
    // numbers on one line, and a text of nothing but blanks is a good script with no events.
    struct Case { const char* what; std::string text; size_t events; } cases[] = {
        {"CR CR LF line ends", "1 tap 10 10\r\r\n\r\r\n2 up 1 1\r\r\n", 2},
        {"a line of only CR", "\r\n1 tap 10 10\n", 1},
        {"a line of only VT", "\v\n1 tap 10 10\n", 1},
        {"a line of only FF", "\f\n1 tap 10 10\n", 1},
        {"mixed blanks between words", "1\vtap\f10\r10\n", 1},
        {"only blanks", " \t\r\v\f\n\n", 0},
        {"no final newline", "3 deactivate\n4 activate", 2},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> ev;
        std::string err;
        ASSERT_TRUE(parseScript(c.text, ev, err)) << c.what << ": " << err;
        EXPECT_EQ(ev.size(), c.events) << c.what;
    }
}

TEST(Script, CommentsMayFollowEveryCommand) {
    // A # opens a comment only at the start of a word, so "shot#2.png" stays whole. The blanks
    // before a comment are cut from a screenshot's path, but the one inside "/tmp/a b.png" is
    // kept.
    struct Case { std::string line; ScriptEvent::Kind kind; std::string path; } cases[] = {
        {"30 tap 320 700   # touch down at frame 30", ScriptEvent::Kind::Tap, ""},
        {"30 press 1 2 3\t#held", ScriptEvent::Kind::Press, ""},
        {"30 activate # back", ScriptEvent::Kind::Activate, ""},
        {"30 screenshot /tmp/a b.png   # after the update", ScriptEvent::Kind::Screenshot, "/tmp/a b.png"},
        {"30 screenshot shot#2.png", ScriptEvent::Kind::Screenshot, "shot#2.png"},
        {"30 screenshot shot.png\t# t", ScriptEvent::Kind::Screenshot, "shot.png"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptEvent> ev;
        std::string err;
        ASSERT_TRUE(parseScript(c.line + "\n", ev, err)) << c.line << ": " << err;
        ASSERT_EQ(ev.size(), 1u) << c.line;
        EXPECT_EQ(ev[0].kind, c.kind) << c.line;
        EXPECT_EQ(ev[0].path, c.path) << c.line;
    }
    std::vector<ScriptEvent> ev;
    std::string err;
    // Once the comment is dropped no path is left, which is an error and not a screenshot named
    // after the comment.
    EXPECT_FALSE(parseScript("30 screenshot # nothing but a comment\n", ev, err));
    EXPECT_FALSE(parseScript("30 tap 1 2#3\n", ev, err)) << "a # inside a word is no comment";
}

TEST(Script, TheReadmeExampleRunsAsItStands) {
    std::ifstream in(std::string(QUIBBO_SOURCE_DIR) + "/README.md");
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string readme = buf.str();
    const size_t section = readme.find("### Script files");
    ASSERT_NE(section, std::string::npos);
    // This finds a fence with no language word after it. The 4 skipped below are its three
    // backticks and the newline: with the fence at 100 and the closing one at 150, the example is
    // the 46 characters from 104 on.
    const size_t open = readme.find("```\n", section);
    const size_t close = readme.find("```", open + 4);
    ASSERT_NE(close, std::string::npos);
    const std::string example = readme.substr(open + 4, close - open - 4);

    std::vector<ScriptEvent> ev;
    std::string err;
    ASSERT_TRUE(parseScript(example, ev, err)) << err << "\n" << example;
    ASSERT_FALSE(ev.empty());
    // The checks below rely on the last event being a screenshot: its path shows whether a
    // trailing comment was cut off, and its file shows that the run got to the end.
    ASSERT_EQ(ev.back().kind, ScriptEvent::Kind::Screenshot);
    const std::string shot = ev.back().path;
    EXPECT_EQ(shot.find('#'), std::string::npos) << shot;
    EXPECT_EQ(shot.find(' '), std::string::npos) << shot;

    // and the runner plays it to the end, screenshot included
    auto path = std::filesystem::temp_directory_path() / "quibbo_readme_script.txt";
    std::ofstream(path) << example;
    // A picture left by an earlier run would make the check for its existence pass without this
    // run having written anything.
    std::filesystem::remove(shot);
    std::string p = path.string();
    auto data = (std::filesystem::temp_directory_path() / "quibbo_readme_data").string();
    // There is no --frames here, so the run has to end by itself once the script has been played.
    const char* argv[] = {"quibbo", "--headless", "--script", p.c_str(), "--data-dir", data.c_str()};
    EXPECT_EQ(platform::runApp(6, const_cast<char**>(argv),
                               [](platform::App& app) { app.startFramework([] { return platform::Sprite::create(); }, 640, 1138); }),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
    std::filesystem::remove(shot);
    std::filesystem::remove(path);
    std::filesystem::remove_all(data);
}

// A headless run saves the record like a window: without --data-dir into the
// player's own. The README's headless examples carry one and --help says so.
TEST(CommandLine, HeadlessExamplesAndTheUsageKeepThePlayersRecordApart) {
    std::ifstream in(std::string(QUIBBO_SOURCE_DIR) + "/README.md");
    std::string prose, line;
    bool fenced = false;
    while (std::getline(in, line)) {
        // Fenced blocks are left out because their backticks would upset the pairing of the code
        // spans below. The fence lines themselves go too, as they only flip the flag.
        if (line.rfind("```", 0) == 0) fenced = !fenced;
        else if (!fenced) prose += line + " ";  // a code span may run over a line end
    }
    int examples = 0;
    for (size_t open = prose.find('`'); open != std::string::npos; open = prose.find('`', open + 1)) {
        const size_t close = prose.find('`', open + 1);
        ASSERT_NE(close, std::string::npos);
        const std::string span = prose.substr(open + 1, close - open - 1);
        // Moving on to the closing backtick makes the next search start behind it, so the text
        // between two spans isn't taken for a span. In "a `b` c `d`" the opening ones are found at
        // 2 and 8.
        open = close;
        // The blank after the flag picks out whole commands; a span that merely names the flag is
        // passed over.
        if (span.find("--headless ") == std::string::npos) continue;
        ++examples;
        EXPECT_NE(span.find("--data-dir "), std::string::npos) << span;
    }
    // Without a minimum the test would pass on a README in which the loop found no example at all.
    EXPECT_GE(examples, 2);
    const std::string usage = platform::usageText();
    // These phrases are matched word for word, so rewording the help text means changing them here
    // as well.
    EXPECT_NE(usage.find("it saves the record as a window does (see --data-dir)"), std::string::npos) << usage;
    EXPECT_NE(usage.find("holds the player's own record: give a headless run a folder of its own"), std::string::npos)
        << usage;
}
