#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "DelayLineMemory.h"
#include "LinearSmoother.h"
#include "StageBlock.h"

class PluginParameters;
class Sorn;

// Stereo tape-style echo: two long delay lines whose read delay glides towards
// its target, so every change of time bends the pitch of the repeats. The
// feedback path holds an optional damping low-/high-pass pair and a rational
// saturator; ping-pong crosses the lines, loop mode holds the feedback at 1.
class Echo
{
public:
    static constexpr int lineLength = 3072000;
    static constexpr int numNoteValues = 13;
    // Note values in beats, indexed by the rate choices (single-precision thirds).
    static constexpr double noteBeats[numNoteValues] = { 4.0, 3.0, 2.0, (double) (4.0f / 3.0f), 1.5, 1.0, (double) (2.0f / 3.0f),
                                                         0.75, 0.5, (double) (1.0f / 3.0f), 0.375, 0.25, (double) (1.0f / 6.0f) };

    explicit Echo (PluginParameters* parameters);

    void prepare (double newSampleRate);
    void release();
    void process (const StageBlock& block, Sorn& sorn);

    // The feedback saturator: x (x^2 + 512) / (64 x^2 + 512).
    static float saturate (float x) noexcept { return x * (x * x + 512.0f) / (64.0f * x * x + 512.0f); }

    // Delay damping cut-offs for a damping amount of 0 to 100.
    static float lowPassFrequency (float damp) noexcept { return damp * -7500.0f / 100.0f + 10000.0f; }
    static float highPassFrequency (float damp) noexcept { return damp * 880.0f / 100.0f + 20.0f; }

    PluginParameters* params;
    double sampleRate = -1.0;

    // Single-precision samples: the saturator's float result is what is
    // written, and reads are narrowed to float. Cleared by prepare.
    DelayLineMemory<float> delayLineL { lineLength };
    DelayLineMemory<float> delayLineR { lineLength };

    float feedbackL = 0.0f;
    float feedbackR = 0.0f;
    double targetDelay[2] {};  // samples
    double sendState[2] {};    // follows Sorn depth x echo send
    double currentDelay[2] {}; // samples; glides towards targetDelay
    int writeIndex = 0;

    float lowPassFreqCache = 1.0e20f;
    float highPassFreqCache = 1.0e20f;
    juce::SingleThreadedIIRFilter lowPassL, lowPassR;
    juce::SingleThreadedIIRFilter highPassL, highPassR;

    LinearSmoother feedbackSmoother;
    LinearSmoother dampSmoother { 20.0f };
    LinearSmoother inputSmoother;
    LinearSmoother mixSmoother;
    LinearSmoother ySmoother;
    LinearSmoother depthSmoother;

private:
    float maxFrequency = 20000.0f;
};
