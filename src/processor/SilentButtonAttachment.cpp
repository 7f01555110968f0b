/*
 * Keeps a button's toggle state and a switch parameter in step: parameter changes set the toggle
 * silently through the attachment's callback, and clicks reach the parameter through the button
 * listener.
 */
#include "SilentButtonAttachment.h"

SilentButtonAttachment::SilentButtonAttachment (juce::AudioProcessorValueTreeState& tree, const juce::String& parameterID,
                                                juce::Button& buttonToUse)
    : button (buttonToUse)
{
    auto* parameter = tree.getParameter (parameterID);
    jassert (parameter != nullptr);

    if (parameter == nullptr)
        return;

    attachment = std::make_unique<juce::ParameterAttachment> (*parameter, [this] (float value)
    {
        // Any value from 0.5 up shows as on.
        button.setToggleState (value >= 0.5f, juce::dontSendNotification);
    });

    // Sets the button from the current value before any click can arrive through the listener.
    attachment->sendInitialUpdate();
    button.addListener (this);
}

SilentButtonAttachment::~SilentButtonAttachment()
{
    button.removeListener (this);
}

void SilentButtonAttachment::buttonClicked (juce::Button*)
{
    if (attachment != nullptr)
        attachment->setValueAsCompleteGesture (button.getToggleState() ? 1.0f : 0.0f);
}
