#pragma once

#include "BasicKnob.h"

// A knob whose text is in decibels: "+6.00 dB", "0.0 db" at exactly 0, "-INF dB" at -100 and below.
class DecibelKnob : public BasicKnob
{
public:
    DecibelKnob (float minimum, float maximum, const juce::String& suffix);
    ~DecibelKnob() override;

    double getValueFromText (const juce::String& text) override;
    juce::String getTextFromValue (double value) override;

    float minusInfinityDb = -100.0f;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DecibelKnob)
};
