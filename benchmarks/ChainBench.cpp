// Cost of each engine stage after Sorn and of the whole chain, stereo, block
// 512, default parameters unless a benchmark says otherwise.
//
// Counters: ns_per_frame (one stereo sample pair), core_percent (share of one
// core at real time), rt_factor (times faster than real time) and bytes (memory
// one instance of the stage holds).

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include "dsp/Chorus.h"
#include "dsp/Echo.h"
#include "dsp/Lofi.h"
#include "dsp/Master.h"
#include "dsp/Phltr.h"
#include "dsp/Sorn.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr int blockSize = 512;

    void setCounters (benchmark::State& state, double sampleRate, double bytes)
    {
        const auto frames = (double) state.iterations() * blockSize;
        const auto audioSeconds = frames / sampleRate;
        using C = benchmark::Counter;
        state.counters["ns_per_frame"] = C (frames * 1.0e-9, C::kIsRate | C::kInvert);
        state.counters["core_percent"] = C (audioSeconds / 100.0, C::kIsRate | C::kInvert);
        state.counters["rt_factor"] = C (audioSeconds, C::kIsRate);
        state.counters["bytes"] = bytes;
    }

    void fillNoise (juce::AudioBuffer<float>& buffer, juce::Random& random)
    {
        for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                buffer.setSample (ch, i, random.nextFloat() * 0.5f - 0.25f);
    }

    // One stage driven the way the processor drives it, on a prepared
    // processor's parameter set and Sorn.
    struct StageBench
    {
        StageBench()
        {
            processor->prepareToPlay (sampleRate, blockSize);
            sorn->prepare (sampleRate);
        }

        // Fresh noise for the stage; Sorn runs on a block of its own so that the
        // position and the sends move as in the processor. Neither is timed.
        StageBlock nextBlock (benchmark::State& state)
        {
            state.PauseTiming();
            fillNoise (buffer, random);
            StageBlock sornBlock;
            sornBlock.left = scratch.getWritePointer (0);
            sornBlock.right = scratch.getWritePointer (1);
            sornBlock.dryLeft = sornBlock.left;
            sornBlock.dryRight = sornBlock.right;
            sornBlock.numSamples = blockSize;
            sorn->process (sornBlock);
            state.ResumeTiming();

            StageBlock block;
            block.left = buffer.getWritePointer (0);
            block.right = buffer.getWritePointer (1);
            block.dryLeft = dry.getReadPointer (0);
            block.dryRight = dry.getReadPointer (1);
            block.numSamples = blockSize;
            return block;
        }

        double sampleRate = 48000.0;
        juce::ScopedJuceInitialiser_GUI juce;
        std::unique_ptr<Dravolune2AudioProcessor> processor = std::make_unique<Dravolune2AudioProcessor>();
        std::unique_ptr<Sorn> sorn = std::make_unique<Sorn> (&processor->params);
        juce::AudioBuffer<float> buffer { 2, blockSize };
        juce::AudioBuffer<float> dry { 2, blockSize };
        juce::AudioBuffer<float> scratch { 2, blockSize };
        juce::Random random { 1 };
    };
}

// Sorn itself, for the composition of the chain (its noise fill is not timed).
static void BM_Sorn (benchmark::State& state)
{
    StageBench bench;
    auto sorn = std::make_unique<Sorn> (&bench.processor->params);
    sorn->prepare (bench.sampleRate);
    for (auto _ : state)
    {
        const auto block = bench.nextBlock (state);
        sorn->process (block);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Sorn) + 2.0 * Sorn::lineLength * sizeof (double));
}
BENCHMARK (BM_Sorn)->Unit (benchmark::kMicrosecond);

static void BM_Chorus (benchmark::State& state)
{
    StageBench bench;
    auto chorus = std::make_unique<Chorus> (&bench.processor->params);
    chorus->prepare (bench.sampleRate);
    for (auto _ : state)
    {
        const auto block = bench.nextBlock (state);
        chorus->process (block, *bench.sorn);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Chorus) + 2.0 * Chorus::lineLength * sizeof (float));
}
BENCHMARK (BM_Chorus)->Unit (benchmark::kMicrosecond);

