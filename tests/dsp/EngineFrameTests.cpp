#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "AllocationCounter.h"
#include "dsp/Chorus.h"
#include "dsp/Echo.h"
#include "dsp/Sorn.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinite = std::numeric_limits<double>::infinity();

    // A host transport that a test sets directly.
    struct FakePlayHead : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override
        {
            if (! hasPosition)
                return {};
            PositionInfo info;
            if (bpm.has_value())
                info.setBpm (*bpm);
            if (ppq.has_value())
                info.setPpqPosition (*ppq);
            info.setIsPlaying (playing);
            return info;
        }

        bool hasPosition = true;
        std::optional<double> bpm;
        std::optional<double> ppq;
        bool playing = false;
    };

    struct EngineFrame : ::testing::Test
    {
        void SetUp() override
        {
            processor = std::make_unique<Dravolune2AudioProcessor>();
            processor->prepareToPlay (sampleRate, 512);
        }

        void process (int numSamples, float value = 0.25f)
        {
            juce::AudioBuffer<float> buffer (2, numSamples);
            for (int ch = 0; ch < 2; ++ch)
                for (int i = 0; i < numSamples; ++i)
                    buffer.setSample (ch, i, value);
            juce::MidiBuffer midi;
            processor->processBlock (buffer, midi);
        }

        // Switches the stages after Sorn off and lets the master's first ramp
        // (from silence to the set volume and mix) run out, so that the output
        // is what Sorn made.
        void passLaterStagesThrough()
        {
            processor->params.chorusPower = false;
            processor->params.phltrPower = false;
            processor->params.echoPower = false;
            process (512);
        }

        std::unique_ptr<Dravolune2AudioProcessor> processor;
    };
}

