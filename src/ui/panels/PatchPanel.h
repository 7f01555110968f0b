#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ui/controls/BasicButton.h"

class Dravolune2AudioProcessor;

// The preset bar: the current preset's name (a button that opens the preset
// menu), "SAVE", and arrows that step to the previous and next preset file.
// All preset work is the preset manager's; the bar starts it and shows the
// resulting name.
class PatchPanel : public juce::Component, public juce::Button::Listener, public juce::ComboBox::Listener
{
public:
    explicit PatchPanel (Dravolune2AudioProcessor* processor);
    ~PatchPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override {}

private:
    Dravolune2AudioProcessor* audioProcessor;

    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<DropButtonLookAndFeel> dropButtonLookAndFeel;

public:
    // Public so that tests can reach the buttons.
    BasicButton nameButton;
    BasicButton saveButton;
    juce::ArrowButton previousButton { {}, 0.5f, juce::Colours::black };
    juce::ArrowButton nextButton { {}, 0.0f, juce::Colours::black };

private:
    void showPresetName();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PatchPanel)
};
