// The data folder a desktop run saves in, from its environment.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <map>
#include <optional>

#include "kit/Fixtures.h"
#include "platform/DataFolder.h"

using namespace platform;

// Both lookups are passed in as callables, so each row runs against its own map and account string
// instead of the machine's real environment. The rows walk the fallback order: XDG_DATA_HOME is
// used directly, then HOME with /.local/share added, then the account's home with the same
// addition. With all three missing, the folder comes back empty.
TEST(DataFolder, FollowsTheXdgRulesWithEmptyOrRelativeSettingsCountedAsUnset) {
    struct Case {
        const char* what;
        std::optional<std::string> xdgDataHome, home;
        std::string account;  // the account's home ("" : none)
        std::string folder;   // "" : none found
        std::string note;     // a part of the note ("" : no note)
    } cases[] = {
        {"XDG_DATA_HOME set", "/srv/data", "/home/ana", "/home/acct", "/srv/data/quibbo-games/quibbo/", ""},
        {"XDG_DATA_HOME with a trailing slash", "/srv/data/", "/home/ana", "", "/srv/data/quibbo-games/quibbo/", ""},
        {"XDG_DATA_HOME unset", std::nullopt, "/home/ana", "/home/acct", "/home/ana/.local/share/quibbo-games/quibbo/", ""},
        {"XDG_DATA_HOME empty", "", "/home/ana", "/home/acct", "/home/ana/.local/share/quibbo-games/quibbo/",
         "XDG_DATA_HOME is empty, so it counts as unset"},
        {"XDG_DATA_HOME relative", "relative", "/home/ana", "/home/acct",
         "/home/ana/.local/share/quibbo-games/quibbo/", "XDG_DATA_HOME is not an absolute path (\"relative\")"},
        {"HOME unset", std::nullopt, std::nullopt, "/home/acct", "/home/acct/.local/share/quibbo-games/quibbo/",
         "HOME is not set, so the account's home /home/acct is used"},
        {"HOME empty", "", "", "/home/acct", "/home/acct/.local/share/quibbo-games/quibbo/", "HOME is empty"},
        {"HOME relative", std::nullopt, "ana", "/home/acct", "/home/acct/.local/share/quibbo-games/quibbo/",
         "HOME is not an absolute path"},
        {"HOME is the root", std::nullopt, "/", "", "/.local/share/quibbo-games/quibbo/", ""},
        {"no home at all", std::nullopt, std::nullopt, "", "", "the account has no home folder"},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> env;
        // An unset optional leaves the key out of the map, so the lookup gives nullptr, while an
        // empty string is stored and comes back as "". That keeps the "unset" and "empty" rows
        // apart, which expect different notes.
        if (c.xdgDataHome) env["XDG_DATA_HOME"] = *c.xdgDataHome;
        if (c.home) env["HOME"] = *c.home;
        // Starts non-empty so that a row expecting no note passes only if the call clears the
        // string itself.
        std::string note = "stale";
        const std::string folder = xdgDataFolder(
            [&env](const char* name) -> const char* {
                // Looks up with find because operator[] would insert an empty entry and turn an
                // unset variable into an empty one.
                auto it = env.find(name);
                return it == env.end() ? nullptr : it->second.c_str();
            },
            [&c] { return c.account; }, "quibbo-games", "quibbo", note);
        EXPECT_EQ(folder, c.folder) << c.what;
        // The empty case needs its own check: searching for an empty text succeeds at position 0
        // in whatever note came back.
        if (c.note.empty()) EXPECT_EQ(note, "") << c.what;
        else EXPECT_NE(note.find(c.note), std::string::npos) << c.what << ": " << note;
    }
}

TEST(DataFolder, TheAccountsHomeIsAnAbsolutePath) {
    const std::string home = accountHomeFolder();
    ASSERT_FALSE(home.empty());  // every account this suite runs as has one (root's is /root)
    EXPECT_EQ(home[0], '/');
}

TEST(DataFolder, MissingFoldersAreMadeForTheirOwnerOnly) {
    kit::TempDir dir;
    // Three levels are missing below the temporary folder, so the call has to create the parents
    // as well as the last folder.
    const std::string folder = dir.path + "/share/quibbo-games/quibbo/";
    std::string why;
    ASSERT_TRUE(makePrivateFolders(folder, why)) << why;
    for (const std::string sub : {"/share", "/share/quibbo-games", "/share/quibbo-games/quibbo"}) {
        struct stat st {};
        ASSERT_EQ(::stat((dir.path + sub).c_str(), &st), 0) << sub;
        // The mask drops the file type bits that stat puts in the same field. Comparing for
        // equality at each level also catches a parent made with wider rights than the last
        // folder.
        EXPECT_EQ(st.st_mode & 0777, 0700u) << sub;
    }
    EXPECT_TRUE(makePrivateFolders(folder, why)) << "already there";
    dir.write("plain", "x");
    // A regular file stands where a parent folder is needed, so creation must fail, and the reason
    // has to name the path in the way.
    EXPECT_FALSE(makePrivateFolders(dir.path + "/plain/quibbo", why));
    EXPECT_NE(why.find("plain"), std::string::npos) << why;
}