static void BM_Phltr (benchmark::State& state)
{
    StageBench bench;
    auto phltr = std::make_unique<Phltr> (&bench.processor->params);
    phltr->prepare (bench.sampleRate);
    // At the defaults the Sorn sends move every peak on every sample; with a
    // cutoff glide the low- and high-pass are redesigned on every sample too.
    const bool moving = state.range (0) != 0;
    float cutoff = 20000.0f;
    for (auto _ : state)
    {
        if (moving)
        {
            cutoff = cutoff > 19000.0f ? 12000.0f : cutoff + 7.0f;
            bench.processor->params.phltrCutoff = cutoff;
        }
        const auto block = bench.nextBlock (state);
        phltr->process (block, *bench.sorn);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Phltr));
}
BENCHMARK (BM_Phltr)->Arg (0)->Arg (1)->ArgName ("cutoffGlide")->Unit (benchmark::kMicrosecond);

static void BM_Echo (benchmark::State& state)
{
    StageBench bench;
    auto echo = std::make_unique<Echo> (&bench.processor->params);
    echo->prepare (bench.sampleRate);
    for (auto _ : state)
    {
        const auto block = bench.nextBlock (state);
        echo->process (block, *bench.sorn);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Echo) + 2.0 * Echo::lineLength * sizeof (float));
}
BENCHMARK (BM_Echo)->Unit (benchmark::kMicrosecond);

// The echo in tempo mode at a tempo so close to 0 that the delay target is far
// beyond the line (held at the line's longest delay), on or off.
static void BM_EchoVanishingTempo (benchmark::State& state)
{
    StageBench bench;
    bench.processor->params.echoSync = 1;
    bench.processor->params.echoPower = state.range (0) != 0;
    auto echo = std::make_unique<Echo> (&bench.processor->params);
    echo->prepare (bench.sampleRate);
    for (auto _ : state)
    {
        auto block = bench.nextBlock (state);
        block.hostBpm = 1.0e-300;
        echo->process (block, *bench.sorn);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Echo) + 2.0 * Echo::lineLength * sizeof (float));
}
BENCHMARK (BM_EchoVanishingTempo)->Arg (0)->Arg (1)->ArgName ("power")->Unit (benchmark::kMicrosecond);

static void BM_Lofi (benchmark::State& state)
{
    StageBench bench;
    bench.processor->params.lofiMix = (float) state.range (0) / 100.0f;
    auto lofi = std::make_unique<Lofi> (&bench.processor->params);
    lofi->prepare (bench.sampleRate);
    for (auto _ : state)
    {
        const auto block = bench.nextBlock (state);
        lofi->process (block);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Lofi));
}
BENCHMARK (BM_Lofi)->Arg (0)->Arg (50)->ArgName ("amount")->Unit (benchmark::kMicrosecond);

static void BM_Master (benchmark::State& state)
{
    StageBench bench;
    Master master;
    master.prepare (bench.sampleRate);
    for (auto _ : state)
    {
        const auto block = bench.nextBlock (state);
        master.process (block, 1.0f, 1.0f);
        benchmark::DoNotOptimize (block.left);
    }
    setCounters (state, bench.sampleRate, sizeof (Master));
}
BENCHMARK (BM_Master)->Unit (benchmark::kMicrosecond);

// The whole plug-in: processBlock with the default parameters.
static void BM_WholeChain (benchmark::State& state)
{
    juce::ScopedJuceInitialiser_GUI juce;
    const auto sampleRate = (double) state.range (0);
    auto processor = std::make_unique<Dravolune2AudioProcessor>();
    processor->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (1);
    for (auto _ : state)
    {
        fillNoise (buffer, random);
        processor->processBlock (buffer, midi);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    const double lines = 2.0 * Chorus::lineLength * sizeof (float) + 2.0 * Echo::lineLength * sizeof (float);
    setCounters (state, sampleRate, lines + sizeof (Chorus) + sizeof (Phltr) + sizeof (Echo) + sizeof (Lofi) + sizeof (Master));
}
BENCHMARK (BM_WholeChain)->Arg (48000)->Arg (96000)->Arg (192000)->ArgName ("rate")->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
