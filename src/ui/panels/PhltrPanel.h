#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "PanelControls.h"
#include "ui/controls/BasicButton.h"

class Dravolune2AudioProcessor;

// The Phltr section: peak level, width and scale, cutoff with its LP and HP
// modes, the two Y-axis links, power and the section's sub-preset buttons.
class PhltrPanel : public juce::Component
{
public:
    explicit PhltrPanel (Dravolune2AudioProcessor* processor);
    ~PhltrPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> blackKnobLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orangeButtonLookAndFeel;

    Dravolune2AudioProcessor* audioProcessor;

public:
    KnobWithCaption<BasicKnob> peakLevel, peakWidth, peakScale, cutoff;
    BasicButton lpButton, hpButton, peakYAxisButton, cutYAxisButton, powerButton, loadButton, saveButton, randomButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PhltrPanel)
};
