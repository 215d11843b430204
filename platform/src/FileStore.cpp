#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/JsonGuard.h"
#include "platform/Log.h"
#include "platform/StaleWriter.h"
#include "platform/Store.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// Keeps a store or key name inside one file name: "a/b" becomes "a_b", ".x" becomes "_.x" and an
// empty name "_". The leading underscore prevents hidden files and "..".
std::string safeName(const std::string& name) {
    std::string out;
    for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') ? c : '_';
    if (out.empty() || out[0] == '.') out = "_" + out;
    return out;
}

// The file a path names once every symbolic link on the way is followed (the
// path itself when it is none); empty after 40 links (a loop).
std::string throughLinks(const std::string& path) {
    fs::path p = path;
    for (int n = 0; n < 40; ++n) {
        std::error_code ec;
        if (!fs::is_symlink(p, ec)) return p.string();
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return p.string();
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    return "";
}

// Writes text to path atomically: a temp file in the same folder, flushed to
// disk, then renamed over the old one. On failure the old file is untouched.
// Where path is a symbolic link, the file it leads to is the one replaced (its
// temp file beside it) and the link stays.
bool writeAtomically(const std::string& linkOrPath, const std::string& text, std::string& why) {
    const std::string path = throughLinks(linkOrPath);
    if (path.empty()) {
        why = linkOrPath + " is a loop of symbolic links";
        return false;
    }
    std::error_code ec;
    fs::path folder = fs::path(path).parent_path();
    if (!folder.empty()) fs::create_directories(folder, ec);
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::string("cannot create ") + tmp + ": " + std::strerror(errno);
        return false;
    }
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = std::string("write failed: ") + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) {
        why = std::string("flush failed: ") + std::strerror(errno);
        ::close(fd);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::close(fd) != 0) {
        why = std::string("close failed: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::string("rename failed: ") + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    int dfd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// A key as it appears in a log line: quoted, escaped, at most 60 bytes of it.
std::string shownKey(const std::string& key) {
    std::string shown = nlohmann::json(key.substr(0, 60)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return key.size() > 60 ? shown + "..." : shown;
}

std::string stamp() {
    auto t = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(t).count());
}

// "<base><stamp>[-n]<ext>" that does not exist yet.
std::string freshName(const std::string& base, const std::string& ext) {
    std::string s = stamp();
    std::string p = base + s + ext;
    // Further copies in the same second get "-2", "-3" and so on.
    for (int n = 2; fs::exists(p); ++n) p = base + s + "-" + std::to_string(n) + ext;
    return p;
}

} // namespace

FileStore::FileStore(std::string dir) : directory(std::move(dir)) { lockDirectory(); }

FileStore::~FileStore() {
    if (lockFd_ >= 0) ::close(lockFd_);  // lets go of the lock
}

// Takes the folder's lock, or learns that another process holds it. Where no lock
// can be had at all (a folder that can't be written, a file system without
// locks) the store goes on without one: its writes fail or succeed as before.
void FileStore::lockDirectory() {
    const std::string folder = directory.empty() ? std::string(".") : directory;
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::string path = (fs::path(folder) / ".lock").string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EACCES) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        logWarning("FileStore: cannot open " + path + " (" + std::strerror(errno) +
            "); nothing stops a second game from saving into this folder too");
        return;
    }
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK) {
            char buf[24] = {};
            const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
            std::string pid = n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
            pid = pid.substr(0, pid.find_first_not_of("0123456789"));
            otherOwner_ = true;
            logWarning("FileStore: " + folder + " is in use by another game" + (pid.empty() ? "" : " (process " + pid + ")") +
                "; this one plays without saving, so what happens in it is not kept");
        } else {
            logWarning("FileStore: cannot lock " + path + " (" + std::strerror(errno) +
                "); nothing stops a second game from saving into this folder too");
        }
        ::close(fd);
        return;
    }
    // Who holds it, for the message of a second game.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    lockFd_ = fd;
}

std::string FileStore::pathFor(const std::string& store) const {
    std::string d = directory.empty() ? std::string(".") : directory;
    if (d.back() != '/') d += '/';
    return d + safeName(store) + ".json";
}

// Temp files of writes that were killed before their rename, of the store's file
// and of its side copies ("<name>.json.tmp-<pid>", "<name>.<key>.damaged-<time>.txt.tmp-<pid>"),
// whose process is gone (or is this one, which has written nothing yet).
void FileStore::removeStaleTemps(const std::string& path) {
    fs::path file(path);
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    const std::string prefix = file.stem().string() + ".";
    std::error_code ec;
    int removed = 0;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const size_t mark = name.rfind(".tmp-");
        if (name.rfind(prefix, 0) != 0 || mark == std::string::npos) continue;
        if (!writerIsGone(name.substr(mark + 5)) || !it->is_regular_file()) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    if (removed > 0)
        log("FileStore: removed " + std::to_string(removed) + " temp file" + (removed == 1 ? "" : "s") +
            " of interrupted writes beside " + path);
}

