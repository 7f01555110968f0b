#include "Phltr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Sorn.h"
#include "processor/PluginParameters.h"

namespace
{
    float load (const std::atomic<float>& value) noexcept { return value.load (std::memory_order_relaxed); }
    bool load (const std::atomic<bool>& value) noexcept { return value.load (std::memory_order_relaxed); }

    // The follower coefficient is the single-precision 0.002, used in double.
    constexpr double followerCoefficient = (double) 0.002f;
    // 0.2 as the single-precision difference 1 - 0.8.
    constexpr float boostShare = 1.0f - 0.8f;
}

void Phltr::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    maxFrequency = (float) std::min (20000.0, 0.49 * newSampleRate);

    peakResSmoother.reset (newSampleRate, 0.01);
    cutoffSmoother.reset (newSampleRate, 0.05);
    scaleSmoother.reset (newSampleRate, 0.05);
    ySmoother.reset (newSampleRate, 0.01);
    wowAmountSmoother.reset (newSampleRate, 0.01);
    flutterAmountSmoother.reset (newSampleRate, 0.01);
    sornDepthSmoother.reset (newSampleRate, 0.01);

    wowSendL = wowSendR = flutterSendL = flutterSendR = 0.0;
    lastInputSum = 1.0e20f;

    // Designs made for the previous rate are void; the filter states stay.
    leftPeaks.invalidate();
    rightPeaks.invalidate();
    rightSharesLeft = false;
    for (int i = 0; i < 4; ++i)
        cutFrequency[i] = cutQ[i] = -1.0f;
}

bool PeakBank::design (double sampleRate, const float (&frequencies)[size], double q, float gain) noexcept
{
    if (valid && q == lastQ && gain == lastGain)
    {
        bool same = true;
        for (int j = 0; j < size; ++j)
            same = same && frequencies[j] == lastFrequency[j];
        if (same)
            return false;
    }

    double newOmega[size];
    bool small = valid && stepsSinceExact < 64;
    for (int j = 0; j < size; ++j)
    {
        newOmega[j] = (juce::MathConstants<double>::twoPi * std::max ((double) frequencies[j], 2.0)) / sampleRate;
        small = small && std::abs (newOmega[j] - omega[j]) < 1.0e-3;
    }

    if (small)
    {
        for (int j = 0; j < size; ++j)
        {
            const double delta = newOmega[j] - omega[j];
            const double delta2 = delta * delta;
            const double sinDelta = delta * (1.0 - delta2 / 6.0 * (1.0 - delta2 / 20.0));
            const double cosDelta = 1.0 - delta2 / 2.0 * (1.0 - delta2 / 12.0 * (1.0 - delta2 / 30.0));
            const double s = sinOmega[j] * cosDelta + cosOmega[j] * sinDelta;
            const double c = cosOmega[j] * cosDelta - sinOmega[j] * sinDelta;
            sinOmega[j] = s;
            cosOmega[j] = c;
        }
        ++stepsSinceExact;
    }
    else
    {
        for (int j = 0; j < size; ++j)
        {
            sinOmega[j] = std::sin (newOmega[j]);
            cosOmega[j] = std::cos (newOmega[j]);
        }
        stepsSinceExact = 0;
    }

    const double amplitude = std::max (0.0f, std::sqrt (gain));
    for (int j = 0; j < size; ++j)
    {
        omega[j] = newOmega[j];
        lastFrequency[j] = frequencies[j];

        const double alpha = 0.5 * sinOmega[j] / q;
        const double c2 = -2.0 * cosOmega[j];
        const double alphaTimesA = alpha * amplitude;
        const double alphaOverA = alpha / amplitude;
        const double a = 1.0 / (1.0 + alphaOverA);

        coefficients[j][0] = (float) ((1.0 + alphaTimesA) * a);
        coefficients[j][1] = (float) (c2 * a);
        coefficients[j][2] = (float) ((1.0 - alphaTimesA) * a);
        coefficients[j][3] = (float) (c2 * a);
        coefficients[j][4] = (float) ((1.0 - alphaOverA) * a);
    }

    lastQ = q;
    lastGain = gain;
    valid = true;
    return true;
}

