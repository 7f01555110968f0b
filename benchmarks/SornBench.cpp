// Cost of the Sorn stage alone (wow, flutter, AutoMod and the pad position) at
// 48 kHz stereo in blocks of 512: with default parameters and with every
// modulation on.

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "dsp/Sorn.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    void everyModulationOn (PluginParameters& p)
    {
        p.sornWowPower = true;
        p.sornFlutterPower = true;
        p.sornWowFreqRnd = true;
        p.sornFlutterFreqRnd = true;
        p.sornDepth = 1.0f;
        p.sornSpread = 0.7f;
        p.sornWowPitch = 1.0f;
        p.sornFlutterPitch = 1.0f;
        p.sornWowAmp = 1.0f;
        p.sornFlutterAmp = 1.0f;
        p.autoModPower = true;
        p.autoModDepth = 1.0f;
        p.autoModXjumpDepth = 1.0f;
        p.autoModYjumpDepth = 1.0f;
        p.autoModXshape = 3;
        p.autoModYshape = 6;
        p.autoModSpeed = 11;
        p.autoModXfactor = 0;
        p.autoModYfactor = 0;
    }

    void runSorn (benchmark::State& state, bool allOn)
    {
        juce::ScopedJuceInitialiser_GUI juce;
        auto processor = std::make_unique<Dravolune2AudioProcessor>();
        if (allOn)
            everyModulationOn (processor->params);

        auto sorn = std::make_unique<Sorn> (&processor->params);
        sorn->prepare (sampleRate);

        // A second of noise, fed block by block (the copy is part of the
        // measured time, as a host's buffer handling would be).
        constexpr int noiseLength = 48 * 1024;
        std::vector<float> noise (noiseLength * 2);
        juce::Random random (1);
        for (auto& v : noise)
            v = random.nextFloat() * 0.5f - 0.25f;

        std::vector<float> left (blockSize), right (blockSize);
        double beat = 0.0;
        int offset = 0;

        // The processor runs every block with denormals flushed.
        juce::ScopedNoDenormals noDenormals;

        for (auto _ : state)
        {
            std::copy_n (noise.begin() + offset, blockSize, left.begin());
            std::copy_n (noise.begin() + noiseLength + offset, blockSize, right.begin());
            offset = (offset + blockSize) % noiseLength;

            StageBlock block;
            block.left = left.data();
            block.right = right.data();
            block.numSamples = blockSize;
            block.ppqPosition = beat;
            sorn->process (block);
            // What the later stages take from Sorn once per block.
            sorn->getXaxis();
            sorn->getYaxis();
            benchmark::DoNotOptimize (left.data());
            benchmark::DoNotOptimize (right.data());
            beat += blockSize * 2.0 / sampleRate;
        }

        const auto samples = static_cast<double> (state.iterations()) * blockSize;
        state.SetItemsProcessed (static_cast<int64_t> (samples));
        // Time per sample, and the fraction of one core used at real time.
        state.counters["ns_per_sample"] = benchmark::Counter (samples * 1.0e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        state.counters["core_fraction"] = benchmark::Counter (samples / sampleRate, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
}

static void BM_SornDefaults (benchmark::State& state) { runSorn (state, false); }
static void BM_SornEveryModulation (benchmark::State& state) { runSorn (state, true); }

BENCHMARK (BM_SornDefaults)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_SornEveryModulation)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
