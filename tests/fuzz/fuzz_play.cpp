// Plays random levels: see playcase.h. Any finding aborts with what went wrong.
#include <cstdio>
#include <cstdlib>

#include "playcase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    playSetup(STARLIT_CONTENT_DIR);
    const std::string fail = playCase(data, size);
    if (!fail.empty()) {
        std::fprintf(stderr, "play fuzzer: %s\n", fail.c_str());
        std::abort();
    }
    return 0;
}
