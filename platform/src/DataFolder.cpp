/*
 * Chooses the per-user data folder and creates folders on the way to a path. XDG_DATA_HOME comes
 * first, then HOME, then the account's home, and the note says why a set but unusable value was
 * passed over. xdgDataFolder only builds the text, ending in a slash, or empty when no home is
 * found; makePrivateFolders does the disk work.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// Null counts as not absolute, so unset, empty and relative values all take the same fallback.
bool isAbsolute(const char* path) { return path && path[0] == '/'; }

std::string withoutTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "is empty" or "is not an absolute path (\"x\")", for the note.
std::string whyPassedOver(const char* name, const char* value) {
    std::string v = value;
    if (v.size() > 80) v = v.substr(0, 80) + "...";
    return std::string(name) + (v.empty() ? " is empty" : " is not an absolute path (\"" + v + "\")");
}

} // namespace

std::string xdgDataFolder(const std::function<const char*(const char*)>& getenv,
                          const std::function<std::string()>& accountHome, const std::string& org,
                          const std::string& app, std::string& note) {
    note.clear();
    auto addNote = [&note](const std::string& s) { note += (note.empty() ? "" : "; ") + s; };
    std::string base;
    const char* dataHome = getenv("XDG_DATA_HOME");
    if (isAbsolute(dataHome)) {
        base = withoutTrailingSlashes(dataHome);
    } else {
        if (dataHome) addNote(whyPassedOver("XDG_DATA_HOME", dataHome) + ", so it counts as unset");
        std::string home;
        const char* homeVar = getenv("HOME");
        if (isAbsolute(homeVar)) {
            home = homeVar;
        } else {
            home = accountHome();
            addNote((homeVar ? whyPassedOver("HOME", homeVar) : std::string("HOME is not set")) +
                    (home.empty() ? ", and the account has no home folder" : ", so the account's home " + home + " is used"));
            if (home.empty()) return "";
        }
        home = withoutTrailingSlashes(home);
        // A home of "/" is dropped here, or the path would begin with two slashes.
        base = (home == "/" ? "" : home) + "/.local/share";
    }
    if (base == "/") base.clear();
    return base + "/" + org + "/" + app + "/";
}

std::string accountHomeFolder() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when it knows no limit, hence the fallback size.
    std::vector<char> buf(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd pw {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !found->pw_dir) return "";
    // pw_dir points into buf, so it is copied out before buf goes.
    return isAbsolute(found->pw_dir) ? std::string(found->pw_dir) : std::string();
}

bool makePrivateFolders(const std::string& path, std::string& why) {
    // Makes each prefix in turn: "/a/b/" tries "/a", "/a/b" and "/a/b/". Starting at 1 skips the
    // leading slash.
    for (size_t at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/') continue;
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            why = "cannot make " + part + ": " + std::strerror(errno);
            return false;
        }
    }
    // EEXIST is also what mkdir gives for a plain file, so the final path is checked to be a
    // folder. Folders that already existed keep their mode.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        why = path + " is not a folder";
        return false;
    }
    return true;
}

} // namespace platform
