/*
 * Colours the signal with the lo-fi stage. prepare stores the rate, the corner limit and fresh
 * coefficient caches; process reads lofiMix once per block and steps the mix smoother each sample.
 * Coefficients are rebuilt only when their frequency differs from its cache. The split frequency
 * is fixed, so the low- and high-pass coefficients are set once after each prepare, while the
 * shelf follows the smoothed amount. Each channel then goes through processSample with its own
 * filters.
 */
#include "Lofi.h"

#include <cmath>

#include "processor/PluginParameters.h"

namespace
{
    constexpr float splitFrequency = 750.0f;
}

void Lofi::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    maxFrequency = (float) std::min (20000.0, 0.49 * newSampleRate);
    mixSmoother.reset (newSampleRate, 0.01);
    // No frequency equals 1e20, so the first processed sample builds every coefficient set.
    highPassFreqCache = lowPassFreqCache = shelfFreqCache = 1.0e20f;
}

float Lofi::processSample (float x, juce::SingleThreadedIIRFilter& lowPass, juce::SingleThreadedIIRFilter& highPass,
                           juce::SingleThreadedIIRFilter& shelf, float amount) noexcept
{
    // A non-finite sample enters the filters as silence so that it cannot
    // stay in their state.
    const auto in = std::isfinite (x) ? x : 0.0f;

    const auto lp = lowPass.processSingleSampleRaw (in);
    const auto hp = highPass.processSingleSampleRaw (in);
    const float limitedHigh = std::atan (10.0f * hp);
    // The arc tangent limits the high band to ±π/2, so after dividing by π it adds at most ±0.5
    // before the tanh.
    const auto s = (float) std::tanh ((double) lp + (double) limitedHigh / 3.14159265359);
    const auto y = shelf.processSingleSampleRaw (s);
    // The dry term uses x as it came in, and only the filtered path sees the sanitised sample.
    return y * amount + x * (1.0f - amount);
}

void Lofi::process (const StageBlock& block)
{
    const auto amountNow = params->lofiMix.load (std::memory_order_relaxed);
    mixSmoother.setTargetValue (amountNow);

    const auto numSamples = block.numSamples;

    // At zero amount the block is left untouched and the filters do not run. The smoother is still
    // stepped through the block so that its ramp keeps time.
    if (amountNow <= 0.0f)
    {
        if (mixSmoother.isSmoothing())
            for (int i = 0; i < numSamples; ++i)
                mixSmoother.getNextValue();
        return;
    }

    float* const left = block.left;
    float* const right = block.right;
    const bool stereo = block.stereo;

    for (int n = 0; n < numSamples; ++n)
    {
        const auto m = mixSmoother.getNextValue();

        if (highPassFreqCache != splitFrequency)
        {
            highPassFreqCache = splitFrequency;
            highPassL.setCoefficients (juce::IIRCoefficients::makeHighPass (sampleRate, std::min (splitFrequency, maxFrequency)));
            highPassR.setCoefficients (highPassL.getCoefficients());
        }
        if (lowPassFreqCache != splitFrequency)
        {
            lowPassFreqCache = splitFrequency;
            lowPassL.setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, std::min (splitFrequency, maxFrequency)));
            lowPassR.setCoefficients (lowPassL.getCoefficients());
        }

        // Amount 0 gives a 20000 Hz corner, 0.5 gives 11250 Hz and 1 gives 2500 Hz. The corner is
        // then held to [30, maxFrequency].
        const auto f = shelfFrequency (m);
        if (f != shelfFreqCache)
        {
            shelfFreqCache = f;
            const auto corner = f > maxFrequency ? maxFrequency : (f >= 30.0f ? f : 30.0f);
            // A high shelf with Q 1 and gain factor 0.3 that darkens everything above the corner.
            shelfL.setCoefficients (juce::IIRCoefficients::makeHighShelf (sampleRate, corner, 1.0, 0.3f));
            shelfR.setCoefficients (shelfL.getCoefficients());
        }

        left[n] = processSample (left[n], lowPassL, highPassL, shelfL, m);
        // In mono the right buffer is not written.
        if (stereo)
            right[n] = processSample (right[n], lowPassR, highPassR, shelfR, m);
    }
}
