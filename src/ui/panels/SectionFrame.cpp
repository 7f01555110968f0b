/*
 * Paints the shared section frame in layers, each drawn over the last: the filled rounded panel,
 * its border, a solid header strip, a thin inner outline, then the title. Every size comes from
 * the frame, so the whole frame scales with the panel.
 */
#include "SectionFrame.h"

#include "ui/controls/Theme.h"

namespace SectionFrame
{
    void paint (juce::Graphics& g, const ProportionalLayout::Frame& frame, const juce::String& title, float titleX,
                InnerOutline innerOutline)
    {
        const auto w = static_cast<float> (frame.width);
        const auto h = static_cast<float> (frame.height);
        const auto corner = frame.fx (5);
        const auto stripHeight = frame.fy (20);

        g.setColour (panelColour);
        g.fillRoundedRectangle (0.0f, 0.0f, w, h, corner);

        g.setColour (borderColour);
        // The border is inset by 1 and its size is clamped at zero, so a tiny panel never gets a
        // negative rectangle.
        g.drawRoundedRectangle (1.0f, 1.0f, juce::jmax (0.0f, w - 2.0f), juce::jmax (0.0f, h - 2.0f), corner, frame.fx (2));

        // The header strip reuses the border colour that is still set from the outline.
        g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w, stripHeight));

        // The inset of 1.5 on each side takes 3 off each extent. At design height the strip is
        // about 20 tall, so the outline is about 17.
        const auto outlineHeight = (innerOutline == InnerOutline::headerStrip ? stripHeight : h) - 3.0f;
        g.setColour (panelHeaderColour);
        g.drawRect (juce::Rectangle<float> (1.5f, 1.5f, w - 3.0f, outlineHeight), 1.0f);

        g.setColour (panelHeaderColourAlt);
        g.setFont (headerFont.withHeight (frame.fy (18)));
        // The title box runs the full panel width; the last argument lets drawText shorten an
        // overlong title with an ellipsis.
        g.drawText (title, juce::Rectangle<float> (frame.fx (titleX), frame.fy (1), w, stripHeight),
                    juce::Justification (juce::Justification::left), true);
    }

    void fillLine (juce::Graphics& g, const ProportionalLayout::Frame& frame, float x, float y, float w, float h)
    {
        g.fillRect (frame.area (x, y, w, h));
    }
}
