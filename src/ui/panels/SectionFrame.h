#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ProportionalLayout.h"

// The frame that the section panels draw under their controls: a rounded panel
// with an outline, a dark header strip and the section's title.
namespace SectionFrame
{
    enum class InnerOutline
    {
        wholePanel,  // the thin inner outline runs round the whole panel
        headerStrip  // it runs round the header strip only
    };

    void paint (juce::Graphics& g, const ProportionalLayout::Frame& frame, const juce::String& title, float titleX,
                InnerOutline innerOutline);

    // Fills a 1-unit line of the given design rectangle.
    void fillLine (juce::Graphics& g, const ProportionalLayout::Frame& frame, float x, float y, float w, float h);
}
