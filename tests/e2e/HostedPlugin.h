#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// One instance of the built bundle, created through JUCE's VST3 hosting on the
// calling (message) thread.
struct HostedPlugin
{
    HostedPlugin()
    {
        juce::OwnedArray<juce::PluginDescription> found;
        format.findAllTypesForFile (found, DRAVOLUNE2_VST3_BUNDLE);

        if (found.isEmpty())
        {
            error = "no plug-in found in " DRAVOLUNE2_VST3_BUNDLE;
            return;
        }

        description = *found.getFirst();
        instance = format.createInstanceFromDescription (description, 48000.0, 512, error);
    }

    // Sets a parameter by its host name to a normalised value.
    bool setParameter (const juce::String& name, float normalised)
    {
        for (auto* p : instance->getParameters())
            if (p->getName (100) == name)
            {
                p->setValueNotifyingHost (normalised);
                return true;
            }
        return false;
    }

    juce::VST3PluginFormat format;
    juce::PluginDescription description;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::String error;
};
