// Cost of one processBlock of the whole plug-in at default parameters.

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include "processor/PluginProcessor.h"

static void BM_ProcessBlockDefaults (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const double sampleRate = 48000.0;
    const int blockSize = 512;

    auto processor = std::make_unique<Dravolune2AudioProcessor>();
    processor->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (1);

    for (auto _ : state)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < blockSize; ++i)
                buffer.setSample (ch, i, random.nextFloat() * 0.5f - 0.25f);
        processor->processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    state.SetItemsProcessed (state.iterations() * blockSize);
    // Fraction of one core used at real time: seconds per sample x sample rate.
    state.counters["core_fraction"] = benchmark::Counter (static_cast<double> (state.iterations() * blockSize) / sampleRate,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_ProcessBlockDefaults)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
