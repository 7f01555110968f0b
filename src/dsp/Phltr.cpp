/*
 * Runs the peak-and-cut filter section. Each block reads the parameters and the Sorn sends and
 * axes, and sets the smoother targets. Then, per sample, it takes one smoothed step (once for the
 * whole block when nothing ramps) and filters the left and right samples together. processSample
 * turns the step and the slowly followed sends into base, spacing, gain and cutoff, and redesigns
 * only when their sum changes. designPeaks hands each channel's eight frequencies to a PeakBank,
 * which skips unchanged designs, and storePeaks writes the results into pairs 0 to 7, while
 * designCuts fills pairs 8 and 9. prepare must run first, since it sets the rate, the frequency
 * ceiling and the cached design state.
 */
#include "Phltr.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Sorn.h"
#include "processor/PluginParameters.h"

namespace
{
    // Relaxed loads read each value on its own with no ordering against the others, so one block's
    // settings may mix values from before and after a change made meanwhile.
    float load (const std::atomic<float>& value) noexcept { return value.load (std::memory_order_relaxed); }
    bool load (const std::atomic<bool>& value) noexcept { return value.load (std::memory_order_relaxed); }

    // The follower coefficient is the single-precision 0.002, used in double.
    constexpr double followerCoefficient = (double) 0.002f;
    // 0.2 as the single-precision difference 1 - 0.8.
    constexpr float boostShare = 1.0f - 0.8f;
}

// Must run before process: sampleRate starts at -1 and maxFrequency at 20 kHz, and every design
// works from the rate.
void Phltr::prepare (double newSampleRate)
{
    sampleRate = newSampleRate;
    // Example: at 44.1 kHz, 0.49 x rate is 21609 Hz, so the 20 kHz limit holds; at 32 kHz the
    // ceiling is 15680 Hz.
    maxFrequency = (float) std::min (20000.0, 0.49 * newSampleRate);

    peakResSmoother.reset (newSampleRate, 0.01);
    cutoffSmoother.reset (newSampleRate, 0.05);
    scaleSmoother.reset (newSampleRate, 0.05);
    ySmoother.reset (newSampleRate, 0.01);
    wowAmountSmoother.reset (newSampleRate, 0.01);
    flutterAmountSmoother.reset (newSampleRate, 0.01);
    sornDepthSmoother.reset (newSampleRate, 0.01);

    // The send followers restart from 0, so after a prepare the peak shift and cutoff pull fade in
    // at the follower's pace instead of jumping.
    wowSendL = wowSendR = flutterSendL = flutterSendR = 0.0;
    // A sum far outside what the filter inputs give, so the first sample after a prepare designs
    // every filter.
    lastInputSum = 1.0e20f;

    // Designs made for the previous rate are void; the filter states stay.
    leftPeaks.invalidate();
    rightPeaks.invalidate();
    rightSharesLeft = false;
    // -1 matches no clamped frequency (30 Hz at least), so the next designCuts redesigns both
    // channels.
    for (int i = 0; i < 2; ++i)
        cutFrequency[i] = cutQ[i] = -1.0f;
}

