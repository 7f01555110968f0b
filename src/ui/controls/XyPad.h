#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <optional>
#include <vector>

// A transparent two-axis pad with a round thumb. Dragging the thumb sets the
// two sliders (the y axis inverted: top is the range end); slider changes
// from elsewhere move the thumb unless the pointer is on it.
//
// A drag is one user gesture on both sliders, from the press to the release:
// their listeners (a parameter attachment among them) hear it begin, every
// change, then its end. The sliders must outlive the pad.
class XyPad : public juce::Component, private juce::Slider::Listener
{
public:
    enum class Axis
    {
        X = 0,
        Y = 1
    };

    class Thumb : public juce::Component
    {
    public:
        Thumb();
        ~Thumb() override;

        void mouseDown (const juce::MouseEvent&) override;
        void mouseDrag (const juce::MouseEvent&) override;
        void mouseUp (const juce::MouseEvent&) override;
        void paint (juce::Graphics&) override;

        std::function<void (juce::Point<double>)> moveCallback;
        std::function<void()> pressCallback, releaseCallback;

    private:
        juce::ComponentBoundsConstrainer constrainer;
        juce::ComponentDragger dragger;
    };

    // Keeps references to the sliders; they need not be constructed yet.
    XyPad (juce::Slider& xSlider, juce::Slider& ySlider);
    ~XyPad() override;

    // Listens to the slider and copies its range and value into the pad's slider of that axis.
    void registerSlider (juce::Slider* slider, Axis axis);

    void paint (juce::Graphics&) override;
    void resized() override;

    // The thumb's side in pixels for a pad of the given width.
    static int thumbSizeFor (int padWidth);

    Thumb thumb;

private:
    void sliderValueChanged (juce::Slider*) override;
    void thumbMoved (juce::Point<double> topLeft);
    void beginDrag();
    void endDrag();

    juce::Slider& xSlider;
    juce::Slider& ySlider;
    std::optional<juce::Slider::ScopedDragNotification> xGesture, yGesture;
    bool settingFromThumb = false;
    std::vector<juce::Component::SafePointer<juce::Slider>> registeredSliders;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (XyPad)
};
