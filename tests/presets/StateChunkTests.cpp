// The host state chunk: its exact bytes, the restore rules, and chunks that
// must change nothing.

#include "HandWrittenChunk.h"
#include "PresetTestSupport.h"

#include "presets/StateChunk.h"

#include <thread>

using namespace presets_test;

namespace
{
    juce::String textOf (const juce::MemoryBlock& chunk)
    {
        // Skips the 8 header bytes and drops the final zero byte. For example, a 100-byte chunk
        // gives 91 bytes of text starting at offset 8. The chunk must hold at least 9 bytes.
        return juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 8, (int) chunk.getSize() - 9);
    }

    // A chunk of one "RFN_Preset" element with the given attributes in order.
    juce::MemoryBlock chunkWith (std::initializer_list<std::pair<const char*, juce::String>> attributes)
    {
        // New attributes are appended in list order, so tests control attribute positions as well
        // as values.
        juce::XmlElement root ("RFN_StateInfo");
        auto* preset = root.createNewChildElement ("RFN_Preset");
        for (const auto& [name, value] : attributes)
            preset->setAttribute (name, value);
        return chunkOf (root);
    }

    struct Snapshot
    {
        // Captures every field a restore is expected to touch: parameter values, path, name, both
        // window sizes, sub-preset paths and text entries.
        explicit Snapshot (Dravolune2AudioProcessor& p)
            : values (parameterValues (p)),
              path (p.presetManager->presetPath),
              name (p.presetManager->presetName),
              stored (p.presetManager->storedSize.load()),
              current (p.presetManager->currentSize.load()),
              subPresets (p.presetManager->subPresetPaths),
              texts (p.presetManager->textEntries)
        {
        }

        bool operator== (const Snapshot& o) const
        {
            // All fields must match, so a partly applied chunk shows up as inequality.
            return values == o.values && path == o.path && name == o.name && stored == o.stored && current == o.current
                && subPresets == o.subPresets && texts == o.texts;
        }

        std::vector<float> values;
        juce::String path, name;
        WindowSize stored, current;
        std::array<juce::String, 20> subPresets, texts;
    };
}

using StateChunkTest = PresetFixture;

TEST_F (StateChunkTest, DefaultChunkHasTheExactBytes)
{
    const auto chunk = stateOf (*processor);

    const auto golden = juce::File (DRAVOLUNE2_SOURCE_DIR).getChildFile ("tests/presets/data/default-chunk.bin");
    juce::MemoryBlock expected;
    // When the golden file can't be loaded, the current chunk is written to the artefact folder
    // and FAIL() ends the test, so the checks below don't run.
    if (! golden.loadFileAsData (expected))
    {
        juce::File (DRAVOLUNE2_ARTEFACT_DIR).getChildFile ("default-chunk.bin").replaceWithData (chunk.getData(), chunk.getSize());
        FAIL() << "missing " << golden.getFullPathName() << "; the current chunk is in the artefact folder";
    }
    EXPECT_EQ (chunk, expected) << textOf (chunk);

    // The wrapper: magic, L = size - 9, the text, a final zero byte.
    ASSERT_GT (chunk.getSize(), 9u);
    const auto* bytes = static_cast<const char*> (chunk.getData());
    // The magic and the length field are both read little-endian.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes), 0x21324356u);
    // The length field is the size minus 9: 8 header bytes plus the trailing zero.
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), (juce::uint32) chunk.getSize() - 9);
    EXPECT_EQ (bytes[chunk.getSize() - 1], 0);

    // 141 attributes: path, 20 sub-preset paths, 20 texts, size, 98 parameters in host order.
    const auto xml = juce::parseXML (textOf (chunk));
    ASSERT_NE (xml, nullptr);
    const auto* preset = xml->getChildByName ("RFN_Preset");
    ASSERT_NE (preset, nullptr);
    // 141 = 1 path + 20 sub-presets + 20 texts + 2 size attributes + 98 parameters. So index 0 is
    // the path, 1–20 are sub-presets, 21–40 are texts, 41–42 are the size, and 43–140 are
    // parameters from xVector to param12.
    ASSERT_EQ (preset->getNumAttributes(), 141);
    EXPECT_EQ (preset->getAttributeName (0), "PresetPathName:");
    EXPECT_EQ (preset->getAttributeName (1), "SubPreset:1");
    EXPECT_EQ (preset->getAttributeName (21), "TxEnt:1");
    EXPECT_EQ (preset->getAttributeName (41), "GUI_W:");
    EXPECT_EQ (preset->getAttributeName (42), "GUI_H:");
    EXPECT_EQ (preset->getAttributeName (43), "xVector");
    EXPECT_EQ (preset->getAttributeName (140), "param12");
    // The declaration is followed by a single space, not a newline, before the root element.
    EXPECT_TRUE (textOf (chunk).startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <RFN_StateInfo><RFN_Preset "));
}

