/*
 * Saves, loads and randomises groups of parameters, one section at a time. A static table lists
 * each of the five sections' parameters in file order, each with flags. createSubPresetData and
 * applySubPresetData walk that list through forEachEntry in the same order, so a file is the four
 * magic bytes followed by one little-endian float per stored entry. loadSubPreset and
 * saveSubPreset wrap those two with the file menu and the file helpers. RandomiseSubPreset walks
 * the same list and feeds the shared xor-add generator into each parameter that may be randomised.
 */
#include "SubPresets.h"

#include "PresetFiles.h"
#include "PresetManager.h"
#include "StateChunk.h"
#include "processor/PluginProcessor.h"

// Generator state shared by every section's randomiser and kept between calls, so the values a
// section gets depend on how many steps ran before it; each word is reset to its starting value
// whenever a step leaves it zero.
uint32_t SeedX = 0xE9B820CF;
uint32_t XorU = 0xD74A3516;

// Mixes the words by xor, then add, and scales SeedX by 2^-32; SeedX is never zero on return, so
// the double quotient lies above 0 and below 1, and the float cast can round the top end up to 1.
float nextRandomiserValue()
{
    XorU ^= SeedX;
    if (XorU == 0)
        XorU = 0xD74A3516;

    SeedX += XorU;
    if (SeedX == 0)
        SeedX = 0xE9B820CF;

    return (float) ((double) SeedX / 4294967296.0);
}

namespace
{
    // Copies the entries in the given order into the fixed array of 100 and puts an endOfList
    // marker after the last, which forEachEntry stops at; a list may therefore hold at most 99
    // entries.
    SubPresetST makeRecord (const char* displayName, const char* extension,
                            std::initializer_list<SubPresetEntry> entries)
    {
        SubPresetST record;
        record.displayName = displayName;
        record.folderName = "SubPresets";
        record.fileExtension = extension;

        size_t i = 0;
        for (const auto& entry : entries)
            record.entries[i++] = entry;
        record.entries[i] = { endOfList, {} };
        return record;
    }

    // Slots 0 to 4 follow the section numbers in SubPresets.h; the other slots keep default
    // records whose entries have flag 0 and empty IDs, which no function below walks. The order
    // within each list is the file layout, so reordering or inserting an entry changes how
    // existing files load. Flag 0 means stored, loaded and randomised; no section's randomizer or
    // power switch appears in any list.
    std::array<SubPresetST, 20> buildTable()
    {
        using P = PluginParameters;
        std::array<SubPresetST, 20> table;

        table[0] = makeRecord ("VECTOR Sub Preset", ".Vsp", {
            { 0, P::xVectorID }, { 0, P::yVectorID }, { noRandomise, P::sornWowPowerID }, { noRandomise, P::sornFlutterPowerID },
            { 0, P::sornWowFreqID }, { 0, P::sornFlutterFreqID }, { 0, P::sornWowFreqRndID }, { 0, P::sornFlutterFreqRndID },
            { 0, P::sornWowPitchID }, { 0, P::sornFlutterPitchID }, { 0, P::sornWowAmpID }, { 0, P::sornFlutterAmpID },
            { 0, P::sornWowPhltrID }, { 0, P::sornWowPhltrCutID }, { 0, P::sornFlutterPhltrID }, { 0, P::sornFlutterPhltrCutID },
            { 0, P::sornWowEchoID }, { 0, P::sornFlutterEchoID }, { 0, P::sornSpreadID }, { noRandomise, P::sornDepthID } });

        // This order follows neither row order nor host order: the X and Y frequencies come after
        // speed and depth, so autoModXfreq is the 19th value of a 92-byte .Asp file.
        table[1] = makeRecord ("AUTO Sub Preset", ".Asp", {
            { 0, P::autoModXshapeID }, { 0, P::autoModXfactorID }, { 0, P::autoModXphaseID }, { 0, P::autoModXorbitDepthID },
            { 0, P::autoModXjumpDepthID }, { 0, P::autoModXjumpSnapID }, { 0, P::autoModXjumpLengthID }, { 0, P::autoModXreverseID },
            { 0, P::autoModYshapeID }, { 0, P::autoModYfactorID }, { 0, P::autoModYphaseID }, { 0, P::autoModYorbitDepthID },
            { 0, P::autoModYjumpDepthID }, { 0, P::autoModYjumpSnapID }, { 0, P::autoModYjumpLengthID }, { 0, P::autoModYreverseID },
            { 0, P::autoModSpeedID }, { 0, P::autoModDepthID }, { 0, P::autoModXfreqID }, { 0, P::autoModYfreqID },
            { noRandomise, P::autoModSyncModeID }, { 0, P::autoModFreqID } });

        table[2] = makeRecord ("CHORUS Sub Preset", ".Csp", {
            { 0, P::chorusRateID }, { 0, P::chorusRangeID }, { 0, P::chorusFeedbackID }, { 0, P::chorusSpreadID },
            { 0, P::chorusDepthID }, { noRandomise, P::chorusDepthYaxisID } });

        table[3] = makeRecord ("PHLTR Sub Preset", ".Psp", {
            { 0, P::phltrPeakResID }, { 0, P::phltrPeakWidthID }, { 0, P::phltrPeakScaleID }, { 0, P::phltrCutoffID },
            { noRandomise, P::phltrLpModeID }, { noRandomise, P::phltrHpModeID }, { noRandomise, P::phltrResLinkID },
            { noRandomise, P::phltrPeakYaxisID }, { noRandomise, P::phltrCutYaxisID } });

        table[4] = makeRecord ("ECHO Sub Preset", ".Esp", {
            { noRandomise, P::echoSyncID }, { 0, P::echoRateLeftID }, { 0, P::echoRateRightID }, { 0, P::echoTimeLeftID },
            { 0, P::echoTimeRightID }, { 0, P::echoOffsetID }, { 0, P::echoOffsetMsID }, { 0, P::echoInputID },
            { noRandomise, P::echoInputYaxisID }, { 0, P::echoFeedbackID }, { 0, P::echoDampID }, { 0, P::echoMixID },
            { noRandomise, P::echoLinkID }, { 0, P::echoPingPongID }, { noRandomise, P::echoLoopID }, { noRandomise, P::echoFilterID } });

        return table;
    }

