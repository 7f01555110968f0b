#include "StateChunk.h"

#include "PresetFiles.h"
#include "PresetManager.h"
#include "processor/PluginProcessor.h"

#include <unordered_map>

namespace
{
    constexpr juce::uint32 magicNumber = 0x21324356;

    const char* const presetPathAttribute = "PresetPathName:";
    const char* const widthAttribute = "GUI_W:";
    const char* const heightAttribute = "GUI_H:";

    // Numbers as the framework writes a double attribute (whole numbers keep
    // one decimal, "700.0"; others in its shortened form, "0.5"), with zero
    // written as "0" on every framework version.
    void setNumber (juce::XmlElement& element, const juce::String& name, double value)
    {
        if (value == 0.0)
            element.setAttribute (name, "0");
        else
            element.setAttribute (name, value);
    }

    juce::String subPresetAttribute (int slot) { return "SubPreset:" + juce::String (slot); }
    juce::String textEntryAttribute (int slot) { return "TxEnt:" + juce::String (slot); }

    const juce::String& parameterId (juce::AudioProcessorParameter* parameter)
    {
        static const juce::String none;
        if (auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter))
            return withId->paramID;
        return none;
    }

    // Checks the document's shape before the framework parses it: the parser
    // recurses once per nesting level and keeps every attribute name in a
    // global pool, so depth and counts are bounded first, and it reads names
    // that its elements then reject. Comments, DTDs ("<!") and processing
    // instructions other than the leading XML declaration never occur in a
    // chunk and are refused.
    bool hasAcceptableShape (const char* text, size_t length)
    {
        int depth = 0, elements = 0, attributes = 0;
        size_t i = 0;

        while (i < length)
        {
            if (text[i] != '<')
            {
                ++i;
                continue;
            }

            if (i + 1 >= length)
                return true;

            const auto next = text[i + 1];

            if (next == '!')
                return false;

            if (next == '?')
            {
                // The XML declaration, at the very start only: the parser
                // searches the rest of the text for the end of every other
                // processing instruction, which a crafted chunk turns into
                // quadratic time.
                if (i != 0)
                    return false;
                i += 2;
                while (i + 1 < length && ! (text[i] == '?' && text[i + 1] == '>'))
                    ++i;
                i += 2;
                continue;
            }

            if (next == '/')
            {
                depth = juce::jmax (0, depth - 1);
                while (i < length && text[i] != '>')
                    ++i;
                ++i;
                continue;
            }

            // An opening tag: count its attributes, outside quoted values.
            if (++elements > StateChunk::maximumElements)
                return false;

            char quote = 0;
            bool selfClosing = false;
            ++i;

            for (; i < length; ++i)
            {
                const auto c = text[i];

                if (quote != 0)
                {
                    // The framework's writer escapes '<' in values. A raw one
                    // is refused: after an error the parser reads on as text,
                    // where it would start an element.
                    if (c == '<')
                        return false;
                    if (c == quote)
                        quote = 0;
                    continue;
                }

                // Names must be valid XML names (the framework's parser reads
                // more than it accepts): ASCII here, never starting with a
                // digit, '-' or '.'.
                if ((unsigned char) c >= 0x80)
                    return false;

                if ((c >= '0' && c <= '9') || c == '-' || c == '.')
                {
                    const auto previous = text[i - 1];
                    if ((unsigned char) previous <= ' ' || previous == '<' || previous == '"' || previous == '\'')
                        return false;
                }

                if (c == '"' || c == '\'')
                    quote = c;
                else if (c == '=')
                {
                    if (++attributes > StateChunk::maximumAttributes)
                        return false;
                }
                else if (c == '>')
                {
                    selfClosing = text[i - 1] == '/';
                    break;
                }
            }

            ++i;

            if (! selfClosing && ++depth > StateChunk::maximumDepth)
                return false;
        }

        return true;
    }

    // One element's attributes in document order, read in one pass.
    struct Attribute
    {
        juce::String name;
        juce::String value;
    };

    std::vector<Attribute> attributesOf (const juce::XmlElement& element)
    {
        juce::NamedValueSet set;
        set.setFromXmlAttributes (element);

        std::vector<Attribute> result;
        result.reserve ((size_t) set.size());

        for (const auto& named : set)
        {
            // The set decodes "base64:" attributes and drops that prefix; such
            // an attribute keeps its place but matches no name read here.
            if (named.value.isBinaryData())
                result.push_back ({ "base64:" + named.name.toString(), {} });
            else
                result.push_back ({ named.name.toString(), named.value.toString() });
        }

        return result;
    }

    struct StringHash
    {
        size_t operator() (const juce::String& s) const noexcept { return (size_t) s.hashCode64(); }
    };

    void restoreElement (Dravolune2AudioProcessor& processor, PresetManager& manager, const juce::XmlElement& element,
                         const std::unordered_map<juce::String, juce::AudioProcessorParameter*, StringHash>& parameters)
    {
        const auto attributes = attributesOf (element);
        const auto count = (int) attributes.size();

        // The first attribute of every name, as the framework's lookup by name
        // would find it.
        std::unordered_map<juce::String, int, StringHash> firstOfName;
        firstOfName.reserve (attributes.size());
        for (int i = 0; i < count; ++i)
            firstOfName.emplace (attributes[(size_t) i].name, i);

        const auto find = [&] (const juce::String& name) -> const juce::String*
        {
            const auto it = firstOfName.find (name);
            return it == firstOfName.end() ? nullptr : &attributes[(size_t) it->second].value;
        };

        int skipCount = 0;

        if (const auto* path = find (presetPathAttribute))
        {
            if (manager.loadingFlag == 0)
                manager.presetPath = *path;

            manager.setPresetName (PresetFiles::nameWithoutExtension (manager.presetPath));

            for (int slot = 1; slot <= 20; ++slot)
            {
                const auto* value = find (subPresetAttribute (slot));
                manager.subPresetPaths[(size_t) slot - 1] = value != nullptr ? *value : juce::String();
            }

            if (find (textEntryAttribute (1)) != nullptr)
            {
                for (int slot = 1; slot <= 20; ++slot)
                {
                    const auto* value = find (textEntryAttribute (slot));
                    manager.textEntries[(size_t) slot - 1] = value != nullptr ? *value : juce::String();
                }
                skipCount = 40;
            }
            else
            {
                skipCount = 20;
            }
        }
        else
        {
            // The old format names the preset in its first attribute.
            manager.setPresetName (count > 0 ? attributes.front().name.replaceCharacter ('_', ' ') : juce::String());
        }

        // The window size: one rule from the stored width.
        const auto* width = find (widthAttribute);
        const auto size = width != nullptr ? WindowSize::fromStoredWidth (width->getDoubleValue()) : WindowSize();
        manager.storedSize.store (size);
        manager.currentSize.store (size);

        if (manager.resizeOnRestore.exchange (0) != 0)
        {
            // Resize an editor that opened but has not painted yet. The lookup
            // and the resize happen on the message thread; from any other
            // thread they are posted there and skipped if the plug-in is gone.
            const auto openingSize = manager.getOpeningSize();
            auto resize = [&processor, alive = manager.getAliveFlag(), openingSize]
            {
                if (! alive->load())
                    return;
                if (auto* editor = processor.getActiveEditor())
                    editor->setSize (openingSize.width, openingSize.height);
            };

            if (juce::MessageManager::existsAndIsCurrentThread())
                resize();
            else
                juce::MessageManager::callAsync (std::move (resize));
        }

        for (int position = skipCount + 3; position < count; ++position)
        {
            const auto& name = attributes[(size_t) position].name;
            const auto parameter = parameters.find (name);
            if (parameter == parameters.end())
                continue;

            StateChunk::applyNormalisedValue (*parameter->second, find (name)->getDoubleValue());
        }
    }
}

