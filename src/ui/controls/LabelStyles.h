#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Caption styles of the labelled controls. Each draws only the label's text in
// the theme's label colour and knob font, at the label's height plus a fixed
// number of pixels, fitted on one line.
#define DRAVOLUNE2_LABEL_STYLE(Name)                               \
    class Name : public juce::LookAndFeel_V4                       \
    {                                                              \
    public:                                                        \
        Name() = default;                                          \
        ~Name() override;                                          \
        void drawLabel (juce::Graphics&, juce::Label&) override;   \
    };

DRAVOLUNE2_LABEL_STYLE (ComboLabelLookAndFeel)     // +3, centred
DRAVOLUNE2_LABEL_STYLE (ComboSmLabelLookAndFeel)   // +1, one pixel lower, centred
DRAVOLUNE2_LABEL_STYLE (KnobLabelLookAndFeel)      // +0, centred
DRAVOLUNE2_LABEL_STYLE (KnobSmLabelLookAndFeel)    // +3, centred
DRAVOLUNE2_LABEL_STYLE (KnobExSmLabelLookAndFeel)  // +2, one pixel lower, centred
DRAVOLUNE2_LABEL_STYLE (LeftLabelLookAndFeel)      // +4, one pixel higher, left
DRAVOLUNE2_LABEL_STYLE (RightLabelLookAndFeel)     // +4, one pixel higher, right
DRAVOLUNE2_LABEL_STYLE (LgSliderLabelLookAndFeel)  // -6, centred

#undef DRAVOLUNE2_LABEL_STYLE
