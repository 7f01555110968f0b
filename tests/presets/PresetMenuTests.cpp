// The folder menus and dialogs, answered through the scripted seam.

#include "PresetTestSupport.h"

#include <unistd.h>

using namespace presets_test;

using PresetMenuTest = PresetFixture;

// With files at the top level and two folders down, the load menu lists subfolders first, then a
// separator, then the files of that level sorted ignoring case. Only ".rfn" files are listed.
TEST_F (PresetMenuTest, LoadMenuListsSortsTicksAndKeepsTheCurrentVisible)
{
    for (auto name : { "b", "A", "a2" })
        root.write ("Presets/" + juce::String (name) + ".rfn");
    root.write ("Presets/ignored.txt");
    root.write ("Presets/Deep/Er/Lead.rfn");   // only two levels down

    // The current path names a2, so a2 is the item that gets the tick and is kept visible.
    juce::String path = presetsPath ("a2.rfn");
    // No menu answer is scripted, so the menu is dismissed and the call returns 0.
    EXPECT_EQ (manager().getFileFromMenu (&path, "Load Preset", ".rfn", "Presets", "Preset"), 0);

    ASSERT_EQ (dialogs->menusShown.size(), 1u);
    // Each line follows the scripted dialogs' notation: "#" is the title, "---" a separator, ">"
    // and "<" open and close a submenu, "[x]" a tick, and " #n" an item ID. "A" sorts before "a2"
    // and "b" because case is ignored.
    const juce::StringArray expected {
        "# Load Preset", "---",
        "> Deep", "  > Er", "    Lead #2", "  <", "  ---", "<",
        "---", "A #7", "[x] a2 #8", "b #9",
    };
    EXPECT_EQ (dialogs->menusShown[0].joinIntoString ("\n"), expected.joinIntoString ("\n"));
    // The visible item is a2's ID, 8, the same item that carries the tick.
    EXPECT_EQ (dialogs->visibleItems[0], 8);
    EXPECT_EQ (path, presetsPath ("a2.rfn")); // dismissed: unchanged
}

TEST_F (PresetMenuTest, SortsByTheNameShownIgnoringCase)
{
    // Space and "-" sort before ".", so names compared with their extension
    // would list "Pad 2" before "Pad"; a folder is shown without what follows
    // its last dot too.
    for (auto name : { "Pad", "Pad 2", "lead", "Lead-B", "Keys.Soft/Warm", "Keys 2/Cold", "arp/Up" })
        root.write ("Presets/" + juce::String (name) + ".rfn");

    // Names equal but for case stay in the order the folder lists them.
    for (auto name : { "Zed", "zed", "ZED", "Alpha" })
        root.write ("Presets/Same/" + juce::String (name) + ".rfn");
    // These are the three names that differ only in case, taken in the order the directory
    // iterator returns them. The expectation then depends on a stable sort, not on the file
    // system's own order.
    juce::StringArray folderOrder;
    for (const auto& entry : juce::RangedDirectoryIterator (root.file ("Presets/Same"), false, "*.rfn"))
        if (entry.getFile().getFileNameWithoutExtension() != "Alpha")
            folderOrder.add (entry.getFile().getFileNameWithoutExtension());
    ASSERT_EQ (folderOrder.size(), 3);

    // An empty path matches no file, so nothing is ticked.
    juce::String path;
    manager().getFileFromMenu (&path, "Load Preset", ".rfn", "Presets", "Preset");
    ASSERT_EQ (dialogs->menusShown.size(), 1u);

    // Item IDs are cut off at the last " #", because this test checks only the names and their
    // order.
    juce::StringArray shown;
    for (const auto& line : dialogs->menusShown[0])
        shown.add (line.upToLastOccurrenceOf (" #", false, false));

    // "Alpha" comes before the Zed variants because it differs by more than case. "Keys.Soft" is
    // shown as "Keys" and sorts ahead of "Keys 2", just as "Pad" sorts ahead of "Pad 2".
    const juce::StringArray expected {
        "# Load Preset", "---",
        "> arp", "  Up", "<",
        "> Keys", "  Warm", "<",
        "> Keys 2", "  Cold", "<",
        "> Same", "  Alpha", "  " + folderOrder[0], "  " + folderOrder[1], "  " + folderOrder[2], "<",
        "---", "lead", "Lead-B", "Pad", "Pad 2",
    };
    EXPECT_EQ (shown.joinIntoString ("\n"), expected.joinIntoString ("\n"));
}

