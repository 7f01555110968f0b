// libFuzzer target: arbitrary bytes as a host state chunk. See README.md.

#include "FuzzTargets.h"

#include <iostream>

namespace
{
    // A logged framework assertion counts as a finding: stop, so that
    // libFuzzer keeps the input. The objects set up below are never torn
    // down, so the framework's checks at exit are not findings.
    bool exiting = false;

    struct AbortOnAssertion : juce::Logger
    {
        void logMessage (const juce::String& message) override
        {
            std::cerr << message << std::endl;
            if (! exiting && message.contains ("JUCE Assertion failure"))
                std::abort();
        }
    };
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    // Set up once and never torn down: the process ends with the fuzzer.
    static const bool ready = []
    {
        new juce::ScopedJuceInitialiser_GUI();
        juce::Logger::setCurrentLogger (new AbortOnAssertion());
        std::atexit ([] { exiting = true; });
        return true;
    }();
    static auto* processor = []
    {
        const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("dravolune2-fuzz");
        auto* p = new Dravolune2AudioProcessor();
        p->presetManager = std::make_unique<PresetManager> (p, root);
        return p;
    }();
    (void) ready;

    if (! fuzz_targets::stateChunk (*processor, data, size))
        std::abort();
    return 0;
}
