#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Store.h"

namespace platform {

// An in-memory store (the App's default; the tests' fake). Counts writes, can be
// seeded with any text (damaged records included) and made to fail writes.
class MemoryStore : public LocalStore {
public:
    std::optional<std::string> get(const std::string& store, const std::string& key) override;
    bool set(const std::string& store, const std::string& key, const std::string& value) override;
    void keepAside(const std::string& store, const std::string& key, const std::string& text) override;

    // Puts text under store/key without counting a write (e.g. a damaged record).
    void seed(const std::string& store, const std::string& key, const std::string& text) { data[store][key] = text; }

    std::map<std::string, std::map<std::string, std::string>> data;
    int writes = 0;                 // successful set() calls
    int failedWrites = 0;           // set() calls refused because failWrites was on
    bool failWrites = false;        // set() returns false and changes nothing
    struct Aside { std::string store, key, text; };
    std::vector<Aside> keptAside;   // every keepAside() call
};

} // namespace platform
