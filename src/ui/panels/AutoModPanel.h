#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "AutoModHiddenPanel.h"
#include "PanelControls.h"
#include "ui/controls/BasicButton.h"
#include "ui/controls/ButtonChoice.h"

class Dravolune2AudioProcessor;

// The AutoMod controls shared by both axes: sync mode, speed dial or frequency,
// depth, power and the section's sub-preset buttons. A tab on the left edge
// opens the per-axis panel over the lower part.
class AutoModPanel : public juce::Component
{
public:
    explicit AutoModPanel (Dravolune2AudioProcessor* processor);
    ~AutoModPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    // The speed dial's items; item i stands for value i of autoModSpeed.
    static const juce::StringArray choices;

private:
    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> blackKnobLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<KnobSmLabelLookAndFeel> knobSmLabelLookAndFeel;
    juce::SharedResourcePointer<LgSliderLabelLookAndFeel> lgSliderLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orangeButtonLookAndFeel;
    juce::SharedResourcePointer<PanelButtonLookAndFeel> panelButtonLookAndFeel;
    juce::SharedResourcePointer<EmptyButtonLookAndFeel> emptyButtonLookAndFeel;
    juce::SharedResourcePointer<FaderLookAndFeel> faderLookAndFeel;
    juce::SharedResourcePointer<ComboLookAndFeel> comboLookAndFeel;

    Dravolune2AudioProcessor* audioProcessor;

public:
    // Public so that tests can reach the controls.
    AutoModHiddenPanel hiddenPanel;
    ComboWithCaption syncMode { {} };
    ButtonChoice speedDial { choices };
    RateWithCaption frequency;
    KnobWithCaption<BasicKnob> depth;
    BasicButton powerButton, hiddenPanelTab, loadButton, saveButton, randomButton;

    const juce::Point<int> tabClosedPos { 1, 40 };
    const juce::Point<int> tabOpenPos { 324, 40 };

    juce::Label speedLabel;

private:
    void syncModeChanged();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AutoModPanel)
};
