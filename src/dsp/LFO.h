#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "LinearSmoother.h"

// Small numeric helpers shared by the modulation code.
namespace EngineMath
{
    // floor(x) without a library call for |x| < 4e18; beyond that (and for
    // NaN) the library's floor.
    inline double floor (double x) noexcept
    {
        if (! (std::abs (x) < 4.0e18))
            return std::floor (x);
        const auto t = static_cast<double> (static_cast<long long> (x));
        return t > x ? t - 1.0 : t;
    }

    inline float floor (float x) noexcept
    {
        if (! (std::abs (x) < 4.0e9f))
            return std::floor (x);
        const auto t = static_cast<float> (static_cast<long long> (x));
        return t > x ? t - 1.0f : t;
    }

    // Sine and cosine of a double angle, to about one unit in the last place
    // of a double for angles of a few turns (the engine's angles lie in
    // [0, 2 pi)); cheaper than two library calls per oscillator and sample.
    inline void sinCos (double angle, double& sine, double& cosine) noexcept
    {
        if (! (std::abs (angle) < 1.0e5))
        {
            sine = std::sin (angle);
            cosine = std::cos (angle);
            return;
        }

        // Reduce to r in [-pi/4, pi/4] around the nearest multiple n of pi/2,
        // subtracting pi/2 in two parts so that r keeps full precision.
        constexpr double twoOverPi = 6.36619772367581382433e-01;
        constexpr double halfPiHigh = 1.57079632673412561417e+00;
        constexpr double halfPiLow = 6.07710050650619224932e-11;
        // |angle| < 1e5 here, so truncation toward zero gives the floor.
        const auto q = angle * twoOverPi + 0.5;
        const auto t = static_cast<double> (static_cast<long long> (q));
        const auto n = t > q ? t - 1.0 : t;
        const auto r = (angle - n * halfPiHigh) - n * halfPiLow;
        const auto z = r * r;

        // Minimax polynomials of sine and cosine on [-pi/4, pi/4].
        const auto s = r + r * z * (-1.66666666666666324348e-01 + z * (8.33333333332248946124e-03 + z * (-1.98412698298579493134e-04
                     + z * (2.75573137070700676789e-06 + z * (-2.50507602534068634195e-08 + z * 1.58969099521155010221e-10)))));
        const auto c = 1.0 - 0.5 * z + z * z * (4.16666666666666019037e-02 + z * (-1.38888888888741095749e-03 + z * (2.48015872894767294178e-05
                     + z * (-2.75573143513906633035e-07 + z * (2.08757232129817482790e-09 + z * -1.13596475577881948265e-11)))));

        switch (static_cast<int> (n) & 3)
        {
            case 0:  sine = s;  cosine = c;  break;
            case 1:  sine = c;  cosine = -s; break;
            case 2:  sine = -s; cosine = -c; break;
            default: sine = -c; cosine = s;  break;
        }
    }

    // Fractional part x - floor(x) in [0, 1): well formed for negative beat
    // positions too. A non-finite input gives 0.
    inline double fractionalPart (double x) noexcept
    {
        if (! (std::abs (x) < 4.0e18)) // also NaN
            return 0.0;
        const auto f = x - floor (x);
        return f < 1.0 ? f : 0.0; // x just below an integer may round up to 1
    }

    // floor(x) as an int, clamped to the int range; NaN gives INT_MIN.
    inline int floorToInt (double x) noexcept
    {
        if (! (x >= static_cast<double> (INT_MIN)))
            return INT_MIN;
        if (x >= static_cast<double> (INT_MAX))
            return INT_MAX;
        return static_cast<int> (EngineMath::floor (x));
    }

    // Truncation of a non-negative duration in samples, clamped to
    // [0, INT_MAX]; NaN gives 0.
    inline int durationToInt (double samples) noexcept
    {
        if (! (samples > 0.0))
            return 0;
        if (samples >= static_cast<double> (INT_MAX))
            return INT_MAX;
        return static_cast<int> (samples);
    }

    // Clamp to [0, 1]; NaN gives 0.
    inline float clamp01 (float v) noexcept { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

    // 2 pi as the single-precision constant 6.283185f (6.283185005187988),
    // used wherever a cycle position becomes an angle.
    constexpr float twoPi = 6.283185f;
}

// The random source of the wow and flutter drift: a lock-free generator owned
// by one engine instance, giving whole numbers in [0, 2^31 - 1]. It starts
// from the same state in every instance, so a rendering depends only on its
// parameters and input.
class DriftRandom
{
public:
    int next() noexcept;

private:
    std::uint64_t state = 0x853c49e6748fea9bULL;
};

// The engine's oscillator: ten wave shapes evaluated at a cycle position, a
// jump envelope that starts at a cycle boundary once the previous jump has
// ended, and the random-drift state that the wow and flutter oscillators use.
class LFO
{
public:
    LFO() = default;
    LFO (const LFO&) = delete;
    LFO& operator= (const LFO&) = delete;

