/*
 * Runs the stereo chorus sample by sample. Each block, process loads the parameters into linear
 * smoothers and reads Sorn's X and Y axes once as smoother targets. When the stage is on, it
 * advances two triangle oscillators and turns them, the range and the spread into a delay per
 * channel. It then writes input plus scaled feedback into each line and reads it back with linear
 * interpolation. prepare must run before process, since it sets the sample rate and clears the
 * lines, phases and feedback.
 */
#include "Chorus.h"

#include <algorithm>
#include <cmath>

#include "Sorn.h"
#include "processor/PluginParameters.h"

namespace
{
    // Relaxed loads: each parameter is read as a plain number, with no ordering against the other
    // parameters.
    float load (const std::atomic<float>& value) noexcept { return value.load (std::memory_order_relaxed); }
    bool load (const std::atomic<bool>& value) noexcept { return value.load (std::memory_order_relaxed); }
}

Chorus::Chorus (PluginParameters* parameters) : params (parameters) {}

void Chorus::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    inverseSampleRate = 1.0 / newSampleRate;
    writeIndex = 0;
    feedbackL = feedbackR = 0.0f;
    delayLineL.clear();
    delayLineR.clear();
    phaseA = phaseB = 0.0f;

    // Resetting the smoothers to the new rate sets their ramp times: 0.3 s for rate, 0.05 s for
    // range, 0.1 s for the rest.
    rateSmoother.reset (newSampleRate, 0.3);
    spreadSmoother.reset (newSampleRate, 0.1);
    rangeSmoother.reset (newSampleRate, 0.05);
    feedbackSmoother.reset (newSampleRate, 0.1);
    depthSmoother.reset (newSampleRate, 0.1);
    xSmoother.reset (newSampleRate, 0.1);
    ySmoother.reset (newSampleRate, 0.1);
}

void Chorus::release()
{
    writeIndex = 0;
    feedbackL = feedbackR = 0.0f;
    delayLineL.clearIfInUse();
    delayLineR.clearIfInUse();
}

float Chorus::triangle (float q) noexcept
{
    // Cycle position in [0, 1); positions reach at most 1.5 here, so one
    // subtraction gives exactly what the floating remainder gives.
    float t;
    if (q >= 0.0f && q < 1.0f)
        t = q;
    else if (q >= 1.0f && q < 2.0f)
        t = q - 1.0f;
    else
        t = std::fmod (q, 1.0f);

    // Worked values: t = 0 gives m = 0, w = -1 and 1; t = 0.25 gives w = 0 and 0.5; t = 0.5 gives
    // w = 1 and 0.
    const double m = std::min ((double) t, 1.0 - (double) t);
    const double w = 4.0 * (m - 0.25);
    return (float) (0.5 - 0.5 * w);
}

float Chorus::readLine (const DelayLineMemory<float>& line, double position) const noexcept
{
    // The position is inside [0, lineLength) for every delay the parameters
    // allow; anything else (a non-finite or far-out value) is folded back
    // with one remainder instead of a loop, and never indexes the line.
    if (! (position >= 0.0 && position < (double) lineLength))
    {
        position = std::isfinite (position) ? std::fmod (position, (double) lineLength) : 0.0;
        if (position < 0.0)
            position += (double) lineLength;
    }

    // Example: position 10.25 gives i = 10 and frac 0.25, so the result is line[10] * 0.25 +
    // line[9] * 0.75; at i = 0 the second tap wraps to the last slot.
    auto i = (int) position;
    if (i >= lineLength) // rounding of the wrap can land exactly on the end
        i -= lineLength;

    const auto frac = (float) (position - (double) i);
    const auto a = line[(size_t) i];
    const auto b = line[(size_t) (i > 0 ? i - 1 : lineLength - 1)];
    return a * frac + b * (1.0f - frac);
}

