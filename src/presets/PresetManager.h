#pragma once

#include <juce_core/juce_core.h>

class Dravolune2AudioProcessor;

// Owns the preset folder tree and the current preset's path and name.
class PresetManager
{
public:
    explicit PresetManager (Dravolune2AudioProcessor* owner);
    PresetManager (Dravolune2AudioProcessor* owner, const juce::File& root);

    // Where presets live: the user's documents folder on Linux (the shared
    // documents folder there is /opt, which users cannot write), the shared
    // documents folder elsewhere; joined with the plug-in's name.
    static juce::File defaultRootFolder();

    // Reads "Presets/Default.rfn" under the root, when it exists, and applies
    // it through the processor's own state restore.
    void applyDefaultPreset();

    Dravolune2AudioProcessor* processor;
    juce::File rootFolder;
    juce::String presetName { "Untitled" };
};
