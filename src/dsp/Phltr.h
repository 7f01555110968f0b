#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include "Biquad.h"
#include "LinearSmoother.h"
#include "StageBlock.h"

class PluginParameters;
class Sorn;

// The coefficients of one channel's eight peak filters, made as the framework's
// peak-filter maker makes them. The peaks usually move only a little from one
// design to the next, so the sines and cosines are carried over from the
// previous design by an angle-addition step instead of being evaluated afresh;
// the step is exact to a few units in the last place of a double, far below
// what the single-precision coefficients resolve, and a fresh evaluation every
// 64 steps (or after a larger move) keeps rounding from accumulating.
class PeakBank
{
public:
    static constexpr int size = 8;

    // Designs the peaks; returns false (and changes nothing) when every input
    // equals the last design's.
    bool design (double sampleRate, const float (&frequencies)[size], double q, float gain) noexcept;
    void invalidate() noexcept { valid = false; }

    // Coefficient i (b0, b1, b2, a1, a2 of the framework's layout) of peak j.
    float coefficient (int j, int i) const noexcept
    {
        return i == 0 ? b0[j] : (i == 1 || i == 3) ? b1[j] : i == 2 ? b2[j] : a2[j];
    }

    // The coefficients, one row per kind (a1 equals b1 for a peak filter).
    alignas (16) float b0[size] {};
    alignas (16) float b1[size] {};
    alignas (16) float b2[size] {};
    alignas (16) float a2[size] {};

private:
    bool valid = false;
    float lastFrequency[size] {};
    double lastQ = 0.0;
    float lastGain = 0.0f;
    int stepsSinceExact = 0;
    double lastSampleRate = 0.0;
    double radiansPerHertz = 0.0;
    double omega[size] {};
    double sinOmega[size] {};
    double cosOmega[size] {};
};

// Peak and cut filter section: per channel eight peak filters in series (a comb
// of resonant boosts above a base frequency), then an optional low-pass and an
// optional high-pass at the cutoff, with a level compensation around the peaks.
// The Sorn wow and flutter sends shift the peaks and can pull the cutoff.
class Phltr
{
public:
    static constexpr int numFilters = 20;
    static constexpr int numPeaks = PeakBank::size;
    // Place of each peak above the base, in spacings (none at one spacing).
    static constexpr float peakSteps[numPeaks] = { 0.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f };

    explicit Phltr (PluginParameters* parameters) : params (parameters) {}

    void prepare (double newSampleRate);
    void release() {}
    void process (const StageBlock& block, Sorn& sorn);

    // Every filter frequency is limited to 30 Hz .. min(20 kHz, 0.49 x rate),
    // so that no filter is designed at or above Nyquist; a NaN gives 30 Hz.
    float clampFrequency (float frequency) const noexcept
    {
        // Written as a max then a min, so that a loop of them becomes vector
        // max and min instructions (which give the same results, NaN included).
        const auto atLeast30 = frequency > 30.0f ? frequency : 30.0f;
        return atLeast30 < maxFrequency ? atLeast30 : maxFrequency;
    }

    PluginParameters* params;
    double sampleRate = -1.0;
    double wowSendL = 0.0;
    double wowSendR = 0.0;
    double flutterSendL = 0.0;
    double flutterSendR = 0.0;
    float lastInputSum = 1.0e20f;

    // 0..15 the peaks (even left, odd right), 16/17 low-pass L/R, 18/19 high-pass L/R,
    // held as ten left/right pairs: filter i is lane i % 2 of pair i / 2.
    struct Filters
    {
        BiquadPair pairs[numFilters / 2];

        // A copy of filter i (coefficients and state).
        Biquad operator[] (int index) const noexcept { return pairs[index / 2].get (index % 2); }
    };
    Filters filters;

    LinearSmoother peakResSmoother;
    LinearSmoother cutoffSmoother { 20000.0f };
    LinearSmoother scaleSmoother;
    LinearSmoother ySmoother;
    LinearSmoother wowAmountSmoother;
    LinearSmoother flutterAmountSmoother;
    LinearSmoother sornDepthSmoother;

private:
    // What a block reads once.
    struct BlockSettings
    {
        bool lowPassOn = false, highPassOn = false, peakFollowsY = false, cutFollowsY = false;
        bool wowPull = false, flutterPull = false, anyCutSwitch = false;
        float width = 0.0f, widthFactor = 1.0f;
        double peakQ = 8.0;
        double oneMinusX = 1.0, x = 0.0;
        float send[4] {}; // wow left, wow right, flutter left, flutter right
    };

    // What one sample's smoother steps give.
    struct SmoothedStep
    {
        float cA = 0, cB = 0, res1 = 0, y1 = 0, am = 0, fm = 0, d = 0;
        float cutQ = 0, gain = 1, spacing = 0, baseL = 0, baseR = 0, inDiv = 1, outMul = 1;
    };

    SmoothedStep nextSmoothedStep (const BlockSettings&) noexcept;
    void processSample (float& left, float& right, const SmoothedStep&, const BlockSettings&, bool stereo) noexcept;
    void designPeaks (float baseL, float baseR, float spacing, double q, float gain) noexcept;
    void designCuts (float frequencyL, float frequencyR, float q) noexcept;
    void storePeaks (const PeakBank& bank, int lane) noexcept;
    void storePeaksInBothLanes (const PeakBank& bank) noexcept;

    float maxFrequency = 20000.0f;
    PeakBank leftPeaks, rightPeaks;
    bool rightSharesLeft = false;
    // What each channel's low-/high-pass pair was last designed with; unchanged
    // inputs keep the coefficients (the design would give the same ones).
    float cutFrequency[2] { -1.0f, -1.0f };
    float cutQ[2] { -1.0f, -1.0f };
};
