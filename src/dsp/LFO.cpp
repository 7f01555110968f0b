#include "LFO.h"

#include <climits>
#include <cmath>

//==============================================================================
int EngineMath::floorToInt (double x) noexcept
{
    if (! (x >= static_cast<double> (INT_MIN)))
        return INT_MIN;
    if (x >= static_cast<double> (INT_MAX))
        return INT_MAX;
    return static_cast<int> (EngineMath::floor (x));
}

int EngineMath::durationToInt (double samples) noexcept
{
    if (! (samples > 0.0))
        return 0;
    if (samples >= static_cast<double> (INT_MAX))
        return INT_MAX;
    return static_cast<int> (samples);
}

void EngineMath::sinCos (double angle, double& sine, double& cosine) noexcept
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
    const auto n = EngineMath::floor (angle * twoOverPi + 0.5);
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

//==============================================================================
int DriftRandom::next() noexcept
{
    // xorshift64*: no lock, no shared state; the top 31 bits of the product.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return static_cast<int> ((state * 0x2545F4914F6CDD1DULL) >> 33);
}

//==============================================================================
namespace
{
    // -log10(v) / 2.4, taken as 1 at or below 10^-2.4.
    double logShape (float v) noexcept
    {
        if (v <= 0.00398107f)
            return 1.0;
        return static_cast<double> (std::log10 (v)) * -0.4166666666666667;
    }
}

void LFO::setSampleRate (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    inverseSampleRate = 1.0 / newSampleRate;
}

void LFO::resetJump() noexcept
{
    gate.setCurrentAndTargetValue (0.0f);
    gate.reset (EngineMath::durationToInt (std::floor (0.1 * sampleRate)));
    holdCountdown = 0;
    previousJumpPosition = 0.98;
    lastJumpIndex = -1;
}

float LFO::speedBeats (int speedIndex) noexcept
{
    static constexpr float table[] = { 32.0f, 24.0f, 16.0f, 12.0f, 8.0f, 6.0f, 4.0f, 3.0f, 2.0f, 4.0f / 3.0f, 1.5f, 1.0f };
    return speedIndex >= 0 && speedIndex < 12 ? table[speedIndex] : 0.0f;
}

float LFO::factorValue (int factorIndex) noexcept
{
    static constexpr float table[] = { 0.125f, 0.1875f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f };
    return factorIndex >= 0 && factorIndex < 9 ? table[factorIndex] : 0.0f;
}

float LFO::freeBeats (float freeRate) noexcept
{
    // 32 beats at 0.01 Hz down to 1.01 beats at 1 Hz.
    return (freeRate - 0.01f) * -30.99f / 0.99f + 32.0f;
}

float LFO::getWave (float phaseOffset, int shape, float) const noexcept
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
        case 3:  w = 3.0 * logShape (t) - 1.0; break;
        case 4:  w = 2.0 * td - 1.0; break;
        case 5:  w = 1.0 - 3.0 * logShape (t); break;
        case 6:  w = std::atan (std::sin (static_cast<double> (EngineMath::twoPi) * td) / 0.01) / 1.5 * 0.999; break;
        case 7:  w = 1.0 - 2.0 * std::abs (std::sin (static_cast<double> (EngineMath::twoPi * 0.5f) * td)); break;
        case 8:  w = 2.0 * logShape (m) - 1.2; break;
        case 9:  w = 1.2 - 2.0 * logShape (m); break;
        default: break;
    }

    return static_cast<float> (0.5 - 0.5 * w);
}

float LFO::getJump (float position, int speedIndex, int factorIndex, float freeRate,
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
    if (EngineMath::floorToInt (previousJumpPosition) != index && index != lastJumpIndex)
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

float LFO::nextDrift (float nominalFrequency, DriftRandom& random, bool useDrift) noexcept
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
