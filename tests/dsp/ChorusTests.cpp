/*
 * Tests the chorus stage through a rig that prepares it at a chosen rate and renders a stereo
 * signal in blocks. Before each chorus call the rig advances Sorn by the same number of samples,
 * so the chorus always gets the block and the Sorn state together. Each test sets fields on the
 * shared params, renders, and then checks the output samples and the chorus's own state: feedback,
 * write index and phase.
 */
#include <gtest/gtest.h>

#include <limits>

#include "EngineStageRig.h"
#include "dsp/Chorus.h"
#include "dsp/LFO.h"

namespace
{
    struct ChorusRig : EngineStageRig
    {
        // The chorus member is initialised before this body runs, so prepare can use the same rate
        // that was given to the base rig.
        explicit ChorusRig (double rate = 48000.0) : EngineStageRig (rate) { chorus->prepare (rate); }

        void render (StereoSignal& signal, int blockSize = 512)
        {
            // Sorn must run first for each block, because the chorus call takes the Sorn object
            // for that block.
            renderInBlocks (signal, blockSize, [this] (const StageBlock& b) { runSorn (b.numSamples); chorus->process (b, *sorn); });
        }

        // Tests change rig.params after construction and rely on the chorus reading them through
        // this pointer.
        std::unique_ptr<Chorus> chorus = std::make_unique<Chorus> (&params);
    };
}

TEST (Chorus, DepthZeroPassesTheInputBitExactWhileTheLinesRun)
{
    ChorusRig rig;
    rig.params.chorusFeedback = 0.7f;
    rig.params.chorusSpread = 0.6f;
    rig.params.chorusRange = 7.0f;
    // Only depth is left at zero while feedback, spread and range are set, so depth alone must
    // keep the wet path out of the output.
    ASSERT_EQ (rig.params.chorusDepth.load(), 0.0f); // the default

    StereoSignal signal (48000);
    signal.fillNoise (3);
    const auto input = signal;
    rig.render (signal);

    EXPECT_EQ (signal.left, input.left);
    EXPECT_EQ (signal.right, input.right);
    // A nonzero feedback value and a moved write index show that the lines kept running, not that
    // the stage was skipped.
    EXPECT_NE (rig.chorus->feedbackL, 0.0f);
    EXPECT_NE (rig.chorus->writeIndex, 0);
}

TEST (Chorus, WetImpulseArrivesWithinTheModulatedDelay)
{
    // Range 0.1 ms at 5 Hz: the line delay moves between 0.5 and 0.6 ms; a
    // full spread adds a centre delay of another 0.5 to 0.6 ms. The read lies
    // one sample behind the interpolated position.
    struct Case { float spread; double minMs; double maxMs; };
    for (const auto& c : { Case { 0.0f, 0.5, 0.6 }, Case { 1.0f, 1.0, 1.2 } })
    {
        ChorusRig rig;
        rig.params.chorusDepth = 1.0f;
        rig.params.chorusRange = 0.1f;
        rig.params.chorusRate = 5.0f;
        rig.params.chorusSpread = c.spread;

        // The impulse comes after 0.5 s of running; the 480 samples after it (10 ms) leave room
        // for the wet copy.
        const int settle = 24000, length = settle + 480;
        StereoSignal signal (length);
        signal.left[(size_t) settle] = 1.0f;
        signal.right[(size_t) settle] = 1.0f;
        rig.render (signal);

        for (const auto* channel : { &signal.left, &signal.right })
        {
            // The search starts two samples after the dry impulse. At 48 samples per ms, spread 0
            // gives a window of 24 to 30 samples, and spread 1 gives 48 to 59; the +1 covers the
            // one-sample read lag.
            const auto at = indexOfPeak (*channel, settle + 2, length) - settle;
            EXPECT_GE (at, (int) std::floor (c.minMs * 48.0)) << "spread " << c.spread;
            EXPECT_LE (at, (int) std::ceil (c.maxMs * 48.0) + 1) << "spread " << c.spread;
            // A peak above 0.4 shows that the wet impulse is really there and is not just some
            // small residue.
            EXPECT_GT (peakOf (*channel, settle + 2, length), 0.4f);
        }
    }
}

TEST (Chorus, OffPassesTheAudioAndClearsTheFeedback)
{
    ChorusRig rig;
    rig.params.chorusDepth = 1.0f;
    rig.params.chorusFeedback = 1.0f;

    StereoSignal warm (4800);
    warm.fillNoise (5);
    rig.render (warm);
    // The warm-up at full depth and feedback leaves a nonzero feedback value, so switching off has
    // something to clear.
    ASSERT_NE (rig.chorus->feedbackL, 0.0f);

    rig.params.chorusPower = false;
    StereoSignal signal (4800);
    signal.fillNoise (6);
    const auto input = signal;
    // The phase is saved to show that the modulation is held, not advanced, while the stage is
    // off.
    const auto phase = rig.chorus->phaseA;
    rig.render (signal);

    EXPECT_EQ (signal.left, input.left);
    EXPECT_EQ (signal.right, input.right);
    EXPECT_EQ (rig.chorus->feedbackL, 0.0f);
    EXPECT_EQ (rig.chorus->feedbackR, 0.0f);
    EXPECT_EQ (rig.chorus->phaseA, phase);
}

TEST (Chorus, NonFiniteInputSamplesDoNotPoisonTheFeedbackLines)
{
    for (const auto bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        ChorusRig rig;
        rig.params.chorusDepth = 1.0f;
        rig.params.chorusFeedback = 1.0f;
        rig.params.chorusRange = 10.0f;
        rig.params.chorusSpread = 1.0f;

        StereoSignal signal (48000);
        signal.fillNoise (8);
        signal.left[1000] = bad;
        signal.right[1000] = bad;
        rig.render (signal);

        // Only samples after the bad one are checked; the bad sample itself may pass through.
        EXPECT_TRUE (allFinite (signal.left, 1001));
        EXPECT_TRUE (allFinite (signal.right, 1001));
        EXPECT_TRUE (std::isfinite (rig.chorus->feedbackL));
        // The last sixth is still above 0.1, so the stage did not stay finite by going silent.
        EXPECT_GT (peakOf (signal.left, 40000, 48000), 0.1f); // still sounding
    }
}

TEST (Chorus, TriangleIsTheOscillatorsTriangleShape)
{
    struct Case { float q; float expected; };
    // The triangle is 1 at whole numbers, 0 at halves and 0.5 at quarters, and it repeats with
    // period 1 (1.25 matches 0.25, 2.5 matches 0.5).
    for (const auto& c : { Case { 0.0f, 1.0f }, Case { 0.25f, 0.5f }, Case { 0.5f, 0.0f }, Case { 0.75f, 0.5f },
                           Case { 1.0f, 1.0f }, Case { 1.25f, 0.5f }, Case { 2.5f, 0.0f } })
        EXPECT_FLOAT_EQ (Chorus::triangle (c.q), c.expected) << c.q;

    // Bit for bit the oscillator's triangle over the positions the chorus uses.
    LFO lfo;
    lfo.enabled = true;
    for (int i = 0; i <= 30000; ++i)
    {
        // The positions run from 0 to 1.5 in steps of 0.00005. Every seventh one is nudged by 1e-7
        // so that positions off the grid are hit as well.
        const auto q = (float) i * 0.00005f + (i % 7 == 0 ? 1.0e-7f : 0.0f);
        // The floats are compared exactly, so any rounding difference fails.
        ASSERT_EQ (Chorus::triangle (q), lfo.getWave (q, 1)) << q;
    }
}
