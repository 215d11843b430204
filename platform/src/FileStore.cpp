#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/Store.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

std::string safeName(const std::string& name) {
    std::string out;
    for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.') ? c : '_';
    if (out.empty() || out[0] == '.') out = "_" + out;
    return out;
}

// Writes text to path atomically: a temp file in the same folder, flushed to
// disk, then renamed over the old one. On failure the old file is untouched.
bool writeAtomically(const std::string& path, const std::string& text, std::string& why) {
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

std::string stamp() {
    auto t = std::chrono::system_clock::now().time_since_epoch();
    return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(t).count());
}

// "<base><stamp>[-n]<ext>" that does not exist yet.
std::string freshName(const std::string& base, const std::string& ext) {
    std::string s = stamp();
    std::string p = base + s + ext;
    for (int n = 2; fs::exists(p); ++n) p = base + s + "-" + std::to_string(n) + ext;
    return p;
}

} // namespace

FileStore::FileStore(std::string dir) : directory(std::move(dir)) {}

std::string FileStore::pathFor(const std::string& store) const {
    std::string d = directory.empty() ? std::string(".") : directory;
    if (d.back() != '/') d += '/';
    return d + safeName(store) + ".json";
}

std::map<std::string, std::string> FileStore::readAll(const std::string& store, bool& ok) {
    ok = true;
    std::map<std::string, std::string> values;
    std::string path = pathFor(store);
    std::ifstream in(path, std::ios::binary);
    if (!in) return values;  // nothing stored yet
    std::stringstream buf;
    buf << in.rdbuf();
    in.close();
    std::string fault;
    try {
        nlohmann::json j = nlohmann::json::parse(buf.str());
        if (!j.is_object()) {
            fault = "not a JSON object";
        } else {
            for (auto& [k, v] : j.items()) values[k] = v.is_string() ? v.get<std::string>() : v.dump();
            return values;
        }
    } catch (const std::exception& e) {
        fault = e.what();
    }
    // Damaged: keep it aside so nothing is lost, and start from empty.
    std::string aside = freshName(path.substr(0, path.size() - 5) + ".damaged-", ".json");
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        log("FileStore: " + path + " does not parse (" + fault + ") and could not be kept aside (" + ec.message() +
            "); it is left in place and read as empty");
        ok = false;
    } else {
        log("FileStore: " + path + " does not parse (" + fault + "); kept as " + aside + ", starting empty");
    }
    values.clear();
    return values;
}

std::optional<std::string> FileStore::get(const std::string& store, const std::string& key) {
    auto it = cache_.find(store);
    if (it == cache_.end()) {
        bool ok = true;
        it = cache_.emplace(store, Loaded{readAll(store, ok), ok}).first;
    }
    auto v = it->second.values.find(key);
    if (v == it->second.values.end()) return std::nullopt;
    return v->second;
}

bool FileStore::set(const std::string& store, const std::string& key, const std::string& value) {
    get(store, key);  // loads (and sets aside a damaged file) first
    Loaded& loaded = cache_[store];
    std::string path = pathFor(store);
    if (!loaded.writable) {
        log("FileStore: " + path + " is damaged and could not be kept aside; not overwriting it");
        return false;
    }
    auto values = loaded.values;
    values[key] = value;
    nlohmann::json j = nlohmann::json::object();
    for (auto& [k, v] : values) j[k] = v;
    std::string why;
    if (!writeAtomically(path, j.dump(), why)) {
        log("FileStore: writing " + path + " failed (" + why + "); the previous contents stay");
        return false;
    }
    loaded.values = std::move(values);
    return true;
}

void FileStore::keepAside(const std::string& store, const std::string& key, const std::string& text) {
    std::string base = pathFor(store);
    base = base.substr(0, base.size() - 5) + "." + safeName(key) + ".damaged-";
    std::string path = freshName(base, ".txt");
    std::string why;
    if (writeAtomically(path, text, why))
        log("FileStore: damaged value of " + store + "/" + key + " kept as " + path);
    else
        log("FileStore: could not keep the damaged value of " + store + "/" + key + " (" + why + ")");
}

} // namespace platform
