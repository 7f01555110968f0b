#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A horizontal bar slider that shows its value as a number followed by a unit.
class BasicSlider : public juce::Slider
{
public:
    BasicSlider (float minimum, float maximum, const juce::String& suffix);
    ~BasicSlider() override;

    double getValueFromText (const juce::String& text) override;
    juce::String getTextFromValue (double value) override;

    juce::String suffix;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicSlider)
};

// Bar slider drawn as the embedded track picture with a bar-shaped thumb.
class FaderLookAndFeel : public juce::LookAndFeel_V4
{
public:
    FaderLookAndFeel();
    ~FaderLookAndFeel() override;

    void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                           float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;
    void drawLinearSliderThumb (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                                float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle, juce::Slider&) override;

    juce::Image trackImage;
};