    // Every public entry point checks this first, since only slots 0 to 4 carry an endOfList
    // marker.
    bool isValidSlot (int sectionSlot) { return sectionSlot >= 0 && sectionSlot < numSubPresetSections; }

    juce::AudioProcessorParameter* findParameter (Dravolune2AudioProcessor& processor, const juce::String& id)
    {
        // An empty ID yields null without asking the value tree, and an ID the tree doesn't know
        // also yields null; every caller then skips the entry.
        return id.isEmpty() ? nullptr : processor.apvts.getParameter (id);
    }

    template <typename Visit>
    void forEachEntry (int sectionSlot, Visit&& visit)
    {
        // The slot must already have passed isValidSlot; the walk stops at the first endOfList.
        for (const auto& entry : SubPresets()[(size_t) sectionSlot].entries)
        {
            if (entry.flags == endOfList)
                break;
            visit (entry);
        }
    }
}

const std::array<SubPresetST, 20>& SubPresets()
{
    // Built on the first call and shared by every caller after it.
    static const auto table = buildTable();
    return table;
}

//==============================================================================
juce::MemoryBlock PresetManager::createSubPresetData (int sectionSlot) const
{
    juce::MemoryBlock data;
    // An invalid slot gives an empty block rather than a block holding only the magic.
    if (! isValidSlot (sectionSlot))
        return data;

    juce::MemoryOutputStream out (data, false);
    out.write (subPresetMagic, 4);

    // Each entry writes four bytes or none: zeros for a placeholder, nothing for a notStored entry
    // or an unknown parameter, and otherwise the stored value through writeFloat, which is
    // little-endian. A CHORUS file is therefore 4 + 6 x 4 = 28 bytes.
    forEachEntry (sectionSlot, [&] (const SubPresetEntry& entry)
    {
        if (entry.flags == placeholderSlot)
        {
            out.writeInt (0);
            return;
        }

        if ((entry.flags & notStored) != 0)
            return;

        if (auto* parameter = findParameter (*audioProcessor, entry.parameterId))
            out.writeFloat ((float) StateChunk::storedNormalisedValue (*parameter));
    });

    out.flush();
    // The returned block holds exactly the bytes written: the magic plus the values.
    return juce::MemoryBlock (out.getData(), out.getDataSize());
}

