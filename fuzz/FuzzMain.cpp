// libFuzzer entry shared by every target: the build names the check to run
// (QUIBBO_FUZZ_CHECK, one of the functions of FuzzTargets.h) and the target
// (QUIBBO_FUZZ_NAME) for the message of a failed check.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::setLogSink([](platform::LogLevel, const std::string&) {});  // the game's log lines would drown the fuzzer's
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string why = fuzz::QUIBBO_FUZZ_CHECK(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "%s: %s\n", QUIBBO_FUZZ_NAME, why.c_str());
        std::abort();
    }
    return 0;
}
