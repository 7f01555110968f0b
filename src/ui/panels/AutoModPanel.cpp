/*
 * Builds the AutoMod section: a sync-mode combo box that switches between a manual frequency fader
 * and a speed dial, plus a depth knob, a power toggle, sub-preset buttons and a tab that opens the
 * per-axis panel over the lower part. The constructor styles the controls and binds them to
 * parameters at its end. syncModeChanged then keeps only the rate control that suits the mode
 * visible. The tab's position is set during paint from its toggle state.
 */
#include "AutoModPanel.h"

#include "ProportionalLayout.h"
#include "SectionButtons.h"
#include "SectionFrame.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"
#include "ui/panels/Populations.h"

namespace
{
    constexpr float designWidth = 342.0f;
    constexpr float designHeight = 103.0f;

    using P = PluginParameters;
}

const juce::StringArray AutoModPanel::choices { "8", "6", "4", "3", "2", "1 1/2", "1", ".1/2", "1/2", "1/2T", ".1/4", "1/4" };

// The per-axis panel is built with the same processor, so both panels bind to the same params
// object.
AutoModPanel::AutoModPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      hiddenPanel (processor),
      frequency (0.01f, 1.0f, P::autoModFreqLabel, P::autoModFreqName),
      depth (0.0f, 100.0f, P::autoModDepthLabel, P::autoModDepthName)
{
    setSize (342, 103);

    // These three start hidden; syncModeChanged shows either the fader or the dial together with
    // its label.
    addChildComponent (frequency.labeled);
    addChildComponent (speedDial);
    addChildComponent (speedLabel);

    setResetValue (frequency.slider, 0.5);
    frequency.slider.setLookAndFeel (&faderLookAndFeel.get());
    frequency.labeled.setLookAndFeel (&lgSliderLabelLookAndFeel.get());

    speedLabel.setColour (juce::Label::textColourId, juce::Colour (0xFF242424));
    speedLabel.setText ("SPEED DIAL", juce::dontSendNotification);
    speedLabel.setJustificationType (juce::Justification::centred);
    speedLabel.setEditable (false);

    syncMode.box.setJustificationType (juce::Justification::centred);
    Populations::populateSyncModeComboBox (syncMode.box);
    // This handler is installed before the attachments at the end of the constructor are made.
    syncMode.box.onChange = [this] { syncModeChanged(); };
    syncMode.box.setScrollWheelEnabled (true);
    syncMode.box.setLookAndFeel (&comboLookAndFeel.get());
    addAndMakeVisible (syncMode.labeled);

    setResetValue (depth.knob, 0);
    depth.knob.setLookAndFeel (&blackKnobLookAndFeel.get());
    depth.labeled.setLookAndFeel (&knobLabelLookAndFeel.get());
    addAndMakeVisible (depth.labeled);

    // It stays hidden until the tab is toggled on, and resized gives it the area below the header
    // row.
    addChildComponent (hiddenPanel);

    hiddenPanelTab.setClickingTogglesState (true);
    hiddenPanelTab.setLookAndFeel (&panelButtonLookAndFeel.get());
    addAndMakeVisible (hiddenPanelTab);
    // The hidden panel follows the tab's toggle state directly: switching the tab on shows it, and
    // switching it off hides it.
    hiddenPanelTab.onClick = [this] { hiddenPanel.setVisible (hiddenPanelTab.getToggleState()); };

    powerButton.setToggleState (true, juce::dontSendNotification);
    powerButton.setLookAndFeel (&orangeButtonLookAndFeel.get());
    powerButton.onClick = [] {};
    powerButton.setClickingTogglesState (true);
    addAndMakeVisible (powerButton);

    SectionButtons::addToPanel (*this, buttonLookAndFeel.get(), audioProcessor, 1, loadButton, saveButton,
                                randomButton);

    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, autoModSyncMode, syncMode.box);
    DRAVOLUNE2_ATTACH (params, autoModSpeed, speedDial);
    DRAVOLUNE2_ATTACH (params, autoModFreq, frequency.slider);
    DRAVOLUNE2_ATTACH (params, autoModDepth, depth.knob);
    DRAVOLUNE2_ATTACH (params, autoModRnd, randomButton);
    DRAVOLUNE2_ATTACH (params, autoModPower, powerButton);
}

AutoModPanel::~AutoModPanel()
{
    // Detaches first, while the controls still exist, then clears their look-and-feels.
    audioProcessor->params.detachAutoModControls();

    for (auto* c : std::initializer_list<juce::Component*> {
             &frequency.slider, &frequency.labeled, &syncMode.box, &depth.knob, &depth.labeled, &hiddenPanelTab,
             &powerButton, &loadButton, &saveButton, &randomButton })
        c->setLookAndFeel (nullptr);
}

void AutoModPanel::syncModeChanged()
{
    const auto id = syncMode.box.getSelectedId();

    // Any id other than 1 or 2, such as 0 when nothing is selected, leaves the current visibility
    // unchanged.
    if (id != 1 && id != 2)
        return;

    // Id 1 shows the frequency fader; id 2 shows the speed dial with its caption.
    const bool manual = id == 1;
    frequency.labeled.setVisible (manual);
    speedDial.setVisible (! manual);
    speedLabel.setVisible (! manual);
}

void AutoModPanel::paint (juce::Graphics& g)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    // The tab sits at its open or closed place; it moves when the panel repaints.
    const auto tab = hiddenPanelTab.getToggleState() ? tabOpenPos : tabClosedPos;
    // Closed, the tab sits at design x 1; open, it sits at x 324, just right of the hidden panel's
    // divider at 323. In both cases it is at y 40 and measures 13 by 44.
    hiddenPanelTab.setBounds (frame.bounds ((float) tab.x, (float) tab.y, 13, 44));

    SectionFrame::paint (g, frame, "AUTOMOD", 26, SectionFrame::InnerOutline::wholePanel);
}

void AutoModPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    syncMode.labeled.setBounds (frame.bounds (112, 2, 88, 28));
    // The speed dial and the frequency fader cover roughly the same area, and only one of them is
    // visible at a time.
    speedDial.setBounds (frame.bounds (47, 42, 205, 36));
    // The label's font scales with the panel, at a height of 15 design units.
    speedLabel.setFont (juce::Font (frame.fy (15)));
    speedLabel.setBounds (frame.bounds (47, 78, 205, 15));
    frequency.labeled.setBounds (frame.bounds (62, 41, 165, 56));
    depth.labeled.setBounds (frame.bounds (267, 37, 58, 58));
    powerButton.setBounds (frame.bounds (5, 5, 16, 13));
    // It starts at y 20, just below the header row of buttons that spans y 4 to 19.
    hiddenPanel.setBounds (frame.bounds (1, 20, 342, 82));
    loadButton.setBounds (frame.bounds (207, 4, 47, 15));
    saveButton.setBounds (frame.bounds (258, 4, 47, 15));
    randomButton.setBounds (frame.bounds (308, 4, 30, 15));
}