// Example: at 48 kHz, radiansPerHertz is about 1.309e-4, so 1000 Hz becomes about 0.1309 rad per
// sample.
bool PeakBank::design (double sampleRate, const float (&frequencies)[size], double q, float gain) noexcept
{
    // The loops below run over all eight peaks without early exits, so that
    // the compiler can run them two or four peaks at a time.
    if (valid && q == lastQ && gain == lastGain)
    {
        // Counted rather than stopped at the first mismatch. A NaN frequency never equals itself,
        // so it always counts as changed and forces a design.
        int unchanged = 0;
        for (int j = 0; j < size; ++j)
            unchanged += frequencies[j] == lastFrequency[j] ? 1 : 0;
        if (unchanged == size)
            return false;
    }

    // Divisions by the rate, Q and gain become products with their
    // reciprocals: a difference in the last place of a double, which the
    // single-precision coefficients do not resolve.
    if (sampleRate != lastSampleRate)
    {
        // The reciprocal is worked out only when the rate changes, so the usual call skips the
        // division.
        lastSampleRate = sampleRate;
        radiansPerHertz = juce::MathConstants<double>::twoPi / sampleRate;
    }

    double newOmega[size];
    // The raw frequencies are kept for the unchanged test; the 2 Hz floor below goes only into
    // omega.
    for (int j = 0; j < size; ++j)
        lastFrequency[j] = frequencies[j];
    bool allNear = true;
   #if DRAVOLUNE2_BIQUAD_PAIR_SSE
    // Two peaks at a time; max (2, f) as the framework's jmax (f, 2.0) gives it.
    {
        // Each pass converts four floats to doubles in two halves: w0 holds peaks j and j+1, and
        // w1, made from the upper half moved down, holds peaks j+2 and j+3.
        const auto two = _mm_set1_pd (2.0);
        const auto scale = _mm_set1_pd (radiansPerHertz);
        const auto signBit = _mm_set1_pd (-0.0);
        const auto limit = _mm_set1_pd (1.0e-3);
        int nearMask = 3;
        for (int j = 0; j < size; j += 4)
        {
            const auto f = _mm_loadu_ps (frequencies + j);
            const auto w0 = _mm_mul_pd (_mm_max_pd (two, _mm_cvtps_pd (f)), scale);
            const auto w1 = _mm_mul_pd (_mm_max_pd (two, _mm_cvtps_pd (_mm_movehl_ps (f, f))), scale);
            _mm_storeu_pd (newOmega + j, w0);
            _mm_storeu_pd (newOmega + j + 2, w1);
            // Clearing the sign bit gives the absolute difference. movemask of both masks ANDed is
            // 3 only when all four lanes lie within 1e-3 rad, and once any pass misses, nearMask
            // stays below 3.
            const auto m0 = _mm_cmplt_pd (_mm_andnot_pd (signBit, _mm_sub_pd (w0, _mm_loadu_pd (omega + j))), limit);
            const auto m1 = _mm_cmplt_pd (_mm_andnot_pd (signBit, _mm_sub_pd (w1, _mm_loadu_pd (omega + j + 2))), limit);
            nearMask &= _mm_movemask_pd (_mm_and_pd (m0, m1));
        }
        allNear = nearMask == 3;
    }
   #else
    // At 48 kHz the 1e-3 rad limit is about 7.6 Hz (1e-3 / 1.309e-4).
    for (int j = 0; j < size; ++j)
    {
        newOmega[j] = std::max ((double) frequencies[j], 2.0) * radiansPerHertz;
        allNear = allNear && std::abs (newOmega[j] - omega[j]) < 1.0e-3;
    }
   #endif

    // The carry-over needs a valid previous design, fewer than 64 steps since the last exact
    // evaluation, and every angle near. A change of only q or gain with the frequencies still
    // takes this path with delta 0, which leaves the sines as they were but still counts a step.
    if (valid && stepsSinceExact < 64 && allNear)
    {
        for (int j = 0; j < size; ++j)
        {
            const double delta = newOmega[j] - omega[j];
            const double delta2 = delta * delta;
            // Taylor terms of sin and cos; products with the reciprocals of
            // the factorials instead of divisions.
            const double sinDelta = delta * (1.0 - delta2 * (1.0 / 6.0) * (1.0 - delta2 * (1.0 / 20.0)));
            // The series reach delta^5/120 for the sine and delta^6/720 for the cosine. With delta
            // below 1e-3, the first dropped terms are under 2e-25 and 3e-29.
            const double cosDelta = 1.0 - delta2 * 0.5 * (1.0 - delta2 * (1.0 / 12.0) * (1.0 - delta2 * (1.0 / 30.0)));
            // Angle addition: sin(w + delta) and cos(w + delta) from the stored sine and cosine of
            // w.
            const double s = sinOmega[j] * cosDelta + cosOmega[j] * sinDelta;
            const double c = cosOmega[j] * cosDelta - sinOmega[j] * sinDelta;
            sinOmega[j] = s;
            cosOmega[j] = c;
            omega[j] = newOmega[j];
        }
        ++stepsSinceExact;
    }
    else
    {
        for (int j = 0; j < size; ++j)
        {
            sinOmega[j] = std::sin (newOmega[j]);
            cosOmega[j] = std::cos (newOmega[j]);
            omega[j] = newOmega[j];
        }
        stepsSinceExact = 0;
    }

    // A = sqrt(gain) and alpha = sin(w) / (2Q), and every coefficient is multiplied by a = 1 / (1
    // + alpha / A), so the leading feedback term is 1 and is not stored. Example: gain 4 gives A =
    // 2; with Q 8 and sin w = 0.5, alpha = 0.03125 and a0 = 1.015625.
    const double amplitude = std::max (0.0f, std::sqrt (gain));
    const double halfOverQ = 0.5 / q;
    const double overAmplitude = 1.0 / amplitude;
    for (int j = 0; j < size; ++j)
    {
        const double alpha = sinOmega[j] * halfOverQ;
        const double c2 = -2.0 * cosOmega[j];
        const double alphaTimesA = alpha * amplitude;
        const double alphaOverA = alpha * overAmplitude;
        const double a = 1.0 / (1.0 + alphaOverA);

        b0[j] = (float) ((1.0 + alphaTimesA) * a);
        // b1 and a1 are both -2 cos(w) times a, so only b1 is kept.
        b1[j] = (float) (c2 * a);
        b2[j] = (float) ((1.0 - alphaTimesA) * a);
        a2[j] = (float) ((1.0 - alphaOverA) * a);
    }

    // Stored last, so an identical call next time returns false at the top.
    lastQ = q;
    lastGain = gain;
    valid = true;
    return true;
}

