#include "PluginEditor.h"

#include "processor/PluginProcessor.h"

Dravolune2AudioProcessorEditor::Dravolune2AudioProcessorEditor (Dravolune2AudioProcessor& owner)
    : juce::AudioProcessorEditor (owner), audioProcessor (owner)
{
    setSize (619, 500);
}

Dravolune2AudioProcessorEditor::~Dravolune2AudioProcessorEditor() = default;

void Dravolune2AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}
