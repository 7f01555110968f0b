#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "dsp/LFO.h"

namespace
{
    struct WaveCase
    {
        int shape;
        float position;
        float expected;
    };
}

TEST (LFOWave, TenShapesAtChosenPositions)
{
    // Expected values worked out from each shape's formula by hand.
    const WaveCase cases[] = {
        { 0, 0.0f, 0.5f },      { 0, 0.25f, 0.0f },     { 0, 0.75f, 1.0f },
        { 1, 0.0f, 1.0f },      { 1, 0.25f, 0.5f },     { 1, 0.5f, 0.0f },
        { 2, 0.0f, 0.0f },      { 2, 0.75f, 0.75f },
        { 3, 0.0f, -0.5f },     { 3, 0.1f, 0.375f },    { 3, 0.5f, 0.811856f },
        { 4, 0.0f, 1.0f },      { 4, 0.25f, 0.75f },
        { 5, 0.0f, 1.5f },      { 5, 0.1f, 0.625f },
        { 6, 0.1f, 1.018959f }, { 6, 0.5f, -0.019745f }, { 6, 0.9f, 1.018959f },
        { 7, 0.0f, 0.0f },      { 7, 0.25f, 0.707107f }, { 7, 0.5f, 1.0f },
        { 8, 0.0f, 0.1f },      { 8, 0.25f, 0.849142f }, { 8, 0.5f, 0.974571f },
        { 9, 0.0f, 0.9f },      { 9, 0.5f, 0.025429f },
        { 10, 0.3f, 0.5f },     { -1, 0.3f, 0.5f },
    };

    LFO lfo;
    lfo.enabled = true;

    for (const auto& c : cases)
        EXPECT_NEAR (lfo.getWave (c.position, c.shape), c.expected, 2.0e-5f) << "shape " << c.shape << " at " << c.position;

    // The cycle position adds to the offset; a whole cycle later is the same value.
    lfo.phase = 0.2;
    EXPECT_NEAR (lfo.getWave (0.05f, 1), 0.5f, 2.0e-5f);
    EXPECT_NEAR (lfo.getWave (1.05f, 1), 0.5f, 2.0e-5f);

    lfo.enabled = false;
    EXPECT_EQ (lfo.getWave (0.25f, 0), 0.0f);
}

namespace
{
    // Lengths of one jump envelope: samples rising (gate strictly between 0
    // and 1), samples at the top (0.35) and samples falling.
    struct Envelope
    {
        int rise = 0, top = 0, fall = 0;
        std::vector<long> starts; // samples at which a jump started
    };

    Envelope renderJumps (LFO& lfo, long numSamples, bool synced, float position, int speed, int factor,
                          float freeRate, float rise, float fall, float hold, double beatsPerSample)
    {
        Envelope e;
        float previous = 0.0f;
        bool firstDone = false;
        for (long n = 0; n < numSamples; ++n)
        {
            const auto v = lfo.getJump (position, speed, factor, freeRate, rise, fall, hold, 0.0f, 0.0f, synced, 0);
            if (previous == 0.0f && v > 0.0f)
            {
                if (! e.starts.empty())
                    firstDone = true;
                e.starts.push_back (n);
            }
            if (! firstDone && v > 0.0f)
            {
                if (v == 0.35f)
                    ++e.top;
                else if (e.top == 0)
                    ++e.rise;
                else
                    ++e.fall;
            }
            previous = v;
            lfo.beatPosition += beatsPerSample;
        }
        return e;
    }

    struct JumpCase
    {
        const char* name;
        double sampleRate;
        double bpm;
        bool synced;
        int speed, factor;
        float freeRate;
        float riseBeats, fallBeats, holdBeats;
        int rise, top, fall;   // first envelope
        double cycleSamples;   // distance between jump starts
    };
}

