// A host that sets parameters to NaN through the VST3 interface: the state it
// then saves holds only numbers that read back.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CapturedStandardError.h"
#include "HostedPlugin.h"

namespace
{
    juce::AudioProcessorParameter* hostParameter (HostedPlugin& plugin, const juce::String& name)
    {
        for (auto* p : plugin.instance->getParameters())
            if (p->getName (100) == name)
                return p;
        return nullptr;
    }

    // The plug-in's own chunk inside the host's state: JUCE's VST3 hosting
    // keeps the component state as base64 text in "IComponent"; the chunk's
    // length is in its header.
    std::unique_ptr<juce::XmlElement> chunkOf (const juce::MemoryBlock& hostState)
    {
        juce::MemoryBlock component;
        if (auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
            if (auto* child = xml->getChildByName ("IComponent"))
                component.fromBase64Encoding (child->getAllSubText());

        if (component.getSize() < 9)
            return {};
        const auto length = (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (component.getData()) + 4);
        if (length + 9 > component.getSize())
            return {};
        return juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (component.getData()) + 8, (int) length));
    }
}

TEST (BundleState, NonFiniteValuesFromTheHostAreSavedAsDefaults)
{
    // A float, a switch and a choice, each moved away from its default, then
    // set to NaN. The framework's parameter classes inside the plug-in check
    // the value they are handed against their range and log that check; the
    // host sends NaN on purpose here, so only that check may appear. The
    // plug-in's parameter tree meets the NaN again whenever it copies its
    // values into its state tree, which its own message thread does on a
    // timer at any moment while the instance lives. So one capture covers
    // the whole life of the instance that received the NaN, saving included.
    const char* const names[] = { "Echo Dry/Wet Mix", "Echo On/Off", "Echo Rate Left" };
    juce::MemoryBlock hostState;
    {
        CapturedStandardError log;
        {
            HostedPlugin first;
            ASSERT_NE (first.instance, nullptr) << first.error;

            for (const auto* name : names)
            {
                auto* p = hostParameter (first, name);
                ASSERT_NE (p, nullptr) << name;
                p->setValueNotifyingHost (p->getDefaultValue() > 0.5f ? 0.0f : 1.0f);
                p->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
            }

            first.instance->getStateInformation (hostState);
        }

        for (const auto& line : juce::StringArray::fromLines (log.finish().trim()))
            EXPECT_TRUE (line.isEmpty() || line.startsWith ("JUCE Assertion failure in juce_NormalisableRange.h")) << line;
    }

    const auto chunk = chunkOf (hostState);
    ASSERT_NE (chunk, nullptr);
    const auto* preset = chunk->getChildByName ("RFN_Preset");
    ASSERT_NE (preset, nullptr);

    // After the paths, the sub-preset paths and the text slots, every value
    // is a plain finite number.
    ASSERT_EQ (preset->getNumAttributes(), 141);
    for (int i = 41; i < preset->getNumAttributes(); ++i)
    {
        const auto value = preset->getAttributeValue (i);
        EXPECT_TRUE (value.containsOnly ("0123456789.-e") && std::isfinite (value.getDoubleValue()))
            << preset->getAttributeName (i) << "=" << value;
    }

    // Restoring into a fresh instance handles it all: nothing may be logged
    // while that instance lives.
    CapturedStandardError log;
    {
        HostedPlugin second;
        ASSERT_NE (second.instance, nullptr) << second.error;
        second.instance->setStateInformation (hostState.getData(), (int) hostState.getSize());

        for (auto* p : second.instance->getParameters())
            EXPECT_TRUE (std::isfinite (p->getValue())) << p->getName (100);

        // The float and the switch held NaN, so they come back at their defaults.
        for (const auto* name : { "Echo Dry/Wet Mix", "Echo On/Off" })
        {
            auto* p = hostParameter (second, name);
            ASSERT_NE (p, nullptr) << name;
            EXPECT_FLOAT_EQ (p->getValue(), p->getDefaultValue()) << name;
        }
    }
    EXPECT_EQ (log.finish().trim(), juce::String()) << "logged while restoring";
}
