#include "Master.h"

#include <cmath>

void Master::prepare (double sampleRate)
{
    gainSmoother.reset (sampleRate, 0.01);
    mixSmoother.reset (sampleRate, 0.01);
}

void Master::process (const StageBlock& block, float outputVolume, float dryWetMix)
{
    float* const left = block.left;
    float* const right = block.right;
    const float* const dryLeft = block.dryLeft;
    const float* const dryRight = block.dryRight;
    const bool stereo = block.stereo;
    const auto numSamples = block.numSamples;

    // Fully dry, the wet part is left out instead of added as zero, so that the
    // input passes bit for bit whatever the wet holds.
    auto mixSample = [] (float wet, float dry, float gain, float wetShare, float dryShare) noexcept
    {
        return wetShare == 0.0f ? dry * dryShare : (wet * gain) * wetShare + dry * dryShare;
    };

    int n = 0;
    while (n < numSamples)
    {
        if (! gainSmoother.isSmoothing() && ! mixSmoother.isSmoothing() && n > 0)
        {
            // Both values stand still for the rest of the block.
            const auto g = gainSmoother.getNextValue();
            const auto m = limitMix (mixSmoother.getNextValue());
            const auto wetShare = std::sqrt (m);
            const auto dryShare = std::sqrt (1.0f - m);

            if (wetShare == 0.0f)
            {
                for (; n < numSamples; ++n)
                {
                    left[n] = dryLeft[n] * dryShare;
                    if (stereo)
                        right[n] = dryRight[n] * dryShare;
                }
                break;
            }

            for (; n < numSamples; ++n)
            {
                left[n] = mixSample (left[n], dryLeft[n], g, wetShare, dryShare);
                if (stereo)
                    right[n] = mixSample (right[n], dryRight[n], g, wetShare, dryShare);
            }
            break;
        }

        const auto g = gainSmoother.getNextValue();
        const auto m = limitMix (mixSmoother.getNextValue());
        const auto wetShare = std::sqrt (m);
        const auto dryShare = std::sqrt (1.0f - m);

        left[n] = mixSample (left[n], dryLeft[n], g, wetShare, dryShare);
        if (stereo)
            right[n] = mixSample (right[n], dryRight[n], g, wetShare, dryShare);

        // The new targets take effect from the block's second sample.
        if (n == 0)
        {
            gainSmoother.setTargetValue (outputVolume);
            mixSmoother.setTargetValue (dryWetMix);
        }
        ++n;
    }
}
