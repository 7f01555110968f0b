/*
 * Builds the per-axis AutoMod controls as two identical rows, X above Y. Each row has a shape
 * combo box, a rate-factor combo box, five knobs and a reverse toggle. The constructor styles each
 * row through setUpRow and then binds every control to its parameter. resized places both rows
 * from one layout in which only the y values differ, and paint draws the background, dividers and
 * X and Y captions behind them. The destructor detaches the parameters first and then clears the
 * look-and-feels.
 */
#include "AutoModHiddenPanel.h"

#include "ProportionalLayout.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"
#include "ui/panels/Populations.h"

namespace
{
    constexpr float designWidth = 342.0f;
    constexpr float designHeight = 78.0f;

    using P = PluginParameters;
}

// Both rows take their captions and read-out suffixes from PluginParameters, with the X and Y
// names passed in the same argument order.
AutoModHiddenPanel::AutoModHiddenPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      xRow (P::autoModXshapeName, P::autoModXfactorName, P::autoModXphaseLabel, P::autoModXphaseName,
            P::autoModXorbitDepthLabel, P::autoModXorbitDepthName, P::autoModXjumpDepthLabel, P::autoModXjumpDepthName,
            P::autoModXjumpSnapLabel, P::autoModXjumpSnapName, P::autoModXjumpLengthLabel, P::autoModXjumpLengthName),
      yRow (P::autoModYshapeName, P::autoModYfactorName, P::autoModYphaseLabel, P::autoModYphaseName,
            P::autoModYorbitDepthLabel, P::autoModYorbitDepthName, P::autoModYjumpDepthLabel, P::autoModYjumpDepthName,
            P::autoModYjumpSnapLabel, P::autoModYjumpSnapName, P::autoModYjumpLengthLabel, P::autoModYjumpLengthName)
{
    setSize (342, 78);

    // Only the phase reset value differs between the rows: 0 for X and 0.25 for Y, which is half
    // of the phase knob's 0 to 0.5 range.
    setUpRow (xRow, 0.0);
    setUpRow (yRow, 0.25);

    // Binding happens after setUpRow, so when the parameters are attached the combo boxes already
    // hold their items and the reverse buttons already show their starting state.
    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, autoModXshape, xRow.shape.box);
    DRAVOLUNE2_ATTACH (params, autoModXfactor, xRow.factor.box);
    DRAVOLUNE2_ATTACH (params, autoModXphase, xRow.phase.knob);
    DRAVOLUNE2_ATTACH (params, autoModXorbitDepth, xRow.orbit.knob);
    DRAVOLUNE2_ATTACH (params, autoModXjumpDepth, xRow.jump.knob);
    DRAVOLUNE2_ATTACH (params, autoModXjumpSnap, xRow.snap.knob);
    DRAVOLUNE2_ATTACH (params, autoModXjumpLength, xRow.length.knob);
    DRAVOLUNE2_ATTACH (params, autoModXreverse, xRow.reverse);
    DRAVOLUNE2_ATTACH (params, autoModYshape, yRow.shape.box);
    DRAVOLUNE2_ATTACH (params, autoModYfactor, yRow.factor.box);
    DRAVOLUNE2_ATTACH (params, autoModYphase, yRow.phase.knob);
    DRAVOLUNE2_ATTACH (params, autoModYorbitDepth, yRow.orbit.knob);
    DRAVOLUNE2_ATTACH (params, autoModYjumpDepth, yRow.jump.knob);
    DRAVOLUNE2_ATTACH (params, autoModYjumpSnap, yRow.snap.knob);
    DRAVOLUNE2_ATTACH (params, autoModYjumpLength, yRow.length.knob);
    DRAVOLUNE2_ATTACH (params, autoModYreverse, yRow.reverse);
}