// Example: base 1000 Hz and spacing 100 Hz give 1000, 1200, 1300 and so on up to 1800 Hz, each
// clamped before the design.
void Phltr::designPeaks (float baseL, float baseR, float spacing, double q, float gain) noexcept
{
    float left[numPeaks], right[numPeaks];
    for (int j = 0; j < numPeaks; ++j)
        left[j] = clampFrequency (baseL + peakSteps[j] * spacing);

    // The left bank is designed on every call; its result says whether lane 0 needs new
    // coefficients.
    const bool leftChanged = leftPeaks.design (sampleRate, left, q, gain);

    // Without a stereo spread both channels share one design.
    if (baseR == baseL)
    {
        if (leftChanged || ! rightSharesLeft)
        {
            // Both lanes get the left design when it changed, or when lane 1 still holds a right
            // design of its own.
            storePeaksInBothLanes (leftPeaks);
            rightPeaks.invalidate(); // its own design starts afresh when the channels part
            rightSharesLeft = true;
        }
        return;
    }

    // When the channels part, lane 0 already holds the left design from the shared store.
    // rightPeaks was invalidated there, so its design below returns true and lane 1 is filled on
    // this first call.
    rightSharesLeft = false;
    if (leftChanged)
        storePeaks (leftPeaks, 0);
    for (int j = 0; j < numPeaks; ++j)
        right[j] = clampFrequency (baseR + peakSteps[j] * spacing);
    if (rightPeaks.design (sampleRate, right, q, gain))
        storePeaks (rightPeaks, 1);
}

// Peak j lives in pair j. The rows are b0, b1, b2, a1 and a2, with a1 taken from b1.
void Phltr::storePeaks (const PeakBank& bank, int lane) noexcept
{
    for (int j = 0; j < numPeaks; ++j)
    {
        auto& c = filters.pairs[j].coefficients;
        c[0][lane] = bank.b0[j];
        c[1][lane] = bank.b1[j];
        c[2][lane] = bank.b2[j];
        c[3][lane] = bank.b1[j];
        c[4][lane] = bank.a2[j];
    }
}

void Phltr::storePeaksInBothLanes (const PeakBank& bank) noexcept
{
    const float* const rows[5] { bank.b0, bank.b1, bank.b2, bank.b1, bank.a2 };
    auto& pairs = filters.pairs;
   #if DRAVOLUNE2_BIQUAD_PAIR_SSE
    // Four peaks at a time: each value goes to lanes 0 and 1 of its pair's row.
    for (int i = 0; i < 5; ++i)
    {
        for (int j = 0; j < numPeaks; j += 4)
        {
            // _mm_load_ps needs 16-byte alignment: each row is alignas(16) and j steps by four
            // floats, so every load starts on a 16-byte boundary.
            const auto values = _mm_load_ps (rows[i] + j);
            // Duplicating gives v0 v0 v1 v1 (low) and v2 v2 v3 v3 (high). Each 64-bit store then
            // writes one value into both lanes of one pair's row.
            const auto low = _mm_unpacklo_ps (values, values);
            const auto high = _mm_unpackhi_ps (values, values);
            _mm_storel_pi (reinterpret_cast<__m64*> (pairs[j].coefficients[i]), low);
            _mm_storeh_pi (reinterpret_cast<__m64*> (pairs[j + 1].coefficients[i]), low);
            _mm_storel_pi (reinterpret_cast<__m64*> (pairs[j + 2].coefficients[i]), high);
            _mm_storeh_pi (reinterpret_cast<__m64*> (pairs[j + 3].coefficients[i]), high);
        }
    }
   #else
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < numPeaks; ++j)
            pairs[j].coefficients[i][0] = pairs[j].coefficients[i][1] = rows[i][j];
   #endif
}

