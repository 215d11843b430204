#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

// A named local key-value store (one per store name), written through at once.
class LocalStore {
public:
    virtual ~LocalStore() = default;
    // nullopt when nothing is stored. A damaged store file is kept aside under
    // another name, logged, and reads as empty.
    virtual std::optional<std::string> get(const std::string& store, const std::string& key) = 0;
    // Writes at once; returns false (logged) when the write failed, in which case
    // the previous value is still what get() and the next start read.
    virtual bool set(const std::string& store, const std::string& key, const std::string& value) = 0;
    // Keeps the damaged text aside (store "<store>.damaged-<n>" or a side file) so it is never lost.
    virtual void keepAside(const std::string& store, const std::string& key, const std::string& text) = 0;
    bool excludeFromBackup = true;  // recorded only; a desktop has no backup service
};

// One JSON file per store name under a directory (an object of string values);
// atomic writes (temp file, fsync, rename). A file that doesn't parse is renamed to
// "<name>.damaged-<time>.json" (logged) and the store reads as empty. keepAside
// writes "<name>.<key>.damaged-<time>.txt". A failed write logs, returns false and
// leaves both the file and what get() returns unchanged.
class FileStore : public LocalStore {
public:
    explicit FileStore(std::string directory);
    std::optional<std::string> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, const std::string& value) override;
    void keepAside(const std::string& store, const std::string& key, const std::string& text) override;
    std::string directory;
    std::string pathFor(const std::string& store) const;
private:
    std::map<std::string, std::string> readAll(const std::string& store, bool& ok);
    struct Loaded {
        std::map<std::string, std::string> values;
        bool writable = true;  // false: a damaged file could not be moved aside
    };
    std::map<std::string, Loaded> cache_;  // what the files hold (read once per store)
};

} // namespace platform
