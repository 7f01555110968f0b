// The whole chain through the processor: the stages after Sorn at every
// supported rate, with non-finite input and with every parameter automated.

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "processor/PluginProcessor.h"

namespace
{
    // Each ChainRun owns a fresh processor, so no filter or smoother state carries over between
    // rates or cases.
    struct ChainRun
    {
        explicit ChainRun (double rate, int block = 512) : sampleRate (rate), blockSize (block)
        {
            // The processor is prepared with the same block size that run always passes, so every
            // processBlock call gets a full buffer of blockSize samples.
            processor->prepareToPlay (rate, block);
        }

        // Processes numSamples of noise; beforeBlock (blockIndex) may change
        // parameters, corrupt (buffer, blockIndex) may spoil the input. Returns
        // false at the first output sample that fails check (sampleIndex, value).
        template <typename Check, typename BeforeBlock, typename Corrupt>
        bool run (int numSamples, Check&& check, BeforeBlock&& beforeBlock, Corrupt&& corrupt)
        {
            // One buffer is reused for every block; it is refilled with fresh noise each time, so
            // one block's output never becomes the next block's input.
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            // The loop runs whole blocks and rounds numSamples up. For example, 4 s at 44100 Hz is
            // 176400 samples, which is 344.5 blocks of 512; that becomes 345 blocks, so check sees
            // indices up to 176639.
            for (int start = 0, blockIndex = 0; start < numSamples; start += blockSize, ++blockIndex)
            {
                // Parameters change before the noise is made and processed, so the block that
                // follows already runs with the new values.
                beforeBlock (blockIndex);
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (ch, i, (random.nextFloat() * 2.0f - 1.0f) * 0.5f);
                // Corruption is applied after the noise fill, so the fill cannot overwrite the
                // spoiled samples.
                corrupt (buffer, blockIndex);

                processor->processBlock (buffer, midi);

                // All of channel 0 is checked before channel 1, so the failure reported is the
                // first bad left sample if there is one.
                for (int ch = 0; ch < 2; ++ch)
                    for (int i = 0; i < blockSize; ++i)
                        if (! check (start + i, buffer.getSample (ch, i)))
                        {
                            failure = "sample " + std::to_string (start + i) + " channel " + std::to_string (ch) + " value "
                                      + std::to_string (buffer.getSample (ch, i));
                            return false;
                        }
            }
            return true;
        }

        double sampleRate;
        int blockSize;
        std::unique_ptr<Dravolune2AudioProcessor> processor = std::make_unique<Dravolune2AudioProcessor>();
        // The fixed seed gives the same noise sequence on every run, so a failure can be
        // reproduced.
        juce::Random random { 99 };
        std::string failure;
    };

    // No-op callbacks for tests that neither automate parameters nor corrupt the input.
    auto noChange = [] (int) {};
    auto noCorruption = [] (juce::AudioBuffer<float>&, int) {};
}

TEST (EngineStagesChain, DefaultInstanceStaysFiniteAndBoundedAtEveryRate)
{
    // Below 40 kHz the 20 kHz filter limits lie above Nyquist; the filters are
    // designed at 0.49 x the rate at most.
    for (const double rate : { 22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0 })
    {
        ChainRun chain (rate);
        float peak = 0.0f;
        const bool ok = chain.run ((int) (rate * 4.0),
                                   [&peak] (int, float value)
                                   {
                                       peak = std::max (peak, std::abs (value));
                                       // The peak is updated before the bound is tested, so it
                                       // also includes the value that caused a failure.
                                       return std::isfinite (value) && std::abs (value) < 8.0f;
                                   },
                                   noChange, noCorruption);
        EXPECT_TRUE (ok) << rate << " Hz: " << chain.failure;
        // A peak above 0.05 shows the chain actually passes audio rather than staying silent.
        EXPECT_GT (peak, 0.05f) << rate << " Hz";
    }
}

TEST (EngineStagesChain, OneNonFiniteInputSampleRecovers)
{
    // Every stage with a feedback path or filter state in use.
    for (const float bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        ChainRun chain (48000.0);
        auto& p = chain.processor->params;
        p.chorusDepth = 0.5f;
        p.chorusFeedback = 0.8f;
        p.echoDamp = 40.0f;
        p.echoFeedback = 1.0f;
        p.lofiMix = 0.5f;
        p.phltrHpMode = true;

        // With 512-sample blocks, block 20 starts at sample 10240, so the bad values land at 10340
        // on the left and 10540 on the right. Output before index 24000 is not checked at all.
        const int badBlock = 20, recovered = 24000; // half a second later
        const bool ok = chain.run (48000 * 3,
                                   [&] (int index, float value) { return index < recovered || (std::isfinite (value) && std::abs (value) < 8.0f); },
                                   noChange,
                                   [&] (juce::AudioBuffer<float>& buffer, int blockIndex)
                                   {
                                       if (blockIndex == badBlock)
                                       {
                                           buffer.setSample (0, 100, bad);
                                           // Negating the bad value gives a negative infinity or a
                                           // negated NaN on the right channel.
                                           buffer.setSample (1, 300, -bad);
                                       }
                                   });
        EXPECT_TRUE (ok) << bad << ": " << chain.failure;
    }
}

TEST (EngineStagesChain, EveryParameterAutomatedEveryBlockGivesNoNonFiniteOrDenormalOutput)
{
    for (const double rate : { 22050.0, 48000.0, 192000.0 })
    {
        ChainRun chain (rate, 256);
        // These are the processor's host-facing parameters; setValueNotifyingHost takes normalised
        // values from 0 to 1.
        auto& parameters = chain.processor->getParameters();

        // Each parameter runs its own triangle across its whole range, at its
        // own speed, so that the combinations keep changing.
        auto automate = [&parameters] (int blockIndex)
        {
            for (int i = 0; i < parameters.size(); ++i)
            {
                // Periods run from 7 to 67 blocks. For example, i = 5 gives 7 + 65 % 61 = 11.
                const auto period = 7 + (i * 13) % 61;
                // Each parameter is offset by 5 blocks per index. For example, i = 0 at block 3
                // has phase 3/7 ≈ 0.43, which gives the value 0.857.
                const auto phase = (float) ((blockIndex + i * 5) % period) / (float) period;
                const auto value = phase < 0.5f ? 2.0f * phase : 2.0f - 2.0f * phase;
                parameters[i]->setValueNotifyingHost (value);
            }
        };

        const bool ok = chain.run ((int) (rate * 6.0),
                                   [] (int, float value)
                                   {
                                       // A nonzero value whose magnitude is below FLT_MIN is
                                       // subnormal; exact zero is allowed.
                                       const bool denormal = value != 0.0f && std::abs (value) < FLT_MIN;
                                       return std::isfinite (value) && ! denormal && std::abs (value) < 64.0f;
                                   },
                                   automate, noCorruption);
        EXPECT_TRUE (ok) << rate << " Hz: " << chain.failure;
    }
}
