#include "StateChunk.h"

#include "PresetFiles.h"
#include "PresetManager.h"
#include "processor/NumberText.h"
#include "processor/PluginProcessor.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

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

    bool isNameStart (char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
    bool isNameChar (char c) { return isNameStart (c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; }
    bool isSpace (char c) { return c == ' ' || (c >= 9 && c <= 13); }

    // The parser reads attribute names that start with a digit, "-" or "."
    // (an old-format chunk names its preset in its first attribute, such as
    // "80s_Lead"), but its elements assert that every name is valid XML. Such
    // a name reaches the parser with a "_" in front. Names that already are
    // "_"s followed by one of those characters get one too, so that taking
    // one "_" away from every name of that form gives back the stored names.
    bool isEscapedForm (const char* name, const char* end)
    {
        while (name < end && *name == '_')
            ++name;
        return name < end && ((*name >= '0' && *name <= '9') || *name == '-' || *name == '.');
    }

    juce::String unescapedName (const juce::String& name)
    {
        const auto raw = name.toRawUTF8();
        if (*raw == '_' && isEscapedForm (raw, raw + std::strlen (raw)))
            return name.substring (1);
        return name;
    }

    // Checks the document's shape before the framework parses it. The parser
    // recurses once per nesting level and keeps every attribute name in a
    // global pool, so depth and counts are bounded first. It also reads on
    // after an error in another context, accepts names that its elements then
    // reject, and searches the rest of the text for the end of every comment
    // or processing instruction (quadratic time for a crafted chunk). So every
    // tag must be well formed (ASCII names, quoted values without '<'), and
    // comments, DTDs and processing instructions other than the leading XML
    // declaration (after blanks at most) are refused: a chunk never holds
    // them. The positions of attribute names that need an escape (see above)
    // are added to escapes.
    bool hasAcceptableShape (const char* text, size_t length, std::vector<size_t>& escapes)
    {
        int depth = 0, elements = 0, attributes = 0;
        size_t i = 0;
        bool onlyBlanksSoFar = true;

        const auto skipSpace = [&] { while (i < length && isSpace (text[i])) ++i; };
        const auto readName = [&]
        {
            if (i >= length || ! isNameStart (text[i]))
                return false;
            while (i < length && isNameChar (text[i]))
                ++i;
            return true;
        };

        while (i < length)
        {
            if (text[i] != '<')
            {
                onlyBlanksSoFar = onlyBlanksSoFar && isSpace (text[i]);
                ++i;
                continue;
            }

            if (i + 1 >= length)
                return false;

            const auto next = text[i + 1];
            const auto isFirstTag = onlyBlanksSoFar;
            onlyBlanksSoFar = false;

            if (next == '?')
            {
                if (! isFirstTag)
                    return false;
                i += 2;
                while (i + 1 < length && ! (text[i] == '?' && text[i + 1] == '>'))
                {
                    if (text[i] == '<')
                        return false;
                    ++i;
                }
                i += 2;
                continue;
            }

            if (next == '/')
            {
                i += 2;
                if (! readName())
                    return false;
                skipSpace();
                if (i >= length || text[i] != '>')
                    return false;
                ++i;
                depth = juce::jmax (0, depth - 1);
                continue;
            }

            // An opening tag: a name, attributes with quoted values, then
            // "/>" or ">".
            ++i;
            if (! readName() || ++elements > StateChunk::maximumElements)
                return false;

            for (;;)
            {
                skipSpace();
                if (i >= length)
                    return false;

                if (text[i] == '/')
                {
                    if (i + 1 >= length || text[i + 1] != '>')
                        return false;
                    i += 2;
                    break;
                }

                if (text[i] == '>')
                {
                    ++i;
                    if (++depth > StateChunk::maximumDepth)
                        return false;
                    break;
                }

                // Names with the prefix "base64:" are decoded by the attribute
                // reader below; a chunk never holds them.
                const auto nameStart = i;
                if (! isNameChar (text[i]) || ++attributes > StateChunk::maximumAttributes)
                    return false;
                while (i < length && isNameChar (text[i]))
                    ++i;
                if (i - nameStart >= 7 && std::memcmp (text + nameStart, "base64:", 7) == 0)
                    return false;
                if (isEscapedForm (text + nameStart, text + i))
                    escapes.push_back (nameStart);
                skipSpace();
                if (i >= length || text[i] != '=')
                    return false;
                ++i;
                skipSpace();
                if (i >= length || (text[i] != '"' && text[i] != '\''))
                    return false;

                const auto quote = text[i++];
                while (i < length && text[i] != quote)
                {
                    if (text[i] == '<')
                        return false;
                    ++i;
                }
                if (i >= length)
                    return false;
                ++i;
            }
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
                result.push_back ({ unescapedName (named.name.toString()), named.value.toString() });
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
        const auto size = width != nullptr ? WindowSize::fromStoredWidth (NumberText::readLeading (*width)) : WindowSize();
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

            StateChunk::applyNormalisedValue (*parameter->second, NumberText::readLeading (*find (name)));
        }
    }
}

namespace StateChunk
{
// A host can set a parameter to a non-finite value through its plug-in
// interface; what is stored is then the parameter's default, so that every
// number in a chunk or file reads back. A float parameter's raw value is
// checked first: reading its normalised value would pass a non-finite raw
// value through the range's conversion, which the framework checks with an
// assertion.
double storedNormalisedValue (juce::AudioProcessorParameter& parameter)
{
    if (auto* floatParameter = dynamic_cast<juce::AudioParameterFloat*> (&parameter))
        if (! std::isfinite (floatParameter->get()))
            return (double) parameter.getDefaultValue();

    const auto value = parameter.getValue();
    return std::isfinite (value) ? (double) value : (double) parameter.getDefaultValue();
}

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
        setNumber (*preset, parameterId (parameter), storedNormalisedValue (*parameter));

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

    std::vector<size_t> escapes;
    if (! juce::CharPointer_UTF8::isValidString (text, (int) available) || ! hasAcceptableShape (text, available, escapes))
        return {};

    if (escapes.empty())
        return juce::String (juce::CharPointer_UTF8 (text), juce::CharPointer_UTF8 (text + available));

    std::string escaped;
    escaped.reserve (available + escapes.size());
    size_t copied = 0;
    for (const auto position : escapes)
    {
        escaped.append (text + copied, position - copied);
        escaped.push_back ('_');
        copied = position;
    }
    escaped.append (text + copied, available - copied);
    return juce::String::fromUTF8 (escaped.data(), (int) escaped.size());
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
