// Through the VST3 bundle: a dry/wet of 0 passes the input bit for bit, also in
// mono and with every stage working on the (unheard) wet signal.

#include <gtest/gtest.h>

#include "HostedPlugin.h"

TEST (BundleHost, DryWetZeroPassesTheInputBitExactInMonoWithTheStagesWorking)
{
    HostedPlugin hosted;
    ASSERT_NE (hosted.instance, nullptr) << hosted.error;
    auto& plugin = *hosted.instance;

    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    // Asserted so that everything after it runs with one channel in and one out.
    ASSERT_TRUE (plugin.setBusesLayout (mono));

    // setParameter returns false when no parameter has that host name, so a renamed parameter
    // fails here instead of silently keeping its default.
    ASSERT_TRUE (hosted.setParameter ("Dry/Wet Mix", 0.0f));
    // Normalised 1 puts each of these at the top of its range, so the unheard wet path is as busy
    // as it can be.
    ASSERT_TRUE (hosted.setParameter ("Chorus Depth", 1.0f));
    ASSERT_TRUE (hosted.setParameter ("Chorus Feedback", 1.0f));
    ASSERT_TRUE (hosted.setParameter ("Lo-Fi Mix", 1.0f));
    ASSERT_TRUE (hosted.setParameter ("Echo Feedback", 1.0f));
    ASSERT_TRUE (hosted.setParameter ("Output Volume", 1.0f));

    plugin.prepareToPlay (44100.0, 256);
    juce::Random random (11);
    for (int block = 0; block < 40; ++block)
    {
        juce::AudioBuffer<float> buffer (1, 256);
        for (int i = 0; i < 256; ++i)
            buffer.setSample (0, i, random.nextFloat() * 2.0f - 1.0f);
        // Sample 5 is negative zero. Adding +0.0 to it gives +0.0, a change only the bitwise
        // comparison below catches.
        buffer.setSample (0, 5, -0.0f);

        const juce::AudioBuffer<float> input (buffer);
        juce::MidiBuffer midi;
        plugin.processBlock (buffer, midi);

        ASSERT_EQ (0, std::memcmp (buffer.getReadPointer (0), input.getReadPointer (0), 256 * sizeof (float))) << "block " << block;
    }
    plugin.releaseResources();
}
