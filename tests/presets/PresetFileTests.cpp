// Saving, loading and stepping through preset files, the default preset, and
// hostile files and folders.

#include "PresetTestSupport.h"

#include "presets/PresetFiles.h"

#include <sys/stat.h>

using namespace presets_test;

using PresetFileTest = PresetFixture;

namespace
{
    juce::MemoryBlock contentOf (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return block;
    }

    // The XML text of a chunk file.
    juce::String chunkTextOf (const juce::File& file)
    {
        const auto block = contentOf (file);
        return block.getSize() < 9 ? juce::String() : juce::String::fromUTF8 (static_cast<const char*> (block.getData()) + 8, (int) block.getSize() - 9);
    }
}

TEST_F (PresetFileTest, SaveWritesTheStateUnderItsOwnPathAndName)
{
    parameter (*processor, "echoMix")->setValueNotifyingHost (0.8f);
    manager().textEntries[0] = juce::String::repeatedString ("long text ", 200);

    dialogs->choose ("Save-As...");
    dialogs->textAnswers = { "Wide" };
    manager().savePreset (&manager().presetPath);

    const auto file = root.file ("Presets/Wide.rfn");
    EXPECT_EQ (manager().presetPath, file.getFullPathName());
    EXPECT_EQ (manager().presetName, "Wide");
    EXPECT_EQ (contentOf (file), stateOf (*processor));
    EXPECT_TRUE (chunkTextOf (file).contains ("PresetPathName:=\"" + file.getFullPathName() + "\""));

    // Saving over it (after "Yes") with a shorter chunk leaves no trace of the old one.
    manager().textEntries[0] = {};
    dialogs->choose ("Wide");
    dialogs->yesNoAnswers = { true };
    manager().savePreset (&manager().presetPath);
    EXPECT_EQ (contentOf (file), stateOf (*processor));
    EXPECT_FALSE (chunkTextOf (file).contains ("long text"));

    // No temporary file is left behind.
    EXPECT_EQ (root.file ("Presets").getNumberOfChildFiles (juce::File::findFiles), 1);
}

TEST_F (PresetFileTest, LoadAppliesTheFileAndKeepsWhereItIsNow)
{
    parameter (*processor, "echoMix")->setValueNotifyingHost (0.8f);
    dialogs->choose ("Save-As...");
    dialogs->textAnswers = { "Moved" };
    manager().savePreset (&manager().presetPath);

    // The file moves into a folder; the state changes meanwhile.
    ASSERT_TRUE (root.file ("Presets/Moved.rfn").moveFileTo (root.write ("Presets/Sub/placeholder.txt").getSiblingFile ("Moved.rfn")));
    parameter (*processor, "echoMix")->setValueNotifyingHost (0.1f);

    dialogs->choose ("Sub/Moved");
    manager().loadPreset (&manager().presetPath);

    EXPECT_FLOAT_EQ (parameter (*processor, "echoMix")->getValue(), 0.8f);
    EXPECT_EQ (manager().presetPath, presetsPath ("Sub/Moved.rfn"));
    EXPECT_EQ (manager().presetName, "Moved");
}

TEST_F (PresetFileTest, NextAndPreviousStayInTheFolderAndWrap)
{
    struct Row
    {
        const char* what;
        std::vector<const char*> files;
        const char* current;
        int direction;
        int result;
        const char* expected;   // nullptr: unchanged
    };

    const Row rows[] = {
        { "next", { "Alpha", "Bravo", "Charlie" }, "Bravo", 1, 1, "Charlie" },
        { "next wraps", { "Alpha", "Bravo", "Charlie" }, "Charlie", 1, 1, "Alpha" },
        { "previous wraps", { "Alpha", "Bravo", "Charlie" }, "Alpha", -1, 1, "Charlie" },
        { "single file", { "Alpha" }, "Alpha", 1, 1, "Alpha" },
        { "single file back", { "Alpha" }, "Alpha", -1, 1, "Alpha" },
        { "short name divides, next", { "Alpha", "Bob", "Charlie" }, "Alpha", 1, 1, "Alpha" },
        { "short name divides, previous", { "Alpha", "Bob", "Charlie" }, "Charlie", -1, 1, "Charlie" },
        { "from short, next", { "Alpha", "Bob", "Charlie" }, "Bob", 1, 1, "Charlie" },
        { "from short, previous", { "Alpha", "Bob", "Charlie" }, "Bob", -1, 1, "Alpha" },
        { "short only, next", { "Bob" }, "Bob", 1, 1, "Bob" },          // never the empty path
        { "short only, previous", { "Bob" }, "Bob", -1, 1, "Bob" },
        { "short last, next", { "Alpha", "Bob" }, "Bob", 1, 1, "Bob" },
        { "subfolder is its own run", { "Alpha", "Sub/Delta", "Sub/Echo" }, "Sub/Echo", 1, 1, "Sub/Delta" },
        { "order of the names shown", { "Pads", "Pads 2", "lead", "Lead-B" }, "lead", 1, 1, "Lead-B" },
        { "order of the names shown, back", { "Pads", "Pads 2", "lead", "Lead-B" }, "Pads 2", -1, 1, "Pads" },
        { "not in the tree", { "Alpha" }, "Gone", 1, 1, nullptr },
        { "empty folder", {}, "Alpha", 1, 0, nullptr },
    };

    for (const auto& row : rows)
    {
        root.file ("Presets").deleteRecursively();
        root.file ("Presets").createDirectory();
        for (auto name : row.files)
            root.write ("Presets/" + juce::String (name) + ".rfn");

        const auto current = presetsPath (juce::String (row.current) + ".rfn");
        juce::String path = current;
        EXPECT_EQ (manager().getNextPrevFile (row.direction, &path, "Load Preset", ".rfn", "Presets", "Preset"), row.result) << row.what;
        EXPECT_EQ (path, row.expected != nullptr ? presetsPath (juce::String (row.expected) + ".rfn") : current) << row.what;
    }
    EXPECT_TRUE (dialogs->asked.isEmpty());
}