    // Stores the sample rate (positive) and its inverse.
    void setSampleRate (double newSampleRate) noexcept;

    // Jump envelope back to idle: gate at 0 with a 0.1 s ramp length, no hold,
    // and the boundary bookkeeping primed so the first cycle position counts.
    void resetJump() noexcept;

    // The wave value of this sample at phaseOffset + phase: 0 while disabled,
    // 0.5 for a shape outside 0..9.
    float getWave (float phaseOffset, int shape, float unused = 0.0f) const noexcept;

    // Advances the jump gate by one sample and returns 0.35 x gate^2.
    float getJump (float position, int speedIndex, int factorIndex, float freeRate,
                   float riseBeats, float fallBeats, float holdBeats,
                   float unused1, float unused2, bool synced, int unused3) noexcept;

    // One step of the random drift for an oscillator whose nominal rate is
    // nominalFrequency: draws a new held value every half nominal period and
    // integrates it. The drift runs whether or not it is used; the rate factor
    // in [0, 1) is returned when useDrift is set, else 1.
    float nextDrift (float nominalFrequency, DriftRandom& random, bool useDrift) noexcept;

    // Beats per cycle of a speed index before the factor, and the factor of a
    // factor index; 0 outside the tables.
    static float speedBeats (int speedIndex) noexcept;
    static float factorValue (int factorIndex) noexcept;

    // Beats per cycle of the free-running jump for a rate in Hz.
    static float freeBeats (float freeRate) noexcept;