namespace StateChunk
{
void applyNormalisedValue (juce::AudioProcessorParameter& parameter, double value)
{
    if (! std::isfinite (value))
        return;

    const auto normalised = (float) juce::jlimit (0.0, 1.0, value);
    parameter.setValue (normalised);
    parameter.sendValueChangedMessageToListeners (normalised);
}

void write (Dravolune2AudioProcessor& processor, juce::MemoryBlock& destData)
{
    auto& manager = *processor.presetManager;

    juce::XmlElement root ("RFN_StateInfo");
    auto* preset = new juce::XmlElement ("RFN_Preset");

    preset->setAttribute (presetPathAttribute, manager.presetPath);

    for (int slot = 1; slot <= 20; ++slot)
        preset->setAttribute (subPresetAttribute (slot), manager.subPresetPaths[(size_t) slot - 1]);

    for (int slot = 1; slot <= 20; ++slot)
        preset->setAttribute (textEntryAttribute (slot), manager.textEntries[(size_t) slot - 1]);

    // Writing the state makes the current window size the remembered one.
    const auto size = manager.currentSize.load();
    manager.storedSize.store (size);
    setNumber (*preset, widthAttribute, (double) size.width);
    setNumber (*preset, heightAttribute, (double) size.height);

    for (auto* parameter : processor.getParameters())
        setNumber (*preset, parameterId (parameter), (double) parameter->getValue());

    root.addChildElement (preset);
    juce::AudioProcessor::copyXmlToBinary (root, destData);
}

std::optional<juce::String> extractText (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes < 9 || (size_t) sizeInBytes > maximumSize + 9)
        return {};

    const auto* bytes = static_cast<const char*> (data);
    if (juce::ByteOrder::littleEndianInt (bytes) != magicNumber)
        return {};

    const auto length = (juce::int32) juce::ByteOrder::littleEndianInt (bytes + 4);
    if (length < 1)
        return {};

    // Never past the data, whether or not the final zero byte is there.
    auto available = (size_t) juce::jmin (length, sizeInBytes - 8);
    const auto* text = bytes + 8;
    if (const auto* zero = static_cast<const char*> (std::memchr (text, 0, available)))
        available = (size_t) (zero - text);

    if (available == 0)
        return juce::String();

    if (! juce::CharPointer_UTF8::isValidString (text, (int) available) || ! hasAcceptableShape (text, available))
        return {};

    return juce::String (juce::CharPointer_UTF8 (text), juce::CharPointer_UTF8 (text + available));
}

void restore (Dravolune2AudioProcessor& processor, const void* data, int sizeInBytes)
{
    if (processor.presetManager == nullptr)
        return;

    const auto text = extractText (data, sizeInBytes);
    if (! text.has_value())
        return;

    const auto document = juce::parseXML (*text);
    if (document == nullptr)
        return;

    std::unordered_map<juce::String, juce::AudioProcessorParameter*, StringHash> parameters;
    for (auto* parameter : processor.getParameters())
        parameters.emplace (parameterId (parameter), parameter);

    for (const auto* child : document->getChildIterator())
        if (! child->isTextElement())
            restoreElement (processor, *processor.presetManager, *child, parameters);
}
}
