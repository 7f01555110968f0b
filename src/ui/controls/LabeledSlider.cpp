#include "LabeledSlider.h"

#include "Theme.h"

LabeledSlider::LabeledSlider (const juce::String& name, juce::Slider& sliderToWrap)
    : slider (&sliderToWrap), caption (name)
{
    mouseListener.owner = this;

    addAndMakeVisible (*slider);

    label.setText (caption, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundWhenEditingColourId, panelHeaderColour);
    label.setColour (juce::Label::textWhenEditingColourId, headerTextColour);
    label.setColour (juce::Label::outlineWhenEditingColourId, panelHeaderColour);
    label.setEditable (false, true, true);
    addAndMakeVisible (label);

    addMouseListener (&mouseListener, true);

    // The slider may outlive this control: the callback checks that it is still here.
    slider->onValueChange = [safeThis = juce::Component::SafePointer<LabeledSlider> (this)]
    {
        if (safeThis != nullptr)
            safeThis->valueChanged();
    };

    label.onTextChange = [this] { textTyped(); };
}

LabeledSlider::~LabeledSlider()
{
    removeMouseListener (&mouseListener);
}

void LabeledSlider::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto labelHeight = juce::jmin (h, static_cast<int> (static_cast<double> (h) / 2.5));

    label.setBounds (0, h - labelHeight, w, labelHeight);
    slider->setBounds (0, 0, w, h - labelHeight);
}

void LabeledSlider::updateLabel (const juce::MouseEvent& event)
{
    const auto p = event.getEventRelativeTo (this).getPosition();

    overControl = slider->getBounds().contains (p);
    overLabel = label.getBounds().contains (p);

    if (label.getCurrentTextEditor() != nullptr)
        return;

    if (overControl || overLabel)
        label.setText (slider->getTextFromValue (slider->getValue()), juce::dontSendNotification);
    else
        startTimer (3000);
}

void LabeledSlider::timerCallback()
{
    if (overControl || overLabel || label.getCurrentTextEditor() != nullptr)
        return;

    stopTimer();
    label.setText (caption, juce::dontSendNotification);
}

void LabeledSlider::valueChanged()
{
    if (! (overControl || overLabel))
        return;

    label.setText (slider->getTextFromValue (slider->getValue()), juce::dontSendNotification);
    startTimer (3000);
}

void LabeledSlider::textTyped()
{
    slider->setValue (slider->getValueFromText (label.getText()), juce::sendNotificationAsync);
}

void LabeledSlider::LKMouseListener::mouseMove (const juce::MouseEvent& event)  { owner->updateLabel (event); }
void LabeledSlider::LKMouseListener::mouseEnter (const juce::MouseEvent& event) { owner->updateLabel (event); }

void LabeledSlider::LKMouseListener::mouseExit (const juce::MouseEvent&)
{
    owner->overControl = false;
    owner->overLabel = false;
    owner->timerCallback();
}