    double phase = 0.0;
    double sampleRate = -1.0;
    double inverseSampleRate = -1.0;
    bool enabled = false;
    double bpm = 0.0;
    double beatsPerSample = 0.0;
    double beatPosition = 0.0;
    float driftState = 0.0f;
    float driftHeld = 0.0f;
    int driftCountdown = 0;
    int lastJumpIndex = 0;
    int holdCountdown = 0;
    double previousJumpPosition = 0.0;
    LinearSmoother gate;

private:
    // Values of getJump that follow from its arguments and the tempo, kept
    // from the call that computed them.
    bool cachedSynced = false;
    int cachedSpeedIndex = -1, cachedFactorIndex = -1;
    float cachedFreeRate = -1.0f;
    double cachedCycleBeats = 0.0, cachedInverseCycleBeats = 0.0;
    double cachedBpm = -1.0;
    float cachedSecondsPerBeat = 0.0f;
    // floor(previousJumpPosition) as an int, for the position it was taken of.
    double flooredJumpPosition = std::numeric_limits<double>::quiet_NaN();
    int previousJumpFloor = 0;
};

//==============================================================================
// The per-sample members are defined here so that the engine loop can inline them.

namespace LFODetail
{
    // -log10(v) / 2.4, taken as 1 at or below 10^-2.4.
    inline double logShape (float v) noexcept
    {
        if (v <= 0.00398107f)
            return 1.0;
        return static_cast<double> (std::log10 (v)) * -0.4166666666666667;
    }
}

inline float LFO::getWave (float phaseOffset, int shape, float) const noexcept
{
    if (! enabled)
        return 0.0f;
    if (shape < 0 || shape > 9)
        return 0.5f;

    // The near-square is a steep arctangent of a sine a quarter cycle on.
    const auto x = static_cast<float> (phaseOffset + phase + (shape == 6 ? 0.75 : 0.0));
    auto t = x - EngineMath::floor (x); // the remainder of x by 1
    if (! (t < 1.0f)) // rounding of a tiny negative x, or NaN
        t = 0.0f;

    const auto td = static_cast<double> (t);
    const auto m = t <= 0.5f ? t : 1.0f - t;
    double w = 0.0;

    switch (shape)
    {
        case 0:  w = std::sin (static_cast<double> (EngineMath::twoPi) * td); break;
        case 1:  w = 4.0 * (static_cast<double> (std::min (t, 1.0f - t)) - 0.25); break;
        case 2:  w = 1.0 - 2.0 * td; break;
        case 3:  w = 3.0 * LFODetail::logShape (t) - 1.0; break;
        case 4:  w = 2.0 * td - 1.0; break;
        case 5:  w = 1.0 - 3.0 * LFODetail::logShape (t); break;
        case 6:  w = std::atan (std::sin (static_cast<double> (EngineMath::twoPi) * td) / 0.01) / 1.5 * 0.999; break;
        case 7:  w = 1.0 - 2.0 * std::abs (std::sin (static_cast<double> (EngineMath::twoPi * 0.5f) * td)); break;
        case 8:  w = 2.0 * LFODetail::logShape (m) - 1.2; break;
        case 9:  w = 1.2 - 2.0 * LFODetail::logShape (m); break;
        default: break;
    }

    return static_cast<float> (0.5 - 0.5 * w);
}

inline float LFO::getJump (float position, int speedIndex, int factorIndex, float freeRate,
                    float riseBeats, float fallBeats, float holdBeats,
                    float, float, bool synced, int) noexcept
{
    if (! enabled)
        return 0.0f;

    // Cycle length in beats and seconds per beat change at most once a block.
    if (synced != cachedSynced || speedIndex != cachedSpeedIndex || factorIndex != cachedFactorIndex || ! (freeRate == cachedFreeRate))
    {
        cachedSynced = synced;
        cachedSpeedIndex = speedIndex;
        cachedFactorIndex = factorIndex;
        cachedFreeRate = freeRate;
        const auto beats = synced ? speedBeats (speedIndex) : freeBeats (freeRate);
        cachedCycleBeats = static_cast<double> (factorValue (factorIndex)) * static_cast<double> (beats);
        cachedInverseCycleBeats = cachedCycleBeats > 0.0 ? 1.0 / cachedCycleBeats : 0.0;
    }

    if (! (bpm == cachedBpm))
    {
        cachedBpm = bpm;
        cachedSecondsPerBeat = 60.0f / static_cast<float> (bpm);
    }

    const auto w = synced ? beatPosition * cachedInverseCycleBeats : cachedCycleBeats;
    auto u = 2.0 - static_cast<double> (position) + w;
    if (! std::isfinite (u))
        u = 0.0;

    // A discontinuity (a wrap of the free phase, a transport jump) counts as a
    // boundary only when u lies less than 0.01 past an integer.
    if (std::abs (u - previousJumpPosition) > 0.25)
    {
        previousJumpPosition = u - 0.01;
        lastJumpIndex = -1;
    }

    const auto secondsPerBeat = synced ? cachedSecondsPerBeat : 0.5f;
    const auto sr = static_cast<float> (sampleRate);
    const auto minimumRamp = 0.06f * sr;
    const auto g0 = gate.getCurrentValue();

    const auto index = EngineMath::floorToInt (u);
    if (! (previousJumpPosition == flooredJumpPosition))
    {
        flooredJumpPosition = previousJumpPosition;
        previousJumpFloor = EngineMath::floorToInt (previousJumpPosition);
    }

    if (previousJumpFloor != index && index != lastJumpIndex)
    {
        lastJumpIndex = index;

        // A boundary met while a jump is still running is used up.
        if (g0 == 0.0f)
        {
            holdCountdown = EngineMath::durationToInt (static_cast<double> (secondsPerBeat) * holdBeats * sampleRate);
            const auto rise = std::max (riseBeats * secondsPerBeat * sr, minimumRamp);
            gate.reset (EngineMath::durationToInt (rise));
            gate.setTargetValue (1.0f);
        }
    }

    previousJumpPosition = u;
    flooredJumpPosition = u;
    previousJumpFloor = index;

    if (g0 == 1.0f)
    {
        if (holdCountdown-- <= 1)
        {
            const auto fall = std::max (secondsPerBeat * fallBeats * sr, minimumRamp);
            gate.reset (EngineMath::durationToInt (fall));
            gate.setTargetValue (0.0f);
        }
    }

    const auto g = gate.getNextValue();
    return 0.35f * g * g;
}

inline float LFO::nextDrift (float nominalFrequency, DriftRandom& random, bool useDrift) noexcept
{
    if (driftCountdown-- <= 1)
    {
        driftCountdown = EngineMath::durationToInt (sampleRate / static_cast<double> (nominalFrequency) * 0.5);
        driftHeld = static_cast<float> (random.next() - (1 << 30)) * 9.31322574615478515625e-10f; // 2^-30
    }

    driftState = (driftState + driftHeld) * 0.9995f;
    if (! useDrift)
        return 1.0f;
    return std::pow (std::abs (0.5f - 0.00025f * driftState), 0.8f);
}
