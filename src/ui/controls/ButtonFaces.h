#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Face drawing shared by the button styles and the button choice's private style.
namespace ButtonFaces
{
    struct Face
    {
        juce::Colour pressedFill;        // transparent: no fill before the white
        float pressedWhiteOpacity;
        juce::Colour onFill;
        float onWhiteOpacity;
        float outlineDivisor;            // outline thickness = trunc (h / divisor)
        float textDivisor;               // text height = h / divisor
    };

    // The blue face and the orange face.
    Face standard();
    Face orange();

    void draw (juce::Graphics&, juce::Button&, const Face&);
}
