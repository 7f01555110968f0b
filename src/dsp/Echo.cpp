/*
 * Runs the echo stage one sample at a time. Each sample reads both delay lines at a fractional
 * delay that glides towards its target. It mixes that read into the output, then writes the input
 * plus the damped, saturated feedback back at writeIndex. prepare must run before process, because
 * it clears the lines (nothing may read them before) and resets the smoothers, filter caches and
 * delay state. release zeroes the lines only if prepare has cleared them. Parameters and Sorn's
 * sends are read once per block, while the smoothers, modulation and delay targets advance per
 * sample.
 */
#include "Echo.h"

#include <algorithm>
#include <cmath>

#include "Sorn.h"
#include "processor/PluginParameters.h"

namespace
{
    float load (const std::atomic<float>& value) noexcept { return value.load (std::memory_order_relaxed); }
    bool load (const std::atomic<bool>& value) noexcept { return value.load (std::memory_order_relaxed); }
    int load (const std::atomic<int>& value) noexcept { return value.load (std::memory_order_relaxed); }

    // Per-sample one-pole coefficients for the modulation follower and the delay glide, rounded to
    // float and then widened.
    constexpr double modulationCoefficient = (double) 0.00002f;
    constexpr double glideCoefficient = (double) 0.00009f;
    // offsetRange is 0.3, so echoOffset 0 gives k = 1 and echoOffset 100 gives k = 1.3.
    constexpr float offsetRange = 1.3f - 1.0f;
    constexpr float feedbackScale = 0.9f;

    // Brings a read position into [0, length). Delays stay within the line,
    // so one addition does; anything else is folded with one remainder, and a
    // value that is not finite reads at 0 instead of indexing the line.
    double wrapPosition (double position, double length) noexcept
    {
        // Example: writeIndex 10 and delay 100 give -90, which the second case turns into 3071910
        // for a 3072000-sample line.
        if (position >= 0.0 && position < length)
            return position;
        if (position < 0.0 && position >= -length)
            return position + length;
        if (! std::isfinite (position))
            return 0.0;

        // fmod keeps the sign of position, so a negative remainder is moved up by one length.
        position = std::fmod (position, length);
        return position < 0.0 ? position + length : position;
    }
}

Echo::Echo (PluginParameters* parameters) : params (parameters) {}

void Echo::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // Caps filter corners below Nyquist: 44100 Hz keeps 20000 Hz, while 32000 Hz gives 15680 Hz.
    maxFrequency = (float) std::min (20000.0, 0.49 * newSampleRate);
    writeIndex = 0;
    delayLineL.clear();
    delayLineR.clear();
    feedbackL = feedbackR = 0.0f;

    for (auto* smoother : { &feedbackSmoother, &dampSmoother, &inputSmoother, &mixSmoother, &ySmoother, &depthSmoother })
        smoother->reset (newSampleRate, 0.01);

    // No cut-off equals 1e20, so the first filtered sample always builds both coefficient sets.
    lowPassFreqCache = highPassFreqCache = 1.0e20f;
    for (int c = 0; c < 2; ++c)
        targetDelay[c] = sendState[c] = currentDelay[c] = 0.0;
}

// Silences the lines and feedback without writing memory that prepare has not yet cleared.
void Echo::release()
{
    writeIndex = 0;
    delayLineL.clearIfInUse();
    delayLineR.clearIfInUse();
    feedbackL = feedbackR = 0.0f;
}

