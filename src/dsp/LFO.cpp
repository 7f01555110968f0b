/*
 * Holds the generator step of the drift random source and the LFO's rate setter, jump reset and
 * rate tables. getJump in the header turns speedBeats × factorValue, or freeBeats when unsynced,
 * into the jump cycle length in beats. resetJump uses sampleRate for its 0.1 s ramp, so
 * setSampleRate must come first.
 */
#include "LFO.h"

#include <climits>
#include <cmath>

//==============================================================================
int DriftRandom::next() noexcept
{
    // xorshift64*: no lock, no shared state; the top 31 bits of the product.
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    // Shifting the 64-bit product by 33 leaves 31 bits, so the int is never negative.
    return static_cast<int> ((state * 0x2545F4914F6CDD1DULL) >> 33);
}

//==============================================================================
void LFO::setSampleRate (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    inverseSampleRate = 1.0 / newSampleRate;
}

void LFO::resetJump() noexcept
{
    gate.setCurrentAndTargetValue (0.0f);
    // Example: at 48000 Hz the gate ramp is 4800 samples.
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

// Example: 0.5 Hz gives about 16.66 beats per cycle.
float LFO::freeBeats (float freeRate) noexcept
{
    // 32 beats at 0.01 Hz down to 1.01 beats at 1 Hz.
    return (freeRate - 0.01f) * -30.99f / 0.99f + 32.0f;
}



