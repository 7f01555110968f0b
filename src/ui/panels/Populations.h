#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The fixed item lists of the window's choice boxes. Each function clears the
// box without notification and adds its items with IDs from 1, so a choice
// value k is the item with ID k + 1.
namespace Populations
{
    void populateWaveformComboBox (juce::ComboBox& box);   // 10 wave shapes
    void populateLfoFactorComboBox (juce::ComboBox& box);  // 9 rate factors
    void populateSyncModeComboBox (juce::ComboBox& box);   // MANUAL, BPM
    void populateSyncRateComboBox (juce::ComboBox& box);   // 13 note values
}
