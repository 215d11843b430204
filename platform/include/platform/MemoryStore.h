#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace platform {

// An in-memory store (the App's default; the tests' fake). Counts writes, can be
// seeded with any text (damaged records included) and made to fail reads, writes
// and side copies.
class MemoryStore : public LocalStore {
public:
    std::optional<std::string> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, const std::string& value) override;
    bool keepAside(const std::string& store, const std::string& key, const std::string& text) override;
    bool unreadable(const std::string& store) override { (void)store; return failReads; }

    // Puts text under store/key without counting a write (e.g. a damaged record).
    void seed(const std::string& store, const std::string& key, const std::string& text) { data[store][key] = text; }

    std::map<std::string, std::map<std::string, std::string>> data;
    int writes = 0;                 // successful set() calls
    int failedWrites = 0;           // set() calls refused because failWrites was on
    bool failWrites = false;        // set() returns false and changes nothing
    bool failReads = false;         // get() answers nullopt and unreadable() true, as for a file that can't be read
    bool failKeepAside = false;     // keepAside() keeps nothing and returns false
    struct Aside { std::string store, key, text; };
    std::vector<Aside> keptAside;   // every keepAside() call
};

} // namespace platform
