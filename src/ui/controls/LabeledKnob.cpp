/*
 * Puts a knob above its caption and defines the square over which the caption shows the knob's
 * value.
 */
#include "LabeledKnob.h"

LabeledKnob::LabeledKnob (const juce::String& name, BasicKnob& knobToWrap)
    : LabeledControl (name, knobToWrap), knob (&knobToWrap)
{
}

void LabeledKnob::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto labelHeight = juce::jmin (h, static_cast<int> (static_cast<float> (h) / 3.5f));

    // The label ends at h / 1.05, not at h. For h = 70 it spans 46 to 66 and overlaps the 50 px
    // knob.
    label.setBounds (0, static_cast<int> (static_cast<float> (h) / 1.05f) - labelHeight, w, labelHeight);
    knob->setBounds (0, 0, w, h - labelHeight);
}

juce::Rectangle<int> LabeledKnob::hoverArea() const
{
    const auto bounds = knob->getBounds();
    // A 60 x 50 knob gives a centred 40 px square.
    const auto side = juce::jmin (bounds.getWidth(), bounds.getHeight()) - 10;
    return { bounds.getX() + (bounds.getWidth() - side) / 2, bounds.getY() + (bounds.getHeight() - side) / 2, side, side };
}