// Example: at a quarter of the rate, t = tan(pi/4) = 1, so n = 1 for both sections. With Q 0.5, c1
// = 1/4: the low-pass gets b = 0.25, 0.5, 0.25, the high-pass 0.25, -0.5, 0.25, and both have
// feedback terms 0.
void Phltr::designCuts (float frequencyL, float frequencyR, float q) noexcept
{
    // The framework's low- and high-pass makers share the tangent of one
    // frequency; a channel whose frequency did not change keeps its pair, and
    // the right channel takes the left one's pair at the same frequency.
    auto design = [this, q] (float frequency, int lane)
    {
        const double t = std::tan (juce::MathConstants<double>::pi * (double) frequency / sampleRate);
        const double qd = (double) q;
        {
            // The low-pass in pair 8 uses n = 1/t. The high-pass below uses n = t, with b1 and a1
            // of opposite sign.
            const double n = 1.0 / t;
            const double nSquared = n * n;
            const double c1 = 1.0 / (1.0 + 1.0 / qd * n + nSquared);
            filters.pairs[8].setCoefficients (lane, juce::IIRCoefficients (c1, c1 * 2.0, c1, 1.0, c1 * 2.0 * (1.0 - nSquared),
                                                                          c1 * (1.0 - 1.0 / qd * n + nSquared)));
        }
        {
            const double n = t;
            const double nSquared = n * n;
            const double c1 = 1.0 / (1.0 + 1.0 / qd * n + nSquared);
            filters.pairs[9].setCoefficients (lane, juce::IIRCoefficients (c1, c1 * -2.0, c1, 1.0, c1 * 2.0 * (nSquared - 1.0),
                                                                           c1 * (1.0 - 1.0 / qd * n + nSquared)));
        }
    };

    // Callers pass clamped frequencies, which are never NaN, so equal inputs are always recognised
    // here.
    const bool leftChanged = ! (frequencyL == cutFrequency[0] && q == cutQ[0]);
    if (leftChanged)
    {
        cutFrequency[0] = frequencyL;
        cutQ[0] = q;
        design (frequencyL, 0);
    }

    // The right lane is checked on its own, so a change of only the left frequency leaves lane 1
    // as it was.
    if (frequencyR == cutFrequency[1] && q == cutQ[1])
        return;

    cutFrequency[1] = frequencyR;
    cutQ[1] = q;
    // With the same frequency and the shared q, lane 0 holds exactly the design lane 1 needs, so a
    // copy saves the tangent.
    if (frequencyR == frequencyL)
    {
        filters.pairs[8].copyLeftCoefficientsToRight();
        filters.pairs[9].copyLeftCoefficientsToRight();
    }
    else
    {
        design (frequencyR, 1);
    }
}

// The four sends and the two axes are read first, and each of these Sorn calls steps some of
// Sorn's smoothers, even when this section is off.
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
        // While off, the wow, flutter and depth smoothers are not stepped here.
        return;
    }

    BlockSettings settings;
    settings.lowPassOn = load (params->phltrLpMode);
    settings.highPassOn = load (params->phltrHpMode);
    settings.peakFollowsY = load (params->phltrPeakYaxis);
    settings.cutFollowsY = load (params->phltrCutYaxis);
    const bool wowPullsCut = load (params->sornWowPhltrCut);
    const bool flutterPullsCut = load (params->sornFlutterPhltrCut);
    settings.wowPull = wowPullsCut && load (params->sornWowPower);
    settings.flutterPull = flutterPullsCut && load (params->sornFlutterPower);
    // anyCutSwitch follows the switches alone, so with a Sorn power off the pull is still worked
    // out, as zero.
    settings.anyCutSwitch = wowPullsCut || flutterPullsCut;
    settings.width = W;
    // Example: W = 50 gives peak Q = 100/100 + 8 = 9 and widthFactor = 9 x 50/100 + 1 = 5.5; W = 0
    // gives Q 8 and factor 1.
    settings.peakQ = (double) ((W + W) / 100.0f + 8.0f);
    settings.widthFactor = 9.0f * W / 100.0f + 1.0f;
    settings.oneMinusX = (double) (1.0f - X);
    settings.x = (double) X;
    settings.send[0] = sendWowL;
    settings.send[1] = sendWowR;
    settings.send[2] = sendFlutterL;
    settings.send[3] = sendFlutterR;

    // With every smoother at rest the smoothed values stand still for the
    // whole block: work them out once; only the send followers move.
    const bool steady = ! (peakResSmoother.isSmoothing() || cutoffSmoother.isSmoothing() || scaleSmoother.isSmoothing()
                           || ySmoother.isSmoothing() || wowAmountSmoother.isSmoothing()
                           || flutterAmountSmoother.isSmoothing() || sornDepthSmoother.isSmoothing());

    float* const left = block.left;
    float* const right = block.right;
    const bool stereo = block.stereo;

    SmoothedStep step;
    // In a steady block the single step is taken before the loop and reused for every sample.
    if (steady)
        step = nextSmoothedStep (settings);

    for (int n = 0; n < numSamples; ++n)
    {
        if (! steady)
            step = nextSmoothedStep (settings);

        processSample (left[n], right[n], step, settings, stereo);
    }
}

