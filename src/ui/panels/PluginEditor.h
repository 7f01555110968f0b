#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class Dravolune2AudioProcessor;

class Dravolune2AudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    explicit Dravolune2AudioProcessorEditor (Dravolune2AudioProcessor& owner);
    ~Dravolune2AudioProcessorEditor() override;

    void paint (juce::Graphics&) override;

private:
    Dravolune2AudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Dravolune2AudioProcessorEditor)
};
