#pragma once

class Dravolune2AudioProcessor;

// What the window asks of the preset manager. Every action captures only the
// processor, which outlives every window: the menus and dialogs are modal, and
// the host may close the window (deleting the button that started the action)
// before they return.
namespace PresetActions
{
    void loadPreset (Dravolune2AudioProcessor&);
    void savePreset (Dravolune2AudioProcessor&);
    void stepPreset (Dravolune2AudioProcessor&, int direction); // -1 previous, +1 next

    void loadSubPreset (Dravolune2AudioProcessor&, int sectionSlot);
    void saveSubPreset (Dravolune2AudioProcessor&, int sectionSlot);
    void randomiseSubPreset (Dravolune2AudioProcessor&, int sectionSlot);
}
