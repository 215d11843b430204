/*
 * Decides from a decimal pid string whether that process is gone; malformed or out-of-range input
 * gives false.
 */
#include "platform/StaleWriter.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <unistd.h>

namespace platform {

bool writerIsGone(const std::string& pidDigits) {
    if (pidDigits.empty() || pidDigits.size() > 10 || pidDigits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long long pid = std::stoll(pidDigits);
    if (pid <= 0 || pid > INT_MAX) return false;
    if (pid == ::getpid()) return true;
    // Signal 0 only probes; EPERM means the process exists, so just ESRCH counts.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

} // namespace platform
