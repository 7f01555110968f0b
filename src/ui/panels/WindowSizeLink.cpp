/*
 * Forwards the window's open, paint and close events to the preset manager, which holds both
 * sizes.
 */
#include "WindowSizeLink.h"

#include "presets/PresetManager.h"

namespace WindowSizeLink
{
    juce::Point<int> windowOpened (PresetManager& presets)
    {
        // Arming happens before the size is read, so a state restore may resize this window until
        // its first paint.
        presets.armResizeOnRestore();
        const auto size = presets.getOpeningSize();
        presets.setCurrentSize (size);
        return { size.width, size.height };
    }

    void windowPainted (PresetManager& presets, int width, int height)
    {
        presets.clearResizeOnRestore();
        presets.setCurrentSize ({ width, height });
    }

    void windowClosing (PresetManager& presets)
    {
        presets.rememberCurrentSize();
    }
}
