#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "dsp/Sorn.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr double twoPi = 6.283185005187988;

    // Sorn on its own, with the processor only providing the parameter set.
    struct SornFixture : ::testing::Test
    {
        void SetUp() override
        {
            processor = std::make_unique<Dravolune2AudioProcessor>();
            sorn = std::make_unique<Sorn> (&processor->params);
            sorn->prepare (sampleRate);

            // A plain wow setting: the user's position exactly, no drift.
            auto& p = processor->params;
            p.autoModPower = false;
            p.xVector = 0.0f;
            p.yVector = 1.0f;
            p.sornDepth = 1.0f;
            p.sornSpread = 0.0f;
            p.sornWowFreq = 0.25f;
            p.sornWowPitch = 1.0f;
            p.sornWowAmp = 0.0f;
            p.sornFlutterPower = false;
            p.sornFlutterPitch = 0.0f;
            p.sornFlutterAmp = 0.0f;
        }

        // Renders numSamples in blocks of blockSize; the input of both channels
        // is makeInput(n), the outputs are returned.
        template <typename Input>
        void render (int numSamples, Input makeInput, std::vector<float>& outL, std::vector<float>& outR,
                     int blockSize = 512, double bpm = 120.0, double ppq = 0.0)
        {
            outL.assign (static_cast<size_t> (numSamples), 0.0f);
            outR.assign (static_cast<size_t> (numSamples), 0.0f);
            for (int n = 0; n < numSamples; ++n)
                outL[static_cast<size_t> (n)] = outR[static_cast<size_t> (n)] = makeInput (n);

            for (int start = 0; start < numSamples; start += blockSize)
            {
                StageBlock block;
                block.left = outL.data() + start;
                block.right = outR.data() + start;
                block.numSamples = std::min (blockSize, numSamples - start);
                block.hostBpm = bpm;
                block.ppqPosition = ppq + start * (bpm / 60.0 / sampleRate);
                sorn->process (block);
            }
        }

        // Phase of a wave of f Hz that starts at 0 on sample 0.
        static double phaseAt (double f, int n) { return std::fmod (f * n / sampleRate, 1.0); }
        static double unipolarSine (double p) { return 0.5 - 0.5 * std::sin (twoPi * p); }

        std::unique_ptr<Dravolune2AudioProcessor> processor;
        std::unique_ptr<Sorn> sorn;
    };

    // A ramp survives linear interpolation unchanged, so input index minus
    // output value is the delay in samples.
    constexpr float rampStep = 1.0f / 1024.0f;
    float ramp (int n) { return static_cast<float> (n) * rampStep; }
    double measuredDelay (const std::vector<float>& out, int n) { return n - out[static_cast<size_t> (n)] / rampStep; }

    constexpr int settled = 24000; // 0.5 s: every ramp and the position's one-pole have arrived
}

