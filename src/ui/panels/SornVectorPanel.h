#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "PanelControls.h"
#include "ui/controls/BasicButton.h"
#include "ui/controls/XyPad.h"

class Dravolune2AudioProcessor;

// The vector pad with the wow and flutter controls. Two pads lie on one spot:
// the user's pad sets xVector and yVector; beneath it a translucent pad follows
// the modulated position that the engine publishes.
class SornVectorPanel : public juce::Component, private juce::Timer
{
public:
    explicit SornVectorPanel (Dravolune2AudioProcessor* processor);
    ~SornVectorPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void timerCallback() override;

    juce::Image padBackground, wowIcon, flutterIcon, randomIcon;

    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> blackKnobLookAndFeel;
    juce::SharedResourcePointer<KnobSmLabelLookAndFeel> knobSmLabelLookAndFeel;
    juce::SharedResourcePointer<LeftLabelLookAndFeel> leftLabelLookAndFeel;
    juce::SharedResourcePointer<RightLabelLookAndFeel> rightLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orangeButtonLookAndFeel;
    juce::SharedResourcePointer<FaderLookAndFeel> faderLookAndFeel;

    Dravolune2AudioProcessor* audioProcessor;

public:
    // Public so that tests can reach the controls.
    // The sliders come first: a pad ends a drag in progress when it goes,
    // so its sliders must outlive it.
    BasicSlider ghostX { 0.0f, 1.0f, {} }, ghostY { 0.0f, 1.0f, {} };
    BasicSlider userX { 0.0f, 1.0f, {} }, userY { 0.0f, 1.0f, {} };

    XyPad ghostPad { ghostX, ghostY };
    XyPad userPad { userX, userY };

    BasicButton wowSwitch, flutterSwitch;
    RateWithCaption wowRate, flutterRate;
    BasicButton wowRandomRate, flutterRandomRate;
    KnobWithCaption<BasicKnob> wowPitch, flutterPitch, wowAmp, flutterAmp, wowPhltr;
    BasicButton wowCutoff;
    KnobWithCaption<BasicKnob> flutterPhltr;
    BasicButton flutterCutoff;
    KnobWithCaption<BasicKnob> wowEcho, flutterEcho, spread, depth;
    BasicButton loadButton, saveButton, randomButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SornVectorPanel)
};
