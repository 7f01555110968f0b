#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

#include "PluginParameters.h"

class Chorus;
class Sorn;
class Phltr;
class Echo;
class Master;
class Lofi;
class PresetManager;

class Dravolune2AudioProcessor : public juce::AudioProcessor
{
public:
    Dravolune2AudioProcessor();
    ~Dravolune2AudioProcessor() override;

    const juce::String getName() const override { return "Dravolune2"; }

    void prepareToPlay (double newSampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isMidiEffect() const override { return false; }

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    // A VST3 program list whose only program has no name fails validation.
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    juce::AudioProcessorValueTreeState apvts;
    PluginParameters params;

    // Transport, updated at the start of every block. After a block
    // ppqPosition is where that block ended, the start of the next block
    // unless the host then plays and reports its own position.
    int isPlaying = 0;
    double sampleRate = 0.0; // 0 until the first prepareToPlay
    double ppqPosition = 0.0;
    double hostBpm = 120.0;  // as the host sent it (the echo has its own rule for 0 or less)

    std::unique_ptr<Chorus> chorusEngine;
    std::unique_ptr<Sorn> sornEngine;
    std::unique_ptr<Phltr> phltrEngine;
    std::unique_ptr<Echo> echoEngine;
    std::unique_ptr<Master> masterEngine;
    std::unique_ptr<Lofi> lofiEngine;

    std::unique_ptr<PresetManager> presetManager;

    // The dry copy of the last processed block: its first numSamples samples
    // per channel hold that block's input.
    const juce::AudioBuffer<float>& getDryBuffer() const noexcept { return dryBuffer; }

private:
    // Reads the host's tempo and transport at the start of a block.
    void updateTransport();

    // The dry signal of the current block. A member sized in prepareToPlay, so
    // the audio thread does not allocate, and a real copy of the samples, so the
    // stages working in place on the host's buffer cannot overwrite it.
    juce::AudioBuffer<float> dryBuffer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Dravolune2AudioProcessor)
};
