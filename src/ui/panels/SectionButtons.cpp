/*
 * Wires a section's three sub-preset buttons to the preset actions. install sets up buttons that a
 * panel has already styled, while addToPanel also gives them texts, style and a parent before
 * installing.
 */
#include "SectionButtons.h"

#include "PresetActions.h"

namespace SectionButtons
{
    void install (Dravolune2AudioProcessor* processor, int sectionSlot,
                  juce::Button& load, juce::Button& save, juce::Button& randomise)
    {
        // Each lambda captures only the processor pointer and the slot by value, never the button
        // or panel. An action therefore stays valid if the window closes while a modal step runs;
        // the pointer must not be null.
        load.onClick = [processor, sectionSlot] { PresetActions::loadSubPreset (*processor, sectionSlot); };
        save.onClick = [processor, sectionSlot] { PresetActions::saveSubPreset (*processor, sectionSlot); };
        randomise.onClick = [processor, sectionSlot] { PresetActions::randomiseSubPreset (*processor, sectionSlot); };
    }

    void addToPanel (juce::Component& panel, juce::LookAndFeel& style, Dravolune2AudioProcessor* processor,
                     int sectionSlot, juce::Button& load, juce::Button& save, juce::Button& randomise)
    {
        for (auto [button, text] : { std::pair { &load, "LOAD" }, std::pair { &save, "SAVE" },
                                     std::pair { &randomise, "!?!" } })
        {
            button->setButtonText (juce::translate (text));
            button->setLookAndFeel (&style);
            // These are momentary buttons: a click must not leave them latched on.
            button->setClickingTogglesState (false);
            panel.addAndMakeVisible (*button);
        }

        install (processor, sectionSlot, load, save, randomise);
    }
}
