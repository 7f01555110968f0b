/*
 * The caption gets the bottom h / 2.5 pixels, truncated, and the slider gets the rest. For h = 45
 * that is 18 and 27.
 */
#include "LabeledSlider.h"

LabeledSlider::LabeledSlider (const juce::String& name, juce::Slider& sliderToWrap)
    : LabeledControl (name, sliderToWrap), slider (&sliderToWrap)
{
}

void LabeledSlider::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto labelHeight = juce::jmin (h, static_cast<int> (static_cast<double> (h) / 2.5));

    label.setBounds (0, h - labelHeight, w, labelHeight);
    slider->setBounds (0, 0, w, h - labelHeight);
}