TEST_F (EngineFrame, TransportFromTheHostAndTheOwnBeatClock)
{
    struct Case
    {
        const char* name;
        bool playHead, hasPosition;
        std::optional<double> bpm, ppq;
        bool playing;
        double hostBpm;      // processor's tempo after the block
        int isPlaying;
        double ppqAfter;     // processor's beat position after the block (where the next one starts)
        double autoModBpm;   // tempo the AutoMod oscillators ran at
        double autoModPhase; // synced cycle position of AutoMod X on the block's last sample (4 beats per cycle)
    };

    // One block of 480 samples from beat 0: 0.01 s, 0.02 beats at 120 bpm.
    // A tempo that is not above 0 stays as the host sent it (for the echo)
    // while the clock and the oscillators run at 120.
    const double last = 479.0 / 48000.0; // seconds to the block's last sample
    const Case cases[] = {
        { "no play head", false, true, {}, {}, false, 120.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "no position", true, false, 90.0, 3.0, true, 120.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "stopped at 90 bpm ignores the host beat", true, true, 90.0, 7.0, false, 90.0, 0, 0.015, 90.0, last * 1.5 / 4.0 },
        { "stopped without tempo", true, true, {}, {}, false, 120.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "stopped, NaN tempo", true, true, notANumber, {}, false, 120.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "stopped, infinite tempo", true, true, infinite, {}, false, 120.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "stopped, tempo 0", true, true, 0.0, {}, false, 0.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "stopped, tempo -5", true, true, -5.0, {}, false, -5.0, 0, 0.02, 120.0, last * 2.0 / 4.0 },
        { "playing at beat 7", true, true, 90.0, 7.0, true, 90.0, 1, 7.015, 90.0, std::fmod (7.0 + last * 1.5, 4.0) / 4.0 },
        { "playing in pre-roll", true, true, 120.0, -3.0, true, 120.0, 1, -2.98, 120.0, (1.0 + last * 2.0) / 4.0 },
        { "playing without beat", true, true, 120.0, {}, true, 120.0, 1, 0.02, 120.0, last * 2.0 / 4.0 },
        { "playing, NaN beat", true, true, 120.0, notANumber, true, 120.0, 1, 0.02, 120.0, last * 2.0 / 4.0 },
        { "playing at tempo 0", true, true, 0.0, 7.0, true, 0.0, 1, 7.02, 120.0, std::fmod (7.0 + last * 2.0, 4.0) / 4.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SetUp();
        FakePlayHead head;
        head.hasPosition = c.hasPosition;
        head.bpm = c.bpm;
        head.ppq = c.ppq;
        head.playing = c.playing;
        processor->setPlayHead (c.playHead ? &head : nullptr);

        process (480);

        EXPECT_DOUBLE_EQ (processor->hostBpm, c.hostBpm);
        EXPECT_EQ (processor->isPlaying, c.isPlaying);
        EXPECT_NEAR (processor->ppqPosition, c.ppqAfter, 1.0e-12);
        EXPECT_DOUBLE_EQ (processor->sornEngine->lfoX.bpm, c.autoModBpm);
        EXPECT_NEAR (processor->sornEngine->lfoX.phase, c.autoModPhase, 1.0e-9);
    }
}

TEST_F (EngineFrame, PlayingAtBeatZeroRestartsTheAutoModCycles)
{
    // Free-running, the cycle position is only set by the transport rule.
    processor->params.autoModSyncMode = 0;
    FakePlayHead head;
    head.bpm = 120.0;
    head.playing = true;
    processor->setPlayHead (&head);

    for (const auto beat : { 0.0, 1.0 })
    {
        processor->sornEngine->lfoX.phase = 0.3;
        processor->sornEngine->lfoY.phase = 0.6;
        head.ppq = beat;
        process (64);
        EXPECT_EQ (processor->sornEngine->lfoX.phase, beat == 0.0 ? 0.0 : 0.3);
        EXPECT_EQ (processor->sornEngine->lfoY.phase, beat == 0.0 ? 0.0 : 0.6);
    }
}

TEST_F (EngineFrame, SyncedJumpsFollowTheHostBeatsOrTheOwnClock)
{
    // Two beats per cycle (speed "1/2", factor 1): a jump starts every
    // 2 x 60 / bpm seconds, whether the host plays (its beat positions per
    // block) or stands still (the processor's own clock at the host's tempo).
    struct Case
    {
        const char* name;
        bool playing;
        double bpm;
        double cycleSamples;
    };
    const Case cases[] = {
        { "stopped at 90 bpm", false, 90.0, 64000.0 },
        { "playing at 120 bpm", true, 120.0, 48000.0 },
        { "playing at 150 bpm", true, 150.0, 38400.0 },
    };

    constexpr int blockSize = 16;
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SetUp();
        processor->params.autoModSpeed = 8;
        processor->params.autoModXfactor = 6;
        FakePlayHead head;
        head.bpm = c.bpm;
        head.playing = c.playing;
        processor->setPlayHead (&head);

        std::vector<long> starts;
        float previous = 0.0f;
        double beat = 0.25; // not 0, so that the transport rule does not restart the cycle
        for (long n = 0; n < static_cast<long> (c.cycleSamples * 3.5); n += blockSize)
        {
            head.ppq = beat;
            process (blockSize);
            const auto jump = processor->sornEngine->jumpOutX;
            if (previous == 0.0f && jump > 0.0f)
                starts.push_back (n);
            previous = jump;
            beat += blockSize * c.bpm / 60.0 / sampleRate;
        }

        ASSERT_GE (starts.size(), 3u);
        for (size_t k = 1; k < starts.size(); ++k)
            EXPECT_NEAR (static_cast<double> (starts[k] - starts[k - 1]), c.cycleSamples, blockSize);
    }
}

