#include "LabeledControl.h"

#include "Theme.h"

LabeledControl::LabeledControl (const juce::String& name, juce::Slider& control)
    : caption (name), wrapped (&control)
{
    mouseListener.owner = this;

    addAndMakeVisible (control);

    label.setText (caption, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundWhenEditingColourId, panelHeaderColour);
    label.setColour (juce::Label::textWhenEditingColourId, headerTextColour);
    label.setColour (juce::Label::outlineWhenEditingColourId, panelHeaderColour);
    label.setEditable (false, true, true);
    addAndMakeVisible (label);

    addMouseListener (&mouseListener, true);

    // The slider may outlive this control: the callback checks that it is still here.
    control.onValueChange = [safeThis = juce::Component::SafePointer<LabeledControl> (this)]
    {
        if (safeThis != nullptr)
            safeThis->valueChanged();
    };

    label.onTextChange = [this] { textTyped(); };
}

LabeledControl::~LabeledControl()
{
    removeMouseListener (&mouseListener);
}

void LabeledControl::updateLabel (const juce::MouseEvent& event)
{
    const auto p = event.getEventRelativeTo (this).getPosition();

    overControl = hoverArea().contains (p);
    overLabel = label.getBounds().contains (p);

    if (label.getCurrentTextEditor() != nullptr)
        return;

    if (overControl || overLabel)
        label.setText (wrapped->getTextFromValue (wrapped->getValue()), juce::dontSendNotification);
    else
        startTimer (3000);
}

void LabeledControl::timerCallback()
{
    if (overControl || overLabel || label.getCurrentTextEditor() != nullptr)
        return;

    stopTimer();
    label.setText (caption, juce::dontSendNotification);
}

void LabeledControl::valueChanged()
{
    if (! (overControl || overLabel))
        return;

    label.setText (wrapped->getTextFromValue (wrapped->getValue()), juce::dontSendNotification);
    startTimer (3000);
}

void LabeledControl::textTyped()
{
    wrapped->setValue (wrapped->getValueFromText (label.getText()), juce::sendNotificationAsync);
}

void LabeledControl::LKMouseListener::mouseMove (const juce::MouseEvent& event)  { owner->updateLabel (event); }
void LabeledControl::LKMouseListener::mouseEnter (const juce::MouseEvent& event) { owner->updateLabel (event); }

void LabeledControl::LKMouseListener::mouseExit (const juce::MouseEvent&)
{
    owner->overControl = false;
    owner->overLabel = false;
    owner->timerCallback();
}
