#pragma once

#include "BasicKnob.h"
#include "LabelStyles.h"
#include "LabeledControl.h"

// A knob with a caption below it (see LabeledControl). The caption shows the
// value while the mouse is over a square slightly inside the knob's area.
class LabeledKnob : public LabeledControl
{
public:
    LabeledKnob (const juce::String& name, BasicKnob& knob);

    void resized() override;

    BasicKnob* knob;

private:
    juce::Rectangle<int> hoverArea() const override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabeledKnob)
};
