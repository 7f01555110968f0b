/*
 * Declares the chorus section panel. It holds a non-owning processor pointer for its bindings, its
 * look-and-feels through shared resource pointers, and public knobs and buttons.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "PanelControls.h"
#include "ui/controls/BasicButton.h"

class Dravolune2AudioProcessor;

// The chorus section: rate, range, feedback, spread and depth, the depth's
// Y-axis link, power and the section's sub-preset buttons.
class ChorusPanel : public juce::Component
{
public:
    explicit ChorusPanel (Dravolune2AudioProcessor* processor);
    ~ChorusPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> blackKnobLookAndFeel;
    juce::SharedResourcePointer<RedKnobLookAndFeel> redKnobLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orangeButtonLookAndFeel;

    // Not owned. The destructor detaches through it, so the processor must outlive the panel.
    Dravolune2AudioProcessor* audioProcessor;

public:
    // Public, so the controls can be reached from outside the panel.
    KnobWithCaption<BasicKnob> rate, range, feedback, spread, depth;
    BasicButton yAxisButton, loadButton, saveButton, randomButton, powerButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ChorusPanel)
};
