// Replays every input of the committed fuzz corpus (tests/fuzz/corpus), among
// them the inputs that once failed, through the same checks the fuzz targets
// make.

#include "PresetTestSupport.h"

#include "fuzz/FuzzTargets.h"

using namespace presets_test;

TEST (FuzzCorpus, EveryInputIsHandledSafely)
{
    const auto corpus = juce::File (DRAVOLUNE2_SOURCE_DIR).getChildFile ("tests/fuzz/corpus");

    struct Target { const char* folder; bool (*run) (Dravolune2AudioProcessor&, const uint8_t*, size_t); };
    const Target targets[] = { { "state", &fuzz_targets::stateChunk }, { "subpreset", &fuzz_targets::subPreset } };

    TempRoot root;
    for (const auto& target : targets)
    {
        auto processor = makeProcessor (root.folder);
        int inputs = 0;

        for (const auto& entry : juce::RangedDirectoryIterator (corpus.getChildFile (target.folder), false))
        {
            juce::MemoryBlock input;
            ASSERT_TRUE (entry.getFile().loadFileAsData (input));
            EXPECT_TRUE (target.run (*processor, static_cast<const uint8_t*> (input.getData()), input.getSize()))
                << target.folder << "/" << entry.getFile().getFileName();
            ++inputs;
        }

        EXPECT_GT (inputs, 0) << target.folder;
    }
}
