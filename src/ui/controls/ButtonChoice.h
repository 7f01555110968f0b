#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

// A slider whose value is the index of the selected item, shown as two rows of
// radio buttons (n / 2 per row). Bind it to a parameter like any slider.
class ButtonChoice : public juce::Slider,
                     public juce::Button::Listener,
                     public juce::Slider::Listener
{
public:
    explicit ButtonChoice (const juce::StringArray& items);
    ~ButtonChoice() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void sliderValueChanged (juce::Slider*) override;

    // The private style of the choice's buttons (drawn as ButtonLookAndFeel draws).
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

    int selectedIndex = 0;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
    ButtonLookAndFeel buttonLookAndFeel;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonChoice)
};