TEST_F (PresetFileTest, DefaultPresetAtStart)
{
    // No file: defaults and "Untitled".
    auto fresh = makeProcessor (root.folder);
    fresh->presetManager->applyDefaultPreset();
    EXPECT_EQ (fresh->presetManager->presetName, "Untitled");

    // A default saved through the menu: its values and its name.
    parameter (*processor, "echoMix")->setValueNotifyingHost (0.8f);
    dialogs->choose ("Save-As...");
    dialogs->textAnswers = { "Default" };
    manager().savePreset (&manager().presetPath);

    fresh = makeProcessor (root.folder);
    fresh->presetManager->applyDefaultPreset();
    EXPECT_EQ (fresh->presetManager->presetName, "Default");
    EXPECT_FLOAT_EQ (parameter (*fresh, "echoMix")->getValue(), 0.8f);

    // A few random bytes: defaults, and the file's full name.
    root.write ("Presets/Default.rfn", "\x01\x02garbage");
    fresh = makeProcessor (root.folder);
    const auto defaults = parameterValues (*fresh);
    fresh->presetManager->applyDefaultPreset();
    EXPECT_EQ (fresh->presetManager->presetName, "Default.rfn");
    EXPECT_EQ (parameterValues (*fresh), defaults);
}

TEST_F (PresetFileTest, HostilePathsAreNeverRead)
{
    // Stored paths (from a chunk) that name a device, a FIFO, a folder or a
    // huge file: stepping re-applies the stored path only if it is a regular
    // file within the size cap, and never blocks.
    root.write ("Presets/Alpha.rfn");
    const auto fifo = root.file ("fifo.rfn");
    ASSERT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0600), 0);
    const auto big = root.file ("big.rfn");
    {
        juce::FileOutputStream out (big);
        const auto chunk = stateOf (*processor);
        out.write (chunk.getData(), chunk.getSize() - 1);
        for (int i = 0; i < (1 << 20); ++i)
            out.writeByte (' ');
    }

    for (const auto& hostile : { juce::String ("/dev/zero"), fifo.getFullPathName(), root.folder.getFullPathName(),
                                 big.getFullPathName(), juce::String ("relative/path.rfn"), juce::String ("~") })
    {
        manager().presetPath = hostile;
        manager().presetName = "Kept";
        const auto before = parameterValues (*processor);

        manager().loadNextPrevPreset (1);

        EXPECT_EQ (manager().presetPath, hostile);
        EXPECT_EQ (manager().presetName, "Kept") << hostile;
        EXPECT_EQ (parameterValues (*processor), before) << hostile;
        EXPECT_FALSE (PresetFiles::readRegularFile (hostile).has_value()) << hostile;
    }

    // The default preset as a FIFO does not hang the start either.
    ASSERT_EQ (::mkfifo (root.file ("Presets/Default.rfn").getFullPathName().toRawUTF8(), 0600), 0);
    auto fresh = makeProcessor (root.folder);
    fresh->presetManager->applyDefaultPreset();
    EXPECT_EQ (fresh->presetManager->presetName, "Untitled");
}

TEST_F (PresetFileTest, FailedSaveKeepsTheOldFileThePathAndTheName)
{
    manager().presetPath = presetsPath ("Old.rfn");
    manager().presetName = "Old";

    // "Presets" is a regular file, so nothing can be saved below it (this
    // holds for root as well, unlike a folder without write permission).
    root.write ("Presets", "not a folder");
    dialogs->choose ("Save-As...");
    dialogs->textAnswers = { "New" };
    manager().savePreset (&manager().presetPath);
    EXPECT_EQ (manager().presetPath, presetsPath ("Old.rfn"));
    EXPECT_EQ (manager().presetName, "Old");
    EXPECT_EQ (root.file ("Presets").loadFileAsString(), "not a folder");

    // The target is a folder that a file cannot replace: it stays, and no
    // temporary file is left.
    root.file ("Presets").deleteFile();
    root.write ("Presets/Taken.rfn/inside.txt", "kept");
    dialogs->choose ("Save-As...");
    dialogs->textAnswers = { "Taken" };
    dialogs->yesNoAnswers = { true };
    manager().savePreset (&manager().presetPath);
    EXPECT_EQ (manager().presetPath, presetsPath ("Old.rfn"));
    EXPECT_EQ (manager().presetName, "Old");
    EXPECT_EQ (root.file ("Presets/Taken.rfn/inside.txt").loadFileAsString(), "kept");
    EXPECT_EQ (root.file ("Presets").getNumberOfChildFiles (juce::File::findFiles, "*"), 0);
}
