/*
 * Forwards the window's preset requests to the processor's preset manager. Each call reaches the
 * manager through the processor's presetManager pointer at the moment it runs, so nothing is kept
 * across a modal dialog.
 */
#include "PresetActions.h"

#include "presets/PresetManager.h"
#include "processor/PluginProcessor.h"

namespace PresetActions
{
    void loadPreset (Dravolune2AudioProcessor& p)
    {
        auto& presets = *p.presetManager;
        // Load and save pass the address of the manager's own presetPath member, so the call works
        // on the path the manager itself keeps.
        presets.loadPreset (&presets.presetPath);
    }

    void savePreset (Dravolune2AudioProcessor& p)
    {
        auto& presets = *p.presetManager;
        presets.savePreset (&presets.presetPath);
    }

    void stepPreset (Dravolune2AudioProcessor& p, int direction)
    {
        // direction passes through unchanged: -1 is previous, +1 is next.
        p.presetManager->loadNextPrevPreset (direction);
    }

    void loadSubPreset (Dravolune2AudioProcessor& p, int sectionSlot)      { p.presetManager->loadSubPreset (sectionSlot); }
    void saveSubPreset (Dravolune2AudioProcessor& p, int sectionSlot)      { p.presetManager->saveSubPreset (sectionSlot); }
    void randomiseSubPreset (Dravolune2AudioProcessor& p, int sectionSlot) { p.presetManager->RandomiseSubPreset (sectionSlot); }
}
