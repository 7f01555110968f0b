// Section sub-presets: file bytes per section, loading, and the randomiser.

#include "CapturedStandardError.h"
#include "PresetTestSupport.h"

#include <cmath>
#include <limits>

#include "presets/SubPresets.h"

using namespace presets_test;

using SubPresetTest = PresetFixture;

namespace
{
    // Builds a file image in memory: the first four bytes of magic, then each value as a 4-byte
    // float from writeFloat, then extraBytes filler bytes of 0x7f. Two floats with extraBytes 3
    // give 4 + 8 + 3 = 15 bytes, a size that is not a whole number of floats. magic must point at
    // four readable bytes.
    juce::MemoryBlock floatsFile (std::initializer_list<float> values, const char* magic = "RFN2", int extraBytes = 0)
    {
        juce::MemoryOutputStream out;
        out.write (magic, 4);
        for (auto v : values)
            out.writeFloat (v);
        for (int i = 0; i < extraBytes; ++i)
            out.writeByte (0x7f);
        return out.getMemoryBlock();
    }

    // The five sections: their parameters in file order and the entries that
    // the randomiser must never touch.
    struct Section
    {
        // Index passed to saveSubPreset, loadSubPreset and RandomiseSubPreset, and used into
        // subPresetPaths and SubPresets().
        int slot;
        const char* extension;
        // Expected size of a saved file: four magic bytes plus four per id, so the 20 ids of slot
        // 0 give 4 + 80 = 84.
        size_t bytes;
        std::vector<const char*> ids;
        // A subset of ids; the remaining ids of the section are the ones the randomiser may
        // change.
        std::vector<const char*> neverRandomised;
    };

    const Section sections[] = {
        { 0, ".Vsp", 84, { "xVector", "yVector", "sornWowPower", "sornFlutterPower", "sornWowFreq", "sornFlutterFreq",
                           "sornWowFreqRnd", "sornFlutterFreqRnd", "sornWowPitch", "sornFlutterPitch", "sornWowAmp",
                           "sornFlutterAmp", "sornWowPhltr", "sornWowPhltrCut", "sornFlutterPhltr", "sornFlutterPhltrCut",
                           "sornWowEcho", "sornFlutterEcho", "sornSpread", "sornDepth" },
          { "sornWowPower", "sornFlutterPower", "sornDepth" } },
        { 1, ".Asp", 92, { "autoModXshape", "autoModXfactor", "autoModXphase", "autoModXorbitDepth", "autoModXjumpDepth",
                           "autoModXjumpSnap", "autoModXjumpLength", "autoModXreverse", "autoModYshape", "autoModYfactor",
                           "autoModYphase", "autoModYorbitDepth", "autoModYjumpDepth", "autoModYjumpSnap",
                           "autoModYjumpLength", "autoModYreverse", "autoModSpeed", "autoModDepth", "autoModXfreq",
                           "autoModYfreq", "autoModSyncMode", "autoModFreq" },
          { "autoModSyncMode" } },
        { 2, ".Csp", 28, { "chorusRate", "chorusRange", "chorusFeedback", "chorusSpread", "chorusDepth", "chorusDepthYaxis" },
          { "chorusDepthYaxis" } },
        { 3, ".Psp", 40, { "phltrPeakRes", "phltrPeakWidth", "phltrPeakScale", "phltrCutoff", "phltrLpMode", "phltrHpMode",
                           "phltrResLink", "phltrPeakYaxis", "phltrCutYaxis" },
          { "phltrLpMode", "phltrHpMode", "phltrResLink", "phltrPeakYaxis", "phltrCutYaxis" } },
        { 4, ".Esp", 68, { "echoSync", "echoRateLeft", "echoRateRight", "echoTimeLeft", "echoTimeRight", "echoOffset",
                           "echoOffsetMs", "echoInput", "echoInputYaxis", "echoFeedback", "echoDamp", "echoMix", "echoLink",
                           "echoPingPong", "echoLoop", "echoFilter" },
          { "echoSync", "echoInputYaxis", "echoLink", "echoLoop", "echoFilter" } },
    };

    // Reads entry index of a saved file at byte offset 4 + 4 * index, past the magic, so index 4
    // reads bytes 20 to 23. The bytes are taken as a little-endian integer and copied bit for bit
    // into a float, the reverse of writeFloat. The block must hold at least 8 + 4 * index bytes.
    float floatAt (const juce::MemoryBlock& data, int index)
    {
        const auto bits = juce::ByteOrder::littleEndianInt (static_cast<const char*> (data.getData()) + 4 + 4 * index);
        float value;
        std::memcpy (&value, &bits, 4);
        return value;
    }
}

