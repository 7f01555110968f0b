#pragma once

// A processor (for its parameter set) and a prepared Sorn for driving single
// engine stages, plus small signal helpers. Everything large lives on the heap.

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>
#include <memory>
#include <vector>

#include "dsp/Sorn.h"
#include "dsp/StageBlock.h"
#include "processor/PluginProcessor.h"

struct EngineStageRig
{
    explicit EngineStageRig (double rate) : sampleRate (rate) { sorn->prepare (rate); }

    // Runs Sorn over a block of silence of its own, so that the position and
    // the sends move as in the processor while the stage under test sees
    // only its own input.
    void runSorn (int numSamples)
    {
        scratch.assign ((size_t) numSamples * 2, 0.0f);
        StageBlock block;
        block.left = scratch.data();
        block.right = scratch.data() + numSamples;
        block.dryLeft = block.left;
        block.dryRight = block.right;
        block.numSamples = numSamples;
        sorn->process (block);
    }

    std::unique_ptr<Dravolune2AudioProcessor> processor = std::make_unique<Dravolune2AudioProcessor>();
    PluginParameters& params = processor->params;
    std::unique_ptr<Sorn> sorn = std::make_unique<Sorn> (&processor->params);
    double sampleRate;
    std::vector<float> scratch;
};

// A stereo (or mono) signal of numSamples per channel.
struct StereoSignal
{
    StereoSignal (int numSamples, bool isStereo = true)
        : left ((size_t) numSamples, 0.0f), right ((size_t) numSamples, 0.0f), stereo (isStereo) {}

    StageBlock block (int start, int length, double bpm = 120.0)
    {
        StageBlock b;
        b.left = left.data() + start;
        b.right = stereo ? right.data() + start : b.left;
        b.dryLeft = b.left;
        b.dryRight = b.right;
        b.numSamples = length;
        b.stereo = stereo;
        b.hostBpm = bpm;
        return b;
    }

    int size() const { return (int) left.size(); }

    void fillNoise (int seed, float amplitude = 0.5f)
    {
        juce::Random random (seed);
        for (size_t i = 0; i < left.size(); ++i)
        {
            left[i] = (random.nextFloat() * 2.0f - 1.0f) * amplitude;
            right[i] = (random.nextFloat() * 2.0f - 1.0f) * amplitude;
        }
    }

    std::vector<float> left, right;
    bool stereo;
};

// Runs a stage over the whole signal in blocks; process (block) is called per block.
template <typename ProcessFn>
void renderInBlocks (StereoSignal& signal, int blockSize, ProcessFn&& process, double bpm = 120.0)
{
    for (int start = 0; start < signal.size(); start += blockSize)
    {
        auto block = signal.block (start, std::min (blockSize, signal.size() - start), bpm);
        process (block);
    }
}

inline bool allFinite (const std::vector<float>& samples, int from = 0)
{
    for (size_t i = (size_t) from; i < samples.size(); ++i)
        if (! std::isfinite (samples[i]))
            return false;
    return true;
}

inline float peakOf (const std::vector<float>& samples, int from, int to)
{
    float peak = 0.0f;
    for (int i = from; i < to; ++i)
        peak = std::max (peak, std::abs (samples[(size_t) i]));
    return peak;
}

inline int indexOfPeak (const std::vector<float>& samples, int from, int to)
{
    int best = from;
    for (int i = from; i < to; ++i)
        if (std::abs (samples[(size_t) i]) > std::abs (samples[(size_t) best]))
            best = i;
    return best;
}