// The save menu has a NEW FOLDER... and a Save-As... item in every folder, even an empty one.
// Their IDs fall in the 5000s and 6000s, apart from file IDs such as One's 8.
TEST_F (PresetMenuTest, SaveMenuOffersEveryFolderWithItsOwnItems)
{
    root.write ("Presets/One.rfn");
    root.file ("Presets/Empty").createDirectory();

    juce::String path;
    manager().getFileFromMenu (&path, "Save Preset", ".rfn", "Presets", "Preset");

    ASSERT_EQ (dialogs->menusShown.size(), 1u);
    const juce::StringArray expected {
        "# Save Preset", "---",
        "> Empty", "  NEW FOLDER... #5001", "  ---", "  Save-As... #6002", "  ---", "<",
        "NEW FOLDER... #5005", "---", "Save-As... #6006", "---", "One #8",
    };
    EXPECT_EQ (dialogs->menusShown[0].joinIntoString ("\n"), expected.joinIntoString ("\n"));
}

// With no preset file to offer, the call returns 0 before showing anything, not even the menu.
TEST_F (PresetMenuTest, NothingToLoadShowsNoMenu)
{
    juce::String path;
    EXPECT_EQ (manager().getFileFromMenu (&path, "Load Preset", ".rfn", "Presets", "Preset"), 0);
    EXPECT_TRUE (dialogs->asked.isEmpty());
}

TEST_F (PresetMenuTest, ChoosingAnswersAndAsksAsExpected)
{
    // Each row scripts one pass through getFileFromMenu. The title picks the load or save flow,
    // item is the menu path to choose, texts and answers queue the dialog replies, and asked is
    // the expected transcript of every prompt.
    struct Row
    {
        const char* what;
        const char* title;
        const char* item;
        std::vector<juce::String> texts;
        std::vector<bool> answers;
        int result;
        const char* resultPath;   // relative to Presets; nullptr: unchanged
        juce::StringArray asked;
    };

    // Saving over an existing file, or Save-As with a name already taken, asks "Overwrite <name>
    // ?". A "no" answer, or an empty name, returns 0 and leaves the path alone.
    const Row rows[] = {
        { "load a file", "Load Preset", "Bass/Alpha", {}, {}, 1, "Bass/Alpha.rfn", { "menu" } },
        { "save over, yes", "Save Preset", "Bass/Alpha", {}, { true }, 1, "Bass/Alpha.rfn", { "menu", "yesno: Overwrite Alpha ?" } },
        { "save over, no", "Save Preset", "Bass/Alpha", {}, { false }, 0, nullptr, { "menu", "yesno: Overwrite Alpha ?" } },
        { "save as new", "Save Preset", "Bass/Save-As...", { "Fresh" }, {}, 1, "Bass/Fresh.rfn",
          { "menu", "text: Save As | Enter New Preset Name | Preset Name:  | Current" } },
        { "save as existing, yes", "Save Preset", "Save-As...", { "Top" }, { true }, 1, "Top.rfn",
          { "menu", "text: Save As | Enter New Preset Name | Preset Name:  | Current", "yesno: Overwrite Top ?" } },
        { "save as existing, no", "Save Preset", "Save-As...", { "Top" }, { false }, 0, nullptr,
          { "menu", "text: Save As | Enter New Preset Name | Preset Name:  | Current", "yesno: Overwrite Top ?" } },
        { "save as cancelled", "Save Preset", "Save-As...", { "" }, {}, 0, nullptr,
          { "menu", "text: Save As | Enter New Preset Name | Preset Name:  | Current" } },
    };

    // The two files are written once and shared by every row.
    root.write ("Presets/Bass/Alpha.rfn");
    root.write ("Presets/Top.rfn");

    for (const auto& row : rows)
    {
        // The transcript is cleared for each row, and both answer queues are replaced, so no
        // leftover answer carries into the next row.
        dialogs->asked.clear();
        dialogs->choose (row.item);
        dialogs->textAnswers.assign (row.texts.begin(), row.texts.end());
        dialogs->yesNoAnswers.assign (row.answers.begin(), row.answers.end());

        // The starting path lies outside the listed files. Its file name, "Current", shows up as
        // the initial text of the Save-As prompt in the expected transcripts.
        const auto before = presetsPath ("Elsewhere/Current.rfn");
        juce::String path = before;
        EXPECT_EQ (manager().getFileFromMenu (&path, row.title, ".rfn", "Presets", "Preset"), row.result) << row.what;
        EXPECT_EQ (path, row.resultPath != nullptr ? presetsPath (row.resultPath) : before) << row.what;
        EXPECT_EQ (dialogs->asked.joinIntoString ("\n"), row.asked.joinIntoString ("\n")) << row.what;
    }
}