// Every parameter gets a reproducible random value from seed 11, then each section is saved as
// "Mine" through the Save-As menu entry; the file must have the section's size, the magic, and
// each parameter's normalised value at its position in ids.
TEST_F (SubPresetTest, SavedFilesHoldTheSectionInTableOrder)
{
    juce::Random random (11);
    for (auto* p : processor->getParameters())
        p->setValueNotifyingHost (random.nextFloat());

    for (const auto& row : sections)
    {
        // Cleared for each section so that asked[0] is the first dialog of this save.
        dialogs->asked.clear();
        dialogs->choose ("Save-As...");
        dialogs->textAnswers = { "Mine" };
        manager().saveSubPreset (row.slot);

        const auto file = root.file ("SubPresets/Mine" + juce::String (row.extension));
        // The slot remembers the path of the file it just saved.
        EXPECT_EQ (manager().subPresetPaths[(size_t) row.slot], file.getFullPathName()) << row.slot;
        EXPECT_EQ (dialogs->asked[0], "menu");
        EXPECT_EQ (dialogs->menusShown.back()[0], "# Save " + SubPresets()[(size_t) row.slot].displayName);

        juce::MemoryBlock data;
        ASSERT_TRUE (file.loadFileAsData (data)) << row.slot;
        // Asserted rather than expected so that floatAt never reads past the end of a short file.
        ASSERT_EQ (data.getSize(), row.bytes) << row.slot;
        EXPECT_EQ (std::memcmp (data.getData(), "RFN2", 4), 0);
        for (size_t i = 0; i < row.ids.size(); ++i)
            EXPECT_EQ (floatAt (data, (int) i), parameter (*processor, row.ids[i])->getValue()) << row.ids[i];
    }
}

TEST_F (SubPresetTest, AValueTheHostLeftNonFiniteIsSavedAsItsDefault)
{
    // A host can hand a float parameter NaN; the framework's range check logs
    // that on purpose, and nothing else may be logged. The parameter tree
    // checks the NaN again whenever it copies its values into its state tree
    // (on a timer, or when the state is saved), so the capture lasts as long
    // as the processor that holds the NaN.
    auto* depth = parameter (*processor, "chorusDepth");
    depth->setValueNotifyingHost (0.25f);
    // Normalised default, which the saved file should hold in place of the NaN.
    const auto defaultDepth = depth->getDefaultValue();

    // Capture begins before the NaN is set so that whatever the range check prints for it is seen.
    CapturedStandardError log;
    depth->setValueNotifyingHost (std::numeric_limits<float>::quiet_NaN());
    // Slot 2 is the chorus section, which holds chorusDepth.
    const auto data = manager().createSubPresetData (2);
    processor.reset();
    // Trimming drops the trailing newline; blank lines between captured entries are allowed.
    for (const auto& line : juce::StringArray::fromLines (log.finish().trim()))
        EXPECT_TRUE (line.isEmpty() || line.startsWith ("JUCE Assertion failure in juce_NormalisableRange.h")) << line;

    ASSERT_EQ (data.getSize(), sections[2].bytes);
    for (int i = 0; i < (int) sections[2].ids.size(); ++i)
        EXPECT_TRUE (std::isfinite (floatAt (data, i))) << sections[2].ids[(size_t) i];
    // Index 4 in the chorus order is chorusDepth, after chorusRate, chorusRange, chorusFeedback
    // and chorusSpread.
    EXPECT_EQ (floatAt (data, 4), defaultDepth);
}