TEST_F (EngineFrame, StoppedWithoutAPositiveTempoTheAutoModMovesAsAt120AtAnyBlockSize)
{
    // Synced AutoMod (one beat per cycle, jumps on) with the transport
    // stopped, sampled every 4096 samples: the cycle position and the jump.
    struct Motion
    {
        std::vector<double> phases;
        std::vector<float> jumps;
    };
    const auto motion = [this] (double bpm, int blockSize)
    {
        SetUp();
        processor->params.autoModSpeed = 11;
        processor->params.autoModXjumpDepth = 1.0f;
        FakePlayHead head;
        head.bpm = bpm;
        head.ppq = 5.0; // ignored while stopped
        processor->setPlayHead (&head);

        Motion m;
        for (int n = blockSize; n <= 24 * 4096; n += blockSize)
        {
            process (blockSize);
            if (n % 4096 == 0)
            {
                m.phases.push_back (processor->sornEngine->lfoX.phase);
                m.jumps.push_back (processor->sornEngine->jumpOutX);
            }
        }
        return m;
    };

    const auto reference = motion (120.0, 4096);
    ASSERT_GT (*std::max_element (reference.jumps.begin(), reference.jumps.end()), 0.1f); // the jumps fire

    for (const auto bpm : { 120.0, 0.0, -5.0 })
        for (const auto blockSize : { 64, 4096 })
        {
            SCOPED_TRACE (testing::Message() << bpm << " bpm, blocks of " << blockSize);
            const auto m = motion (bpm, blockSize);
            ASSERT_EQ (m.phases.size(), reference.phases.size());
            for (size_t k = 0; k < m.phases.size(); ++k)
            {
                EXPECT_NEAR (m.phases[k], reference.phases[k], 1.0e-9) << "point " << k;
                // The beat positions of the two block sizes differ in the last
                // bits, which may move a jump by one sample: one step of the
                // gate (at least 60 ms long) changes the jump by less than 1e-3.
                EXPECT_NEAR (m.jumps[k], reference.jumps[k], 1.0e-3f) << "point " << k;
            }
        }
}

TEST_F (EngineFrame, ATransportStopContinuesWhereTheLastPlayingBlockEnded)
{
    // Long blocks at 44.1 kHz; the stopped block may run at another tempo.
    struct Case
    {
        double playingBpm, stoppedBpm, stoppedClockBpm;
    };
    const Case cases[] = {
        { 120.0, 120.0, 120.0 },
        { 90.0, 140.0, 140.0 },
        { 100.0, 0.0, 120.0 },
    };
    constexpr double rate = 44100.0;
    constexpr int n = 16384;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << c.playingBpm << " then " << c.stoppedBpm << " bpm");
        SetUp();
        processor->prepareToPlay (rate, n);
        FakePlayHead head;
        head.bpm = c.playingBpm;
        head.ppq = 3.25;
        head.playing = true;
        processor->setPlayHead (&head);

        process (n);
        const auto end = 3.25 + n * (c.playingBpm / 60.0 / rate);
        EXPECT_NEAR (processor->ppqPosition, end, 1.0e-12);

        head.playing = false;
        head.bpm = c.stoppedBpm;
        head.ppq = 3.25; // a stopped host's position is not read
        process (n);

        // The oscillators' beat position stands one block on from where the
        // stopped block started.
        const auto stoppedBlockBeats = n * (c.stoppedClockBpm / 60.0 / rate);
        EXPECT_NEAR (processor->sornEngine->lfoX.beatPosition - stoppedBlockBeats, end, 1.0e-9);
        EXPECT_NEAR (processor->ppqPosition, end + stoppedBlockBeats, 1.0e-12);
    }
}

TEST_F (EngineFrame, StoppingTheTransportKeepsTheOrbitAndJumpsOfAPlayingOne)
{
    // Blocks of 16384 at 44.1 kHz with the position driving the wow and
    // flutter: a transport that stops after three blocks gives the output of
    // one that keeps playing at the same tempo, without a repeated block or
    // extra jumps.
    constexpr double rate = 44100.0;
    constexpr int n = 16384;
    const auto render = [this] (bool stops)
    {
        SetUp();
        processor->prepareToPlay (rate, n);
        auto& p = processor->params;
        p.autoModDepth = 1.0f;
        p.autoModSpeed = 11;
        p.autoModXjumpDepth = 1.0f;
        p.autoModYjumpDepth = 1.0f;
        p.sornDepth = 1.0f;
        passLaterStagesThrough();

        FakePlayHead head;
        head.bpm = 120.0;
        head.playing = true;
        processor->setPlayHead (&head);

        std::vector<float> out;
        double beat = 0.5;
        juce::MidiBuffer midi;
        for (int b = 0; b < 8; ++b)
        {
            head.ppq = beat;
            head.playing = ! (stops && b >= 3);
            juce::AudioBuffer<float> buffer (2, n);
            for (int i = 0; i < n; ++i)
                buffer.setSample (0, i, 0.5f * std::sin (0.03f * static_cast<float> (i)));
            buffer.copyFrom (1, 0, buffer, 0, 0, n);
            processor->processBlock (buffer, midi);
            out.insert (out.end(), buffer.getReadPointer (0), buffer.getReadPointer (0) + n);
            beat += n * (120.0 / 60.0 / rate);
        }
        return out;
    };

    const auto playing = render (false);
    const auto stopped = render (true);
    ASSERT_EQ (playing.size(), stopped.size());
    for (size_t i = 0; i < playing.size(); ++i)
        ASSERT_NEAR (stopped[i], playing[i], 1.0e-5f) << "sample " << i;
}

