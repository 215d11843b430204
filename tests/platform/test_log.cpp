// Log levels: what reaches a sink, what the default sink prints, and the level
// at which the game's failures, repairs and ignored requests are reported.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "StatistikObject.h"
#include "kit/Kit.h"
#include "platform/Log.h"
#include "platform/Sound.h"
#include "platform/Texture.h"

using platform::LogLevel;

// The last call passes its level as an argument, so both ways of logging an error are checked. The
// two lists run in parallel: entry i of levels belongs to entry i of lines.
TEST(Log, EachLevelReachesTheSinkWithItsLine) {
    kit::LogCapture log;
    platform::log("one");
    platform::logWarning("two");
    platform::logError("three");
    platform::log(LogLevel::Error, "four");
    EXPECT_EQ(log.lines, (std::vector<std::string>{"one", "two", "three", "four"}));
    EXPECT_EQ(log.levels, (std::vector<LogLevel>{LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Error}));
}

TEST(Log, WithoutASinkWarningsAndErrorsAreMarkedOnStderr) {
    // Removes whatever sink is set, so the lines take the default path to stderr, where
    // information stays unmarked.
    platform::setLogSink(nullptr);
    ::testing::internal::CaptureStderr();
    platform::log("plain");
    platform::logWarning("odd");
    platform::logError("broken");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "plain\nWARN: odd\nERROR: broken\n");
}

namespace {

struct Case {
    const char* name;
    std::function<void(kit::TestApp&)> run;
    LogLevel level;
    // Texts looked for in the log; part2 is left empty where part alone picks out the line.
    const char* part;
    const char* part2;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Case. Failure messages then show the row's name instead of a dump of its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Has to run before a StatistikObject is created, since the rows expect construction alone to read
// the store and report on it.
void seed(kit::TestApp& t, const std::string& text) { t.store.seed(StatistikObject::storeName, StatistikObject::storeKey, text); }

const Case kCases[] = {
    {"damaged record", [](kit::TestApp& t) { seed(t, "{not json"); StatistikObject s; }, LogLevel::Error,
     "statistics: the stored record was damaged", "kept aside"},
    {"unreadable record", [](kit::TestApp& t) { t.store.failReads = true; StatistikObject s; }, LogLevel::Error,
     "statistics: the stored record cannot be read", ""},
    {"failed save",
     [](kit::TestApp& t) {
         // Created while writes still work, so the failure is switched on just for the explicit
         // save that follows.
         StatistikObject s;
         t.store.failWrites = true;
         s.saveDatasOnDevice();
     },
     LogLevel::Error, "statistics: saving failed", ""},
    {"repaired earned order", [](kit::TestApp& t) { seed(t, R"({"erfolg_gekauft": true})"); StatistikObject s; },
     LogLevel::Warning, "statistics: held achievements missing from the earned order", ""},
    {"atlas file missing",
     [](kit::TestApp&) { platform::TextureAtlas::load("/nonexistent/quibbo/atlas.xml"); }, LogLevel::Error,
     "/nonexistent/quibbo/atlas.xml", "cannot read the file"},
    {"unknown sound id", [](kit::TestApp&) { platform::NullSoundService().play("no_such_sound", -1); }, LogLevel::Warning,
     "no_such_sound", "ignored"},
};

class LogReport : public ::testing::TestWithParam<Case> {};

}  // namespace

// The two counts work together: the first allows one matching line at whatever level, the second
// requires that line to have the expected level. A report made twice, or repeated at another
// level, fails. The capture is created before the app, so it also sees lines logged while the app
// starts.
TEST_P(LogReport, HasTheLevelOfItsKind) {
    const Case& f = GetParam();
    kit::LogCapture log;
    kit::TestApp t;
    f.run(t);
    EXPECT_EQ(log.count(f.part, f.part2), 1) << log.all();
    EXPECT_EQ(log.countAt(f.level, f.part, f.part2), 1) << log.all();
}

INSTANTIATE_TEST_SUITE_P(Cases, LogReport, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, so "damaged record" becomes
                             // "damaged_record". Only spaces are replaced here; a row name with a
                             // hyphen or other punctuation would be rejected.
                             std::string n = i.param.name;
                             for (char& c : n)
                                 if (c == ' ') c = '_';
                             return n;
                         });