void Echo::process (const StageBlock& block, Sorn& sorn)
{
    const auto wowAmount = load (params->sornWowEcho);
    const auto flutterAmount = load (params->sornFlutterEcho);
    const float send[2] = { sorn.getSpreadSendL (wowAmount, flutterAmount, true, true),
                            sorn.getSpreadSendR (wowAmount, flutterAmount, true, true) };

    sorn.getXaxis(); // steps the pad smoothers; the echo uses Y only
    const auto Y = sorn.getYaxis();

    feedbackSmoother.setTargetValue (load (params->echoFeedback));
    dampSmoother.setTargetValue (load (params->echoDamp));
    inputSmoother.setTargetValue (load (params->echoInput));
    mixSmoother.setTargetValue (load (params->echoMix));
    ySmoother.setTargetValue (Y);
    depthSmoother.setTargetValue (load (params->sornDepth));

    const auto rateLeft = load (params->echoRateLeft);
    const auto rateRight = load (params->echoRateRight);
    // An out-of-range rate index gives 0 beats, so its synced target becomes a delay of 0.
    const auto beatsL = (rateLeft >= 0 && rateLeft < numNoteValues) ? noteBeats[rateLeft] : 0.0;
    const auto beatsR = (rateRight >= 0 && rateRight < numNoteValues) ? noteBeats[rateRight] : 0.0;

    const auto bpm = block.hostBpm;
    // With bpm 0 this is infinite; it is used only under the bpm > 0 test below.
    const auto secondsPerBeat = 60.0 / bpm;
    const auto sr = sampleRate;
    // longestDelay is 3071999 samples, which is 64 s at 48000 Hz.
    const auto length = (double) lineLength;
    const auto longestDelay = length - 1.0;

    float* const left = block.left;
    float* const right = block.right;
    const bool stereo = block.stereo;
    float* const lineL = delayLineL.data();
    float* const lineR = delayLineR.data();

    for (int n = 0; n < block.numSamples; ++n)
    {
        const auto L = left[n];
        const auto R = right[n];

        const auto fb = feedbackSmoother.getNextValue();
        const auto inLevel = inputSmoother.getNextValue();
        const auto mix = mixSmoother.getNextValue();
        const auto y = ySmoother.getNextValue();
        const auto depth = depthSmoother.getNextValue();

        float mod[2];
        for (int c = 0; c < 2; ++c)
        {
            // sendState follows depth × send with coefficient 0.00002, so it settles over tens of
            // thousands of samples. mod = 1 + 0.5·y·sendState: y = 1 and sendState = 0.2 give 1.1,
            // a delay 10% longer.
            sendState[c] += ((double) (depth * send[c]) - sendState[c]) * modulationCoefficient;
            mod[c] = (float) (1.0 + 0.5 * (double) y * sendState[c]);
        }

        // The offset factor k scales only the left synced target.
        const auto k = 1.0f + load (params->echoOffset) * offsetRange / 100.0f;

        // Delay targets. A target beyond the line (a slow tempo, or one so
        // close to zero that it overflows) reads the oldest sample the line
        // holds instead of wrapping round to recent ones; a target that is not
        // a number is skipped and the delay keeps gliding to the last one.
        double newTarget[2] = { targetDelay[0], targetDelay[1] };
        if (load (params->echoSync) == 1)
        {
            if (bpm > 0.0)
            {
                // With link on, the right channel takes the left note value but neither k nor the
                // left modulation.
                const auto beatsRight = load (params->echoLink) ? beatsL : beatsR;
                // Example: 48000 Hz, 120 bpm (0.5 s per beat), one beat, k = 1, mod = 1 gives
                // 24000 samples.
                newTarget[0] = sr * secondsPerBeat * ((double) k * ((double) mod[0] * beatsL));
                newTarget[1] = sr * secondsPerBeat * ((double) mod[1] * beatsRight);
            }
        }
        else
        {
            // Millisecond mode: echoOffsetMs is added to the left time only; 250 ms at 48000 Hz is
            // 12000 samples.
            newTarget[0] = sr * (double) ((load (params->echoTimeLeft) + load (params->echoOffsetMs)) * mod[0] * 0.001f);
            newTarget[1] = sr * (double) (load (params->echoTimeRight) * mod[1] * 0.001f);
        }
        // Infinity is capped to longestDelay by min, while NaN fails the test and the old target
        // stays.
        for (int c = 0; c < 2; ++c)
            if (! std::isnan (newTarget[c]))
                targetDelay[c] = std::min (newTarget[c], longestDelay);

        float wet[2];
        for (int c = 0; c < 2; ++c)
        {
            // The delay moves 0.009% of the remaining gap each sample, so the read pointer runs
            // faster or slower than the write pointer until it settles, which shifts the pitch.
            currentDelay[c] += (targetDelay[c] - currentDelay[c]) * glideCoefficient;

            const auto p = wrapPosition ((double) writeIndex - currentDelay[c], length);
            auto i = (int) p;
            if (i >= lineLength) // rounding of the wrap can land exactly on the end
                i -= lineLength;
            // Linear interpolation between i - 1 and i, weighting i by frac. p = 99.25 gives
            // 0.75·line[98] + 0.25·line[99]. At i = 0 the earlier index wraps to the last sample.
            const auto prev = (i > 0 ? i : i + lineLength) - 1;
            const auto frac = (float) (p - (double) i);
            const float* line = c == 0 ? lineL : lineR;
            wet[c] = (1.0f - frac) * line[prev] + frac * line[i];
        }

        // Loop mode holds the gain at 1; otherwise the smoothed feedback is scaled by 0.9.
        const auto g = load (params->echoLoop) ? 1.0f : feedbackScale * fb;
        const auto ig = load (params->echoInputYaxis) ? inLevel * y : inLevel;
        const bool pingPong = load (params->echoPingPong);

        // feedbackL/R still hold last sample's wet reads (set below), so each becomes input × ig
        // plus wet × g. In ping-pong the right sum takes no input; the crossed writes below feed
        // it from the left.
        feedbackL = L * ig + feedbackL * g;
        feedbackR = pingPong ? feedbackR * g : feedbackR * g + R * ig;

        // A non-finite input is fed back as silence so that it cannot
        // circulate in the lines and the damping filters.
        if (! std::isfinite (feedbackL)) feedbackL = 0.0f;
        if (! std::isfinite (feedbackR)) feedbackR = 0.0f;

        // The damp ramp is stepped twice per sample, once for the low-pass and once for the
        // high-pass.
        const auto damp1 = dampSmoother.getNextValue();
        const auto damp2 = dampSmoother.getNextValue();

        // When the echo is off, silence is written into the lines and the output samples are left
        // as they came in.
        if (! load (params->echoPower))
        {
            feedbackL = feedbackR = 0.0f;
            lineL[writeIndex] = 0.0f;
            lineR[writeIndex] = 0.0f;
        }
        else
        {
            if (load (params->echoFilter))
            {
                // Damp 0 gives a 10000 Hz low-pass and a 20 Hz high-pass; damp 100 gives 2500 Hz
                // and 900 Hz. Coefficients follow the damp value, but each filter runs only while
                // its damp value is above 0.
                const auto fLP = lowPassFrequency (damp1);
                if (fLP != lowPassFreqCache)
                {
                    lowPassFreqCache = fLP;
                    lowPassL.setCoefficients (juce::IIRCoefficients::makeLowPass (sr, std::clamp (fLP, 1.0f, maxFrequency)));
                    lowPassR.setCoefficients (lowPassL.getCoefficients());
                }

                const auto fHP = highPassFrequency (damp2);
                if (fHP != highPassFreqCache)
                {
                    highPassFreqCache = fHP;
                    highPassL.setCoefficients (juce::IIRCoefficients::makeHighPass (sr, std::clamp (fHP, 1.0f, maxFrequency)));
                    highPassR.setCoefficients (highPassL.getCoefficients());
                }

                if (damp1 > 0.0f)
                {
                    feedbackL = lowPassL.processSingleSampleRaw (feedbackL);
                    feedbackR = lowPassR.processSingleSampleRaw (feedbackR);
                }
                if (damp2 > 0.0f)
                {
                    feedbackL = highPassL.processSingleSampleRaw (feedbackL);
                    feedbackR = highPassR.processSingleSampleRaw (feedbackR);
                }
            }

            // In mono only the left line is written and only the left output is mixed.
            if (stereo)
            {
                // Small values pass almost unchanged, while saturate(1) = 513/576 ≈ 0.89.
                lineL[writeIndex] = saturate (pingPong ? feedbackR : feedbackL);
                lineR[writeIndex] = saturate (pingPong ? feedbackL : feedbackR);
            }
            else
            {
                lineL[writeIndex] = saturate (feedbackL);
            }

            // The wet reads become the feedback state for the next sample.
            feedbackL = wet[0];
            feedbackR = wet[1];

            left[n] = wet[0] * mix + L * (1.0f - mix);
            if (stereo)
                right[n] = wet[1] * mix + R * (1.0f - mix);
        }

        if (++writeIndex >= lineLength)
            writeIndex = 0;
    }
}
