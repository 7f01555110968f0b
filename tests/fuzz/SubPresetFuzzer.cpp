// libFuzzer target: arbitrary bytes as a sub-preset file. See README.md.

#include "FuzzerHarness.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzz_targets::subPreset (fuzz_targets::fuzzedProcessor(), data, size))
        std::abort();
    return 0;
}
