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
        float spaceWidening;             // added to each space's width, as a fraction of the text height
    };

    // The blue face and the orange face.
    Face standard();
    Face orange();

    // The blue face with wider spaces, for the button choice's items.
    Face choice();

    void draw (juce::Graphics&, juce::Button&, const Face&);
}
