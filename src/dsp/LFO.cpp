#include "LFO.h"

#include <climits>
#include <cmath>

//==============================================================================
double EngineMath::fractionalPart (double x) noexcept
{
    if (! std::isfinite (x))
        return 0.0;

    const auto f = x - std::floor (x);
    return f < 1.0 ? f : 0.0; // x just below an integer may round up to 1
}

int EngineMath::floorToInt (double x) noexcept
{
    if (! (x >= static_cast<double> (INT_MIN)))
        return INT_MIN;
    if (x >= static_cast<double> (INT_MAX))
        return INT_MAX;
    return static_cast<int> (std::floor (x));
}

int EngineMath::durationToInt (double samples) noexcept
{
    if (! (samples > 0.0))
        return 0;
    if (samples >= static_cast<double> (INT_MAX))
        return INT_MAX;
    return static_cast<int> (samples);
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
    auto t = std::fmod (x, 1.0f);
    if (t < 0.0f)
        t += 1.0f;
    if (! (t < 1.0f)) // rounding of a tiny negative remainder, or NaN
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

    const auto beats = synced ? speedBeats (speedIndex) : freeBeats (freeRate);
    const auto cycleBeats = static_cast<double> (factorValue (factorIndex)) * static_cast<double> (beats);
    const auto w = synced ? (cycleBeats > 0.0 ? beatPosition / cycleBeats : 0.0) : cycleBeats;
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

    const auto secondsPerBeat = synced ? 60.0f / static_cast<float> (bpm) : 0.5f;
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

float LFO::nextDriftFactor (float nominalFrequency, DriftRandom& random) noexcept
{
    if (driftCountdown-- <= 1)
    {
        driftCountdown = EngineMath::durationToInt (sampleRate / static_cast<double> (nominalFrequency) * 0.5);
        driftHeld = static_cast<float> (random.next() - (1 << 30)) * 9.31322574615478515625e-10f; // 2^-30
    }

    driftState = (driftState + driftHeld) * 0.9995f;
    return std::pow (std::abs (0.5f - 0.00025f * driftState), 0.8f);
}