void AutoModHiddenPanel::setUpRow (AxisRow& row, double phaseReset)
{
    // The item filler is passed as a plain function pointer, so each combo box gets its items from
    // Populations before it is styled and shown.
    auto setUpCombo = [this] (ComboWithCaption& combo, void (*populate) (juce::ComboBox&))
    {
        combo.box.setJustificationType (juce::Justification::centred);
        populate (combo.box);
        combo.box.setScrollWheelEnabled (true);
        combo.box.setLookAndFeel (&comboLookAndFeel.get());
        combo.labeled.setLookAndFeel (&comboSmLabelLookAndFeel.get());
        addAndMakeVisible (combo.labeled);
    };

    // style sets the knob's own look, while the caption always uses the extra-small label look.
    auto setUpKnob = [this] (KnobWithCaption<BasicKnob>& knob, juce::LookAndFeel& style, double reset)
    {
        setResetValue (knob.knob, reset);
        knob.knob.setLookAndFeel (&style);
        knob.labeled.setLookAndFeel (&knobExSmLabelLookAndFeel.get());
        addAndMakeVisible (knob.labeled);
    };

    setUpCombo (row.shape, &Populations::populateWaveformComboBox);
    setUpCombo (row.factor, &Populations::populateLfoFactorComboBox);
    setUpKnob (row.phase, *basicLookAndFeel, phaseReset);
    // Orbit resets to its full 100 and jump resets to 0, and both use the red knob look. Snap
    // resets to 50, the middle of its 0 to 100 range.
    setUpKnob (row.orbit, *redKnobLookAndFeel, 100);
    setUpKnob (row.jump, *redKnobLookAndFeel, 0);
    setUpKnob (row.snap, *basicLookAndFeel, 50);
    setUpKnob (row.length, *basicLookAndFeel, 0);

    row.reverse.setButtonText (juce::translate ("REV"));
    // Reverse is shown as on before any attachment exists, and setting it notifies no listener.
    row.reverse.setToggleState (true, juce::dontSendNotification);
    row.reverse.setLookAndFeel (&buttonLookAndFeel.get());
    row.reverse.setClickingTogglesState (true);
    addAndMakeVisible (row.reverse);
}

AutoModHiddenPanel::~AutoModHiddenPanel()
{
    // Detaching comes first, while every control still exists; only then are the look-and-feels
    // cleared.
    audioProcessor->params.detachAutoHiddenControls();

    // Every component that setUpRow gave a look-and-feel is reset here, so none of them keeps
    // pointing at a shared look-and-feel.
    for (auto* row : { &xRow, &yRow })
        for (auto* c : std::initializer_list<juce::Component*> {
                 &row->shape.box, &row->shape.labeled, &row->factor.box, &row->factor.labeled,
                 &row->phase.knob, &row->phase.labeled, &row->orbit.knob, &row->orbit.labeled,
                 &row->jump.knob, &row->jump.labeled, &row->snap.knob, &row->snap.labeled,
                 &row->length.knob, &row->length.labeled, &row->reverse })
            c->setLookAndFeel (nullptr);
}

void AutoModHiddenPanel::paint (juce::Graphics& g)
{
    // paint and layOutRow scale the same 342 by 78 design through ProportionalLayout, so the drawn
    // lines and the controls stay aligned at any size.
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    g.setColour (panelColourAlt);
    g.fillRect (frame.area (1, 1, 322, 80));

    g.setColour (panelHeaderColour);
    // Two vertical dividers one unit wide, at design x 197 and 323. The first sits at the jump
    // knob's left edge (x 196), and the second lies just right of the reverse button (x 294 to
    // 318).
    g.fillRect (frame.area (197, 1, 1, 79));
    g.fillRect (frame.area (323, 1, 1, 79));

    g.setFont (labelFont.withHeight (frame.fy (20)));
    // The captions sit at y 12 and 48, level with the rows' combo boxes at y 10 and 46.
    g.drawText ("X", frame.area (9, 12, 44, 11), juce::Justification (juce::Justification::left), true);
    g.drawText ("Y", frame.area (9, 48, 44, 11), juce::Justification (juce::Justification::left), true);
}

void AutoModHiddenPanel::layOutRow (AxisRow& row, bool isX)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    // The Y row uses the same x positions as X. Its combo boxes and knobs sit 36 units lower,
    // while the reverse button moves from y 12 to 46, which is 34 units.
    row.shape.labeled.setBounds (frame.bounds (24, isX ? 10 : 46, 48, 28));
    row.factor.labeled.setBounds (frame.bounds (78, isX ? 10 : 46, 42, 28));
    row.phase.labeled.setBounds (frame.bounds (119, isX ? 4 : 40, 35, 35));
    row.orbit.labeled.setBounds (frame.bounds (156, isX ? 4 : 40, 35, 35));
    row.jump.labeled.setBounds (frame.bounds (196, isX ? 4 : 40, 35, 35));
    row.snap.labeled.setBounds (frame.bounds (227, isX ? 4 : 40, 35, 35));
    row.length.labeled.setBounds (frame.bounds (258, isX ? 4 : 40, 35, 35));
    row.reverse.setBounds (frame.bounds (294, isX ? 12 : 46, 24, 15));
}

void AutoModHiddenPanel::resized()
{
    layOutRow (xRow, true);
    layOutRow (yRow, false);
}