TEST_F (StateChunkTest, WritesTheWindowSizeAndRemembersIt)
{
    manager().setCurrentSize ({ 700, 565 });
    // Saving the state writes the current size and is expected to copy it into storedSize as well.
    const auto text = textOf (stateOf (*processor));

    // Sizes are written as decimals with ".0".
    EXPECT_TRUE (text.contains ("GUI_W:=\"700.0\" GUI_H:=\"565.0\"")) << text;
    EXPECT_EQ (manager().storedSize.load(), (WindowSize { 700, 565 }));
}

TEST_F (StateChunkTest, RoundTripRestoresEverythingExactly)
{
    // A fixed seed keeps the random parameter values repeatable between runs.
    juce::Random random (42);
    for (auto* p : processor->getParameters())
        p->setValueNotifyingHost (random.nextFloat());

    // The quote, ampersand and angle bracket must survive XML escaping. The name is expected to be
    // the file name without its extension.
    manager().presetPath = root.file ("Presets/Warm & \"Wide\" <1>.rfn").getFullPathName();
    for (int i = 0; i < 20; ++i)
    {
        // Non-ASCII UTF-8 bytes check that text is encoded and decoded without loss.
        manager().subPresetPaths[(size_t) i] = "/sub/" + juce::String (i) + " \xc3\xa9t\xc3\xa9";
        manager().textEntries[(size_t) i] = "text " + juce::String (i) + " & more";
    }
    manager().setCurrentSize ({ 880, 710 });
    const auto chunk = stateOf (*processor);

    TempRoot otherRoot;
    // A processor in a separate folder, so nothing on disk can supply the restored values.
    auto fresh = makeProcessor (otherRoot.folder);
    fresh->setStateInformation (chunk.getData(), (int) chunk.getSize());

    EXPECT_EQ (parameterValues (*fresh), parameterValues (*processor));
    EXPECT_EQ (fresh->presetManager->presetPath, manager().presetPath);
    EXPECT_EQ (fresh->presetManager->presetName, "Warm & \"Wide\" <1>");
    EXPECT_EQ (fresh->presetManager->subPresetPaths, manager().subPresetPaths);
    EXPECT_EQ (fresh->presetManager->textEntries, manager().textEntries);
    EXPECT_EQ (fresh->presetManager->storedSize.load(), (WindowSize { 880, 710 }));
    // Saving the restored state must reproduce the original chunk byte for byte.
    EXPECT_EQ (stateOf (*fresh), chunk);
}

TEST_F (StateChunkTest, WindowSizeFollowsTheStoredWidthOnly)
{
    struct Row { const char* width; const char* height; WindowSize expected; };
    // The stored height is ignored: height is derived from the clamped, truncated width, with 619
    // giving 500, 700 giving 565 and 1238 giving 1000. The width range is 619 to 1238. Any width
    // that is not a usable finite number, or is missing, is expected to yield a default
    // WindowSize, not the previous 800 × 646.
    const Row rows[] = {
        { "619.9", "1", { 619, 500 } },      // truncated, height from the width
        { "700", "565", { 700, 565 } },
        { "1238.0", "1000.0", { 1238, 1000 } },
        { "100", "500", { 619, 500 } },      // clamped up
        { "99999", "5", { 1238, 1000 } },    // clamped down
        { "0", "500", {} },
        { "-700", "565", {} },
        { "0.5", "500", {} },
        { "nan", "500", {} },
        { "inf", "500", {} },
        { "1e400", "500", {} },
        { "wide", "500", {} },
        { nullptr, "500", {} },              // missing
    };

    for (const auto& row : rows)
    {
        // Both sizes are reset before each row so no row inherits the result of the previous one.
        manager().storedSize.store ({ 800, 646 });
        manager().currentSize.store ({ 800, 646 });

        juce::XmlElement xml ("RFN_StateInfo");
        // A minimal chunk with only a path and the size; no parameters are touched.
        auto* preset = xml.createNewChildElement ("RFN_Preset");
        preset->setAttribute ("PresetPathName:", "");
        if (row.width != nullptr)
            preset->setAttribute ("GUI_W:", row.width);
        preset->setAttribute ("GUI_H:", row.height);
        const auto chunk = chunkOf (xml);
        processor->setStateInformation (chunk.getData(), (int) chunk.getSize());

        EXPECT_EQ (manager().storedSize.load(), row.expected) << (row.width != nullptr ? row.width : "missing");
        EXPECT_EQ (manager().currentSize.load(), row.expected) << (row.width != nullptr ? row.width : "missing");
    }
}

