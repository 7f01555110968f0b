#include "LabelStyles.h"

#include "Theme.h"

namespace
{
    void drawCaption (juce::Graphics& g, juce::Label& label, float extraHeight, int top, juce::Justification justification)
    {
        const auto w = label.getWidth();
        const auto h = label.getHeight();

        g.setColour (labelTextColour);
        g.setFont (knobFont.withHeight (static_cast<float> (h) + extraHeight));
        g.drawFittedText (label.getText(), 0, top, w, h, justification, 1, 0.0f);
    }
}

#define DRAVOLUNE2_LABEL_STYLE_BODY(Name, extra, top, justification)        \
    Name::~Name() = default;                                                \
    void Name::drawLabel (juce::Graphics& g, juce::Label& label)            \
    {                                                                       \
        drawCaption (g, label, extra, top, justification);                  \
    }

DRAVOLUNE2_LABEL_STYLE_BODY (ComboLabelLookAndFeel,     3.0f, 0, juce::Justification::centred)
DRAVOLUNE2_LABEL_STYLE_BODY (ComboSmLabelLookAndFeel,   1.0f, 1, juce::Justification::centred)
DRAVOLUNE2_LABEL_STYLE_BODY (KnobLabelLookAndFeel,      0.0f, 0, juce::Justification::centred)
DRAVOLUNE2_LABEL_STYLE_BODY (KnobSmLabelLookAndFeel,    3.0f, 0, juce::Justification::centred)
DRAVOLUNE2_LABEL_STYLE_BODY (KnobExSmLabelLookAndFeel,  2.0f, 1, juce::Justification::centred)
// The side captions sit one pixel higher: they are drawn four pixels taller
// than their label, and a letter that reaches below the baseline (the Q of
// FREQ) would otherwise be cut by the label's bottom edge.
DRAVOLUNE2_LABEL_STYLE_BODY (LeftLabelLookAndFeel,      4.0f, -1, juce::Justification::left)
DRAVOLUNE2_LABEL_STYLE_BODY (RightLabelLookAndFeel,     4.0f, -1, juce::Justification::right)
DRAVOLUNE2_LABEL_STYLE_BODY (LgSliderLabelLookAndFeel, -6.0f, 0, juce::Justification::centred)

#undef DRAVOLUNE2_LABEL_STYLE_BODY
