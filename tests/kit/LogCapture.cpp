/*
 * Routes log lines into a vector for as long as the capture object lives, for tests to search.
 */
#include "kit/LogCapture.h"

#include "platform/Log.h"

namespace kit {

LogCapture::LogCapture() {
    // The sink holds this object's address, so the destructor must take it out before lines is
    // gone.
    platform::setLogSink([this](const std::string& line) { lines.push_back(line); });
}

LogCapture::~LogCapture() { platform::setLogSink(nullptr); }

int LogCapture::count(const std::string& part, const std::string& part2) const {
    int n = 0;
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos && (part2.empty() || l.find(part2) != std::string::npos)) ++n;
    return n;
}

std::string LogCapture::all() const {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

} // namespace kit
