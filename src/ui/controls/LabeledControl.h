#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// What LabeledKnob and LabeledSlider share: a caption below a slider that
// shows the slider's value text while the mouse is over the slider or the
// caption, returns to the name when the mouse leaves (or 3000 ms after it
// last moved off both), and lets the user type a value after a double-click.
//
// The labelled control takes over the slider's onValueChange; an owner that
// wants to hear value changes sets this control's onValueChange instead. The
// slider is owned by the caller and never deleted here; it may be destroyed
// before or after this control.
class LabeledControl : public juce::Component, private juce::Timer
{
public:
    ~LabeledControl() override;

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

        LabeledControl* owner = nullptr;
    };

    LKMouseListener mouseListener;

    // Runs after every value change of the slider, once the read-out has
    // been brought up to date.
    std::function<void()> onValueChange;

protected:
    LabeledControl (const juce::String& name, juce::Slider& control);

    // The part of the slider over which the caption shows the value.
    virtual juce::Rectangle<int> hoverArea() const = 0;

private:
    void timerCallback() override;
    void updateLabel (const juce::MouseEvent&);
    void valueChanged();
    void showValue();
    bool showValueIfHovered();   // false when the read-out must wait
    void textTyped();

    juce::Slider* wrapped;

    JUCE_DECLARE_NON_COPYABLE (LabeledControl)
};
