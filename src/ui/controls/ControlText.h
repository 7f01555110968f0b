#pragma once

#include <juce_core/juce_core.h>

// Value texts shared by the knobs and bar sliders.
namespace ControlText
{
    // The value in the default number format, followed by a space and the
    // suffix when the suffix is not empty ("42.5 %", "1000 ms", "0.333333").
    juce::String fromValue (double value, const juce::String& suffix);

    // The number a typed text holds: leading blanks are skipped, the text is
    // cut at its first space, and what remains is read as a leading decimal
    // number. Text with no number (including "nan") reads as 0.
    double toValue (const juce::String& text);
}