// The cutoff smoother is stepped twice per call: the first value feeds the left cutoff, the second
// the right, so while it ramps they differ by one step.
Phltr::SmoothedStep Phltr::nextSmoothedStep (const BlockSettings& settings) noexcept
{
    SmoothedStep v;

    const auto cL = cutoffSmoother.getNextValue();
    const auto cR = cutoffSmoother.getNextValue();

    v.res1 = peakResSmoother.getNextValue();
    const auto sc1 = scaleSmoother.getNextValue();
    v.y1 = ySmoother.getNextValue();
    v.am = wowAmountSmoother.getNextValue();
    v.fm = flutterAmountSmoother.getNextValue();
    v.d = sornDepthSmoother.getNextValue();

    // Example: scale 0 gives a 25 Hz spacing and scale 100 gives 400 Hz; resonance 0 gives cut Q
    // 0.5 and resonance 1 gives 2.
    const auto spacing0 = sc1 * 375.0f / 100.0f + 25.0f;
    v.cutQ = v.res1 * 1.5f + 0.5f;

    v.cA = cL;
    v.cB = cR;
    if (settings.cutFollowsY)
    {
        // Example: y = 0.5 adds 0.0625 x 20000 = 1250 Hz, and y = 1 adds 20000 Hz before clamping.
        const auto add = std::pow (std::abs ((double) v.y1), 4.0) * 20000.0;
        v.cA = (float) ((double) cL + add);
        v.cB = (float) ((double) cR + add);
    }

    // The divisor grows from 1 at 30 Hz to 12 at 20000 Hz, so a 20 kHz cutoff puts the base at
    // about 1667 Hz.
    const auto divisor = (v.cA - 30.0f) * 11.0f / 19970.0f + 1.0f;
    const auto py1 = settings.peakFollowsY ? v.y1 : 1.0f;
    // Example: scale 100, resonance 1, widthFactor 5.5 and py1 = 1 give 1 + (0.8 + 0.2 x 5.5) =
    // 2.9.
    v.gain = 1.0f + sc1 * ((0.8f + boostShare * v.res1 * settings.widthFactor) * py1) / 100.0f;
    v.spacing = spacing0 * py1;
    v.baseL = v.cA / divisor;
    v.baseR = v.cB / divisor;

    // A second step of level, Y and scale feeds the level compensation, so these three, like the
    // cutoff, move two steps per call while the rest move one.
    const auto res2 = peakResSmoother.getNextValue();
    const auto y2 = ySmoother.getNextValue();
    const auto sc2 = scaleSmoother.getNextValue();
    const auto py2 = settings.peakFollowsY ? y2 : 1.0f;
    // Example: scale 100, resonance 1 and py2 = 1 give inDiv = 9 and outMul = 5.
    v.inDiv = 1.0f + sc2 * ((1.0f + 7.0f * res2) * py2) / 100.0f;
    v.outMul = 1.0f + sc2 * ((1.0f + 3.0f * res2) * py2) / 100.0f;
    return v;
}

