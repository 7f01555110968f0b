// libFuzzer target: arbitrary bytes as a host state chunk. See README.md.

#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    static juce::ScopedJuceInitialiser_GUI juce;
    static const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("dravolune2-fuzz");
    static auto processor = []
    {
        auto p = std::make_unique<Dravolune2AudioProcessor>();
        p->presetManager = std::make_unique<PresetManager> (p.get(), root);
        return p;
    }();

    if (! fuzz_targets::stateChunk (*processor, data, size))
        std::abort();
    return 0;
}
