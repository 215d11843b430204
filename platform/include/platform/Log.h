#pragma once
#include <functional>
#include <string>

namespace platform {

// How much a log line weighs; the app hands it to SDL's log as the line's priority.
enum class LogLevel {
    Info,     // what happened
    Warning,  // something was off and is passed over or given a fallback; the game goes on as it should
    Error,    // something failed: a file, a device, a service, a part of the game that is missing
};

// The trace log (SDL's log in the app, at the level's priority). Tests can install a sink to read lines.
void log(const std::string& line);  // Info
void logWarning(const std::string& line);
void logError(const std::string& line);
void log(LogLevel level, const std::string& line);

using LogSink = std::function<void(LogLevel, const std::string&)>;
// nullptr restores the default: the line on stderr, "WARN: " or "ERROR: " before warnings and errors.
void setLogSink(LogSink sink);

} // namespace platform
