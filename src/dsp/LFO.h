#pragma once

#include <cstdint>

#include "LinearSmoother.h"

// Small numeric helpers shared by the modulation code.
namespace EngineMath
{
    // Fractional part x - floor(x) in [0, 1): well formed for negative beat
    // positions too. A non-finite input gives 0.
    double fractionalPart (double x) noexcept;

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
    // returns the rate factor in [0, 1) (always updated, used by the caller
    // only when its random switch is on).
    float nextDriftFactor (float nominalFrequency, DriftRandom& random) noexcept;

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
};
