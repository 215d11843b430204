#pragma once
#include <signal.h>

namespace platform {

// SIGINT and SIGTERM while the game runs: once one is caught, the run ends after
// the frame it is in, as a quit. Each is caught once; a second one ends the
// process at once. Installed for the life of the object, which puts back what
// was there before.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;
    static bool caught();
    static const char* name();  // "SIGINT" or "SIGTERM" ("" while none came)
    // The shell's convention for a run ended by a signal: 128 + its number.
    static int exitStatus();

private:
    struct sigaction oldInt_ {}, oldTerm_ {};
};

} // namespace platform
