#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The window's push and toggle text buttons; the look comes from one of the button styles below.
class BasicButton : public juce::TextButton
{
public:
    BasicButton() = default;
    ~BasicButton() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicButton)
};

// Blue-grey face, lit when on, whitened while pressed; text drawn with the face.
class ButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ButtonLookAndFeel() = default;
    ~ButtonLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// As ButtonLookAndFeel with an orange face when on.
class OrangeButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    OrangeButtonLookAndFeel() = default;
    ~OrangeButtonLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// The embedded panel-tab picture stretched over the button; text drawn by the framework.
class PanelButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    PanelButtonLookAndFeel() = default;
    ~PanelButtonLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

    juce::Image panelImage;
};

// A combo-coloured box with an outline and the text; shows no state.
class DropButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    DropButtonLookAndFeel() = default;
    ~DropButtonLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// Draws nothing: the button is an invisible click area.
class EmptyButtonLookAndFeel : public juce::LookAndFeel_V4
{
public:
    EmptyButtonLookAndFeel() = default;
    ~EmptyButtonLookAndFeel() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};
