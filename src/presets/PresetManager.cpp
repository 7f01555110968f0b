#include "PresetManager.h"

#include "processor/PluginProcessor.h"

PresetManager::PresetManager (Dravolune2AudioProcessor* owner) : PresetManager (owner, defaultRootFolder()) {}

PresetManager::PresetManager (Dravolune2AudioProcessor* owner, const juce::File& root)
    : processor (owner), rootFolder (root)
{
    if (! rootFolder.isDirectory())
        rootFolder.createDirectory();
}

juce::File PresetManager::defaultRootFolder()
{
   #if JUCE_LINUX || JUCE_BSD
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
   #else
    const auto documents = juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
   #endif
    return documents.getChildFile ("Dravolune2");
}

void PresetManager::applyDefaultPreset()
{
}
