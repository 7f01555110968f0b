#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// Binds a button to a switch parameter like the framework's ButtonAttachment,
// but shows parameter changes on the button without a click notification.
//
// The switches whose buttons start an action (the section randomisers and the
// echo's stereo link) use it: their action must run only when the user clicks,
// never because a host restore, a preset load or automation moved the switch.
// A user's click still reaches the parameter (as one complete gesture) before
// the button's own onClick runs.
class SilentButtonAttachment : private juce::Button::Listener
{
public:
    SilentButtonAttachment (juce::AudioProcessorValueTreeState& tree, const juce::String& parameterID, juce::Button& button);
    ~SilentButtonAttachment() override;

private:
    void buttonClicked (juce::Button*) override;

    juce::Button& button;
    std::unique_ptr<juce::ParameterAttachment> attachment;

    JUCE_DECLARE_NON_COPYABLE (SilentButtonAttachment)
};
