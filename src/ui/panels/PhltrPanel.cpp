/*
 * Builds the Phltr section: knobs for peak level, width, scale and cutoff, LP and HP toggles, two
 * Y-axis toggles, power, and load, save and random buttons. The constructor styles each control,
 * then binds them to parameters in the processor's parameter object; the destructor calls that
 * object's detach step, then clears the looks. paint draws the frame and three rules, and resized
 * places the controls on the 245 by 95 design grid.
 */
#include "PhltrPanel.h"

#include "ProportionalLayout.h"
#include "SectionButtons.h"
#include "SectionFrame.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"

namespace
{
    constexpr float designWidth = 245.0f;
    constexpr float designHeight = 95.0f;

    using P = PluginParameters;
}

PhltrPanel::PhltrPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      peakLevel (0.0f, 100.0f, P::phltrPeakResLabel, P::phltrPeakResName),
      peakWidth (0.0f, 100.0f, P::phltrPeakWidthLabel, P::phltrPeakWidthName),
      peakScale (0.0f, 100.0f, P::phltrPeakScaleLabel, P::phltrPeakScaleName),
      cutoff (30.0f, 20000.0f, P::phltrCutoffLabel, P::phltrCutoffName)
{
    setSize (245, 95);

    // Each knob is paired with its double-click value; the cutoff returns to 20000, the top of its
    // 30 to 20000 range.
    for (auto [knob, reset] : { std::pair { &peakLevel, 100.0 }, std::pair { &peakWidth, 0.0 },
                                std::pair { &peakScale, 50.0 }, std::pair { &cutoff, 20000.0 } })
    {
        knob->knob.setLookAndFeel (&blackKnobLookAndFeel.get());
        knob->labeled.setLookAndFeel (&knobLabelLookAndFeel.get());
        setResetValue (knob->knob, reset);
        addAndMakeVisible (knob->labeled);
    }

    struct ToggleSetup { BasicButton* button; const char* text; juce::LookAndFeel* style; };
    // The two Y-axis toggles share a caption and use the orange look; LP and HP use the plain
    // button look.
    for (auto setup : { ToggleSetup { &lpButton, "LP", &buttonLookAndFeel.get() },
                        ToggleSetup { &hpButton, "HP", &buttonLookAndFeel.get() },
                        ToggleSetup { &peakYAxisButton, "Y-AXIS", &orangeButtonLookAndFeel.get() },
                        ToggleSetup { &cutYAxisButton, "Y-AXIS", &orangeButtonLookAndFeel.get() } })
    {
        setup.button->setButtonText (juce::translate (setup.text));
        setup.button->setLookAndFeel (setup.style);
        setup.button->setClickingTogglesState (true);
        // Every toggle starts on, set without telling listeners so no click is reported.
        setup.button->setToggleState (true, juce::dontSendNotification);
        addAndMakeVisible (*setup.button);
    }

    powerButton.setLookAndFeel (&orangeButtonLookAndFeel.get());
    powerButton.setClickingTogglesState (true);
    addAndMakeVisible (powerButton);

    SectionButtons::addToPanel (*this, buttonLookAndFeel.get(), audioProcessor, 3, loadButton, saveButton,
                                randomButton);

    // Binding comes after styling; each call stores its attachment in the parameter object,
    // replacing any earlier one for that parameter.
    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, phltrPeakRes, peakLevel.knob);
    DRAVOLUNE2_ATTACH (params, phltrPeakWidth, peakWidth.knob);
    DRAVOLUNE2_ATTACH (params, phltrPeakScale, peakScale.knob);
    DRAVOLUNE2_ATTACH (params, phltrCutoff, cutoff.knob);
    DRAVOLUNE2_ATTACH (params, phltrLpMode, lpButton);
    DRAVOLUNE2_ATTACH (params, phltrHpMode, hpButton);
    DRAVOLUNE2_ATTACH (params, phltrPeakYaxis, peakYAxisButton);
    DRAVOLUNE2_ATTACH (params, phltrCutYaxis, cutYAxisButton);
    DRAVOLUNE2_ATTACH (params, phltrRnd, randomButton);
    DRAVOLUNE2_ATTACH (params, phltrPower, powerButton);
}

PhltrPanel::~PhltrPanel()
{
    // Runs first, while the controls still exist, since the stored attachments refer to them.
    audioProcessor->params.detachPhltrControls();

    for (auto* knob : { &peakLevel, &peakWidth, &peakScale, &cutoff })
    {
        knob->knob.setLookAndFeel (nullptr);
        knob->labeled.setLookAndFeel (nullptr);
    }

    // Includes the three buttons set up by the section helper, so none keeps a pointer to a look
    // and feel that goes away with the panel.
    for (auto* button : { &lpButton, &hpButton, &peakYAxisButton, &cutYAxisButton, &powerButton, &loadButton,
                          &saveButton, &randomButton })
        button->setLookAndFeel (nullptr);
}

void PhltrPanel::paint (juce::Graphics& g)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    SectionFrame::paint (g, frame, "PHLTR", 26, SectionFrame::InnerOutline::wholePanel);

    g.setColour (lineColour);
    // Three one-unit rules, 121 wide and five units apart, below the knobs between the two Y-axis
    // toggles.
    SectionFrame::fillLine (g, frame, 60, 77, 121, 1);
    SectionFrame::fillLine (g, frame, 60, 82, 121, 1);
    SectionFrame::fillLine (g, frame, 60, 87, 121, 1);
}

void PhltrPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    // Peak knobs run right to left from level to scale, with LP and HP stacked between peak level
    // and cutoff.
    peakLevel.labeled.setBounds (frame.bounds (96, 28, 49, 49));
    peakWidth.labeled.setBounds (frame.bounds (51, 28, 49, 49));
    peakScale.labeled.setBounds (frame.bounds (7, 28, 49, 49));
    cutoff.labeled.setBounds (frame.bounds (186, 28, 49, 49));
    lpButton.setBounds (frame.bounds (150, 29, 32, 15));
    hpButton.setBounds (frame.bounds (150, 51, 32, 15));
    // Each Y-axis toggle sits under its outer knob; the header row holds power at the left and
    // load, save and random at the right.
    peakYAxisButton.setBounds (frame.bounds (7, 75, 47, 15));
    cutYAxisButton.setBounds (frame.bounds (188, 75, 47, 15));
    powerButton.setBounds (frame.bounds (4, 4, 16, 13));
    loadButton.setBounds (frame.bounds (115, 3, 45, 15));
    saveButton.setBounds (frame.bounds (164, 3, 45, 15));
    randomButton.setBounds (frame.bounds (212, 3, 30, 15));
}