// Each follower closes 0.002 of its gap to the block's send per sample, about 63% after 500
// samples, which smooths the steps between blocks.
void Phltr::processSample (float& leftSample, float& rightSample, const SmoothedStep& v, const BlockSettings& settings,
                           bool stereo) noexcept
{
    wowSendL += followerCoefficient * ((double) settings.send[0] - wowSendL);
    wowSendR += followerCoefficient * ((double) settings.send[1] - wowSendR);
    flutterSendL += followerCoefficient * ((double) settings.send[2] - flutterSendL);
    flutterSendR += followerCoefficient * ((double) settings.send[3] - flutterSendR);

    const auto am = (double) v.am, fm = (double) v.fm, d = (double) v.d, y1 = (double) v.y1;
    const auto oneMinusX = settings.oneMinusX, x = settings.x;

    // Pull of the low- and high-pass towards 5 kHz times the send.
    float pullL = 0.0f, pullR = 0.0f;
    if (settings.anyCutSwitch)
    {
        const auto cA = (double) v.cA, cB = (double) v.cB;
        // Example: send 1, with am, d and y1 at 1 and cA at 20000, gives -15000, so with X = 0 the
        // left cutoff lands at 5000 Hz.
        const auto twL = settings.wowPull ? (wowSendL * 5000.0 - cA) * am * d * y1 : 0.0;
        const auto tfL = settings.flutterPull ? (flutterSendL * 5000.0 - cA) * fm * d * y1 : 0.0;
        const auto twR = settings.wowPull ? (wowSendR * 5000.0 - cB) * am * d * y1 : 0.0;
        const auto tfR = settings.flutterPull ? (flutterSendR * 5000.0 - cB) * fm * d * y1 : 0.0;
        pullL = (float) (twL * oneMinusX + tfL * x);
        pullR = (float) (twR * oneMinusX + tfR * x);
    }
    const auto cutL = v.cA + pullL;
    const auto cutR = v.cB + pullR;

    // Peak shift by the wow and flutter movement: Y scales both, X crossfades.
    const auto modL = (float) (800.0 * wowSendL * am * d * y1 * oneMinusX + 800.0 * flutterSendL * fm * d * y1 * x);
    // With the send and all amounts at 1, the peak base moves by 800 Hz.
    const auto modR = (float) (800.0 * wowSendR * am * d * y1 * oneMinusX + 800.0 * flutterSendR * fm * d * y1 * x);
    const auto baseL = v.baseL + modL;
    const auto baseR = v.baseR + modR;

    // One sum stands for all design inputs: filters are redesigned only when it differs from the
    // last sample's. A NaN sum never compares equal, so it redesigns on every sample.
    const auto sum = baseL + baseR + settings.width + cutL + cutR + v.spacing + v.gain + v.cutQ;
    if (! (sum == lastInputSum))
    {
        lastInputSum = sum;
        designPeaks (baseL, baseR, v.spacing, settings.peakQ, v.gain);
        designCuts (clampFrequency (cutL), clampFrequency (cutR), v.cutQ);
    }

    // A non-finite input enters the filters as silence, so that it cannot
    // stay in their state.
    const auto L = std::isfinite (leftSample) ? leftSample : 0.0f;
    const auto R = std::isfinite (rightSample) ? rightSample : 0.0f;

    auto& pairs = filters.pairs;
   #if DRAVOLUNE2_BIQUAD_PAIR_SSE
    // Lanes 0 and 1 carry left and right, and lanes 2 and 3 carry zero. The input is divided by
    // inDiv before the first seven peak pairs and multiplied by outMul before the eighth.
    auto chain = _mm_div_ps (_mm_setr_ps (L, R, 0.0f, 0.0f), _mm_set1_ps (v.inDiv));
    for (int j = 0; j < 7; ++j)
        chain = pairs[j].process (chain);
    chain = pairs[7].process (_mm_mul_ps (chain, _mm_set1_ps (v.outMul)));
    if (settings.lowPassOn)
        chain = pairs[8].process (chain);
    if (settings.highPassOn)
        chain = pairs[9].process (chain);

    leftSample = _mm_cvtss_f32 (chain);
    // In mono only the left result is written back.
    if (stereo)
        rightSample = _mm_cvtss_f32 (_mm_shuffle_ps (chain, chain, _MM_SHUFFLE (1, 1, 1, 1)));
   #else
    auto vL = L / v.inDiv;
    auto vR = R / v.inDiv;
    for (int j = 0; j < 7; ++j)
        pairs[j].process (vL, vR);
    vL *= v.outMul;
    vR *= v.outMul;
    pairs[7].process (vL, vR);
    if (settings.lowPassOn)
        pairs[8].process (vL, vR);
    if (settings.highPassOn)
        pairs[9].process (vL, vR);

    leftSample = vL;
    if (stereo)
        rightSample = vR;
   #endif
}
