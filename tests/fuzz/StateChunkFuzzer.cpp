// libFuzzer target: arbitrary bytes as a host state chunk. See README.md.

#include "FuzzerHarness.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzz_targets::stateChunk (fuzz_targets::fuzzedProcessor(), data, size))
        std::abort();
    return 0;
}
