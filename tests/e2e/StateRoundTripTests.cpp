// A project's state through the VST3 interface: what one instance hands the
// host restores exactly into a fresh instance, paths and window size included.

#include <gtest/gtest.h>

#include "HostedPlugin.h"

namespace
{
    // The host side of JUCE's VST3 hosting wraps the component's state as
    // base64 text in "VST3PluginState/IComponent".
    juce::MemoryBlock componentState (const juce::MemoryBlock& hostState)
    {
        juce::MemoryBlock component;
        if (auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
            if (auto* child = xml->getChildByName ("IComponent"))
                component.fromBase64Encoding (child->getAllSubText());
        return component;
    }

    juce::MemoryBlock withComponentState (const juce::MemoryBlock& hostState, const juce::MemoryBlock& component)
    {
        auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
        auto* child = xml->getChildByName ("IComponent");
        child->deleteAllChildElements();
        child->addTextElement (component.toBase64Encoding());
        juce::MemoryBlock result;
        juce::AudioProcessor::copyXmlToBinary (*xml, result);
        return result;
    }

    // The component state is the plug-in's own chunk followed by the
    // framework's trailer; the chunk's length is in its header.
    size_t chunkSize (const juce::MemoryBlock& component)
    {
        return component.getSize() < 8 ? 0 : (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (component.getData()) + 4) + 9;
    }
}

TEST (BundleState, RestoresExactlyIntoAFreshInstance)
{
    HostedPlugin first;
    ASSERT_NE (first.instance, nullptr) << first.error;

    // Each of the 98 at the end of its range away from its default, so that a
    // value restored to its default cannot pass for a restored one.
    auto& parameters = first.instance->getParameters();
    ASSERT_EQ (parameters.size(), 99);
    for (int i = 0; i < 98; ++i)
        parameters[i]->setValueNotifyingHost (parameters[i]->getDefaultValue() < 0.5f ? 1.0f : 0.0f);

    juce::MemoryBlock hostState;
    first.instance->getStateInformation (hostState);
    auto component = componentState (hostState);
    const auto ownSize = chunkSize (component);
    ASSERT_GT (ownSize, 9u);
    ASSERT_LE (ownSize, component.getSize());
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (component.getData()), 0x21324356u);

    // Put paths, text slots and a window size into the chunk, as a project
    // saved with the window open and presets in use would hold them.
    auto xml = juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (component.getData()) + 8, (int) ownSize - 9));
    ASSERT_NE (xml, nullptr);
    auto* preset = xml->getChildByName ("RFN_Preset");
    ASSERT_NE (preset, nullptr);
    preset->setAttribute ("PresetPathName:", "/Users/Shared/Dravolune2/Presets/Pads/Slow Drift.rfn");
    preset->setAttribute ("SubPreset:5", "/Users/Shared/Dravolune2/SubPresets/Tape.Esp");
    preset->setAttribute ("TxEnt:2", "note & \"quote\"");
    preset->setAttribute ("GUI_W:", "700.0");
    preset->setAttribute ("GUI_H:", "565.0");

    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (*xml, chunk);
    juce::MemoryBlock edited (chunk);
    edited.append (static_cast<const char*> (component.getData()) + ownSize, component.getSize() - ownSize);

    HostedPlugin second;
    ASSERT_NE (second.instance, nullptr) << second.error;
    const auto editedHostState = withComponentState (hostState, edited);
    second.instance->setStateInformation (editedHostState.getData(), (int) editedHostState.getSize());

    // The 98 parameter attributes stand in host order after the 43 others and
    // all hold values away from the defaults; the host's view of every
    // parameter follows them.
    ASSERT_EQ (preset->getNumAttributes(), 43 + 98);
    for (int i = 0; i < 98; ++i)
    {
        const auto name = preset->getAttributeName (43 + i);
        const auto stored = preset->getAttributeValue (43 + i).getFloatValue();
        EXPECT_GT (std::abs (stored - parameters[i]->getDefaultValue()), 0.1f) << name;
        EXPECT_NEAR (second.instance->getParameters()[i]->getValue(), stored, 1.0e-6f) << name;
    }

    juce::MemoryBlock secondState;
    second.instance->getStateInformation (secondState);
    const auto secondComponent = componentState (secondState);
    ASSERT_GE (secondComponent.getSize(), chunk.getSize());
    EXPECT_EQ (juce::MemoryBlock (secondComponent.getData(), chunkSize (secondComponent)), chunk);
}
