/*
 * Installs a log sink that files each line and its level at the same index of two vectors, which
 * the queries then scan.
 */
#include "kit/LogCapture.h"

namespace kit {

namespace {
bool holds(const std::string& line, const std::string& part, const std::string& part2) {
    // An empty part2 puts no second condition on the line.
    return line.find(part) != std::string::npos && (part2.empty() || line.find(part2) != std::string::npos);
}
} // namespace

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object, so the destructor must take it out before the
    // vectors go.
    platform::setLogSink([this](platform::LogLevel level, const std::string& line) {
        lines.push_back(line);
        levels.push_back(level);
    });
}

LogCapture::~LogCapture() { platform::setLogSink(nullptr); }

int LogCapture::count(const std::string& part, const std::string& part2) const {
    int n = 0;
    for (const auto& l : lines)
        if (holds(l, part, part2)) ++n;
    return n;
}

int LogCapture::countAt(platform::LogLevel level, const std::string& part, const std::string& part2) const {
    int n = 0;
    for (size_t i = 0; i < lines.size() && i < levels.size(); ++i)
        if (levels[i] == level && holds(lines[i], part, part2)) ++n;
    return n;
}

std::string LogCapture::all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

} // namespace kit
