// Hosts make instances only to scan a plug-in, and a VST3 scan ends with a
// release. Such an instance must not make its tens of MB of delay lines
// resident: they are allocated without being written and cleared only by the
// first prepare. Resident memory is read as the memory benchmark reads it.

#include <gtest/gtest.h>

#include <malloc.h>
#include <memory>

#include "ResidentMemory.h"
#include "processor/PluginProcessor.h"

namespace
{
    struct Case
    {
        const char* what;
        bool release;
    };
}

TEST (InstanceMemory, AnInstanceThatWasNeverPreparedStaysSmall)
{
    // Every large block gets a fresh mapping of its own. With glibc's moving
    // threshold a block freed by an earlier test (or by the warm-up below)
    // would be reused already resident, and writing it would go unseen.
    mallopt (M_MMAP_THRESHOLD, 128 * 1024);

    // One prepared instance first, so that the framework's one-off
    // allocations (parameter classes, the preset folder, caches) are not
    // counted; it also shows the lines really are large once written.
    {
        const auto before = residentMegabytes();
        auto warmUp = std::make_unique<Dravolune2AudioProcessor>();
        warmUp->prepareToPlay (48000.0, 512);
        ASSERT_GT (residentMegabytes() - before, 20.0) << "the delay lines no longer take the memory this test expects";
    }

    for (const auto& c : { Case { "made", false }, Case { "made and released", true } })
    {
        const auto before = residentMegabytes();
        auto processor = std::make_unique<Dravolune2AudioProcessor>();
        if (c.release)
            processor->releaseResources();
        EXPECT_LT (residentMegabytes() - before, 4.0) << c.what;
    }
}