TEST (LFOJump, EnvelopeLengthsAndCyclesAtTempoAndRate)
{
    // Rise and fall take max(beats x seconds per beat, 60 ms); the top lasts
    // max(1, hold) samples; a ramp of n samples shows n - 1 values strictly
    // between 0 and 1.
    const JumpCase cases[] = {
        // snap 50, length 0 (0.0005 beats each way, hold 0.001 beats): the 60 ms floors; hold floor(0.5 ms)
        { "synced 120 bpm, 4 beats", 44100.0, 120.0, true, 6, 6, 0.5f, 0.0005f, 0.0005f, 0.001f, 2645, 22, 2645, 88200.0 },
        // free-running counts 0.5 s per beat; 1 Hz and factor 2 is one cycle every 2 s
        { "free 1 Hz, factor 2", 44100.0, 120.0, false, 0, 8, 1.0f, 0.0005f, 0.0005f, 0.001f, 2645, 22, 2645, 88200.0 },
        // 90 bpm (2/3 s per beat), rise one beat, no fall beats, hold half a beat, 2 beats per cycle
        { "synced 90 bpm, 2 beats", 48000.0, 90.0, true, 8, 6, 0.5f, 1.0f, 0.0f, 0.5f, 31999, 16000, 2879, 64000.0 },
        // a cycle of 1/8 beat at 120 bpm (2756.25 samples) is shorter than the envelope:
        // the boundaries met while the gate runs are used up, so jumps come every second cycle
        { "cycle shorter than the jump", 44100.0, 120.0, true, 11, 0, 0.5f, 0.0005f, 0.0005f, 0.001f, 2645, 22, 2645, 5512.5 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        LFO lfo;
        lfo.setSampleRate (c.sampleRate);
        lfo.resetJump();
        lfo.enabled = true;
        lfo.bpm = c.bpm;
        const auto beatsPerSample = c.bpm / 60.0 / c.sampleRate;

        // Free-running, the cycle position moves (falling u); synced it stands.
        Envelope e;
        if (c.synced)
        {
            e = renderJumps (lfo, static_cast<long> (c.cycleSamples * 4.5), true, 0.0f, c.speed, c.factor, c.freeRate,
                             c.riseBeats, c.fallBeats, c.holdBeats, beatsPerSample);
        }
        else
        {
            double freePhase = 0.0;
            const auto inc = static_cast<double> (c.freeRate / LFO::factorValue (c.factor)) / c.sampleRate;
            float previous = 0.0f;
            bool firstDone = false;
            for (long n = 0; n < static_cast<long> (c.cycleSamples * 4.5); ++n)
            {
                freePhase += inc;
                freePhase -= std::floor (freePhase);
                const auto v = lfo.getJump (static_cast<float> (freePhase), c.speed, c.factor, c.freeRate,
                                            c.riseBeats, c.fallBeats, c.holdBeats, 0.0f, 0.0f, false, 0);
                if (previous == 0.0f && v > 0.0f)
                {
                    firstDone = ! e.starts.empty();
                    e.starts.push_back (n);
                }
                if (! firstDone && v > 0.0f)
                    (v == 0.35f ? e.top : (e.top == 0 ? e.rise : e.fall))++;
                previous = v;
            }
        }

        EXPECT_EQ (e.rise, c.rise);
        EXPECT_EQ (e.top, c.top);
        EXPECT_EQ (e.fall, c.fall);
        ASSERT_GE (e.starts.size(), 3u);
        for (size_t k = 1; k < e.starts.size(); ++k)
            EXPECT_NEAR (static_cast<double> (e.starts[k] - e.starts[k - 1]), c.cycleSamples, 1.0) << "between jumps " << k - 1 << " and " << k;
    }
}

TEST (LFOJump, FirstSampleAfterResetFiresOnlyAtABoundary)
{
    // At beat 0 with phase offset 0 the jump position is exactly 2: it fires at
    // once. With the offset at 0.25 (position 1.75) nothing fires until 2.
    for (const auto offset : { 0.0f, 0.25f })
    {
        LFO lfo;
        lfo.setSampleRate (48000.0);
        lfo.resetJump();
        lfo.enabled = true;
        lfo.bpm = 120.0;
        const auto beatsPerSample = 2.0 / 48000.0;

        long firstJump = -1;
        for (long n = 0; n < 48000 && firstJump < 0; ++n)
        {
            if (lfo.getJump (offset, 6, 6, 0.5f, 0.0005f, 0.0005f, 0.001f, 0.0f, 0.0f, true, 0) > 0.0f)
                firstJump = n;
            lfo.beatPosition += beatsPerSample;
        }

        // 0.25 cycle of 4 beats = 1 beat = 0.5 s.
        EXPECT_NEAR (static_cast<double> (firstJump), offset == 0.0f ? 0.0 : 24000.0, 1.0) << "offset " << offset;
    }

    LFO disabled;
    disabled.setSampleRate (48000.0);
    disabled.resetJump();
    EXPECT_EQ (disabled.getJump (0.0f, 6, 6, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, 0), 0.0f);
}

TEST (LFODrift, DrawsEveryHalfPeriodWithinRange)
{
    // The first call draws (the countdown starts at 0), then every
    // floor(sampleRate / f x 0.5) samples; held values in [-1, 1], factor in [0, 1).
    LFO lfo;
    lfo.setSampleRate (48000.0);
    DriftRandom random;

    int draws = 0;
    float lastHeld = lfo.driftHeld;
    for (int n = 0; n < 480000; ++n)
    {
        const auto factor = lfo.nextDrift (1.5f, random, true);
        ASSERT_GE (factor, 0.0f);
        ASSERT_LT (factor, 1.0f);
        ASSERT_GE (lfo.driftHeld, -1.0f);
        ASSERT_LE (lfo.driftHeld, 1.0f);
        if (lfo.driftHeld != lastHeld)
        {
            EXPECT_EQ (n % 16000, 0) << "draw at sample " << n;
            ++draws;
        }
        lastHeld = lfo.driftHeld;
    }
    EXPECT_EQ (draws, 30);

    // Two generators give the same sequence, so renderings repeat.
    DriftRandom a, b;
    for (int n = 0; n < 100; ++n)
    {
        const auto v = a.next();
        ASSERT_EQ (v, b.next());
        ASSERT_GE (v, 0);
    }
}

TEST (EngineMath, FractionalPartAndConversionsAreSafe)
{
    const auto inf = std::numeric_limits<double>::infinity();
    const auto nan = std::numeric_limits<double>::quiet_NaN();

    EXPECT_DOUBLE_EQ (EngineMath::fractionalPart (2.25), 0.25);
    EXPECT_DOUBLE_EQ (EngineMath::fractionalPart (-0.25), 0.75); // pre-roll
    EXPECT_EQ (EngineMath::fractionalPart (-1.0e-300), 0.0);     // rounds to 1: taken as 0
    EXPECT_EQ (EngineMath::fractionalPart (nan), 0.0);
    EXPECT_EQ (EngineMath::fractionalPart (inf), 0.0);

    EXPECT_EQ (EngineMath::floorToInt (-0.5), -1);
    EXPECT_EQ (EngineMath::floorToInt (1.0e300), std::numeric_limits<int>::max());
    EXPECT_EQ (EngineMath::durationToInt (nan), 0);
    EXPECT_EQ (EngineMath::durationToInt (-5.0), 0);
    EXPECT_EQ (EngineMath::durationToInt (inf), std::numeric_limits<int>::max());
    EXPECT_EQ (EngineMath::clamp01 (std::numeric_limits<float>::quiet_NaN()), 0.0f);

    EXPECT_EQ (EngineMath::floor (-2.5), -3.0);
    EXPECT_EQ (EngineMath::floor (-3.0), -3.0);
    EXPECT_EQ (EngineMath::floor (-0.25f), -1.0f);
    EXPECT_TRUE (std::isnan (EngineMath::floor (nan)));

    // The oscillators' sine and cosine agree with the library's over the
    // angles they use and beyond.
    double worst = 0.0;
    for (int i = -20000; i <= 80000; ++i)
    {
        const auto angle = i * 1.0e-4 + 1.0e-7 * (i % 7);
        double s, c;
        EngineMath::sinCos (angle, s, c);
        worst = std::max ({ worst, std::abs (s - std::sin (angle)), std::abs (c - std::cos (angle)) });
    }
    EXPECT_LT (worst, 4.0e-16);
}
