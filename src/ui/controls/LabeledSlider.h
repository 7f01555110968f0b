#pragma once

#include "BasicSlider.h"
#include "LabelStyles.h"
#include "LabeledControl.h"

// A slider (in practice a BasicSlider) with a caption below it (see
// LabeledControl). The caption shows the value while the mouse is over the
// slider's whole area.
class LabeledSlider : public LabeledControl
{
public:
    LabeledSlider (const juce::String& name, juce::Slider& slider);

    void resized() override;

    juce::Slider* slider;

private:
    juce::Rectangle<int> hoverArea() const override { return slider->getBounds(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabeledSlider)
};