TEST_F (PresetMenuTest, NewFolderShowsTheMenuAgainWithIt)
{
    root.write ("Presets/Top.rfn");
    // Two menu choices and two text replies are queued in the order they will be asked. "Keys"
    // names the new folder, and "Rhodes" is the Save-As name given after the menu reopens.
    dialogs->choose ("NEW FOLDER...");
    dialogs->textAnswers = { "Keys" };
    dialogs->choose ("Keys/Save-As...");
    dialogs->textAnswers.push_back ("Rhodes");

    juce::String path;
    EXPECT_EQ (manager().getFileFromMenu (&path, "Save Preset", ".rfn", "Presets", "Preset"), 1);
    EXPECT_TRUE (root.file ("Presets/Keys").isDirectory());
    EXPECT_EQ (path, presetsPath ("Keys/Rhodes.rfn"));
    // The folder prompt comes second, after the first menu, and its initial text is empty.
    EXPECT_EQ (dialogs->asked[1], "text: NEW FOLDER | Enter New Folder Name | Folder Name:  | ");
    ASSERT_EQ (dialogs->menusShown.size(), 2u);
    // The menu shown again already includes the folder just made.
    EXPECT_TRUE (dialogs->menusShown[1].contains ("> Keys"));
}

TEST_F (PresetMenuTest, NamesThatWouldLeaveTheirFolderAreRefused)
{
    root.write ("Presets/Top.rfn");

    // These are a blank name, the dot names, a hidden name, and names with either slash or a path
    // that climbs above Presets.
    for (auto name : { "   ", ".", "..", ".hidden", "a/b", "../../escape", "x\\y" })
    {
        // Save-As: refused like a cancel.
        dialogs->choose ("Save-As...");
        dialogs->textAnswers = { name };
        // The sentinel shows whether a refused name ever wrote to the path.
        juce::String path = "unchanged";
        EXPECT_EQ (manager().getFileFromMenu (&path, "Save Preset", ".rfn", "Presets", "Preset"), 0) << name;
        EXPECT_EQ (path, "unchanged") << name;

        // New folder: nothing made, the menu comes back (and is dismissed).
        dialogs->choose ("NEW FOLDER...");
        dialogs->textAnswers = { name };
        // The reopened menu has no scripted answer, so it is dismissed and the call returns 0.
        EXPECT_EQ (manager().getFileFromMenu (&path, "Save Preset", ".rfn", "Presets", "Preset"), 0) << name;
    }

    juce::StringArray entries;
    // The whole root is walked, skipping hidden entries. The parent of root is also searched for
    // "escape*", because "../../escape" from Presets would land there.
    for (const auto& entry : juce::RangedDirectoryIterator (root.folder, true, "*", juce::File::findFilesAndDirectories | juce::File::ignoreHiddenFiles))
        entries.add (entry.getFile().getRelativePathFrom (root.folder));
    for (const auto& entry : juce::RangedDirectoryIterator (root.folder.getParentDirectory(), false, "escape*", juce::File::findFilesAndDirectories))
        entries.add (entry.getFile().getFullPathName());
    // The list is sorted so the comparison does not depend on iteration order.
    entries.sort (false);
    EXPECT_EQ (entries.joinIntoString (","), "Presets,Presets/Top.rfn");
    // The walk above skips hidden entries, so ".hidden" is checked on its own.
    EXPECT_FALSE (root.file ("Presets/.hidden").exists());
}

