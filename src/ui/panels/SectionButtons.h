#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class Dravolune2AudioProcessor;

// The "LOAD", "SAVE" and "!?!" buttons of a section's sub-preset.
namespace SectionButtons
{
    // Installs the three click actions for the given section slot
    // (0 vector, 1 AutoMod, 2 chorus, 3 Phltr, 4 echo).
    void install (Dravolune2AudioProcessor* processor, int sectionSlot,
                  juce::Button& load, juce::Button& save, juce::Button& randomise);

    // Gives the three buttons their texts and style, adds them to the panel
    // and installs their actions.
    void addToPanel (juce::Component& panel, juce::LookAndFeel& style, Dravolune2AudioProcessor* processor,
                     int sectionSlot, juce::Button& load, juce::Button& save, juce::Button& randomise);
}