TEST_F (SubPresetTest, LoadingAppliesWhatTheFileHolds)
{
    // An echo file restores all 16, switches included.
    juce::Random random (5);
    for (auto* p : processor->getParameters())
        p->setValueNotifyingHost (random.nextFloat());
    // The echo data holds the first set of random values; the second set then overwrites every
    // parameter, so only loading can bring the echo values back.
    const auto echoData = manager().createSubPresetData (4);
    const auto saved = parameterValues (*processor);
    for (auto* p : processor->getParameters())
        p->setValueNotifyingHost (random.nextFloat());
    const auto scrambled = parameterValues (*processor);

    // Nothing was saved in this test, so the folder and the file are made by hand.
    root.file ("SubPresets").createDirectory();
    root.file ("SubPresets/Tape.Esp").replaceWithData (echoData.getData(), echoData.getSize());
    // The load menu is answered with "Tape", the file's name without the .Esp extension.
    dialogs->choose ("Tape");
    manager().loadSubPreset (4);

    // Switches and continuous echo values alike must equal the first set.
    for (auto id : { "echoSync", "echoLink", "echoLoop", "echoFilter", "echoFeedback", "echoMix" })
    {
        const auto index = parameter (*processor, id)->getParameterIndex();
        EXPECT_EQ (parameter (*processor, id)->getValue(), saved[(size_t) index]) << id;
    }
    // A chorus parameter, outside the loaded section, keeps its scrambled value.
    EXPECT_EQ (parameter (*processor, "chorusRate")->getValue(), scrambled[(size_t) parameter (*processor, "chorusRate")->getParameterIndex()]);
}

// Each row writes a chorus file, loads it into slot 2 and compares every parameter with the
// all-0.5 start plus the listed changes. Three stray bytes after two floats are ignored; a wrong
// magic or a file shorter than the magic changes nothing; a NaN or infinity leaves its entry
// alone, while 7.0 and -1.0 are clamped to 1.0 and 0.0.
TEST_F (SubPresetTest, PartialOddAndForeignFiles)
{
    struct Row
    {
        const char* what;
        juce::MemoryBlock data;
        std::vector<std::pair<const char*, float>> expected;   // chorus parameters that change
    };
    const Row rows[] = {
        { "two floats and a stray byte", floatsFile ({ 0.25f, 0.75f }, "RFN2", 3), { { "chorusRate", 0.25f }, { "chorusRange", 0.75f } } },
        { "wrong magic", floatsFile ({ 0.25f, 0.75f }, "RFN1"), {} },
        { "three bytes", juce::MemoryBlock ("RFN", 3), {} },
        { "non-finite and out of range", floatsFile ({ std::numeric_limits<float>::quiet_NaN(), 7.0f, -1.0f,
                                                       std::numeric_limits<float>::infinity() }),
          { { "chorusRange", 1.0f }, { "chorusFeedback", 0.0f } } },
    };

    root.file ("SubPresets").createDirectory();
    for (const auto& row : rows)
    {
        // Reset for every row so one row's loaded values cannot leak into the next.
        for (auto* p : processor->getParameters())
            p->setValueNotifyingHost (0.5f);
        const auto before = parameterValues (*processor);

        const auto file = root.file ("SubPresets/Case.Csp");
        file.replaceWithData (row.data.getData(), row.data.getSize());
        dialogs->choose ("Case");
        manager().loadSubPreset (2);

        EXPECT_EQ (manager().subPresetPaths[2], file.getFullPathName()) << row.what; // remembered even when unusable
        // Starts from the state before loading and overwrites only the listed chorus entries,
        // found by host index.
        auto expected = before;
        for (const auto& [id, value] : row.expected)
            expected[(size_t) parameter (*processor, id)->getParameterIndex()] = value;
        const auto after = parameterValues (*processor);
        for (size_t i = 0; i < after.size(); ++i)
            EXPECT_NEAR (after[i], expected[i], 0.002f) << row.what << " " << processor->getParameters()[(int) i]->getName (100);
    }
}

