#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A combo box that paints its own box with the selected item's text centred in it.
class BasicComboBox : public juce::ComboBox
{
public:
    BasicComboBox();
    ~BasicComboBox() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BasicComboBox)
};

// Draws the pop-up list's items and, for a plain combo box, the closed box.
class ComboLookAndFeel : public juce::LookAndFeel_V4
{
public:
    ComboLookAndFeel() = default;
    ~ComboLookAndFeel() override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area, bool isSeparator, bool isActive,
                            bool isHighlighted, bool isTicked, bool hasSubMenu, const juce::String& text,
                            const juce::String& shortcutKeyText, const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown, int buttonX, int buttonY,
                       int buttonW, int buttonH, juce::ComboBox&) override;
    void positionComboBoxText (juce::ComboBox&, juce::Label&) override;
    void drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) override;
};