void PresetManager::applySubPresetData (int sectionSlot, const void* data, size_t size)
{
    // Data shorter than the magic, or starting with other bytes, applies nothing.
    if (! isValidSlot (sectionSlot) || data == nullptr || size < 4 || std::memcmp (data, subPresetMagic, 4) != 0)
        return;

    const auto* bytes = static_cast<const char*> (data);
    size_t position = 4;

    // Mirrors createSubPresetData step for step, so each value lands on the entry that wrote it: a
    // placeholder consumes four bytes, while an unknown parameter or a notStored entry consumes
    // none. Once the data runs out, the remaining parameters keep their values, and bytes past the
    // last entry are ignored.
    forEachEntry (sectionSlot, [&] (const SubPresetEntry& entry)
    {
        if (position >= size)
            return;

        if (entry.flags == placeholderSlot)
        {
            // Clamped so that a placeholder at the end cannot move the position past the data.
            position = juce::jmin (size, position + 4);
            return;
        }

        auto* parameter = findParameter (*audioProcessor, entry.parameterId);
        if (parameter == nullptr || (entry.flags & notStored) != 0)
            return;

        // Only whole values apply; a value cut short by the end is skipped.
        if (size - position < 4)
        {
            // Moving to the end stops every later entry as well. For example, an 18-byte CHORUS
            // file applies three values from bytes 4 to 15, finds only 2 bytes left at position
            // 16, and leaves the other three parameters unchanged.
            position = size;
            return;
        }

        // Read little-endian to match writeFloat; memcpy then reinterprets the bits as a float.
        // applyNormalisedValue ignores a NaN or infinity read this way and clamps any other value
        // to [0, 1].
        const auto bits = juce::ByteOrder::littleEndianInt (bytes + position);
        position += 4;

        float value;
        std::memcpy (&value, &bits, sizeof (value));
        StateChunk::applyNormalisedValue (*parameter, value);
    });
}

void PresetManager::loadSubPreset (int sectionSlot)
{
    if (! isValidSlot (sectionSlot))
        return;

    const auto& record = SubPresets()[(size_t) sectionSlot];
    auto& path = subPresetPaths[(size_t) sectionSlot];

    // The menu receives the remembered path by pointer, so whatever it writes there stays even if
    // the file then fails to read; a result of 0 ends the load.
    if (getFileFromMenu (&path, "Load " + record.displayName, record.fileExtension, record.folderName, "Sub-Preset") == 0)
        return;

    // A file that cannot be read applies nothing; a file that is read goes through the same checks
    // as any other data.
    if (const auto data = PresetFiles::readRegularFile (path))
        applySubPresetData (sectionSlot, data->getData(), data->getSize());
}

void PresetManager::saveSubPreset (int sectionSlot)
{
    if (! isValidSlot (sectionSlot))
        return;

    const auto& record = SubPresets()[(size_t) sectionSlot];
    // A copy, so the remembered path changes only once the write succeeds.
    auto chosen = subPresetPaths[(size_t) sectionSlot];

    if (getFileFromMenu (&chosen, "Save " + record.displayName, record.fileExtension, record.folderName, "Sub-Preset") == 0)
        return;

    const auto data = createSubPresetData (sectionSlot);
    if (PresetFiles::writeFileAtomically (chosen, data.getData(), data.getSize()))
        subPresetPaths[(size_t) sectionSlot] = chosen;
}

void PresetManager::RandomiseSubPreset (int sectionSlot)
{
    if (! isValidSlot (sectionSlot))
        return;

    // Each randomised entry takes one generator step; noRandomise, placeholder and notStored
    // entries and unknown parameters take none. CHORUS, for example, randomises five parameters
    // and leaves chorusDepthYaxis alone. The values fall in (0, 1] and are applied as normalised
    // values, so a switch ends up on or off at random.
    forEachEntry (sectionSlot, [&] (const SubPresetEntry& entry)
    {
        if ((entry.flags & (noRandomise | placeholderSlot | notStored)) != 0)
            return;

        if (auto* parameter = findParameter (*audioProcessor, entry.parameterId))
            StateChunk::applyNormalisedValue (*parameter, nextRandomiserValue());
    });
}
