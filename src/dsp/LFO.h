#pragma once

#include <cmath>
#include <cstdint>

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
    void sinCos (double angle, double& sine, double& cosine) noexcept;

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
    int floorToInt (double x) noexcept;

    // Truncation of a non-negative duration in samples, clamped to
    // [0, INT_MAX]; NaN gives 0.
    int durationToInt (double samples) noexcept;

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
};
