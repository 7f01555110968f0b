#pragma once

#include "ui/controls/BasicButton.h"
#include "ui/controls/BasicComboBox.h"
#include "ui/controls/BasicKnob.h"
#include "ui/controls/BasicSlider.h"
#include "ui/controls/DecibelKnob.h"
#include "ui/controls/LabeledComboBox.h"
#include "ui/controls/LabeledKnob.h"
#include "ui/controls/LabeledSlider.h"
#include "ui/controls/LabelStyles.h"

// A control and the labelled wrapper that shows its caption, kept together
// because the wrapper holds a reference to the control: the control is
// declared first, so it is built before and destroyed after its wrapper.
template <typename KnobType>
struct KnobWithCaption
{
    KnobWithCaption (float minimum, float maximum, const juce::String& suffix, const juce::String& caption)
        : knob (minimum, maximum, suffix), labeled (caption, knob) {}

    KnobType knob;
    LabeledKnob labeled;
};

struct RateWithCaption
{
    RateWithCaption (float minimum, float maximum, const juce::String& suffix, const juce::String& caption)
        : slider (minimum, maximum, suffix), labeled (caption, slider) {}

    BasicSlider slider;
    LabeledSlider labeled;
};

struct ComboWithCaption
{
    explicit ComboWithCaption (const juce::String& caption) : labeled (caption, box) {}

    BasicComboBox box;
    LabeledComboBox labeled;
};

// Double-click sets the value; no modifier-click reset.
inline void setResetValue (juce::Slider& slider, double value)
{
    slider.setDoubleClickReturnValue (true, value, juce::ModifierKeys());
}

// Binds a control to a parameter with the attachment type of the parameter's
// slot and stores the attachment there, replacing any earlier one.
#define DRAVOLUNE2_ATTACH(parameters, id, control)                                                        \
    (parameters).id##Attachment = std::make_unique<typename std::decay_t<decltype (*(parameters).id##Attachment)>> ( \
        *(parameters).apvts, PluginParameters::id##ID, control)
