#pragma once

#include "BasicSlider.h"
#include "LabelStyles.h"

// A slider with a caption below it that shows the slider's value text while
// hovered, as LabeledKnob does for knobs. The slider (in practice a
// BasicSlider) is owned by the caller and never deleted here.
class LabeledSlider : public juce::Component, private juce::Timer
{
public:
    LabeledSlider (const juce::String& name, juce::Slider& slider);
    ~LabeledSlider() override;

    void resized() override;

    juce::Slider* slider;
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

        LabeledSlider* owner = nullptr;
    };

    LKMouseListener mouseListener;

private:
    void timerCallback() override;
    void updateLabel (const juce::MouseEvent&);
    void valueChanged();
    void textTyped();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LabeledSlider)
};