TEST_F (EngineFrame, ZeroSampleBlockChangesNothing)
{
    // Blocks 256, 0, 256 render exactly as 256, 256, and the empty block
    // reads no transport.
    const auto render = [this] (bool withEmptyBlock)
    {
        SetUp();
        FakePlayHead head;
        head.bpm = 90.0;
        processor->setPlayHead (&head);
        auto& p = processor->params;
        p.autoModDepth = 1.0f;
        p.sornWowFreqRnd = true;

        std::vector<float> out;
        juce::MidiBuffer midi;
        for (const auto size : { 256, 0, 256 })
        {
            if (size == 0 && ! withEmptyBlock)
                continue;
            if (size == 0)
                head.bpm = 140.0;
            p.xVector = size == 0 ? 0.9f : 0.2f; // a change right before the empty block
            juce::AudioBuffer<float> buffer (2, size);
            for (int i = 0; i < size; ++i)
                buffer.setSample (0, i, std::sin (0.05f * static_cast<float> (out.size() + static_cast<size_t> (i))));
            buffer.copyFrom (1, 0, buffer, 0, 0, size);

            const auto bpmBefore = processor->hostBpm;
            const auto ppqBefore = processor->ppqPosition;
            processor->processBlock (buffer, midi);
            if (size == 0)
            {
                EXPECT_EQ (processor->hostBpm, bpmBefore);
                EXPECT_EQ (processor->ppqPosition, ppqBefore);
                head.bpm = 90.0;
            }
            for (int i = 0; i < size; ++i)
                out.push_back (buffer.getSample (0, i));
        }
        return out;
    };

    const auto reference = render (false);
    const auto withEmpty = render (true);
    ASSERT_EQ (reference.size(), withEmpty.size());
    for (size_t i = 0; i < reference.size(); ++i)
        ASSERT_EQ (reference[i], withEmpty[i]) << "sample " << i;
}

TEST_F (EngineFrame, DryCopyIsARealCopyOfTheInput)
{
    // A host hands over a buffer that refers to its own memory; copying such a
    // buffer as an object only copies the channel pointers.
    struct Case
    {
        const char* name;
        int numSamples;
        bool cleared;
    };
    const Case cases[] = {
        { "host memory, announced size", 512, false },
        { "host memory, longer block than announced", 2048, false },
        { "buffer marked clear", 256, true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        SetUp();
        processor->params.sornDepth = 0.0f; // the stages still delay the signal by one sample
        passLaterStagesThrough();

        std::vector<float> left (static_cast<size_t> (c.numSamples)), right (left.size());
        for (size_t i = 0; i < left.size(); ++i)
        {
            left[i] = std::sin (0.01f * static_cast<float> (i)) + 0.5f;
            right[i] = std::cos (0.03f * static_cast<float> (i)) - 0.5f;
        }
        const auto inputL = left, inputR = right;
        float* channels[] = { left.data(), right.data() };
        juce::AudioBuffer<float> buffer (channels, 2, c.numSamples);
        if (c.cleared)
            buffer.clear();

        juce::MidiBuffer midi;
        processor->processBlock (buffer, midi);

        const auto& dry = processor->getDryBuffer();
        ASSERT_GE (dry.getNumSamples(), c.numSamples);
        if (! c.cleared)
        {
            EXPECT_NE (left[1], inputL[1]); // the stages worked in place on the host's memory...
        }
        for (int i = 0; i < c.numSamples; ++i)
        {
            // ...while the dry copy still holds the input.
            ASSERT_EQ (dry.getSample (0, i), c.cleared ? 0.0f : inputL[static_cast<size_t> (i)]) << "sample " << i;
            ASSERT_EQ (dry.getSample (1, i), c.cleared ? 0.0f : inputR[static_cast<size_t> (i)]) << "sample " << i;
            if (i > 0 && ! c.cleared)
            {
                ASSERT_EQ (left[static_cast<size_t> (i)], inputL[static_cast<size_t> (i - 1)]) << "sample " << i;
            }
        }
    }
}

TEST_F (EngineFrame, ProcessBlockAllocatesNothingAtAnyBlockSize)
{
    processor->prepareToPlay (sampleRate, 4096);
    auto& p = processor->params;
    p.autoModDepth = 1.0f;
    p.autoModXjumpDepth = 1.0f;
    p.autoModYjumpDepth = 1.0f;
    p.sornWowFreqRnd = true;
    p.sornFlutterFreqRnd = true;
    p.sornSpread = 0.5f;
    p.chorusDepth = 0.5f;
    p.lofiPower = true;
    p.lofiMix = 0.5f;
    p.phltrHpMode = true;
    p.echoPingPong = true;
    p.dryWetMix = 0.5f;

    FakePlayHead head;
    head.bpm = 128.0;
    head.ppq = 0.0;
    head.playing = true;
    processor->setPlayHead (&head);

    juce::AudioBuffer<float> buffer (2, 4096);
    juce::MidiBuffer midi;
    double beat = 0.0;

    for (int size = 1; size <= 4096; ++size)
    {
        buffer.setSize (2, size, false, false, true);
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 0; i < size; ++i)
                buffer.setSample (ch, i, 0.5f * std::sin (0.02f * static_cast<float> (i + ch)));
        head.ppq = beat;
        head.playing = size % 2 == 0; // alternate the transport as well

        ScopedAllocationCounter counter;
        processor->processBlock (buffer, midi);
        ASSERT_EQ (counter.count(), 0u) << "block size " << size;

        beat += size * 128.0 / 60.0 / sampleRate;
    }
}

