/*
 * Keeps values in a map of maps, with switches that make reads, writes or keeping aside fail on
 * demand.
 */
#include "platform/MemoryStore.h"

#include "platform/Log.h"

namespace platform {

std::optional<std::string> MemoryStore::get(const std::string& store, const std::string& key) {
    // A forced failure looks the same to the caller as an absent key.
    if (failReads) return std::nullopt;
    auto s = data.find(store);
    if (s == data.end()) return std::nullopt;
    auto v = s->second.find(key);
    if (v == s->second.end()) return std::nullopt;
    return v->second;
}

bool MemoryStore::set(const std::string& store, const std::string& key, const std::string& value) {
    // The earlier value survives a failed write, and writes counts successes only.
    if (failWrites) {
        ++failedWrites;
        logError("MemoryStore: write of " + store + "/" + key + " failed");
        return false;
    }
    data[store][key] = value;
    ++writes;
    return true;
}

bool MemoryStore::keepAside(const std::string& store, const std::string& key, const std::string& text) {
    if (failKeepAside) {
        logError("MemoryStore: could not keep the damaged value of " + store + "/" + key);
        return false;
    }
    // Appends a record and leaves the entry in data as it is.
    keptAside.push_back({store, key, text});
    logError("MemoryStore: damaged value of " + store + "/" + key + " kept aside");
    return true;
}

} // namespace platform
