/*
 * Puts a caller-owned combo box above its caption and splits the component's height between the
 * two on each resize.
 */
#include "LabeledComboBox.h"

LabeledComboBox::LabeledComboBox (const juce::String& name, BasicComboBox& boxToWrap)
    : comboBox (&boxToWrap), caption (name)
{
    addAndMakeVisible (*comboBox);
    label.setText (caption, juce::dontSendNotification);
    addAndMakeVisible (label);
}

LabeledComboBox::~LabeledComboBox() = default;

void LabeledComboBox::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // The caption takes h / 2.5, truncated. For h = 50 that gives a 20 px label and a 30 px box.
    const auto labelHeight = juce::jmin (h, static_cast<int> (static_cast<double> (h) / 2.5));

    label.setBounds (0, h - labelHeight, w, labelHeight);
    comboBox->setBounds (0, 0, w, h - labelHeight);
}
