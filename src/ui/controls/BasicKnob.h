#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A rotary knob that shows its value as a number followed by a unit.
class BasicKnob : public juce::Slider
{
public:
    BasicKnob (float minimum, float maximum, const juce::String& suffix);
    ~BasicKnob() override;

    double getValueFromText (const juce::String& text) override;
    juce::String getTextFromValue (double value) override;

    // Fixed at construction; the knob styles draw with them.
    const juce::Colour bodyColour       { 0xFFCDD1D4 };
    const juce::Colour outlineColour    { 0xFF28292A };
    const juce::Colour pointerColour    { 0xFF28292A };
    const juce::Colour altPointerColour { 0xFF343738 };
    juce::String suffix;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicKnob)
};

// Light knob: body, outline and a bar pointer in the knob's own colours.
class BasicLookAndFeel : public juce::LookAndFeel_V4
{
public:
    BasicLookAndFeel() = default;
    ~BasicLookAndFeel() override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};

// As the light knob, with a red body and the darker pointer.
class RedKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    RedKnobLookAndFeel() = default;
    ~RedKnobLookAndFeel() override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};

// Dark knob with a light ring and a light pointer.
class BlackKnobLookAndFeel : public juce::LookAndFeel_V4
{
public:
    BlackKnobLookAndFeel() = default;
    ~BlackKnobLookAndFeel() override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
};
