#include "Theme.h"

#include <BinaryData.h>

namespace
{
    juce::Typeface::Ptr makeTypeface (const char* data, int size)
    {
        return juce::Typeface::createSystemTypefaceFor (data, static_cast<size_t> (size));
    }
}

juce::Typeface::Ptr getEmbeddedTypeface (EmbeddedTypeface which)
{
    // Function-local statics: built on first use (after the framework's font
    // machinery exists), once per process, and shared by every font.
    if (which == EmbeddedTypeface::boldSans)
    {
        static const juce::Typeface::Ptr boldSans = makeTypeface (BinaryData::ManropeBold_ttf,
                                                                  BinaryData::ManropeBold_ttfSize);
        return boldSans;
    }

    static const juce::Typeface::Ptr display = makeTypeface (BinaryData::DosisSemiBold_otf,
                                                             BinaryData::DosisSemiBold_otfSize);
    return display;
}

juce::Font ThemeFont::get() const
{
    return juce::Font (getEmbeddedTypeface (typeface));
}