TEST_F (EngineFrame, ReleaseThenProcessStartsFromSilentLines)
{
    processor->params.sornDepth = 0.0f;
    passLaterStagesThrough();
    process (512, 1.0f);
    processor->releaseResources();

    juce::AudioBuffer<float> buffer (2, 4);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 4; ++i)
            buffer.setSample (ch, i, 1.0f);
    juce::MidiBuffer midi;
    processor->processBlock (buffer, midi);
    EXPECT_EQ (buffer.getSample (0, 0), 0.0f);
    EXPECT_EQ (buffer.getSample (1, 1), 1.0f);
}

TEST (EngineFrameUnprepared, AnInstanceNeverPreparedPassesBlocksThroughAndLeavesItsLinesUntouched)
{
    // Hosts make instances only to scan the plug-in; a VST3 host's scan ends
    // with a release. The lines' memory stays unwritten (so not resident) and
    // unread until the first prepare clears it.
    auto processor = std::make_unique<Dravolune2AudioProcessor>();
    const auto linesCleared = [&processor]
    {
        return std::vector<bool> { processor->chorusEngine->delayLineL.isCleared(), processor->chorusEngine->delayLineR.isCleared(),
                                   processor->sornEngine->delayLineL.isCleared(), processor->sornEngine->delayLineR.isCleared(),
                                   processor->echoEngine->delayLineL.isCleared(), processor->echoEngine->delayLineR.isCleared() };
    };

    processor->releaseResources();
    EXPECT_EQ (linesCleared(), std::vector<bool> (6, false));

    juce::AudioBuffer<float> buffer (2, 256);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 256; ++i)
            buffer.setSample (ch, i, std::sin (0.1f * static_cast<float> (i + 7 * ch)));
    const juce::AudioBuffer<float> input (buffer);
    juce::MidiBuffer midi;
    processor->processBlock (buffer, midi);
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ (buffer.getSample (ch, i), input.getSample (ch, i)) << "channel " << ch << ", sample " << i;
    EXPECT_EQ (processor->ppqPosition, 0.0);
    EXPECT_EQ (linesCleared(), std::vector<bool> (6, false));

    processor->prepareToPlay (sampleRate, 256);
    EXPECT_EQ (linesCleared(), std::vector<bool> (6, true));
    processor->processBlock (buffer, midi);
    EXPECT_NE (buffer.getSample (0, 100), input.getSample (0, 100)); // the stages run now
}