void Chorus::process (const StageBlock& block, Sorn& sorn)
{
    const auto x = sorn.getXaxis();
    const auto y = sorn.getYaxis();

    const auto r = load (params->chorusRate);
    rateSmoother.setTargetValue (r);
    spreadSmoother.setTargetValue (load (params->chorusSpread));
    rangeSmoother.setTargetValue (load (params->chorusRange));
    feedbackSmoother.setTargetValue (load (params->chorusFeedback));
    depthSmoother.setTargetValue (load (params->chorusDepth));
    xSmoother.setTargetValue (x);
    ySmoother.setTargetValue (y);

    const auto numSamples = block.numSamples;

    // Feedback is zeroed so that turning the stage back on starts without a stale feedback sample.
    if (! load (params->chorusPower))
    {
        // Off: the audio passes; every smoother but X keeps following.
        for (auto* smoother : { &rateSmoother, &spreadSmoother, &rangeSmoother, &feedbackSmoother, &depthSmoother, &ySmoother })
            if (smoother->isSmoothing())
                for (int i = 0; i < numSamples; ++i)
                    smoother->getNextValue();

        feedbackL = feedbackR = 0.0f;
        return;
    }

    const bool depthFollowsY = load (params->chorusDepthYaxis);
    // The phase step uses the unsmoothed rate once per block; for example, 5 at 48 kHz steps about
    // 0.000104 of a cycle per sample. The smoothed rate only shapes k below.
    const auto increment = (float) (inverseSampleRate * (double) r);
    const auto length = (double) lineLength;

    float* const left = block.left;
    float* const right = block.right;
    const bool stereo = block.stereo;

    for (int n = 0; n < numSamples; ++n)
    {
        const auto L = left[n];
        const auto R = right[n];

        const auto rateS = rateSmoother.getNextValue();
        const auto spreadS = spreadSmoother.getNextValue();
        const auto rangeS = rangeSmoother.getNextValue();
        const auto feedbackS = feedbackSmoother.getNextValue();
        const auto depthS = depthSmoother.getNextValue();
        const auto xS = xSmoother.getNextValue();
        const auto yS = ySmoother.getNextValue();

        // k scales the X-side modulation: rateS = 5 gives 1, rateS = 15 gives (10 * 0.5) / -10 + 1
        // = 0.5.
        const auto k = ((rateS - 5.0f) * 0.5f) / -10.0f + 1.0f;
        // Feedback 1 sends back at most 0.9 of the line's output.
        const auto g = 0.9f * feedbackS;
        const auto s = spreadS;

        // Both oscillators start at 0 and advance by the same increment, so
        // the X-side triangles equal the plain ones.
        const auto A = triangle (phaseA);
        const auto B = triangle (phaseA + s / 2.0f);
        const auto C = triangle (phaseA + s / 4.0f);
        const auto D = triangle (phaseB);
        const auto E = (phaseB == phaseA) ? B : triangle (phaseB + s / 2.0f);
        const auto F = (phaseB == phaseA) ? C : triangle (phaseB + s / 4.0f);

        phaseA += increment;
        if (phaseA >= 1.0f)
            phaseA = phaseA - 1.0f >= 1.0f ? std::fmod (phaseA, 1.0f) : phaseA - 1.0f;
        phaseB += increment;
        if (phaseB >= 1.0f)
            phaseB = phaseB - 1.0f >= 1.0f ? std::fmod (phaseB, 1.0f) : phaseB - 1.0f;

        const auto oneMinusX = 1.0f - xS;
        const auto mL = A * oneMinusX + xS * k * D;
        const auto mR = B * oneMinusX + xS * k * E;
        const auto mC = C * oneMinusX + xS * k * F;

        // Example: rangeS = 10 and mL = 1 give (10 + 0.5) * 0.001 = 0.0105 s; mL = 0 gives the 0.5
        // ms floor.
        delayTime[0] = (double) ((rangeS * mL + 0.5f) * 0.001f);
        delayTime[1] = (double) ((rangeS * mR + 0.5f) * 0.001f);
        centreDelayTime[0] = centreDelayTime[1] = (double) ((rangeS * mC + 0.5f) * 0.001f);

        // A non-finite input sample is written as silence so that it cannot
        // circulate in the feedback loop.
        auto vL = L + g * feedbackL;
        auto vR = R + g * feedbackR;
        if (! std::isfinite (vL)) vL = 0.0f;
        if (! std::isfinite (vR)) vR = 0.0f;
        delayLineL[(size_t) writeIndex] = vL;
        delayLineR[(size_t) writeIndex] = vR;

        // Read positions trail the write index by the channel delay plus the spread-scaled centre
        // delay; 0.0105 s at 48 kHz is 504 samples back. One addition of the length handles a
        // small negative result, and readLine folds anything else.
        const auto centre = (double) s * (centreDelayTime[0] * sampleRate);
        auto pL = (double) writeIndex - (sampleRate * delayTime[0] + centre);
        auto pR = (double) writeIndex - (sampleRate * delayTime[1] + centre);
        if (pL < 0.0) pL += length;
        if (pR < 0.0) pR += length;

        const auto outL = readLine (delayLineL, pL);
        const auto outR = readLine (delayLineR, pR);

        // The index advances only after the read, so a zero delay would read the sample just
        // written.
        if (++writeIndex >= lineLength)
            writeIndex = 0;

        feedbackL = outL;
        feedbackR = outR;

        // With depth tied to Y, the wet level is depth times the smoothed Y axis; otherwise it is
        // the depth alone.
        const auto wet = depthS * (depthFollowsY ? yS : 1.0f);
        left[n] = (float) ((double) L + (double) outL * (double) wet);
        // In mono blocks the right channel is left untouched, though its line still runs.
        if (stereo)
            right[n] = (float) ((double) R + (double) outR * (double) wet);
    }
}
