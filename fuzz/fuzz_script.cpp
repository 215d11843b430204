// libFuzzer entry: see FuzzTargets.h.
#include <cstdio>
#include <cstdlib>

#include "FuzzTargets.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::setLogSink([](const std::string&) {});  // the game's log lines would drown the fuzzer's
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string why = fuzz::script(data, size);
    if (!why.empty()) {
        std::fprintf(stderr, "fuzz_script: %s\n", why.c_str());
        std::abort();
    }
    return 0;
}
