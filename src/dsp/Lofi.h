#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "LinearSmoother.h"
#include "StageBlock.h"

class PluginParameters;

// Lo-fi colour: the signal is split at 750 Hz, the upper band soft-limited by
// an arc tangent and added to the lower band, the sum passed through a
// hyperbolic tangent and darkened by a high shelf whose corner falls as the
// amount rises, then mixed with the stage's input by the amount.
class Lofi
{
public:
    explicit Lofi (PluginParameters* parameters) : params (parameters) {}

    void prepare (double newSampleRate);
    void process (const StageBlock& block);

    static float shelfFrequency (float amount) noexcept { return amount * -17500.0f + 20000.0f; }

    PluginParameters* params;
    double sampleRate = -1.0;
    float highPassFreqCache = 1.0e20f;
    float lowPassFreqCache = 1.0e20f;
    float shelfFreqCache = 1.0e20f; // the corner before it is limited
    juce::SingleThreadedIIRFilter lowPassL, lowPassR;
    juce::SingleThreadedIIRFilter highPassL, highPassR;
    juce::SingleThreadedIIRFilter shelfL, shelfR;
    LinearSmoother mixSmoother;

private:
    float processSample (float x, juce::SingleThreadedIIRFilter& lowPass, juce::SingleThreadedIIRFilter& highPass,
                         juce::SingleThreadedIIRFilter& shelf, float amount) noexcept;

    float maxFrequency = 20000.0f;
};
