/*
 * Converts between control values and their display texts, adding the suffix when there is one and
 * reading back the typed number.
 */
#include "ControlText.h"

#include "processor/PluginParameters.h"

juce::String ControlText::fromValue (double value, const juce::String& suffix)
{
    juce::String text (value);

    if (suffix.isNotEmpty())
        text << " " << suffix;

    return text;
}

double ControlText::toValue (const juce::String& text)
{
    // Example: "  12.5 ms" becomes "12.5".
    const auto number = text.trimStart().upToFirstOccurrenceOf (" ", false, false).trim();
    return static_cast<double> (PluginParameters::textToValue (number));
}