TEST_F (StateChunkTest, SkipsTheLeadingAttributesByPosition)
{
    // Without text entries the parameters start at the 24th attribute, with
    // them at the 44th; the old format at the 4th. Attributes before that are
    // skipped whatever they are called.
    struct Row { int textEntries; bool newFormat; int firstApplied; };
    // firstApplied is the count of leading attributes: 1 path + 20 sub-presets + 2 sizes = 23;
    // adding 20 texts gives 43; the old format has 1 name + 2 sizes = 3.
    const Row rows[] = { { 0, true, 23 }, { 20, true, 43 }, { 0, false, 3 } };

    for (const auto& row : rows)
    {
        auto fresh = makeProcessor (root.folder);

        juce::XmlElement xml ("RFN_StateInfo");
        auto* preset = xml.createNewChildElement ("RFN_Preset");
        if (row.newFormat)
            preset->setAttribute ("PresetPathName:", "/p/Name.rfn");
        else
            preset->setAttribute ("My_Warm_Pad", "ignored");
        for (int i = 1; i <= (row.newFormat ? 20 : 0); ++i)
            preset->setAttribute ("SubPreset:" + juce::String (i), "");
        for (int i = 1; i <= row.textEntries; ++i)
            preset->setAttribute ("TxEnt:" + juce::String (i), "t" + juce::String (i));
        preset->setAttribute ("GUI_W:", 700.0);
        preset->setAttribute ("GUI_H:", 565.0);

        // Fill up to the first parameter position with parameter names that
        // must be skipped, then one that must apply.
        const char* skipped[] = { "echoMix", "chorusRate" };
        int index = 0;
        while (preset->getNumAttributes() < row.firstApplied)
            preset->setAttribute (skipped[index++ % 2], 0.9);
        // Appended directly after the leading attributes, at position firstApplied, so it is the
        // first parameter that must take effect.
        preset->setAttribute ("echoFeedback", 0.25);

        const auto chunk = chunkOf (xml);
        fresh->setStateInformation (chunk.getData(), (int) chunk.getSize());

        EXPECT_FLOAT_EQ (parameter (*fresh, "echoFeedback")->getValue(), 0.25f) << row.firstApplied;
        EXPECT_NE (parameter (*fresh, "echoMix")->getValue(), 0.9f) << row.firstApplied;
        EXPECT_EQ (fresh->presetManager->presetName, row.newFormat ? "Name" : "My Warm Pad") << row.firstApplied;
        EXPECT_EQ (fresh->presetManager->textEntries[0], row.textEntries > 0 ? "t1" : "") << row.firstApplied;
        // The old format carries no path, so the fresh manager's empty path is expected to stay
        // unchanged.
        EXPECT_EQ (fresh->presetManager->presetPath, row.newFormat ? "/p/Name.rfn" : "") << row.firstApplied;
    }
}