FileStore::Loaded FileStore::readAll(const std::string& store) {
    Loaded loaded;
    std::string path = pathFor(store);
    const std::string target = throughLinks(path);  // where a link's writes go
    if (otherOwner_) {
        loaded.writable = false;  // the owner tidies the folder and keeps it up to date
    } else {
        removeStaleTemps(path);
        if (!target.empty() && target != path) removeStaleTemps(target);
    }
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) return loaded;  // nothing stored yet
    std::string text, why;
    if (fd < 0) {
        why = std::strerror(errno);
    } else {
        char buf[1 << 16];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = std::strerror(errno);
                break;
            }
            if (n == 0) break;
            text.append(buf, static_cast<size_t>(n));
        }
        ::close(fd);
    }
    if (!why.empty()) {
        // Something is there but we can't see it: never write over it this run.
        logError("FileStore: " + path + " exists but cannot be read (" + why +
            "); it is left untouched and nothing is saved to it until the next start");
        loaded.writable = false;
        loaded.unreadable = true;
        loaded.refusalLogged = true;
        return loaded;
    }
    std::string fault;
    if (std::optional<nlohmann::json> j = parseGuardedJson(text, fault)) {
        if (j->is_object()) {
            for (auto& [k, v] : j->items()) loaded.values[k] = v.is_string() ? v.get<std::string>() : v.dump();
            return loaded;
        }
        fault = "not a JSON object";
    }
    if (otherOwner_) {
        logWarning("FileStore: " + path + " does not parse (" + fault + "); read as empty and left to the game that owns the folder");
        loaded.refusalLogged = true;
        return loaded;
    }
    // Damaged: keep it aside so nothing is lost, and start from empty. A link stays
    // where it is (the next save goes through it): its text is copied aside.
    std::string aside = freshName(path.substr(0, path.size() - 5) + ".damaged-", ".json");
    std::string notKept;
    if (target != path) {
        writeAtomically(aside, text, notKept);
    } else {
        std::error_code ec;
        fs::rename(path, aside, ec);
        if (ec) notKept = ec.message();
    }
    if (!notKept.empty()) {
        logError("FileStore: " + path + " does not parse (" + fault + ") and could not be kept aside (" + notKept +
            "); it is left in place, read as empty and not overwritten");
        loaded.writable = false;
        loaded.refusalLogged = true;
    } else {
        logError("FileStore: " + path + " does not parse (" + fault + "); kept as " + aside + ", starting empty");
    }
    return loaded;
}

FileStore::Loaded& FileStore::load(const std::string& store) {
    auto it = cache_.find(store);
    // The file is read once for each store and not looked at again, so changes made to it from
    // outside go unseen.
    if (it == cache_.end()) it = cache_.emplace(store, readAll(store)).first;
    return it->second;
}

bool FileStore::unreadable(const std::string& store) { return load(store).unreadable; }

std::optional<std::string> FileStore::get(const std::string& store, const std::string& key) {
    Loaded& loaded = load(store);
    // Asking for a key is what keeps it: one that has been neither read nor set this run is
    // dropped by the next successful save.
    loaded.used.insert(key);
    auto v = loaded.values.find(key);
    if (v == loaded.values.end()) return std::nullopt;
    return v->second;
}

bool FileStore::set(const std::string& store, const std::string& key, const std::string& value) {
    Loaded& loaded = load(store);  // sets aside a damaged file first
    std::string path = pathFor(store);
    if (!loaded.writable) {
        if (otherOwner_) return false;  // said when the store was made
        if (!loaded.refusalLogged)
            logError("FileStore: " + path + " could not be read or kept aside; not writing over it this run");
        loaded.refusalLogged = true;
        return false;
    }
    loaded.used.insert(key);
    nlohmann::json j = nlohmann::json::object();
    size_t unused = 0, unusedBytes = 0;
    std::string named;  // the first few, for the log
    for (auto& [k, v] : loaded.values) {
        if (loaded.used.count(k)) {
            j[k] = v;
            continue;
        }
        if (unused < 3) named += (unused > 0 ? ", " : "") + shownKey(k);
        ++unused;
        unusedBytes += v.size();
    }
    // One line however many there are: a file of 100,000 stray keys is one warning.
    if (unused == 1) {
        logWarning("FileStore: " + path + ": key " + named + " (" + std::to_string(unusedBytes) +
            " bytes) is not used; it is not carried into the saved file");
    } else if (unused > 1) {
        logWarning("FileStore: " + path + ": " + std::to_string(unused) + " keys (" + named +
            (unused > 3 ? " and " + std::to_string(unused - 3) + " more" : std::string()) + "; " +
            std::to_string(unusedBytes) + " bytes) are not used; they are not carried into the saved file");
    }
    j[key] = value;
    std::string why;
    if (!writeAtomically(path, j.dump(), why)) {
        logError("FileStore: writing " + path + " failed (" + why + "); the previous contents stay");
        return false;
    }
    for (auto it = loaded.values.begin(); it != loaded.values.end();)
        it = loaded.used.count(it->first) ? std::next(it) : loaded.values.erase(it);
    loaded.values[key] = value;
    return true;
}

bool FileStore::keepAside(const std::string& store, const std::string& key, const std::string& text) {
    if (otherOwner_) return false;  // the owner keeps what it finds damaged
    std::string base = pathFor(store);
    base = base.substr(0, base.size() - 5) + "." + safeName(key) + ".damaged-";
    std::string path = freshName(base, ".txt");
    std::string why;
    if (writeAtomically(path, text, why)) {
        logError("FileStore: damaged value of " + store + "/" + key + " kept as " + path);
        return true;
    }
    logError("FileStore: could not keep the damaged value of " + store + "/" + key + " (" + why + ")");
    return false;
}

} // namespace platform
