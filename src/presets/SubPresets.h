#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

// Flags of a sub-preset table entry.
enum SubPresetFlags : uint32_t
{
    noRandomise = 0x100,      // stored and loaded, never randomised
    placeholderSlot = 0x400,  // four zero bytes in the file, skipped when loading
    notStored = 0x8000,       // neither stored, loaded nor randomised
    endOfList = 0xFF          // ends a record's list
};

struct SubPresetEntry
{
    uint32_t flags = 0;
    juce::String parameterId;
};

// One section's sub-preset record: the name shown in the menu titles, the
// folder and extension of its files and its parameters in file order.
struct SubPresetST
{
    juce::String displayName;
    juce::String folderName;
    juce::String fileExtension;
    std::array<SubPresetEntry, 100> entries;
};

// Sections that have sub-presets: 0 vector, 1 AutoMod, 2 chorus, 3 Phltr, 4 echo.
constexpr int numSubPresetSections = 5;

// The table of 20 records; slots 5 to 19 are empty. Built on first use, from
// the parameters' named IDs.
const std::array<SubPresetST, 20>& SubPresets();

// The four bytes that start every sub-preset file.
constexpr char subPresetMagic[4] = { 'R', 'F', 'N', '2' };

// One step of the randomiser's xor-add generator: the next value in (0, 1].
float nextRandomiserValue();
