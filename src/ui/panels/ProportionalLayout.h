#pragma once

#include <juce_graphics/juce_graphics.h>

// The window's proportional layout. A coordinate with design value v along an
// extent with design value D is the current extent divided by the factor D / v,
// which is rounded to single precision; layout truncates the quotient, painting
// keeps it fractional. Because the factor is rounded, a few coordinates come out
// one less than their design value even at the design size; the layout keeps
// that, so the window looks the same on every host and in every saved size.
namespace ProportionalLayout
{
    // Single-precision quotient of the current extent by the factor D / v.
    inline float scaled (float currentExtent, float designExtent, float designValue)
    {
        if (designValue == 0.0f)
            return 0.0f;

        const float factor = designExtent / designValue;
        return currentExtent / factor;
    }

    // The truncated coordinate used by layout.
    inline int truncated (int currentExtent, float designExtent, float designValue)
    {
        return static_cast<int> (scaled (static_cast<float> (currentExtent), designExtent, designValue));
    }

    // Maps design bounds inside a parent of the given design size onto the
    // parent's current size.
    struct Frame
    {
        int width, height;          // current size
        float designWidth, designHeight;

        juce::Rectangle<int> bounds (float x, float y, float w, float h) const
        {
            return { truncated (width, designWidth, x), truncated (height, designHeight, y),
                     truncated (width, designWidth, w), truncated (height, designHeight, h) };
        }

        juce::Rectangle<float> area (float x, float y, float w, float h) const
        {
            return { fx (x), fy (y), fx (w), fy (h) };
        }

        float fx (float v) const { return scaled (static_cast<float> (width), designWidth, v); }
        float fy (float v) const { return scaled (static_cast<float> (height), designHeight, v); }
        int ix (float v) const { return truncated (width, designWidth, v); }
        int iy (float v) const { return truncated (height, designHeight, v); }
    };

    inline Frame frameOf (const juce::Rectangle<int>& localBounds, float designWidth, float designHeight)
    {
        return { localBounds.getWidth(), localBounds.getHeight(), designWidth, designHeight };
    }
}
