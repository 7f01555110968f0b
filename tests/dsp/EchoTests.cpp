/*
 * Tests the echo stage through a rig set to manual 10 ms times on both sides, with no Sorn depth,
 * no feedback, full mix and the filter off, so each test changes only the settings it examines.
 * Rendering runs Sorn and then the echo, block by block at a given tempo. settle renders silence
 * so the delay glides onto its target before a click goes in. Tests find repeats by peak index and
 * level. They also read the echo's target and current delays, feedback values and delay lines
 * directly. Expected levels assume the line stores a saturated copy of the input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "EngineStageRig.h"
#include "dsp/Echo.h"

namespace
{
    struct EchoRig : EngineStageRig
    {
        explicit EchoRig (double rate = 48000.0) : EngineStageRig (rate)
        {
            // Manual 10 ms on both sides, no delay modulation, nothing but the line.
            params.echoSync = 0;
            params.echoTimeLeft = 10.0f;
            params.echoTimeRight = 10.0f;
            // With Sorn depth 0 the delay time is not modulated, so a repeat lands on an exact
            // sample index.
            params.sornDepth = 0.0f;
            params.echoFeedback = 0.0f;
            params.echoMix = 1.0f;
            params.echoFilter = false;
            echo->prepare (rate);
        }

        void render (StereoSignal& signal, double bpm = 120.0, int blockSize = 512)
        {
            // The tempo is passed through so that the tempo-sync tests can drive it, including
            // values near zero.
            renderInBlocks (signal, blockSize, [this] (const StageBlock& b) { runSorn (b.numSamples); echo->process (b, *sorn); }, bpm);
        }

        // Lets the delay glide onto its target (time constant about 11,000 samples).
        void settle (int samples = 150000)
        {
            // 150,000 samples is about 13.6 time constants of 11,000 samples, so the glide has
            // effectively finished.
            StereoSignal silence (samples);
            render (silence);
        }

        // Tests change rig.params after construction and rely on the echo reading them through
        // this pointer.
        std::unique_ptr<Echo> echo = std::make_unique<Echo> (&params);
    };

    constexpr int delaySamples = 480; // 10 ms at 48 kHz
}

TEST (Echo, ManualTimeRepeatArrivesOneSampleAfterTheDelaySaturated)
{
    EchoRig rig;
    // Without settling, the delay would still be gliding toward 480 samples when the click
    // arrives.
    rig.settle();

    StereoSignal signal (2000);
    signal.left[0] = 1.0f;
    signal.right[0] = 0.5f;
    rig.render (signal);

    // The line holds the saturated input: s(1) = 0.890625, s(0.5) = 0.48509.
    EXPECT_EQ (indexOfPeak (signal.left, 1, 2000), delaySamples + 1);
    // The repeat lands at 480 + 1 = 481 samples.
    EXPECT_EQ (indexOfPeak (signal.right, 1, 2000), delaySamples + 1);
    EXPECT_NEAR (signal.left[delaySamples + 1], 0.890625f, 2.0e-3f);
    EXPECT_NEAR (signal.right[delaySamples + 1], 0.48509f, 2.0e-3f);
    // The window starts at 970, past the point where a second repeat would land (481 + 482 = 963).
    EXPECT_LT (peakOf (signal.left, 2 * delaySamples + 10, 2000), 1.0e-6f); // feedback 0: one repeat
}

TEST (Echo, PingPongSendsTheLeftInputAcrossAndIgnoresTheRightInput)
{
    // Each trip through the feedback adds one sample: the wet sample read in
    // one sample is written back in the next.
    auto render = [] (bool rightClick)
    {
        EchoRig rig;
        rig.params.echoPingPong = true;
        // Feedback of 1 keeps the click crossing between the sides, so the second and third
        // crossings can be timed.
        rig.params.echoFeedback = 1.0f;
        rig.params.echoTimeRight = 5.0f; // 240 samples
        rig.settle();

        StereoSignal signal (6000);
        signal.left[0] = 0.5f;
        if (rightClick)
            signal.right[1500] = 0.5f;
        rig.render (signal);
        return signal;
    };

    const auto signal = render (true);
    // The left click first comes out on the right after the right time: 240 + 1 = 241.
    EXPECT_EQ (indexOfPeak (signal.right, 1, 400), 241);
    // Nothing reaches the left output early, so the left input does not feed the left line
    // directly.
    EXPECT_LT (peakOf (signal.left, 1, 700), 1.0e-6f);
    // The next crossing adds one sample for the feedback write, then 480 + 1 for the left line:
    // 241 + 1 + 481 = 723.
    EXPECT_EQ (indexOfPeak (signal.left, 1, 1000), 241 + 1 + 481);
    EXPECT_GT (signal.left[241 + 1 + 481], 0.3f);
    // Then one more feedback sample and the right line again: 723 + 1 + 241 = 965.
    EXPECT_EQ (indexOfPeak (signal.right, 800, 1200), 241 + 1 + 481 + 1 + 241);

    const auto withoutRightClick = render (false);
    // The right click at 1500 changes nothing, so the right input is not fed into the lines.
    EXPECT_EQ (signal.left, withoutRightClick.left);
    EXPECT_EQ (signal.right, withoutRightClick.right);
}

TEST (Echo, LoopModeHoldsTheRepeatsAtFullLevel)
{
    EchoRig rig;
    rig.params.echoLoop = true;
    rig.params.echoFeedback = 0.0f; // ignored in loop mode
    rig.settle();

    // Twelve repeat periods of 482 samples each.
    StereoSignal signal (12 * (delaySamples + 2));
    signal.left[0] = 0.05f;
    rig.render (signal);

    // Repeat k arrives at 481 + (k - 1) x 482 samples.
    const auto first = signal.left[(size_t) (delaySamples + 1)];
    // The tenth repeat lands at 481 + 9 × 482 = 4819 samples, and it must stay within 2% of the
    // first.
    const auto tenth = signal.left[(size_t) (delaySamples + 1 + 9 * (delaySamples + 2))];
    EXPECT_GT (first, 0.049f);
    EXPECT_NEAR (tenth, first, 0.02f * first);
}

TEST (Echo, TempoModeTargetsFollowTheNoteValueOffsetAndLink)
{
    // 120 bpm at 48 kHz: ".1/8" (index 7) is 0.75 beats = 18,000 samples.
    struct Case { float offset; bool link; int rightIndex; double left; double right; };
    // At 120 bpm one beat is 24,000 samples. An offset of 100 lengthens only the left target, from
    // 18,000 to 23,400. Right index 5 gives 24,000, and link makes the right side take the left's
    // 18,000.
    const Case cases[] = {
        { 0.0f, false, 7, 18000.0, 18000.0 },
        { 100.0f, false, 7, 23400.0, 18000.0 },
        { 0.0f, false, 5, 18000.0, 24000.0 },
        { 0.0f, true, 5, 18000.0, 18000.0 },
    };
    for (const auto& c : cases)
    {
        EchoRig rig;
        rig.params.echoSync = 1;
        rig.params.echoRateLeft = 7;
        rig.params.echoRateRight = c.rightIndex;
        rig.params.echoOffset = c.offset;
        rig.params.echoLink = c.link;

        // One block is enough here, because the test reads the targets and does not wait for the
        // glide.
        StereoSignal signal (512);
        rig.render (signal);
        EXPECT_NEAR (rig.echo->targetDelay[0], c.left, 0.01) << c.offset << " " << c.link;
        EXPECT_NEAR (rig.echo->targetDelay[1], c.right, 0.01) << c.offset << " " << c.link;
    }
}

TEST (Echo, PowerOffPassesTheInputAndZeroesTheFeedback)
{
    EchoRig rig;
    rig.params.echoFeedback = 1.0f;
    rig.params.echoPower = false;

    StereoSignal signal (4800);
    signal.fillNoise (21);
    const auto input = signal;
    rig.render (signal);
    EXPECT_EQ (signal.left, input.left);
    EXPECT_EQ (signal.right, input.right);
    // The feedback values are zero even though the feedback param is 1.
    EXPECT_EQ (rig.echo->feedbackL, 0.0f);
    EXPECT_EQ (rig.echo->feedbackR, 0.0f);
}

TEST (Echo, NonFiniteInputSamplesDoNotPoisonTheLines)
{
    // The case is run both without and with the filter, so the filtered feedback path is checked
    // too.
    for (const bool filter : { false, true })
    {
        EchoRig rig;
        rig.params.echoFeedback = 1.2f;
        rig.params.echoFilter = filter;
        rig.params.echoDamp = 50.0f;
        rig.settle (20000);

        StereoSignal signal (48000);
        signal.fillNoise (22);
        signal.left[10] = std::numeric_limits<float>::quiet_NaN();
        signal.right[10] = -std::numeric_limits<float>::infinity();
        rig.render (signal);

        EXPECT_TRUE (allFinite (signal.left, 11)) << filter;
        EXPECT_TRUE (allFinite (signal.right, 11)) << filter;
        // Every stored sample must be finite, not only the output, because a bad value left in a
        // line would come back around.
        for (const auto* line : { &rig.echo->delayLineL, &rig.echo->delayLineR })
            EXPECT_TRUE (std::all_of (line->data(), line->data() + line->size(), [] (float v) { return std::isfinite (v); })) << filter;
        // The signal is still sounding late in the render, so the lines were not simply cleared to
        // zero.
        EXPECT_GT (peakOf (signal.left, 40000, 48000), 0.05f) << filter;
    }
}

TEST (Echo, AVanishingTempoNeitherStallsNorIndexesOutsideTheLines)
{
    // A tempo this close to 0 makes the target huge or overflow; the stage
    // holds it at the longest delay the line gives.
    for (const double bpm : { 1.0e-300, 4.9e-324, 1.0e-3 })
    {
        EchoRig rig;
        rig.params.echoSync = 1;
        rig.params.echoFeedback = 1.0f;

        StereoSignal signal (48000);
        signal.fillNoise (23);
        rig.render (signal, bpm);

        EXPECT_TRUE (allFinite (signal.left)) << bpm;
        EXPECT_EQ (rig.echo->targetDelay[0], Echo::lineLength - 1.0) << bpm;
        EXPECT_EQ (rig.echo->targetDelay[1], Echo::lineLength - 1.0) << bpm;
        // The glide toward the clamped target must itself stay finite.
        EXPECT_TRUE (std::isfinite (rig.echo->currentDelay[0])) << bpm;
    }
}

TEST (Echo, ADelayLongerThanTheLineRepeatsTheOldestSampleInsteadOfWrapping)
{
    // 3 bpm at 48 kHz: four beats are 80 s, longer than the line's 64 s.
    // With no send modulation and the glide settled, a click returns after
    // the longest delay the line holds.
    constexpr double bpm = 3.0;
    constexpr int length = Echo::lineLength;
    EchoRig rig;
    rig.params.echoSync = 1;
    rig.params.echoRateLeft = 0;
    rig.params.echoRateRight = 0;
    // 250,000 samples is about 22.7 time constants, enough for the glide to reach the clamped
    // delay.
    StereoSignal silence (250000);
    rig.render (silence, bpm, 4096);
    // If the glide has not finished, the peak positions below would not be meaningful, so the test
    // stops here.
    ASSERT_NEAR (rig.echo->currentDelay[0], length - 1.0, 0.01);

    auto signal = std::make_unique<StereoSignal> (length + 10);
    signal->left[0] = 1.0f;
    signal->right[0] = 0.5f;
    rig.render (*signal, bpm, 4096);

    for (const auto* channel : { &signal->left, &signal->right })
    {
        // The click returns within one sample of length - 1 on both channels.
        EXPECT_NEAR (indexOfPeak (*channel, 1, length + 10), length - 1, 1);
        // No earlier peak shows up, which would be the sign of a delay that wrapped around to a
        // shorter one.
        EXPECT_LT (peakOf (*channel, 1, length - 2), 1.0e-6f);
    }
    // Here the saturated level of the unit click, 0.890625, appears at index length.
    EXPECT_NEAR (signal->left[(size_t) length], 0.890625f, 2.0e-3f);
}
