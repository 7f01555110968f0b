// Resident memory that one processor instance adds: made but never prepared
// (as a host makes instances to scan a plug-in), made and released without a
// prepare (a VST3 host's scan ends with a release), and made then prepared.
// Reads the process's resident set from /proc/self/statm around each step.

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <malloc.h>
#include <memory>

#include "../tests/ResidentMemory.h"
#include "processor/PluginProcessor.h"

namespace
{
    enum class Step { none, release, prepare };

    void measureInstance (benchmark::State& state, Step step)
    {
        // A fixed threshold keeps every large block in its own mapping that
        // is returned on release; with glibc's moving threshold a freed
        // instance's memory would be reused by the next one and not counted.
        mallopt (M_MMAP_THRESHOLD, 128 * 1024);
        juce::ScopedJuceInitialiser_GUI juce;

        // One instance first, so that one-off allocations of the framework
        // (parameter classes, the preset folder, caches) are not counted.
        std::make_unique<Dravolune2AudioProcessor>()->prepareToPlay (48000.0, 512);

        double total = 0.0;
        for (auto _ : state)
        {
            const auto before = residentMegabytes();
            auto processor = std::make_unique<Dravolune2AudioProcessor>();
            if (step == Step::release)
                processor->releaseResources();
            if (step == Step::prepare)
                processor->prepareToPlay (48000.0, 512);
            total += residentMegabytes() - before;

            state.PauseTiming();
            processor.reset();
            state.ResumeTiming();
        }

        state.counters["resident_MB"] = total / static_cast<double> (state.iterations());
    }
}

static void BM_InstanceMadeNotPrepared (benchmark::State& state) { measureInstance (state, Step::none); }
static void BM_InstanceMadeAndReleased (benchmark::State& state) { measureInstance (state, Step::release); }
static void BM_InstanceMadeAndPrepared (benchmark::State& state) { measureInstance (state, Step::prepare); }

BENCHMARK (BM_InstanceMadeNotPrepared)->Iterations (5)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_InstanceMadeAndReleased)->Iterations (5)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_InstanceMadeAndPrepared)->Iterations (5)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
