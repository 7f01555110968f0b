#pragma once

#include <juce_graphics/juce_graphics.h>

class PresetManager;

// The window's side of the size hand-over with the preset manager, which keeps
// the size of the open window and the size remembered for the next one.
namespace WindowSizeLink
{
    // A window is being built: a state restore may now resize it until it first
    // paints. Returns the size it opens at: the remembered size through the
    // preset manager's size rule, or the design size.
    juce::Point<int> windowOpened (PresetManager&);

    // Every paint: the window's size becomes the current size.
    void windowPainted (PresetManager&, int width, int height);

    // The window closes: its size becomes the remembered size.
    void windowClosing (PresetManager&);
}
