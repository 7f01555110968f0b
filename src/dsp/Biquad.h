#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// A two-pole filter with the framework filter's coefficient layout and exactly
// its per-sample arithmetic (including the snap of tiny outputs to zero), kept
// inline and without a lock, for stages that run many filters per sample.
class Biquad
{
public:
    void setCoefficients (const juce::IIRCoefficients& newCoefficients) noexcept
    {
        for (int i = 0; i < 5; ++i)
            coefficients[i] = newCoefficients.coefficients[i];
    }

    juce::IIRCoefficients getCoefficients() const noexcept
    {
        juce::IIRCoefficients result;
        for (int i = 0; i < 5; ++i)
            result.coefficients[i] = coefficients[i];
        return result;
    }

    void reset() noexcept { v1 = v2 = 0.0f; }

    float processSingleSampleRaw (float in) noexcept
    {
        auto out = coefficients[0] * in + v1;
       #if JUCE_INTEL
        if (! (out < -1.0e-8f || out > 1.0e-8f))
            out = 0.0f;
       #endif

        v1 = coefficients[1] * in - coefficients[3] * out + v2;
        v2 = coefficients[2] * in - coefficients[4] * out;
        return out;
    }

    float coefficients[5] {};
    float v1 = 0.0f, v2 = 0.0f;
};
