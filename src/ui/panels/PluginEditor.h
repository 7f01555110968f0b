#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "AboutPanel.h"
#include "AutoModPanel.h"
#include "ChorusPanel.h"
#include "EchoPanel.h"
#include "MasterPanel.h"
#include "PatchPanel.h"
#include "PhltrPanel.h"
#include "SornVectorPanel.h"
#include "ui/controls/BasicButton.h"

class Dravolune2AudioProcessor;

// The plug-in window: the section panels, the preset bar and the about card,
// laid out in proportion to the window's size (619 x 500 up to 1238 x 1000 at
// a fixed aspect ratio). It hands its size to the preset manager so that the
// next window opens at the size the user left.
class Dravolune2AudioProcessorEditor : public juce::AudioProcessorEditor, public juce::Button::Listener
{
public:
    explicit Dravolune2AudioProcessorEditor (Dravolune2AudioProcessor& owner);
    ~Dravolune2AudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void buttonClicked (juce::Button*) override;

    static constexpr int designWidth = 619;
    static constexpr int designHeight = 500;
    static constexpr double aspectRatio = 1.238;

private:
    juce::Image smallLogo;
    juce::Image largeLogo;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<EmptyButtonLookAndFeel> emptyButtonLookAndFeel;

    Dravolune2AudioProcessor& audioProcessor;

public:
    // The children, public so that tests can reach them.
    SornVectorPanel vectorPanel;
    AutoModPanel autoModPanel;
    ChorusPanel chorusPanel;
    PhltrPanel phltrPanel;
    EchoPanel echoPanel;
    MasterPanel masterPanel;
    PatchPanel patchPanel;
    AboutPanel aboutPanel;
    BasicButton aboutButton;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Dravolune2AudioProcessorEditor)
};
