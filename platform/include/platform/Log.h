#pragma once
#include <functional>
#include <string>

namespace platform {

// The trace log (SDL_Log in the app). Tests can install a sink to read lines.
void log(const std::string& line);
void setLogSink(std::function<void(const std::string&)> sink);  // nullptr restores the default

} // namespace platform
