/*
 * Sends each log line to the installed sink, or to stderr with a level prefix when there is none,
 * with one mutex guarding the sink.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {

namespace {
std::mutex& logMutex() {
    static std::mutex m;
    return m;
}
LogSink& logSink() {
    static LogSink sink;
    return sink;
}
const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "WARN: ";
        case LogLevel::Error: return "ERROR: ";
        case LogLevel::Info: break;
    }
    return "";
}
} // namespace

void log(LogLevel level, const std::string& line) {
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(logMutex());
        // Copied under the lock but called after it is freed, so a sink may itself log or replace
        // the sink without deadlock.
        sink = logSink();
    }
    if (sink) {
        sink(level, line);
    } else {
        std::fprintf(stderr, "%s%s\n", prefix(level), line.c_str());
    }
}

void log(const std::string& line) { log(LogLevel::Info, line); }
void logWarning(const std::string& line) { log(LogLevel::Warning, line); }
void logError(const std::string& line) { log(LogLevel::Error, line); }

// An empty sink brings back the stderr output.
void setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(logMutex());
    logSink() = std::move(sink);
}

} // namespace platform