void Phltr::designPeaks (float baseL, float baseR, float spacing, double q, float gain) noexcept
{
    float left[numPeaks], right[numPeaks];
    for (int j = 0; j < numPeaks; ++j)
    {
        const auto step = peakSteps[j] * spacing;
        left[j] = clampFrequency (baseL + step);
        right[j] = clampFrequency (baseR + step);
    }

    const bool leftChanged = leftPeaks.design (sampleRate, left, q, gain);
    if (leftChanged)
        for (int j = 0; j < numPeaks; ++j)
            std::copy (leftPeaks.coefficients[j], leftPeaks.coefficients[j] + 5, filters[2 * j].coefficients);

    // Without a stereo spread both channels share one design.
    bool rightChanged = false;
    if (baseR == baseL)
    {
        if (leftChanged || ! rightSharesLeft)
        {
            rightPeaks = leftPeaks;
            rightSharesLeft = rightChanged = true;
        }
    }
    else
    {
        rightSharesLeft = false;
        rightChanged = rightPeaks.design (sampleRate, right, q, gain);
    }

    if (rightChanged)
        for (int j = 0; j < numPeaks; ++j)
            std::copy (rightPeaks.coefficients[j], rightPeaks.coefficients[j] + 5, filters[2 * j + 1].coefficients);
}

void Phltr::designCut (int filterIndex, float frequency, float q, bool highPass) noexcept
{
    auto slot = filterIndex - 16;
    if (frequency == cutFrequency[slot] && q == cutQ[slot])
        return;

    cutFrequency[slot] = frequency;
    cutQ[slot] = q;
    filters[filterIndex].setCoefficients (highPass ? juce::IIRCoefficients::makeHighPass (sampleRate, frequency, q)
                                                   : juce::IIRCoefficients::makeLowPass (sampleRate, frequency, q));
}

