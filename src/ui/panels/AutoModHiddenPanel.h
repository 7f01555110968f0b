/*
 * Declares the per-axis AutoMod panel and AxisRow, the group of controls repeated for X and for Y.
 * The panel keeps a non-owning pointer to the processor for its parameter bindings and holds its
 * look-and-feels through shared resource pointers. Both rows are public. Two private helpers
 * handle setup and layout, each taking the row it works on.
 */
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "PanelControls.h"
#include "ui/controls/BasicButton.h"

// Only a pointer to the processor is held here, so a forward declaration is enough.
class Dravolune2AudioProcessor;

// The per-axis AutoMod settings (wave shape, rate factor, phase, orbit, jump,
// snap, length and reverse for X and for Y), shown over the lower part of the
// AutoMod panel while its tab is open.
class AutoModHiddenPanel : public juce::Component
{
public:
    explicit AutoModHiddenPanel (Dravolune2AudioProcessor* processor);
    ~AutoModHiddenPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    // Each SharedResourcePointer refers to one instance, shared by every holder of the same type
    // while any holder is alive.
    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<RedKnobLookAndFeel> redKnobLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<KnobExSmLabelLookAndFeel> knobExSmLabelLookAndFeel;
    juce::SharedResourcePointer<KnobSmLabelLookAndFeel> knobSmLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<PanelButtonLookAndFeel> panelButtonLookAndFeel;
    juce::SharedResourcePointer<ComboLookAndFeel> comboLookAndFeel;
    juce::SharedResourcePointer<ComboLabelLookAndFeel> comboLabelLookAndFeel;
    juce::SharedResourcePointer<ComboSmLabelLookAndFeel> comboSmLabelLookAndFeel;

    // Not owned. The processor must outlive the panel, because the destructor detaches through its
    // params.
    Dravolune2AudioProcessor* audioProcessor;

public:
    // One axis row; public so that tests can reach the controls.
    struct AxisRow
    {
        // The phase knob runs from 0 to 0.5 and the other four from 0 to 100. Each knob takes its
        // suffix before its caption.
        AxisRow (const juce::String& shapeCaption, const juce::String& factorCaption,
                 const juce::String& phaseSuffix, const juce::String& phaseCaption,
                 const juce::String& orbitSuffix, const juce::String& orbitCaption,
                 const juce::String& jumpSuffix, const juce::String& jumpCaption,
                 const juce::String& snapSuffix, const juce::String& snapCaption,
                 const juce::String& lengthSuffix, const juce::String& lengthCaption)
            : shape (shapeCaption), factor (factorCaption),
              phase (0.0f, 0.5f, phaseSuffix, phaseCaption),
              orbit (0.0f, 100.0f, orbitSuffix, orbitCaption),
              jump (0.0f, 100.0f, jumpSuffix, jumpCaption),
              snap (0.0f, 100.0f, snapSuffix, snapCaption),
              length (0.0f, 100.0f, lengthSuffix, lengthCaption) {}

        ComboWithCaption shape, factor;
        KnobWithCaption<BasicKnob> phase, orbit, jump, snap, length;
        BasicButton reverse;
    };

    // These are declared after the look-and-feel members, so the rows are destroyed before those
    // shared pointers are released.
    AxisRow xRow, yRow;

private:
    void setUpRow (AxisRow& row, double phaseReset);
    void layOutRow (AxisRow& row, bool isX);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AutoModHiddenPanel)
};
