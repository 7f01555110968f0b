/*
 * Tests the Lofi stage and the Master output stage on StereoSignal buffers. LofiRig builds on
 * EngineStageRig so that Lofi reads the same parameter set the processor owns, while renderMaster
 * hands Master separate wet and dry pointers block by block. The Lofi cases cover bit-exact
 * passing at amount zero, the output levels at full amount, and recovery after non-finite input at
 * low rates. The Master cases cover gain on the wet part with an equal-power mix, the timing of a
 * gain ramp, finite output while the mix ramps near 1, and a bit-exact dry path at mix 0.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineStageRig.h"
#include "dsp/Lofi.h"
#include "dsp/Master.h"

namespace
{
    struct LofiRig : EngineStageRig
    {
        // The base constructor runs first, so params and the prepared Sorn exist before Lofi is
        // prepared at the same rate.
        explicit LofiRig (double rate = 48000.0) : EngineStageRig (rate) { lofi->prepare (rate); }

        void render (StereoSignal& signal, int blockSize = 512)
        {
            // Unlike Phltr, Lofi is driven without running Sorn; it only sees its block.
            renderInBlocks (signal, blockSize, [this] (const StageBlock& b) { lofi->process (b); });
        }

        // Base members are built before this member, so the parameter set it points to already
        // exists.
        std::unique_ptr<Lofi> lofi = std::make_unique<Lofi> (&params);
    };

    StereoSignal sine (double rate, double frequency, float amplitude, int numSamples)
    {
        StereoSignal signal (numSamples);
        for (int i = 0; i < numSamples; ++i)
            signal.left[(size_t) i] = signal.right[(size_t) i]
                = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi * frequency * i / rate);
        return signal;
    }

    // Runs the master over a signal whose wet and dry parts are the same samples.
    void renderMaster (Master& master, StereoSignal& wet, const StereoSignal& dry, float volume, float mix, int blockSize = 512)
    {
        for (int start = 0; start < wet.size(); start += blockSize)
        {
            auto block = wet.block (start, std::min (blockSize, wet.size() - start));
            // The wet block keeps its own pointers, and the dry pointers are moved to the same
            // offset in the separate dry signal.
            block.dryLeft = dry.left.data() + start;
            block.dryRight = dry.right.data() + start;
            // Volume and mix are given again with every block; Master ramps toward them.
            master.process (block, volume, mix);
        }
    }
}

TEST (Lofi, AmountZeroIsBitExactWhateverTheSwitch)
{
    for (const bool power : { false, true })
    {
        LofiRig rig;
        // lofiMix is left at its default, so only the power switch differs between the two runs.
        rig.params.lofiPower = power;
        StereoSignal signal (4800);
        // An amplitude of 1.5 pushes the noise past ±1, so any saturation or filtering at all
        // would change the samples.
        signal.fillNoise (31, 1.5f);
        const auto input = signal;
        rig.render (signal);
        EXPECT_EQ (signal.left, input.left) << power;
        EXPECT_EQ (signal.right, input.right) << power;
    }
}

TEST (Lofi, FullAmountSaturatesLowsAndTamesHighs)
{
    // Amount 1: a 50 Hz sine of 0.5 comes out near tanh (0.5); a 5 kHz sine of
    // 2 is limited below 0.5 by the arc tangent and scaled by the 0.3 shelf.
    // The switch does not matter.
    struct Case { double frequency; float amplitude; float expectedPeak; float tolerance; };
    for (const auto& c : { Case { 50.0, 0.5f, 0.46f, 0.02f }, Case { 5000.0, 2.0f, 0.2f, 0.04f } })
    {
        LofiRig rig;
        rig.params.lofiMix = 1.0f;
        rig.params.lofiPower = false;
        auto signal = sine (48000.0, c.frequency, c.amplitude, 24000);
        rig.render (signal);
        // Only the second half, samples 12000 to 24000, is measured, which leaves out the filters'
        // start-up.
        EXPECT_NEAR (peakOf (signal.left, 12000, 24000), c.expectedPeak, c.tolerance) << c.frequency;
        EXPECT_NEAR (peakOf (signal.right, 12000, 24000), c.expectedPeak, c.tolerance) << c.frequency;
    }
}

TEST (Lofi, ShelfStaysBelowNyquistAndNonFiniteInputRecovers)
{
    // A small amount puts the shelf corner near 20 kHz, above Nyquist at 22.05 kHz.
    for (const double rate : { 22050.0, 32000.0, 48000.0 })
    {
        LofiRig rig (rate);
        rig.params.lofiMix = 0.01f;
        StereoSignal signal ((int) rate);
        signal.fillNoise (33);
        signal.left[100] = std::numeric_limits<float>::quiet_NaN();
        signal.right[100] = std::numeric_limits<float>::infinity();
        rig.render (signal);
        // Checking starts at 101, so the corrupted sample 100 itself is allowed to be anything.
        EXPECT_TRUE (allFinite (signal.left, 101)) << rate;
        EXPECT_TRUE (allFinite (signal.right, 101)) << rate;
        EXPECT_LT (peakOf (signal.left, 101, signal.size()), 2.0f) << rate;
    }
}

TEST (Master, GainAppliesToTheWetOnlyWithAnEqualPowerMix)
{
    // Identical wet and dry input: output = input x (gain x sqrt (mix) + sqrt (1 - mix)).
    struct Case { float gain; float mix; float factor; };
    // Worked factors: gain 1 and mix 0.5 give √0.5 + √0.5 ≈ 1.414; gain 0.5 and mix 0.25 give 0.5
    // × 0.5 + √0.75 ≈ 1.116; mix 0 ignores the gain and gives 1.
    const Case cases[] = { { 1.0f, 0.5f, 2.0f * std::sqrt (0.5f) }, { 2.0f, 1.0f, 2.0f }, { 0.0f, 1.0f, 0.0f },
                           { 3.0f, 0.0f, 1.0f }, { 0.5f, 0.25f, 0.5f * 0.5f + std::sqrt (0.75f) } };
    for (const auto& c : cases)
    {
        Master master;
        master.prepare (48000.0);
        StereoSignal wet (4800);
        wet.fillNoise (41);
        const auto dry = wet;
        renderMaster (master, wet, dry, c.gain, c.mix);

        EXPECT_EQ (wet.left[0], dry.left[0]); // the first sample after prepare is the dry input
        // Checking starts at sample 1000, after the ramp away from the prepared state has had time
        // to finish.
        for (int i = 1000; i < 4800; ++i)
        {
            ASSERT_NEAR (wet.left[(size_t) i], dry.left[(size_t) i] * c.factor, 1.0e-6f) << c.gain << " " << c.mix;
            ASSERT_NEAR (wet.right[(size_t) i], dry.right[(size_t) i] * c.factor, 1.0e-6f) << c.gain << " " << c.mix;
        }
    }
}

TEST (Master, ANewTargetRampsFromTheSecondSampleOfTheBlock)
{
    Master master;
    master.prepare (48000.0);
    StereoSignal ones (1024);
    std::fill (ones.left.begin(), ones.left.end(), 1.0f);
    std::fill (ones.right.begin(), ones.right.end(), 1.0f);
    auto wet = ones;
    // This first pass at gain 1 and mix 1 settles the ramps, so the next pass starts from a known
    // gain of 1.
    renderMaster (master, wet, ones, 1.0f, 1.0f);
    ASSERT_FLOAT_EQ (wet.left[1023], 1.0f);

    auto next = ones;
    renderMaster (master, next, ones, 2.0f, 1.0f);
    EXPECT_FLOAT_EQ (next.left[0], 1.0f);
    // The ramp from 1 to 2 takes 480 steps, which is 10 ms at 48 kHz. The second sample carries
    // one step of 1/480, and sample 480 arrives at 2.
    EXPECT_FLOAT_EQ (next.left[1], 1.0f + 1.0f / 480.0f);
    EXPECT_FLOAT_EQ (next.left[480], 2.0f);
}

TEST (Master, MixRampsToFullWetStayFinite)
{
    // Rounding in the ramp can step the mix a hair above 1; the mix is limited
    // before both square roots.
    for (const double rate : { 22050.0, 44100.0, 96000.0, 192000.0 })
        for (const int blockSize : { 1, 64, 441, 512 })
        {
            Master master;
            master.prepare (rate);
            // Each mix value gets 0.05 s of ones, for example 1102 samples at 22050 Hz.
            StereoSignal ones ((int) (rate * 0.05));
            std::fill (ones.left.begin(), ones.left.end(), 1.0f);
            std::fill (ones.right.begin(), ones.right.end(), 1.0f);
            // Short ramps from just below 1 accumulate rounding past 1.
            for (const float mix : { 1.0f, 0.0f, 1.0f, 0.99995f, 1.0f, 0.9999f, 1.0f, 0.9998f, 1.0f, 0.37f, 1.0f })
            {
                auto wet = ones;
                // The same Master is kept across the mix values, so each ramp starts from the
                // previous target.
                renderMaster (master, wet, ones, 1.0f, mix, blockSize);
                ASSERT_TRUE (allFinite (wet.left)) << rate << " " << blockSize;
                ASSERT_TRUE (allFinite (wet.right)) << rate << " " << blockSize;
            }
        }
}

TEST (Master, FullyDryPassesTheDryCopyBitExactWhateverTheWet)
{
    Master master;
    master.prepare (48000.0);
    StereoSignal dry (2048);
    dry.fillNoise (43);
    // A negative zero in the dry copy: memcmp tells it apart from +0, which a float comparison
    // would not.
    dry.left[7] = -0.0f;
    StereoSignal wet (2048);
    wet.fillNoise (44);
    wet.left[700] = std::numeric_limits<float>::quiet_NaN();
    wet.right[900] = std::numeric_limits<float>::infinity();
    renderMaster (master, wet, dry, 1.0f, 0.0f);

    // The comparison is bitwise, so the NaN and infinity in the wet signal must not reach the
    // output at all.
    EXPECT_EQ (0, std::memcmp (wet.left.data(), dry.left.data(), dry.left.size() * sizeof (float)));
    EXPECT_EQ (0, std::memcmp (wet.right.data(), dry.right.data(), dry.right.size() * sizeof (float)));
}
