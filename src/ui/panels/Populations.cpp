/*
 * Fills the window's choice boxes with fixed item lists. One helper clears each box and numbers
 * its items from 1.
 */
#include "Populations.h"

namespace
{
    void fill (juce::ComboBox& box, std::initializer_list<const char*> texts)
    {
        // Clearing without notification keeps a refill from firing the box's change listeners.
        box.clear (juce::dontSendNotification);

        // IDs start at 1 because JUCE reserves ID 0 for "no selection", so the third text gets ID
        // 3.
        int id = 1;
        for (auto* text : texts)
            box.addItem (text, id++);
    }
}

void Populations::populateWaveformComboBox (juce::ComboBox& box)
{
    fill (box, { "SINE", "TRI", "SAW1", "SAW2", "RAMP1", "RAMP2", "CUBE", "RECT", "BLIP1", "BLIP2" });
}

void Populations::populateLfoFactorComboBox (juce::ComboBox& box)
{
    fill (box, { "0.125", "0.1875", "0.25", "0.375", "0.5", "0.75", "1", "1.5", "2" });
}

void Populations::populateSyncModeComboBox (juce::ComboBox& box)
{
    fill (box, { "MANUAL", "BPM" });
}

void Populations::populateSyncRateComboBox (juce::ComboBox& box)
{
    // Order matters: choice k is the item at position k + 1, so inserting a text shifts every
    // later choice.
    fill (box, { "1b", ".1/2", "1/2", "1/2T", ".1/4", "1/4", "1/4T", ".1/8", "1/8", "1/8T", ".1/16", "1/16", "1/16T" });
}
