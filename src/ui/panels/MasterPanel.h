/*
 * Declares the panel that holds the output volume, dry/wet and lo-fi knobs and the image it
 * paints.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "PanelControls.h"
#include "ui/controls/BasicButton.h"

class Dravolune2AudioProcessor;

// Output volume, dry/wet mix and lo-fi mix, without a frame of their own.
class MasterPanel : public juce::Component
{
public:
    explicit MasterPanel (Dravolune2AudioProcessor* processor);
    ~MasterPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Image image;

    // Each shared pointer refers to one look-and-feel instance of its type, shared by every holder
    // while any holder lives.
    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> blackKnobLookAndFeel;
    juce::SharedResourcePointer<RedKnobLookAndFeel> redKnobLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orangeButtonLookAndFeel;

    // Not owned; the destructor still calls into it, so the processor must outlive the panel.
    Dravolune2AudioProcessor* audioProcessor;

public:
    KnobWithCaption<DecibelKnob> volume;
    KnobWithCaption<BasicKnob> dryWet, lofi;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MasterPanel)
};