TEST_F (StateChunkTest, OldFormatNamesThatAreNoXmlNamesStillApply)
{
    // The old format names the preset in its first attribute; older versions
    // wrote names such as "80s_Lead" that are no valid XML names. Only that
    // name is read; the values after the sizes apply as always.
    struct Row { const char* prefix; const char* firstName; const char* shown; };
    const Row rows[] = {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?> ", "80s_Lead", "80s Lead" },
        { "", "-6dB_Pad", "-6dB Pad" },
        { "", ".Pad", ".Pad" },
        { "", "_90s_Keys", " 90s Keys" },        // already valid, kept as written
        { "", "__7", "  7" },
        { "", "My_Warm_Pad", "My Warm Pad" },
        { " \r\n\t<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "Blank_Lead", "Blank Lead" },
    };

    for (const auto& row : rows)
    {
        auto fresh = makeProcessor (root.folder);
        fresh->presetManager->presetPath = "/kept/Path.rfn";

        juce::String text (row.prefix);
        // The text is assembled by hand because names such as "80s_Lead", "3d_Depth" and "-x" are
        // not valid XML names. "3d_Depth" and "-x" sit between the two checked parameters, so
        // echoMix must still apply after them.
        text << "<RFN_StateInfo><RFN_Preset " << row.firstName << "=\"\" GUI_W:=\"700.0\" GUI_H:=\"565.0\""
             << " echoFeedback=\"0.25\" 3d_Depth=\"0.5\" -x=\"1\" echoMix=\"0.75\"/></RFN_StateInfo>";
        const auto chunk = chunkOfText (text);

        fresh->setStateInformation (chunk.getData(), (int) chunk.getSize());

        EXPECT_EQ (fresh->presetManager->presetName, row.shown) << row.firstName;
        // The old format has no path attribute, so the path set before the restore must be kept.
        EXPECT_EQ (fresh->presetManager->presetPath, "/kept/Path.rfn") << row.firstName;
        EXPECT_EQ (fresh->presetManager->currentSize.load(), (WindowSize { 700, 565 })) << row.firstName;
        EXPECT_FLOAT_EQ (parameter (*fresh, "echoFeedback")->getValue(), 0.25f) << row.firstName;
        EXPECT_FLOAT_EQ (parameter (*fresh, "echoMix")->getValue(), 0.75f) << row.firstName;
    }
}

TEST_F (StateChunkTest, ValuesAreClampedUnknownIdsAndNonFiniteValuesIgnored)
{
    const auto feedbackBefore = parameter (*processor, "echoFeedback")->getValue();
    const auto mixBefore = parameter (*processor, "echoMix")->getValue();
    const auto inputBefore = parameter (*processor, "echoInput")->getValue();
    // chorusRate must start above 0 so that a restore reading it as 0 is a visible change.
    ASSERT_GT (parameter (*processor, "chorusRate")->getValue(), 0.0f);

    juce::XmlElement xml ("RFN_StateInfo");
    auto* preset = xml.createNewChildElement ("RFN_Preset");
    preset->setAttribute ("PresetPathName:", "");
    for (int i = 1; i <= 20; ++i)
        preset->setAttribute ("SubPreset:" + juce::String (i), "");
    preset->setAttribute ("GUI_W:", "0");
    preset->setAttribute ("GUI_H:", "0");
    // Each value exercises one rule: an unknown ID is ignored; 7 and -2 are clamped to 1 and 0;
    // nan and inf are ignored; non-numeric text reads as 0; an overflowing exponent reads as
    // infinity and is ignored; an underflowing one reads as 0.
    for (auto [name, value] : { std::pair { "noSuchParameter", "0.3" }, { "xVector", "7" }, { "yVector", "-2" },
                                { "echoFeedback", "nan" }, { "echoMix", "inf" }, { "sornWowAmp", "0.25" },
                                { "chorusRange", "not a number" }, { "echoInput", "1e9999999999" },
                                { "chorusRate", "1e-9999999999" } })
        preset->setAttribute (name, value);
    const auto chunk = chunkOf (xml);
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());

    EXPECT_EQ (parameter (*processor, "xVector")->getValue(), 1.0f);
    EXPECT_EQ (parameter (*processor, "yVector")->getValue(), 0.0f);
    EXPECT_EQ (parameter (*processor, "echoFeedback")->getValue(), feedbackBefore);
    EXPECT_EQ (parameter (*processor, "echoMix")->getValue(), mixBefore);
    EXPECT_EQ (parameter (*processor, "sornWowAmp")->getValue(), 0.25f);
    EXPECT_EQ (parameter (*processor, "chorusRange")->getValue(), 0.0f); // no number reads as 0
    EXPECT_EQ (parameter (*processor, "echoInput")->getValue(), inputBefore); // an endless exponent: infinity
    EXPECT_EQ (parameter (*processor, "chorusRate")->getValue(), 0.0f);        // or 0
    // Checks that the engine-side atomic is updated, not only the host-visible parameter.
    EXPECT_EQ (processor->params.xVector.load(), 1.0f);                  // the engine's value follows
}

