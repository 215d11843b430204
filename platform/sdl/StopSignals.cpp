/*
 * The handler only stores the signal's number in a flag, which the static methods read, so the
 * object must be constructed first.
 */
#include "StopSignals.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int sig) { stopSignal = sig; }

} // namespace

StopSignals::StopSignals() {
    stopSignal = 0;
    struct sigaction a {};
    a.sa_handler = onStopSignal;
    sigemptyset(&a.sa_mask);
    a.sa_flags = SA_RESETHAND;  // the next one gets the default: the process ends
    sigaction(SIGINT, &a, &oldInt_);
    sigaction(SIGTERM, &a, &oldTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &oldInt_, nullptr);
    sigaction(SIGTERM, &oldTerm_, nullptr);
}

bool StopSignals::caught() { return stopSignal != 0; }

const char* StopSignals::name() {
    return stopSignal == SIGINT ? "SIGINT" : stopSignal == SIGTERM ? "SIGTERM" : "";
}

// SIGINT (2) gives 130 and SIGTERM (15) gives 143; it means something only once caught() is true.
int StopSignals::exitStatus() { return 128 + stopSignal; }

} // namespace platform
