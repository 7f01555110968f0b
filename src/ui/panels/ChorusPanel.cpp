/*
 * Builds the chorus section: five black knobs, a Y-axis toggle for the depth, a power toggle and
 * the section's sub-preset buttons. The constructor styles and shows the controls, then binds each
 * one to its parameter. The destructor undoes the bindings before clearing the look-and-feels.
 * Layout and the decorative lines use a 245 by 95 design space scaled by ProportionalLayout.
 */
#include "ChorusPanel.h"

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

ChorusPanel::ChorusPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      rate (0.05f, 5.0f, P::chorusRateLabel, P::chorusRateName),
      range (0.1f, 10.0f, P::chorusRangeLabel, P::chorusRangeName),
      feedback (0.0f, 100.0f, P::chorusFeedbackLabel, P::chorusFeedbackName),
      spread (0.0f, 100.0f, {}, P::chorusSpreadName),
      depth (0.0f, 100.0f, P::chorusDepthLabel, P::chorusDepthName)
{
    setSize (245, 95);

    // Every knob gets the same look-and-feels; only the reset value differs, with rate at 2.0,
    // range at 1.0 and the rest at 0.
    for (auto [knob, reset] : { std::pair { &rate, 2.0 }, std::pair { &range, 1.0 }, std::pair { &feedback, 0.0 },
                                std::pair { &spread, 0.0 }, std::pair { &depth, 0.0 } })
    {
        knob->knob.setLookAndFeel (&blackKnobLookAndFeel.get());
        knob->labeled.setLookAndFeel (&knobLabelLookAndFeel.get());
        setResetValue (knob->knob, reset);
        addAndMakeVisible (knob->labeled);
    }
    // Spread needs a 500 pixel drag to cross its full range, so it moves more slowly than it would
    // with JUCE's default of 250.
    spread.knob.setMouseDragSensitivity (500);

    yAxisButton.setButtonText (juce::translate ("Y-AXIS"));
    // Both toggles start on, set without notification before the attachments below are made.
    for (auto* button : { &yAxisButton, &powerButton })
    {
        button->setLookAndFeel (&orangeButtonLookAndFeel.get());
        button->setClickingTogglesState (true);
        button->setToggleState (true, juce::dontSendNotification);
        addAndMakeVisible (*button);
    }

    SectionButtons::addToPanel (*this, buttonLookAndFeel.get(), audioProcessor, 2, loadButton, saveButton,
                                randomButton);

    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, chorusRate, rate.knob);
    DRAVOLUNE2_ATTACH (params, chorusRange, range.knob);
    DRAVOLUNE2_ATTACH (params, chorusFeedback, feedback.knob);
    DRAVOLUNE2_ATTACH (params, chorusSpread, spread.knob);
    DRAVOLUNE2_ATTACH (params, chorusDepth, depth.knob);
    DRAVOLUNE2_ATTACH (params, chorusDepthYaxis, yAxisButton);
    DRAVOLUNE2_ATTACH (params, chorusRnd, randomButton);
    DRAVOLUNE2_ATTACH (params, chorusPower, powerButton);
}

ChorusPanel::~ChorusPanel()
{
    // Detaches first, while the controls still exist, then clears the look-and-feels.
    audioProcessor->params.detachChorusControls();

    for (auto* knob : { &rate, &range, &feedback, &spread, &depth })
    {
        knob->knob.setLookAndFeel (nullptr);
        knob->labeled.setLookAndFeel (nullptr);
    }

    for (auto* button : { &yAxisButton, &loadButton, &saveButton, &randomButton, &powerButton })
        button->setLookAndFeel (nullptr);
}

void ChorusPanel::paint (juce::Graphics& g)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    SectionFrame::paint (g, frame, "CHORUS", 26, SectionFrame::InnerOutline::wholePanel);

    g.setColour (lineColour);
    // Three stepped lines that all end at design x 183 (6 + 177, 8 + 175 and 10 + 173), each one 5
    // units below the one above.
    SectionFrame::fillLine (g, frame, 6, 77, 177, 1);
    SectionFrame::fillLine (g, frame, 8, 82, 175, 1);
    SectionFrame::fillLine (g, frame, 10, 87, 173, 1);
}

void ChorusPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    // The knobs are 49 units square at x steps of 44 to 45, so neighbouring knobs overlap by a few
    // units.
    rate.labeled.setBounds (frame.bounds (7, 28, 49, 49));
    range.labeled.setBounds (frame.bounds (51, 28, 49, 49));
    feedback.labeled.setBounds (frame.bounds (96, 28, 49, 49));
    spread.labeled.setBounds (frame.bounds (141, 28, 49, 49));
    depth.labeled.setBounds (frame.bounds (186, 28, 49, 49));
    // Y-AXIS sits directly under the depth knob at x 186, the knob it belongs to.
    yAxisButton.setBounds (frame.bounds (188, 75, 47, 15));
    powerButton.setBounds (frame.bounds (4, 4, 16, 13));
    loadButton.setBounds (frame.bounds (115, 3, 45, 15));
    saveButton.setBounds (frame.bounds (164, 3, 45, 15));
    randomButton.setBounds (frame.bounds (212, 3, 30, 15));
}