TEST_F (StateChunkTest, PresetFileLoadKeepsItsOwnPath)
{
    manager().presetPath = "/where/it/is/Now.rfn";
    const auto chunk = chunkWith ({ { "PresetPathName:", "/where/it/was/Then.rfn" } });

    // A loadingFlag of -1 marks a preset file load. The chunk's own path is expected to be
    // ignored, and the name to follow the manager's current path. The flag is put back at once so
    // later tests see normal restores.
    manager().loadingFlag = -1;
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    manager().loadingFlag = 0;

    EXPECT_EQ (manager().presetPath, "/where/it/is/Now.rfn");
    EXPECT_EQ (manager().presetName, "Now");
}

TEST_F (StateChunkTest, RejectedChunksChangeNothing)
{
    juce::Random random (3);
    // Random, non-default state, so any partial apply changes the snapshot.
    for (auto* p : processor->getParameters())
        p->setValueNotifyingHost (random.nextFloat());
    manager().presetPath = "/x/Keep.rfn";
    manager().presetName = "Keep";
    manager().textEntries[3] = "kept";
    manager().storedSize.store ({ 700, 565 });
    manager().currentSize.store ({ 700, 565 });

    // The valid text differs from the current state in path and width, so any damaged copy of it
    // that was applied would be detected.
    const auto valid = chunkWith ({ { "PresetPathName:", "/y/Other.rfn" }, { "GUI_W:", "900" } });
    const auto validText = textOf (valid);

    juce::String deep ("<?xml version=\"1.0\"?> ");
    for (int i = 0; i < 5000; ++i)
        deep << "<a>";
    juce::String wide ("<RFN_StateInfo><RFN_Preset");
    for (int i = 0; i < 5000; ++i)
        wide << " a" << i << "=\"1\"";
    wide << "/></RFN_StateInfo>";
    juce::String many ("<RFN_StateInfo>");
    for (int i = 0; i < 2000; ++i)
        many << "<RFN_Preset PresetPathName:=\"/z/Many.rfn\"/>";
    many << "</RFN_StateInfo>";

    juce::MemoryBlock badUtf8 = chunkOfText (validText);
    // Offsets 20 and 21 fall inside the text. A 0xC3 lead byte followed by 0x28, which is not a
    // continuation byte, makes the UTF-8 invalid.
    static_cast<char*> (badUtf8.getData())[20] = (char) 0xC3;
    static_cast<char*> (badUtf8.getData())[21] = (char) 0x28;

    struct Row { const char* what; juce::MemoryBlock chunk; };
    const Row rows[] = {
        { "empty", {} },
        { "eight bytes", juce::MemoryBlock (valid.getData(), 8) },
        { "wrong magic", chunkOfText (validText, 0x21324357) },
        { "zero length", chunkOfText (validText, 0x21324356, -(int) validText.getNumBytesAsUTF8()) },
        { "negative length", chunkOfText (validText, 0x21324356, -(int) validText.getNumBytesAsUTF8() - 5) },
        { "text starts with zero", chunkOfText (validText, 0x21324356, 0, true) },
        { "not xml", chunkOfText ("RFN_StateInfo PresetPathName:=/y") },
        { "unclosed", chunkOfText ("<RFN_StateInfo><RFN_Preset PresetPathName:=\"/y/Other.rfn\"") },
        { "no children", chunkOfText ("<RFN_StateInfo/>") },
        { "invalid UTF-8", badUtf8 },
        { "nested 5000 deep", chunkOfText (deep) },
        { "5000 attributes", chunkOfText (wide) },
        { "2000 elements", chunkOfText (many) },
        { "processing instruction", chunkOfText ("<RFN_StateInfo><?x?><RFN_Preset PresetPathName:=\"/y/Other.rfn\"/></RFN_StateInfo>") },
        { "raw < in a value", chunkOfText ("<RFN_StateInfo><RFN_Preset PresetPathName:=\"/y/<Other.rfn\"/></RFN_StateInfo>") },
        { "doctype", chunkOfText ("<!DOCTYPE a [<!ENTITY e \"x\">]><RFN_StateInfo><RFN_Preset PresetPathName:=\"&e;\"/></RFN_StateInfo>") },
        { "larger than the cap", chunkOfText (validText + juce::String::repeatedString (" ", 1 << 20)) },
    };

    // Taken once, so every row is compared with the original state; a change made by an earlier
    // row also fails each later row.
    const Snapshot before (*processor);
    for (const auto& row : rows)
    {
        processor->setStateInformation (row.chunk.getData(), (int) row.chunk.getSize());
        EXPECT_TRUE (Snapshot (*processor) == before) << row.what;
    }
}

