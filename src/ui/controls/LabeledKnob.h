#pragma once

#include "BasicKnob.h"
#include "LabelStyles.h"

// A knob with a caption below it. While the mouse is over the knob or the
// caption, the caption shows the knob's value text; it returns to the name
// when the mouse leaves, or 3000 ms after the mouse last moved off both.
// A double-click on the caption lets the user type a value.
//
// The labelled control takes over the knob's onValueChange. The knob is owned
// by the caller and never deleted here; it may be destroyed before or after
// this control.
class LabeledKnob : public juce::Component, private juce::Timer
{
public:
    LabeledKnob (const juce::String& name, BasicKnob& knob);
    ~LabeledKnob() override;

    void resized() override;

    BasicKnob* knob;
    juce::Label label;
    juce::String caption;
    bool overControl = false;
    bool overLabel = false;

    // Hears the mouse over this control and every nested child.
    struct LKMouseListener : public juce::MouseListener
    {
        ~LKMouseListener() override = default;
        void mouseMove (const juce::MouseEvent&) override;
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseExit (const juce::MouseEvent&) override;

        LabeledKnob* owner = nullptr;
    };

    LKMouseListener mouseListener;

private:
    void timerCallback() override;
    void updateLabel (const juce::MouseEvent&);
    void valueChanged();
    void textTyped();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabeledKnob)
};
