#include "PluginProcessor.h"

#include "dsp/Chorus.h"
#include "dsp/Echo.h"
#include "dsp/Lofi.h"
#include "dsp/Master.h"
#include "dsp/Phltr.h"
#include "dsp/Sorn.h"
#include "presets/PresetManager.h"
#include "presets/StateChunk.h"
#include "ui/panels/PluginEditor.h"

Dravolune2AudioProcessor::Dravolune2AudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "Dravolune2", PluginParameters::createParameterLayout()),
      params (apvts)
{
    chorusEngine = std::make_unique<Chorus> (&params);
    sornEngine = std::make_unique<Sorn> (&params);
    phltrEngine = std::make_unique<Phltr> (&params);
    echoEngine = std::make_unique<Echo> (&params);
    masterEngine = std::make_unique<Master>();
    lofiEngine = std::make_unique<Lofi> (&params);

    presetManager = std::make_unique<PresetManager> (this);
    presetManager->applyDefaultPreset();
}

Dravolune2AudioProcessor::~Dravolune2AudioProcessor()
{
    presetManager.reset();
}

//==============================================================================
void Dravolune2AudioProcessor::prepareToPlay (double newSampleRate, int samplesPerBlock)
{
    sampleRate = newSampleRate;

    chorusEngine->prepare (newSampleRate);
    sornEngine->prepare (newSampleRate);
    phltrEngine->prepare (newSampleRate);
    echoEngine->prepare (newSampleRate);
    masterEngine->prepare (newSampleRate);
    lofiEngine->prepare (newSampleRate);

    isPlaying = 0;
    ppqPosition = 0.0;
    hostBpm = 120.0;

    // Sized here so that the audio thread does not allocate for the dry copy.
    dryBuffer.setSize (juce::jmax (2, getTotalNumInputChannels(), getTotalNumOutputChannels()),
                       juce::jmax (1, samplesPerBlock), false, true, false);
}

void Dravolune2AudioProcessor::releaseResources()
{
    chorusEngine->release();
    sornEngine->release();
    echoEngine->release();
}

void Dravolune2AudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();
    const auto numInputs = getTotalNumInputChannels();
    const auto numOutputs = getTotalNumOutputChannels();
    const auto numChannels = buffer.getNumChannels();

    // A block without samples changes nothing, not even the transport.
    if (numSamples <= 0 || numChannels <= 0)
        return;

    for (auto channel = numInputs; channel < juce::jmin (numOutputs, numChannels); ++channel)
        buffer.clear (channel, 0, numSamples);

    // Before the first prepareToPlay the stages have no sample rate and their
    // delay lines hold memory that was never cleared: the block passes through.
    if (! (sampleRate > 0.0))
        return;

    updateTransport();

    // Dry copy: a real copy of the samples into the member buffer (the host's
    // buffer is processed in place). Grows once if a host sends a longer block
    // than it announced.
    if (dryBuffer.getNumChannels() < numChannels || dryBuffer.getNumSamples() < numSamples)
        dryBuffer.setSize (juce::jmax (numChannels, dryBuffer.getNumChannels()),
                           juce::jmax (numSamples, dryBuffer.getNumSamples()), true, true, true);

    for (int channel = 0; channel < numChannels; ++channel)
    {
        auto* dry = dryBuffer.getWritePointer (channel);
        if (buffer.hasBeenCleared())
            juce::FloatVectorOperations::clear (dry, numSamples);
        else
            juce::FloatVectorOperations::copy (dry, buffer.getReadPointer (channel), numSamples);
    }

    StageBlock block;
    block.stereo = numOutputs == 2 && numChannels >= 2;
    block.left = buffer.getWritePointer (0);
    block.right = block.stereo ? buffer.getWritePointer (1) : block.left;
    block.dryLeft = dryBuffer.getReadPointer (0);
    block.dryRight = block.stereo ? dryBuffer.getReadPointer (1) : block.dryLeft;
    block.numSamples = numSamples;
    block.hostBpm = hostBpm;
    block.ppqPosition = ppqPosition;
    block.isPlaying = isPlaying != 0;

    sornEngine->process (block);
    chorusEngine->process (block, *sornEngine);
    phltrEngine->process (block, *sornEngine);
    echoEngine->process (block, *sornEngine);
    lofiEngine->process (block);
    masterEngine->process (block, params.outputVolume.load (std::memory_order_relaxed),
                           params.dryWetMix.load (std::memory_order_relaxed));

    // The processor's own beat clock moves on to where this block ends, at the
    // tempo the AutoMod oscillators ran at. While stopped the next block starts
    // there, so that tempo-synced modulation keeps moving; while playing the
    // next block takes the host's position instead, and the first block after
    // a stop continues from where the last playing block ended.
    ppqPosition += numSamples * ((beatClockTempo (hostBpm) / 60.0) / sampleRate);
}

void Dravolune2AudioProcessor::updateTransport()
{
    auto* host = getPlayHead();
    if (host == nullptr)
        return;

    const auto position = host->getPosition();
    if (! position.hasValue())
    {
        hostBpm = 120.0;
        isPlaying = 0;
        return;
    }

    // A missing or non-finite tempo counts as none.
    const auto bpm = position->getBpm();
    hostBpm = bpm.hasValue() && std::isfinite (*bpm) ? *bpm : 120.0;
    isPlaying = position->getIsPlaying() ? 1 : 0;

    if (isPlaying != 0)
    {
        // A missing or non-finite beat position counts as beat 0.
        const auto ppq = position->getPpqPosition();
        ppqPosition = ppq.hasValue() && std::isfinite (*ppq) ? *ppq : 0.0;

        if (ppqPosition == 0.0)
        {
            sornEngine->lfoX.phase = 0.0;
            sornEngine->lfoY.phase = 0.0;
        }
    }
}

//==============================================================================
juce::AudioProcessorEditor* Dravolune2AudioProcessor::createEditor()
{
    return new Dravolune2AudioProcessorEditor (*this);
}

void Dravolune2AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    StateChunk::write (*this, destData);
}

void Dravolune2AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    StateChunk::restore (*this, data, sizeInBytes);
}

bool Dravolune2AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto output = layouts.outputBuses.isEmpty() ? juce::AudioChannelSet::disabled() : layouts.getMainOutputChannelSet();

    if (output != juce::AudioChannelSet::mono() && output != juce::AudioChannelSet::stereo())
        return false;

    const auto input = layouts.inputBuses.isEmpty() ? juce::AudioChannelSet::disabled() : layouts.getMainInputChannelSet();
    return input == output;
}

//==============================================================================
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new Dravolune2AudioProcessor();
}