TEST_F (StateChunkTest, NeverReadsPastTheChunk)
{
    // A length field larger than the data and no final zero byte: the text is
    // what the data holds, read from an exactly sized heap block.
    const auto valid = chunkWith ({ { "PresetPathName:", "/y/Cut.rfn" } });
    // Dropping the last byte removes the final zero, and the length field is then overwritten with
    // 0x7fffffff.
    const auto size = valid.getSize() - 1;
    // An exactly sized heap block, so any read past the end lands outside the allocation, where
    // memory checkers can catch it.
    std::unique_ptr<char[]> exact (new char[size]);
    std::memcpy (exact.get(), valid.getData(), size);
    const juce::uint32 huge = 0x7fffffff;
    std::memcpy (exact.get() + 4, &huge, 4);

    processor->setStateInformation (exact.get(), (int) size);
    // The path is expected to come from the text that the data actually holds.
    EXPECT_EQ (manager().presetPath, "/y/Cut.rfn");
}

TEST_F (StateChunkTest, RestoreClearsThePendingResizeWithoutAnEditor)
{
    // A fresh manager starts with a pending resize; a restore with no editor must clear it.
    ASSERT_NE (manager().resizeOnRestore.load(), 0);
    const auto chunk = chunkWith ({ { "PresetPathName:", "" }, { "GUI_W:", "800" } });
    processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    EXPECT_EQ (manager().resizeOnRestore.load(), 0);
}

TEST_F (StateChunkTest, RestoreOnAnotherThreadNeverTearsTheWindowSize)
{
    // A host restoring off the message thread while the editor writes its
    // size: every size read is one that somebody wrote as a whole.
    const auto chunk = chunkWith ({ { "PresetPathName:", "" }, { "GUI_W:", "1000" } });
    std::atomic<bool> done { false };

    std::thread host ([&]
    {
        // 200 restores give the main loop many chances to overlap with a write.
        for (int i = 0; i < 200; ++i)
            processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
        done = true;
    });

    int torn = 0;
    while (! done)
    {
        manager().setCurrentSize ({ 700, 565 });
        manager().rememberCurrentSize();
        // All three ways of reading the size are checked on every pass.
        for (const auto size : { manager().currentSize.load(), manager().storedSize.load(), manager().getOpeningSize() })
            if (! (size == WindowSize { 700, 565 } || size == WindowSize { 1000, 807 }))
                ++torn;
    }
    host.join();
    EXPECT_EQ (torn, 0);
}

TEST_F (StateChunkTest, RestoreResizesAnEditorThatHasNotPaintedYet)
{
    auto* editor = processor->createEditorIfNeeded();
    ASSERT_NE (editor, nullptr);

    const auto restoreWidth = [this] (const char* width)
    {
        const auto chunk = chunkWith ({ { "PresetPathName:", "" }, { "GUI_W:", width } });
        processor->setStateInformation (chunk.getData(), (int) chunk.getSize());
    };

    // Armed (a new editor): the restore resizes it, on the message thread...
    manager().armResizeOnRestore();
    // When armed, the restore is expected to resize the editor directly on this thread.
    restoreWidth ("700");
    EXPECT_EQ (editor->getWidth(), 700);
    EXPECT_NEAR (editor->getHeight(), 565, 1);

    // ...and from a host thread by way of the message thread.
    manager().armResizeOnRestore();
    std::thread host ([&] { restoreWidth ("1000"); });
    host.join();
    // Runs the message loop for 50 ms so the resize posted from the host thread is carried out
    // before the checks.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_NEAR (editor->getHeight(), 807, 1);

    // After its first paint a restore leaves it alone.
    manager().clearResizeOnRestore();
    restoreWidth ("619");
    EXPECT_EQ (editor->getWidth(), 1000);

    // The processor is told first so it drops its pointer to the editor before the editor is
    // deleted.
    processor->editorBeingDeleted (editor);
    delete editor;
}