TEST_F (SornFixture, NeutralSettingsGiveAOneSampleDelayAtUnityGain)
{
    struct Case
    {
        const char* name;
        float depth, y;
        bool wow, flutter;
    };
    const Case cases[] = {
        { "depth 0", 0.0f, 1.0f, true, true },
        { "Y at 0", 1.0f, 0.0f, true, true },
        { "wow and flutter off", 1.0f, 1.0f, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SetUp();
        auto& p = processor->params;
        p.sornDepth = c.depth;
        p.yVector = c.y;
        p.xVector = 0.5f;
        p.sornWowPower = c.wow;
        p.sornFlutterPower = c.flutter;
        p.sornWowAmp = 1.0f;
        p.sornFlutterAmp = 1.0f;
        p.sornFlutterPitch = 1.0f;
        p.sornSpread = 0.5f;

        std::vector<float> l, r;
        render (4096, [] (int n) { return std::sin (0.01f * static_cast<float> (n)); }, l, r);
        EXPECT_EQ (l[0], 0.0f);
        for (int n = 1; n < 4096; ++n)
        {
            ASSERT_EQ (l[static_cast<size_t> (n)], std::sin (0.01f * static_cast<float> (n - 1))) << "sample " << n;
            ASSERT_EQ (r[static_cast<size_t> (n)], std::sin (0.01f * static_cast<float> (n - 1))) << "sample " << n;
        }
    }
}

TEST_F (SornFixture, PitchDelayFollowsTheOscillatorOfThePosition)
{
    // Y 1, depth 1, pitch 1, spread 0: the delay is 1 + excursion x sampleRate
    // x (0.5 - 0.5 sin(2 pi p)) samples; X 0 takes wow, X 1 flutter.
    struct Case
    {
        const char* name;
        float x, frequency;
        double excursionSeconds;
    };
    const Case cases[] = {
        { "wow at 0.25 Hz (25 ms)", 0.0f, 0.25f, 0.025 },
        { "wow at 4 Hz (8 ms)", 0.0f, 4.0f, 0.008 },
        { "flutter at 8 Hz (1.5 ms)", 1.0f, 8.0f, 0.0015 },
        { "flutter at 4.25 Hz (8 ms)", 1.0f, 4.25f, 0.008 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SetUp();
        auto& p = processor->params;
        p.xVector = c.x;
        p.sornWowFreq = c.frequency;
        p.sornFlutterPower = true;
        p.sornFlutterFreq = c.x > 0.5f ? c.frequency : 5.0f;
        p.sornFlutterPitch = 1.0f;

        const int length = 192000;
        std::vector<float> l, r;
        render (settled + length, ramp, l, r);

        double lowest = 1.0e9, highest = -1.0e9;
        for (int n = settled; n < settled + length; n += 7)
        {
            const auto expected = 1.0 + c.excursionSeconds * sampleRate * unipolarSine (phaseAt (c.frequency, n));
            ASSERT_NEAR (measuredDelay (l, n), expected, 0.05) << "sample " << n;
            ASSERT_NEAR (measuredDelay (r, n), expected, 0.05) << "sample " << n;
            lowest = std::min (lowest, measuredDelay (l, n));
            highest = std::max (highest, measuredDelay (l, n));
        }
        EXPECT_NEAR (lowest, 1.0, 0.1);
        EXPECT_NEAR (highest, 1.0 + c.excursionSeconds * sampleRate, 0.1);
    }
}

TEST_F (SornFixture, SpreadOneRunsTheRightChannelHalfACycleApart)
{
    processor->params.sornSpread = 1.0f;
    std::vector<float> l, r;
    render (settled + 96000, ramp, l, r);

    for (int n = settled; n < settled + 96000; n += 41)
    {
        const auto p = phaseAt (0.25, n);
        ASSERT_NEAR (measuredDelay (l, n), 1.0 + 1200.0 * unipolarSine (p), 0.05) << "sample " << n;
        ASSERT_NEAR (measuredDelay (r, n), 1.0 + 1200.0 * unipolarSine (p + 0.5), 0.05) << "sample " << n;
    }
}

TEST_F (SornFixture, WowAmplitudeAloneFollowsTheInvertedSine)
{
    // Amplitude alone: the gain is 0.5 - 0.5 sin(2 pi p) and reaches 0 once per cycle.
    auto& p = processor->params;
    p.sornWowPitch = 0.0f;
    p.sornWowAmp = 1.0f;
    std::vector<float> l, r;
    render (settled + 192000, [] (int) { return 1.0f; }, l, r);

    float lowest = 1.0f;
    for (int n = settled; n < settled + 192000; ++n)
    {
        const auto expected = unipolarSine (phaseAt (0.25, n));
        ASSERT_NEAR (l[static_cast<size_t> (n)], expected, 1.0e-4) << "sample " << n;
        lowest = std::min (lowest, l[static_cast<size_t> (n)]);
    }
    EXPECT_LT (lowest, 1.0e-6f);
}

TEST_F (SornFixture, RenderingDoesNotDependOnBlockSize)
{
    // Every modulation on, AutoMod free-running (synced cycles depend on the
    // host's beat positions, not on the block size).
    const auto configure = [this]
    {
        auto& p = processor->params;
        p.xVector = 0.3f;
        p.yVector = 0.7f;
        p.sornSpread = 0.6f;
        p.sornFlutterPower = true;
        p.sornFlutterPitch = 0.8f;
        p.sornWowAmp = 0.5f;
        p.sornFlutterAmp = 0.5f;
        p.sornWowFreqRnd = true;
        p.sornFlutterFreqRnd = true;
        p.autoModPower = true;
        p.autoModSyncMode = 0;
        p.autoModFreq = 1.0f;
        p.autoModDepth = 1.0f;
        p.autoModXjumpDepth = 0.5f;
        p.autoModYjumpDepth = 0.5f;
        p.autoModXshape = 6;
    };

    configure();
    std::vector<float> referenceL, referenceR;
    render (48000, ramp, referenceL, referenceR, 512);

    for (const auto blockSize : { 1, 7, 64, 4096 })
    {
        SetUp();
        configure();
        std::vector<float> l, r;
        render (48000, ramp, l, r, blockSize);
        for (size_t n = 0; n < l.size(); ++n)
        {
            ASSERT_EQ (l[n], referenceL[n]) << "block size " << blockSize << ", sample " << n;
            ASSERT_EQ (r[n], referenceR[n]) << "block size " << blockSize << ", sample " << n;
        }
    }
}

TEST_F (SornFixture, ReleaseClearsTheLineOnly)
{
    processor->params.sornDepth = 0.0f;
    std::vector<float> l, r;
    render (1000, [] (int) { return 1.0f; }, l, r);
    const auto depthBefore = sorn->depthSmoother.getCurrentValue();
    const auto phaseBefore = sorn->wowPhase;

    sorn->release();
    EXPECT_EQ (sorn->depthSmoother.getCurrentValue(), depthBefore);
    EXPECT_EQ (sorn->wowPhase, phaseBefore);

    render (4, [] (int) { return 1.0f; }, l, r);
    EXPECT_EQ (l[0], 0.0f); // the cleared line, until the delay is covered
    EXPECT_FLOAT_EQ (l[1], 1.0f);
}

TEST_F (SornFixture, NonFiniteValuesNeverReachAnIndex)
{
    // Values that bypass the listeners (which drop non-finite ones) still
    // cannot push a read outside the line or hang the wrap.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();

    struct Case
    {
        const char* name;
        std::atomic<float> PluginParameters::* field;
        float value;
    };
    const Case cases[] = {
        { "depth NaN", &PluginParameters::sornDepth, nan },
        { "depth +inf", &PluginParameters::sornDepth, inf },
        { "depth huge", &PluginParameters::sornDepth, 1.0e30f },
        { "depth negative", &PluginParameters::sornDepth, -1.0e30f },
        { "wow rate inf", &PluginParameters::sornWowFreq, inf },
        { "wow rate NaN", &PluginParameters::sornWowFreq, nan },
        { "AutoMod rate inf", &PluginParameters::autoModFreq, inf },
        { "phase offset NaN", &PluginParameters::autoModXphase, nan },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SetUp();
        auto& p = processor->params;
        p.autoModPower = true;
        p.autoModDepth = 1.0f;
        p.autoModSyncMode = 0;
        p.sornWowFreqRnd = true;
        (p.*(c.field)).store (c.value);

        std::vector<float> l, r;
        render (9600, [] (int n) { return std::sin (0.01f * static_cast<float> (n)); }, l, r);
        EXPECT_GE (sorn->writeIndex, 0);
        EXPECT_LT (sorn->writeIndex, Sorn::lineLength);
        const auto x = sorn->getXaxis();
        EXPECT_TRUE (x >= 0.0f && x <= 1.0f);
    }
}

TEST_F (SornFixture, PadPositionStaysInRangeForEveryShape)
{
    // Full orbit and jump depth with every shape (3, 5 and 6 leave [0, 1]),
    // both jump directions and both sync modes; the published value is the
    // one returned.
    EXPECT_EQ (sorn->publishedX.load(), 0.0f);
    EXPECT_EQ (sorn->getXaxis(), 0.0f); // nothing processed yet: all smoothers at 0

    for (int shape = 0; shape <= 9; ++shape)
    {
        for (const auto reverse : { false, true })
        {
            for (const auto syncMode : { 0, 1 })
            {
                SetUp();
                auto& p = processor->params;
                p.autoModPower = true;
                p.autoModDepth = 1.0f;
                p.autoModSyncMode = syncMode;
                p.autoModSpeed = 11;
                p.autoModFreq = 1.0f;
                p.autoModXshape = shape;
                p.autoModYshape = shape;
                p.autoModXfactor = 0;
                p.autoModYfactor = 0;
                p.autoModXjumpDepth = 1.0f;
                p.autoModYjumpDepth = 1.0f;
                p.autoModXreverse = reverse;
                p.autoModYreverse = ! reverse;
                p.xVector = reverse ? 0.9f : 0.1f;
                p.yVector = 0.5f;

                std::vector<float> l, r;
                for (int block = 0; block < 400; ++block)
                {
                    render (120, [] (int) { return 0.0f; }, l, r, 120, 120.0, block * 120 * (2.0 / sampleRate));
                    const auto x = sorn->getXaxis();
                    const auto y = sorn->getYaxis();
                    ASSERT_TRUE (x >= 0.0f && x <= 1.0f) << "shape " << shape << ": " << x;
                    ASSERT_TRUE (y >= 0.0f && y <= 1.0f) << "shape " << shape << ": " << y;
                    ASSERT_EQ (sorn->publishedX.load(), x);
                    ASSERT_EQ (sorn->publishedY.load(), y);
                }
            }
        }
    }
}

TEST_F (SornFixture, AutoModOffOrDepthZeroGivesTheUserPosition)
{
    for (const auto power : { false, true })
    {
        SetUp();
        auto& p = processor->params;
        p.autoModPower = power;
        p.autoModDepth = power ? 0.0f : 1.0f;
        p.autoModXjumpDepth = 1.0f;
        p.xVector = 0.37f;
        p.yVector = 0.81f;

        std::vector<float> l, r;
        render (settled, [] (int) { return 0.0f; }, l, r);
        EXPECT_EQ (sorn->getXaxis(), 0.37f) << "power " << power;
        EXPECT_EQ (sorn->getYaxis(), 0.81f) << "power " << power;
    }
}

TEST_F (SornFixture, SlowFreeCyclesKeepMovingAtHighSampleRates)
{
    // 0.01 Hz with factor 2 is 0.005 cycles per second; at 192 kHz each step
    // is about 2.6e-8 cycle, below a float's resolution at 0.5.
    sorn->prepare (192000.0);
    auto& p = processor->params;
    p.autoModPower = true;
    p.autoModSyncMode = 0;
    p.autoModFreq = 0.01f;
    p.autoModXfactor = 8;
    sorn->freePhaseX = 0.5;

    std::vector<float> l (192000, 0.0f), r (192000, 0.0f);
    StageBlock block;
    block.left = l.data();
    block.right = r.data();
    block.numSamples = 192000;
    sorn->process (block);

    EXPECT_NEAR (sorn->freePhaseX, 0.505, 1.0e-7);
}

TEST_F (SornFixture, SendsFollowTheWavesOfTheLastSample)
{
    // Spread 0: both sends are the centre wave times the amount; X crossfades
    // from wow to flutter. Switches gate each share.
    std::vector<float> l, r;
    processor->params.sornFlutterPower = true;
    processor->params.xVector = 0.25f;
    render (settled, [] (int) { return 0.0f; }, l, r);

    const auto expected = 0.8f * sorn->wowWaveC * 0.75f + 0.4f * sorn->flutterWaveC * 0.25f;
    EXPECT_NEAR (sorn->getSpreadSendL (0.8f, 0.4f, true, true), expected, 1.0e-6f);
    EXPECT_NEAR (sorn->getSpreadSendR (0.8f, 0.4f, true, true), expected, 1.0e-6f);
    EXPECT_NEAR (sorn->getSpreadSendL (0.8f, 0.4f, false, true), 0.4f * sorn->flutterWaveC * 0.25f, 1.0e-6f);
    EXPECT_EQ (sorn->getSpreadSendL (0.8f, 0.4f, false, false), 0.0f);

    // Spread 1: 0.99 of the per-channel wave and 0.01 of the centre. SetUp()
    // makes a new processor, so its parameters are reached afresh.
    SetUp();
    processor->params.sornSpread = 1.0f;
    processor->params.xVector = 0.0f;
    render (settled, [] (int) { return 0.0f; }, l, r);
    ASSERT_GT (std::abs (sorn->wowWaveR - sorn->wowWaveC), 0.1f); // else spread 0 would pass too
    EXPECT_NEAR (sorn->getSpreadSendR (1.0f, 1.0f, true, true), 0.99f * sorn->wowWaveR + 0.01f * sorn->wowWaveC, 1.0e-6f);
    EXPECT_NEAR (sorn->getSpreadSendL (1.0f, 1.0f, true, true), 0.99f * sorn->wowWaveL + 0.01f * sorn->wowWaveC, 1.0e-6f);
}

TEST_F (SornFixture, EachPositionAndSendCallStepsTheSharedSmoothers)
{
    // A ramp of 4800 steps on the user's X: a getXaxis call advances it by one
    // step, a send call too; the depth smoother only moves with the sends.
    auto& p = processor->params;
    std::vector<float> l, r;
    render (1, [] (int) { return 0.0f; }, l, r);
    p.xVector = 1.0f;
    p.sornDepth = 0.0f;
    render (1, [] (int) { return 0.0f; }, l, r); // targets set, one step taken

    const auto step = 1.0f / 2400.0f; // the position ramps over 0.05 s
    const auto x0 = sorn->vectorXSmoother.getCurrentValue();
    const auto depth0 = sorn->depthSmoother.getCurrentValue();
    sorn->getXaxis();
    EXPECT_NEAR (sorn->vectorXSmoother.getCurrentValue() - x0, step, 1.0e-6f);
    EXPECT_EQ (sorn->depthSmoother.getCurrentValue(), depth0);
    sorn->getSpreadSendL (1.0f, 1.0f, true, true);
    sorn->getSpreadSendR (1.0f, 1.0f, true, true);
    EXPECT_NEAR (sorn->vectorXSmoother.getCurrentValue() - x0, 3.0f * step, 1.0e-6f);
    EXPECT_LT (sorn->depthSmoother.getCurrentValue(), depth0);
    sorn->getYaxis();
    EXPECT_NEAR (sorn->vectorXSmoother.getCurrentValue() - x0, 3.0f * step, 1.0e-6f);
}

TEST_F (SornFixture, JumpsPushThePositionUpOrWithReverseDown)
{
    // Orbit 0, jump 1: the position leaves the user's 0.5 only through the
    // jumps (0.35 x 3 = 1.05 at the top), upwards or, reversed, downwards.
    for (const auto reverse : { false, true })
    {
        SetUp();
        auto& p = processor->params;
        p.autoModPower = true;
        p.autoModDepth = 1.0f;
        p.autoModXorbitDepth = 0.0f;
        p.autoModXjumpDepth = 1.0f;
        p.autoModXjumpLength = 50.0f;
        p.autoModXreverse = reverse;
        p.autoModSpeed = 11; // a jump every beat (0.5 s at 120 bpm)
        p.xVector = 0.5f;

        float lowest = 1.0f, highest = 0.0f;
        std::vector<float> l, r;
        for (int block = 0; block < 200; ++block)
        {
            render (480, [] (int) { return 0.0f; }, l, r, 480, 120.0, block * 480 * (2.0 / sampleRate));
            if (block < 20)
                continue; // the depths ramp in over the first 0.1 s
            const auto x = sorn->getXaxis();
            lowest = std::min (lowest, x);
            highest = std::max (highest, x);
        }

        if (reverse)
        {
            EXPECT_EQ (lowest, 0.0f);
            EXPECT_FLOAT_EQ (highest, 0.5f);
        }
        else
        {
            EXPECT_FLOAT_EQ (lowest, 0.5f);
            EXPECT_EQ (highest, 1.0f);
        }
    }
}
