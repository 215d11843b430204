#pragma once
#include <map>
#include <optional>
#include <set>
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
    // Returns false (logged) when no copy could be made.
    virtual bool keepAside(const std::string& store, const std::string& key, const std::string& text) = 0;
    // True when the store exists but could not be read (permissions, an I/O error):
    // get() then answers nullopt although something is stored, and set() refuses, so
    // nothing is written over what could not be read. A missing store is not unreadable.
    virtual bool unreadable(const std::string& store) { (void)store; return false; }
    // True when another process owns the stores (it keeps them up to date): get()
    // reads what is there, set() and keepAside() refuse, and nothing is moved or
    // removed. Said once in the log when the store is made.
    virtual bool readOnly() const { return false; }
    bool excludeFromBackup = true;  // recorded only; a desktop has no backup service
};

// One JSON file per store name under a directory (an object of string values);
// atomic writes (temp file, fsync, rename). A file that doesn't parse (syntax, a key
// twice, nesting beyond kMaxJsonDepth) is renamed to "<name>.damaged-<time>.json"
// (logged) and the store reads as empty. A file that exists but can't be read is
// left untouched and never written this run (unreadable()). keepAside writes
// "<name>.<key>.damaged-<time>.txt". A failed write logs, returns false and leaves
// both the file and what get() returns unchanged. Temp files that a killed write
// left behind are removed when the store is first read. A write carries only the
// keys this run has read or set: a key nobody asks for is dropped (logged).
// One process owns a directory at a time: the store takes an advisory lock on
// "<directory>/.lock" (flock) for its whole life, so a second game on the same
// folder reads it but never writes (readOnly()); the system drops the lock of a
// process that ends or is killed. A store file that is a symbolic link is saved
// through it: the new file replaces the link's target, the link stays.
class FileStore : public LocalStore {
public:
    explicit FileStore(std::string directory);
    ~FileStore() override;
    FileStore(const FileStore&) = delete;
    FileStore& operator=(const FileStore&) = delete;
    std::optional<std::string> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, const std::string& value) override;
    bool keepAside(const std::string& store, const std::string& key, const std::string& text) override;
    bool unreadable(const std::string& store) override;
    bool readOnly() const override { return otherOwner_; }
    std::string directory;
    std::string pathFor(const std::string& store) const;
private:
    struct Loaded {
        std::map<std::string, std::string> values;
        std::set<std::string> used;  // keys read or set this run: what a write carries
        bool writable = true;        // false: unreadable, or damaged and not moved aside
        bool unreadable = false;
        bool refusalLogged = false;
    };
    Loaded& load(const std::string& store);
    Loaded readAll(const std::string& store);
    void removeStaleTemps(const std::string& path);
    std::map<std::string, Loaded> cache_;  // what the files hold (read once per store)
    void lockDirectory();
    int lockFd_ = -1;          // holds the lock while open
    bool otherOwner_ = false;  // another process holds it
};

} // namespace platform
