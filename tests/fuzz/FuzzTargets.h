#pragma once

// The work of one fuzz input, shared by the libFuzzer targets in this folder
// and by the test that replays the committed corpus. Each returns false when
// an input left the plug-in in a state it must never reach.

#include "presets/PresetManager.h"
#include "presets/SubPresets.h"
#include "processor/PluginProcessor.h"

namespace fuzz_targets
{
    inline bool parametersAreNormalised (Dravolune2AudioProcessor& processor)
    {
        for (auto* p : processor.getParameters())
        {
            const auto v = p->getValue();
            if (! (v >= 0.0f && v <= 1.0f))
                return false;
        }
        return true;
    }

    inline bool sizeFollowsTheRule (WindowSize size)
    {
        return size == WindowSize() || (size.width >= WindowSize::designWidth && size.width <= WindowSize::maximumWidth
                                        && size.height == WindowSize::heightForWidth (size.width));
    }

    // The input is a state chunk as a host would hand it over.
    inline bool stateChunk (Dravolune2AudioProcessor& processor, const uint8_t* data, size_t size)
    {
        processor.setStateInformation (data, (int) juce::jmin (size, (size_t) std::numeric_limits<int>::max()));
        auto& manager = *processor.presetManager;
        return parametersAreNormalised (processor) && sizeFollowsTheRule (manager.storedSize.load())
            && sizeFollowsTheRule (manager.currentSize.load());
    }

    // The first byte picks the section, the rest is the file's content.
    inline bool subPreset (Dravolune2AudioProcessor& processor, const uint8_t* data, size_t size)
    {
        if (size == 0)
            return true;
        processor.presetManager->applySubPresetData (data[0] % numSubPresetSections, data + 1, size - 1);
        return parametersAreNormalised (processor);
    }
}