void Phltr::process (const StageBlock& block, Sorn& sorn)
{
    const auto wowAmount = load (params->sornWowPhltr);
    const auto flutterAmount = load (params->sornFlutterPhltr);

    const auto sendWowL = sorn.getSpreadSendL (wowAmount, flutterAmount, true, false);
    const auto sendWowR = sorn.getSpreadSendR (wowAmount, flutterAmount, true, false);
    const auto sendFlutterL = sorn.getSpreadSendL (wowAmount, flutterAmount, false, true);
    const auto sendFlutterR = sorn.getSpreadSendR (wowAmount, flutterAmount, false, true);

    const auto X = sorn.getXaxis();
    const auto Y = sorn.getYaxis();

    peakResSmoother.setTargetValue (load (params->phltrPeakRes));
    cutoffSmoother.setTargetValue (load (params->phltrCutoff));
    scaleSmoother.setTargetValue (load (params->phltrPeakScale));
    ySmoother.setTargetValue (Y);
    wowAmountSmoother.setTargetValue (wowAmount);
    flutterAmountSmoother.setTargetValue (flutterAmount);
    sornDepthSmoother.setTargetValue (load (params->sornDepth));
    const auto W = load (params->phltrPeakWidth);

    const auto numSamples = block.numSamples;

    if (! load (params->phltrPower))
    {
        // Off: the audio passes; level, cutoff, scale and Y keep following
        // (one step each per sample).
        for (auto* smoother : { &peakResSmoother, &cutoffSmoother, &scaleSmoother, &ySmoother })
            if (smoother->isSmoothing())
                for (int i = 0; i < numSamples; ++i)
                    smoother->getNextValue();
        return;
    }

    const bool lowPassOn = load (params->phltrLpMode);
    const bool highPassOn = load (params->phltrHpMode);
    const bool peakFollowsY = load (params->phltrPeakYaxis);
    const bool cutFollowsY = load (params->phltrCutYaxis);
    const bool wowPullsCut = load (params->sornWowPhltrCut);
    const bool flutterPullsCut = load (params->sornFlutterPhltrCut);
    const bool wowOn = load (params->sornWowPower);
    const bool flutterOn = load (params->sornFlutterPower);
    const bool wowPull = wowPullsCut && wowOn;
    const bool flutterPull = flutterPullsCut && flutterOn;
    const bool anyCutSwitch = wowPullsCut || flutterPullsCut;

    const auto peakQ = (double) ((W + W) / 100.0f + 8.0f);
    const auto widthFactor = 9.0f * W / 100.0f + 1.0f;
    const auto oneMinusX = (double) (1.0f - X);
    const auto xAxis = (double) X;

    float* const left = block.left;
    float* const right = block.right;
    const bool stereo = block.stereo;

    // |y|^4 x 20000 of the last Y value, kept while Y stands still.
    float lastY = std::numeric_limits<float>::quiet_NaN();
    double lastCutAdd = 0.0;

    for (int n = 0; n < numSamples; ++n)
    {
        auto L = left[n];
        auto R = right[n];

        const auto cL = cutoffSmoother.getNextValue();
        const auto cR = cutoffSmoother.getNextValue();

        wowSendL += followerCoefficient * ((double) sendWowL - wowSendL);
        wowSendR += followerCoefficient * ((double) sendWowR - wowSendR);
        flutterSendL += followerCoefficient * ((double) sendFlutterL - flutterSendL);
        flutterSendR += followerCoefficient * ((double) sendFlutterR - flutterSendR);

        const auto res1 = peakResSmoother.getNextValue();
        const auto sc1 = scaleSmoother.getNextValue();
        const auto y1 = ySmoother.getNextValue();
        const auto am = wowAmountSmoother.getNextValue();
        const auto fm = flutterAmountSmoother.getNextValue();
        const auto d = sornDepthSmoother.getNextValue();

        const auto spacing0 = sc1 * 375.0f / 100.0f + 25.0f;
        const auto cutQValue = res1 * 1.5f + 0.5f;

        auto cA = cL;
        auto cB = cR;
        if (cutFollowsY)
        {
            if (! (y1 == lastY))
            {
                lastY = y1;
                lastCutAdd = std::pow (std::abs ((double) y1), 4.0) * 20000.0;
            }
            cA = (float) ((double) cL + lastCutAdd);
            cB = (float) ((double) cR + lastCutAdd);
        }

        const auto divisor = (cA - 30.0f) * 11.0f / 19970.0f + 1.0f;
        const auto py1 = peakFollowsY ? y1 : 1.0f;

        // Pull of the low- and high-pass towards 5 kHz times the send.
        float pullL = 0.0f, pullR = 0.0f;
        if (anyCutSwitch)
        {
            const auto twL = wowPull ? (wowSendL * 5000.0 - (double) cA) * (double) am * (double) d * (double) y1 : 0.0;
            const auto tfL = flutterPull ? (flutterSendL * 5000.0 - (double) cA) * (double) fm * (double) d * (double) y1 : 0.0;
            const auto twR = wowPull ? (wowSendR * 5000.0 - (double) cB) * (double) am * (double) d * (double) y1 : 0.0;
            const auto tfR = flutterPull ? (flutterSendR * 5000.0 - (double) cB) * (double) fm * (double) d * (double) y1 : 0.0;
            pullL = (float) (twL * oneMinusX + tfL * xAxis);
            pullR = (float) (twR * oneMinusX + tfR * xAxis);
        }
        const auto cutL = cA + pullL;
        const auto cutR = cB + pullR;

        const auto gain = 1.0f + sc1 * ((0.8f + boostShare * res1 * widthFactor) * py1) / 100.0f;
        const auto spacing = spacing0 * py1;

        // Peak shift by the wow and flutter movement: Y scales both, X crossfades.
        const auto modL = (float) (800.0 * wowSendL * (double) am * (double) d * (double) y1 * oneMinusX
                                   + 800.0 * flutterSendL * (double) fm * (double) d * (double) y1 * xAxis);
        const auto modR = (float) (800.0 * wowSendR * (double) am * (double) d * (double) y1 * oneMinusX
                                   + 800.0 * flutterSendR * (double) fm * (double) d * (double) y1 * xAxis);
        const auto baseL = cA / divisor + modL;
        const auto baseR = cB / divisor + modR;

        const auto sum = baseL + baseR + W + cutL + cutR + spacing + gain + cutQValue;
        if (! (sum == lastInputSum))
        {
            lastInputSum = sum;

            designPeaks (baseL, baseR, spacing, peakQ, gain);

            designCut (16, clampFrequency (cutL), cutQValue, false);
            designCut (17, clampFrequency (cutR), cutQValue, false);
            designCut (18, clampFrequency (cutL), cutQValue, true);
            designCut (19, clampFrequency (cutR), cutQValue, true);
        }

        const auto res2 = peakResSmoother.getNextValue();
        const auto y2 = ySmoother.getNextValue();
        const auto sc2 = scaleSmoother.getNextValue();
        const auto py2 = peakFollowsY ? y2 : 1.0f;

        const auto inDiv = 1.0f + sc2 * ((1.0f + 7.0f * res2) * py2) / 100.0f;
        const auto outMul = 1.0f + sc2 * ((1.0f + 3.0f * res2) * py2) / 100.0f;

        // A non-finite input enters the filters as silence, so that it cannot
        // stay in their state.
        if (! std::isfinite (L)) L = 0.0f;
        if (! std::isfinite (R)) R = 0.0f;

        auto vL = L / inDiv;
        auto vR = R / inDiv;
        for (int j = 0; j < 7; ++j)
        {
            vL = filters[2 * j].processSingleSampleRaw (vL);
            vR = filters[2 * j + 1].processSingleSampleRaw (vR);
        }
        vL = filters[14].processSingleSampleRaw (vL * outMul);
        vR = filters[15].processSingleSampleRaw (vR * outMul);
        if (lowPassOn)
        {
            vL = filters[16].processSingleSampleRaw (vL);
            vR = filters[17].processSingleSampleRaw (vR);
        }
        if (highPassOn)
        {
            vL = filters[18].processSingleSampleRaw (vL);
            vR = filters[19].processSingleSampleRaw (vR);
        }

        left[n] = vL;
        if (stereo)
            right[n] = vR;
    }
}
