#include "LabeledKnob.h"

#include "Theme.h"

LabeledKnob::LabeledKnob (const juce::String& name, BasicKnob& knobToWrap)
    : knob (&knobToWrap), caption (name)
{
    mouseListener.owner = this;

    addAndMakeVisible (*knob);

    label.setText (caption, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundWhenEditingColourId, panelHeaderColour);
    label.setColour (juce::Label::textWhenEditingColourId, headerTextColour);
    label.setColour (juce::Label::outlineWhenEditingColourId, panelHeaderColour);
    label.setEditable (false, true, true);
    addAndMakeVisible (label);

    addMouseListener (&mouseListener, true);

    // The knob may outlive this control: the callback checks that it is still here.
    knob->onValueChange = [safeThis = juce::Component::SafePointer<LabeledKnob> (this)]
    {
        if (safeThis != nullptr)
            safeThis->valueChanged();
    };

    label.onTextChange = [this] { textTyped(); };
}

LabeledKnob::~LabeledKnob()
{
    removeMouseListener (&mouseListener);
}

void LabeledKnob::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto labelHeight = juce::jmin (h, static_cast<int> (static_cast<float> (h) / 3.5f));

    label.setBounds (0, static_cast<int> (static_cast<float> (h) / 1.05f) - labelHeight, w, labelHeight);
    knob->setBounds (0, 0, w, h - labelHeight);
}

void LabeledKnob::updateLabel (const juce::MouseEvent& event)
{
    const auto p = event.getEventRelativeTo (this).getPosition();

    const auto bounds = knob->getBounds();
    const auto side = juce::jmin (bounds.getWidth(), bounds.getHeight()) - 10;
    const juce::Rectangle<int> hoverSquare (bounds.getX() + (bounds.getWidth() - side) / 2,
                                            bounds.getY() + (bounds.getHeight() - side) / 2,
                                            side, side);

    overControl = hoverSquare.contains (p);
    overLabel = label.getBounds().contains (p);

    if (label.getCurrentTextEditor() != nullptr)
        return;

    if (overControl || overLabel)
        label.setText (knob->getTextFromValue (knob->getValue()), juce::dontSendNotification);
    else
        startTimer (3000);
}

void LabeledKnob::timerCallback()
{
    if (overControl || overLabel || label.getCurrentTextEditor() != nullptr)
        return;

    stopTimer();
    label.setText (caption, juce::dontSendNotification);
}

void LabeledKnob::valueChanged()
{
    if (! (overControl || overLabel))
        return;

    label.setText (knob->getTextFromValue (knob->getValue()), juce::dontSendNotification);
    startTimer (3000);
}

void LabeledKnob::textTyped()
{
    knob->setValue (knob->getValueFromText (label.getText()), juce::sendNotificationAsync);
}

void LabeledKnob::LKMouseListener::mouseMove (const juce::MouseEvent& event)  { owner->updateLabel (event); }
void LabeledKnob::LKMouseListener::mouseEnter (const juce::MouseEvent& event) { owner->updateLabel (event); }

void LabeledKnob::LKMouseListener::mouseExit (const juce::MouseEvent&)
{
    owner->overControl = false;
    owner->overLabel = false;
    owner->timerCallback();
}
