/*
 * Turns decibel knob values into texts, signed and with two decimals when positive, and reads
 * typed texts back through the shared number reading.
 */
#include "DecibelKnob.h"

#include "ControlText.h"

DecibelKnob::DecibelKnob (float minimum, float maximum, const juce::String& suffixText)
    : BasicKnob (minimum, maximum, suffixText)
{
    minusInfinityDb = -100.0f;
}

DecibelKnob::~DecibelKnob() = default;

juce::String DecibelKnob::getTextFromValue (double value)
{
    if (value == 0.0)
        return "0.0 db";

    if (value <= -100.0)
        return "-INF dB";

    return (value > 0.0 ? "+" : "") + juce::String (value, 2) + " dB";
}

double DecibelKnob::getValueFromText (const juce::String& text)
{
    // The cut at an uppercase "DB" is followed by a case-blind "-INF" check, so a typed "-inf"
    // gives the floor value.
    const auto number = text.upToFirstOccurrenceOf ("DB", false, false).trim();

    if (number.equalsIgnoreCase ("-INF"))
        return static_cast<double> (minusInfinityDb);

    return ControlText::toValue (number);
}