TEST_F (SubPresetTest, RandomiserFollowsTheGeneratorAndTheTable)
{
    // A fixed generator state makes the next outputs known; each output is a 32-bit generator
    // result divided by 2^32, so it lies in [0, 1).
    SeedX = 0xE9B820CF;
    XorU = 0xD74A3516;
    EXPECT_EQ (nextRandomiserValue(), (float) (0x28AA36A8 / 4294967296.0));
    EXPECT_EQ (nextRandomiserValue(), (float) (0x3F025A19 / 4294967296.0));
    EXPECT_EQ (nextRandomiserValue(), (float) (0x685CD381 / 4294967296.0));

    // Randomising the Phltr section changes exactly its four continuous
    // values and steps the generator four times.
    SeedX = 0xE9B820CF;
    XorU = 0xD74A3516;
    const auto before = parameterValues (*processor);
    // Slot 3 is the Phltr section: 9 entries, 5 of them never randomised, leaving 4.
    manager().RandomiseSubPreset (3);

    juce::StringArray changed;
    const auto after = parameterValues (*processor);
    // Every parameter that differs is collected in host order, so the joined string also proves
    // that no other parameter moved.
    for (size_t i = 0; i < after.size(); ++i)
        if (after[i] != before[i])
            changed.add (dynamic_cast<juce::AudioProcessorParameterWithID*> (processor->getParameters()[(int) i])->paramID);
    EXPECT_EQ (changed.joinIntoString (","), "phltrPeakRes,phltrPeakWidth,phltrPeakScale,phltrCutoff");

    // Reference run: four plain generator steps from the same start, to compare with the state the
    // randomiser leaves.
    SeedX = 0xE9B820CF;
    XorU = 0xD74A3516;
    for (int i = 0; i < 4; ++i)
        nextRandomiserValue();
    const auto afterFour = std::pair { SeedX, XorU };
    SeedX = 0xE9B820CF;
    XorU = 0xD74A3516;
    manager().RandomiseSubPreset (3);
    EXPECT_EQ (std::pair (SeedX, XorU), afterFour);

    // Slots without a section do nothing.
    const auto state = std::pair { SeedX, XorU };
    // -1 lies below the first slot and 5, 19 and 20 lie past the fifth section; load, save and
    // randomise are each tried on every one.
    for (int slot : { -1, 5, 19, 20 })
    {
        manager().RandomiseSubPreset (slot);
        manager().loadSubPreset (slot);
        manager().saveSubPreset (slot);
    }
    EXPECT_EQ (std::pair (SeedX, XorU), state);
    // No dialog was asked, so load and save returned before showing any menu.
    EXPECT_TRUE (dialogs->asked.isEmpty());
}

// For each section the fixed entries go to an end of their range and every other parameter to 0.3,
// then the section is randomised. The generator must have stepped once per randomisable entry, and
// only those entries may differ afterwards.
TEST_F (SubPresetTest, RandomiserNeverMovesTheFixedEntriesOfAnySection)
{
    for (const auto& section : sections)
    {
        // Everything somewhere in the middle, the entries that must stay put at
        // the end of their range away from their defaults.
        for (auto* p : processor->getParameters())
            p->setValueNotifyingHost (0.3f);
        for (auto* id : section.neverRandomised)
        {
            auto* p = parameter (*processor, id);
            ASSERT_NE (p, nullptr) << id;
            // The end farther from the default: a default below 0.5 gives 1.0, otherwise 0.0, so a
            // randomiser that reset a fixed entry to its default would also be caught.
            p->setValueNotifyingHost (p->getDefaultValue() < 0.5f ? 1.0f : 0.0f);
            // Without a difference from the default, an entry reset by the randomiser would look
            // unchanged.
            ASSERT_NE (p->getValue(), p->getDefaultValue()) << id;
        }
        const auto before = parameterValues (*processor);

        juce::StringArray randomisable;
        // Ids are compared by content with strcmp, not by pointer.
        for (auto* id : section.ids)
            if (std::find_if (section.neverRandomised.begin(), section.neverRandomised.end(),
                              [id] (const char* fixed) { return std::strcmp (id, fixed) == 0; }) == section.neverRandomised.end())
                randomisable.add (id);

        // Where the generator should end up: one step per randomisable entry.
        const auto start = std::pair { SeedX, XorU };
        // Steps the generator to find the expected end state; the start is restored afterwards for
        // the real run.
        for (int i = 0; i < randomisable.size(); ++i)
            nextRandomiserValue();
        const auto expectedState = std::pair { SeedX, XorU };
        std::tie (SeedX, XorU) = start;

        manager().RandomiseSubPreset (section.slot);
        EXPECT_EQ (std::pair (SeedX, XorU), expectedState) << "slot " << section.slot;

        // Only randomisable entries of this section may have moved.
        const auto after = parameterValues (*processor);
        // Randomisable entries are not checked for change, since a random draw may equal the old
        // value; every other parameter, including those of other sections, must be unchanged.
        for (size_t i = 0; i < after.size(); ++i)
        {
            const auto& id = dynamic_cast<juce::AudioProcessorParameterWithID*> (processor->getParameters()[(int) i])->paramID;
            if (! randomisable.contains (id))
            {
                EXPECT_EQ (after[i], before[i]) << "slot " << section.slot << " " << id;
            }
        }
    }
}
