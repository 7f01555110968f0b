#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

#include "BasicButton.h"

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

    // The private style of the choice's buttons, owned by each choice: drawn as
    // the shared ButtonLookAndFeel draws, with wider spaces in the item texts.
    class ButtonLookAndFeel : public ::ButtonLookAndFeel
    {
    public:
        void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                                   bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    };

    int selectedIndex = 0;
    std::vector<std::unique_ptr<juce::TextButton>> buttons;
    ButtonLookAndFeel buttonLookAndFeel;

private:
    void select (int index);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonChoice)
};
