#pragma once

#include <juce_core/juce_core.h>

// The one reader of numbers in text: values stored in the state chunk and
// numbers typed into the host or the window.
namespace NumberText
{
    // The leading decimal number of a text, with the framework's reading rules
    // and results: blanks first, an optional sign, digits with one optional
    // point and an optional exponent; trailing text is ignored. "inf" and "nan"
    // (any case) read as infinity and NaN; no number reads as 0. Up to 18
    // significant digits are kept, an exponent beyond the double range gives
    // infinity or zero (never an overflow however long it is), and the result
    // does not depend on the process's locale.
    double readLeading (const char* text) noexcept;
    double readLeading (const juce::String& text) noexcept;
}
