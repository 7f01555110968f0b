#include "SectionButtons.h"

#include "PresetActions.h"

namespace SectionButtons
{
    void install (Dravolune2AudioProcessor* processor, int sectionSlot,
                  juce::Button& load, juce::Button& save, juce::Button& randomise)
    {
        load.onClick = [processor, sectionSlot] { PresetActions::loadSubPreset (*processor, sectionSlot); };
        save.onClick = [processor, sectionSlot] { PresetActions::saveSubPreset (*processor, sectionSlot); };
        randomise.onClick = [processor, sectionSlot] { PresetActions::randomiseSubPreset (*processor, sectionSlot); };
    }
}
