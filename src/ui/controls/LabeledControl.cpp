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

    // A value that changed while the editor was open is shown once it has
    // closed. The label runs this before it hands a committed text on, so
    // the read-out is refreshed afterwards.
    label.onEditorHide = [safeThis = juce::Component::SafePointer<LabeledControl> (this)]
    {
        juce::MessageManager::callAsync ([safeThis]
        {
            if (safeThis != nullptr)
                safeThis->showValueIfHovered();
        });
    };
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
        showValue();
    else
        startTimer (3000);
}

void LabeledControl::showValue()
{
    label.setText (wrapped->getTextFromValue (wrapped->getValue()), juce::dontSendNotification);
}

bool LabeledControl::showValueIfHovered()
{
    // Setting the label's text would close an open editor and throw away
    // what the user is typing, so the read-out waits until the edit ends.
    if (! (overControl || overLabel) || label.getCurrentTextEditor() != nullptr)
        return false;

    showValue();
    return true;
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
    if (showValueIfHovered())
        startTimer (3000);

    if (onValueChange)
        onValueChange();
}

void LabeledControl::textTyped()
{
    // A typed value is a user's edit: the host hears it inside a gesture, so
    // the change is delivered before the gesture ends.
    const juce::Slider::ScopedDragNotification gesture (*wrapped);
    wrapped->setValue (wrapped->getValueFromText (label.getText()), juce::sendNotificationSync);
}

void LabeledControl::LKMouseListener::mouseMove (const juce::MouseEvent& event)  { owner->updateLabel (event); }
void LabeledControl::LKMouseListener::mouseEnter (const juce::MouseEvent& event) { owner->updateLabel (event); }

void LabeledControl::LKMouseListener::mouseExit (const juce::MouseEvent&)
{
    owner->overControl = false;
    owner->overLabel = false;
    owner->timerCallback();
}
