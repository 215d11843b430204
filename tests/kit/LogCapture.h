#pragma once
#include <string>
#include <vector>

#include "platform/Log.h"

namespace kit {

// Collects every log line while it lives (and restores the default sink after).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    std::vector<std::string> lines;
    std::vector<platform::LogLevel> levels;  // the level of each line
    // Lines containing every one of the given parts.
    int count(const std::string& part, const std::string& part2 = "") const;
    bool contains(const std::string& part, const std::string& part2 = "") const { return count(part, part2) > 0; }
    // The same among the lines of one level.
    int countAt(platform::LogLevel level, const std::string& part, const std::string& part2 = "") const;
    std::string all() const;  // the lines joined by "\n" (for failure messages)
};

} // namespace kit