TEST_F (PresetMenuTest, LargeTreesStayWithinTheMenuAndIdLimits)
{
    // The walk counts submenus as folders, and items with IDs from 1 to 4999 as files.
    struct Count { int files = 0, maxFileId = 0, folders = 0; };
    const auto count = [] (const juce::PopupMenu& menu)
    {
        Count c;
        std::function<void (const juce::PopupMenu&)> walk = [&] (const juce::PopupMenu& m)
        {
            for (juce::PopupMenu::MenuItemIterator it (m); it.next();)
            {
                const auto& item = it.getItem();
                if (item.subMenu != nullptr)
                {
                    ++c.folders;
                    walk (*item.subMenu);
                }
                else if (item.itemID > 0 && item.itemID < 5000)
                {
                    ++c.files;
                    c.maxFileId = juce::jmax (c.maxFileId, item.itemID);
                }
            }
        };
        walk (menu);
        return c;
    };

    // 6000 files: more file IDs than their range holds. Files beyond it are
    // left out; every ID still decodes as its own kind.
    for (int f = 0; f < 6; ++f)
        for (int i = 0; i < 1000; ++i)
            root.write ("Presets/Bank" + juce::String (f) + "/P" + juce::String (i).paddedLeft ('0', 4) + ".rfn", {});

    // The scripted answer records the menu's counts, then picks the top-level Save-As....
    Count seen;
    dialogs->menuAnswers.push_back ([&] (const juce::PopupMenu& menu)
    {
        seen = count (menu);
        return findItem (menu, "Save-As...");
    });
    dialogs->textAnswers = { "Last" };

    juce::String path;
    EXPECT_EQ (manager().getFileFromMenu (&path, "Save Preset", ".rfn", "Presets", "Preset"), 1);
    EXPECT_EQ (path, presetsPath ("Last.rfn"));
    // Only part of the 6000 files are listed, and the highest file ID reached is the last one the
    // file range holds.
    EXPECT_GT (seen.files, 4900);
    EXPECT_EQ (seen.maxFileId, 4999);

    // 300 folders, more than one tree's menus, and a link back up the tree:
    // the menu is built, bounded, and the link is not followed round.
    root.file ("Presets").deleteRecursively();
    // Three hundred folders with one file each, plus a link inside F000 that points back to
    // Presets, which makes a cycle.
    for (int f = 0; f < 300; ++f)
        root.write ("Presets/F" + juce::String (f).paddedLeft ('0', 3) + "/A" + juce::String (f) + ".rfn", {});
    ASSERT_EQ (::symlink (root.file ("Presets").getFullPathName().toRawUTF8(),
                          root.file ("Presets/F000/Loop").getFullPathName().toRawUTF8()), 0);

    // This answer records the counts and dismisses the menu, so the call returns 0.
    dialogs->menuAnswers.push_back ([&] (const juce::PopupMenu& menu)
    {
        seen = count (menu);
        return 0;
    });
    EXPECT_EQ (manager().getFileFromMenu (&path, "Load Preset", ".rfn", "Presets", "Preset"), 0);
    // More than half of the folders appear, but fewer than maximumMenus. This shows the cap cut
    // the tree short and the cycle did not repeat without end.
    EXPECT_GT (seen.folders, 150);
    EXPECT_LT (seen.folders, PresetManager::maximumMenus);
}

TEST_F (PresetMenuTest, PluginDeletedWhileAMenuOrDialogIsOpenIsNotTouched)
{
    // The host deletes the plug-in while a menu or dialog is open; the user
    // then answers. The flow returns without touching the deleted manager.
    struct DeletingDialogs : ScriptedDialogs
    {
        std::function<void()> deleteAt[3];   // menu, text, yes/no

        // Each override runs its deletion hook before handing back the scripted answer, so the
        // answer arrives after the processor is gone.
        int chooseFromMenu (const juce::PopupMenu& menu, int visible) override
        {
            if (deleteAt[0]) deleteAt[0]();
            return ScriptedDialogs::chooseFromMenu (menu, visible);
        }
        bool askForText (const juce::String& t, const juce::String& m, const juce::String& l, const juce::String& i, juce::String& r) override
        {
            if (deleteAt[1]) deleteAt[1]();
            return ScriptedDialogs::askForText (t, m, l, i, r);
        }
        bool askYesNo (const juce::String& title) override
        {
            if (deleteAt[2]) deleteAt[2]();
            return ScriptedDialogs::askYesNo (title);
        }
    };

    root.write ("Presets/Alpha.rfn");

    struct Row { const char* what; int step; const char* item; bool save; };
    const Row rows[] = {
        { "load, menu", 0, "Alpha", false },
        { "save over, yes/no", 2, "Alpha", true },
        { "save as, text", 1, "Save-As...", true },
        { "new folder, text", 1, "NEW FOLDER...", true },
    };

    for (const auto& row : rows)
    {
        // A fresh processor is made for each row, because the row before destroyed the last one.
        processor = makeProcessor (root.folder);
        auto scripted = std::make_shared<DeletingDialogs>();
        // Resetting the fixture's processor also destroys the PresetManager it owns.
        scripted->deleteAt[row.step] = [this] { processor.reset(); };
        scripted->choose (row.item);
        scripted->textAnswers = { "Beta" };
        scripted->yesNoAnswers = { true };
        // The test's own shared pointer keeps the dialogs alive after the processor that uses them
        // is destroyed.
        processor->presetManager->setDialogs (scripted);

        // This reference outlives its object once the hook fires, and it is used only to start the
        // call.
        auto& manager = *processor->presetManager;
        if (row.save)
            manager.savePreset (&manager.presetPath);
        else
            manager.loadPreset (&manager.presetPath);

        // A null processor shows that the hook fired during the flow.
        EXPECT_EQ (processor, nullptr) << row.what;
        // After deletion, the flow made neither a preset file nor a folder from the scripted
        // "Beta".
        EXPECT_FALSE (root.file ("Presets/Beta.rfn").exists()) << row.what;
        EXPECT_FALSE (root.file ("Presets/Beta").exists()) << row.what;
    }
}
