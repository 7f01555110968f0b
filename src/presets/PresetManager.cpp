/*
 * Builds the preset menus from the folder tree under rootFolder and runs the modal load, save and
 * new-folder flows on them. It also writes and reads preset files through the processor's own
 * state save and restore. getDirMenu walks the folders recursively, filling one PopupMenu per
 * folder in menus and one itemPaths entry per registered item, so a chosen item ID leads back to
 * its file or folder. The counters, menus, itemPaths and folderChain are shared build state:
 * resetMenuBuild clears them before each build, and getFileFromMenu copies what it needs and
 * clears them again before any modal call. getNextPrevFile rebuilds the same tree without showing
 * it, only to find the files next to the current one.
 */
#include "PresetManager.h"

#include "PresetDialogs.h"
#include "PresetFiles.h"
#include "processor/PluginProcessor.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

const juce::String directorySeperator ("/");

namespace
{
    // The marker entry that stands before and after each folder's files.
    const juce::String pmDummy;

    // Orders entries by the name the menu shows (without the extension),
    // ignoring case. The sort is stable: entries whose names compare equal
    // keep the order in which the folder listed them.
    void sortByName (std::vector<juce::File>& files, std::vector<int>* companions = nullptr)
    {
        // order is a permutation of indices, so the optional companions vector can be reordered in
        // step with files.
        std::vector<size_t> order (files.size());
        std::iota (order.begin(), order.end(), size_t { 0 });

        std::vector<juce::String> names;
        names.reserve (files.size());
        for (const auto& file : files)
            names.push_back (file.getFileNameWithoutExtension());

        // Names are read once up front, so the comparison does not rebuild them on every call.
        std::stable_sort (order.begin(), order.end(),
                          [&names] (size_t a, size_t b) { return names[a].compareIgnoreCase (names[b]) < 0; });

        std::vector<juce::File> sortedFiles;
        std::vector<int> sortedCompanions;
        sortedFiles.reserve (files.size());
        for (const auto index : order)
        {
            sortedFiles.push_back (files[index]);
            if (companions != nullptr)
                sortedCompanions.push_back ((*companions)[index]);
        }

        files = std::move (sortedFiles);
        if (companions != nullptr)
            *companions = std::move (sortedCompanions);
    }

    // The folder's real location, links resolved, to recognise a folder that
    // a link leads back into.
    juce::String realPathOf (const juce::File& folder)
    {
        // realpath is given a PATH_MAX buffer; when it fails (for example on a missing folder),
        // the unresolved path is compared instead.
        char resolved[PATH_MAX];
        if (::realpath (folder.getFullPathName().toRawUTF8(), resolved) != nullptr)
            return juce::String::fromUTF8 (resolved);
        return folder.getFullPathName();
    }
}

PresetManager::PresetManager (Dravolune2AudioProcessor* owner) : PresetManager (owner, defaultRootFolder()) {}

PresetManager::PresetManager (Dravolune2AudioProcessor* owner, const juce::File& root)
    : rootFolder (root),
      audioProcessor (owner),
      dialogs (std::make_shared<ModalPresetDialogs>()),
      aliveFlag (std::make_shared<std::atomic<bool>> (true))
{
    if (! rootFolder.exists())
        rootFolder.createDirectory();
}

PresetManager::~PresetManager()
{
    // Flows and windows holding a copy of the flag see false and stop before touching this object.
    aliveFlag->store (false);
}

juce::File PresetManager::defaultRootFolder()
{
   #if JUCE_LINUX || JUCE_BSD
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
   #else
    const auto documents = juce::File::getSpecialLocation (juce::File::commonDocumentsDirectory);
   #endif
    return documents.getChildFile ("Dravolune2");
}

void PresetManager::setDialogs (std::shared_ptr<PresetDialogs> newDialogs)
{
    // A null argument keeps the current dialogs, so dialogs is never null.
    if (newDialogs != nullptr)
        dialogs = std::move (newDialogs);
}

WindowSize PresetManager::getOpeningSize() const noexcept
{
    const auto stored = storedSize.load();
    if (stored.isEmpty())
        return { WindowSize::designWidth, WindowSize::designHeight };
    return stored;
}

//==============================================================================
void PresetManager::applyDefaultPreset()
{
    const auto path = rootFolder.getFullPathName() + directorySeperator + "Presets" + directorySeperator + "Default" + ".rfn";
    const auto data = PresetFiles::readRegularFile (path);
    if (! data.has_value())
        return;

    // loadingFlag stays 0 here, so a chunk holding a preset path replaces presetPath and the name
    // with its own.
    setPresetName ("Default.rfn");
    audioProcessor->setStateInformation (data->getData(), (int) data->getSize());
}

//==============================================================================
void PresetManager::resetMenuBuild()
{
    itemCounter = 0;
    menuCounter = 0;
    currentItemId = 0;
    itemPaths.clearQuick();
    itemPaths.minimiseStorageOverheads();
    // There is one empty menu for every possible folder; menuCounter indexes into these and is
    // kept below maximumMenus.
    menus.assign ((size_t) maximumMenus, juce::PopupMenu());
    folderChain.clear();
}

void PresetManager::buildMenuTree (const juce::String& title, const juce::String& extension, const juce::String& subfolder,
                                   juce::String* current, int& count)
{
    const auto keepSavingMode = savingMode;
    resetMenuBuild();
    savingMode = keepSavingMode;

    menus[0].addSectionHeader (title);
    menus[0].addSeparator();

    count = getDirMenu (rootFolder.getFullPathName() + directorySeperator + subfolder, extension, current);
}

int PresetManager::getDirMenu (juce::String folder, juce::String extension, juce::String* current)
{
    const int k = menuCounter;
    const juce::File directory (folder);
    int count = 0;

    // Pushed before the subfolders are listed and popped before returning, so folderChain holds
    // exactly the folders on the current recursion path.
    folderChain.push_back (realPathOf (directory));

    // Subfolders: each visited one takes a menu, until the tree's menus run out.
    std::vector<juce::File> subfolders;
    if (directory.isDirectory())
        for (const auto& entry : juce::RangedDirectoryIterator (directory, false, "*", juce::File::findDirectories))
        {
            if ((int) subfolders.size() >= maximumEntriesPerFolder)
                break;
            subfolders.push_back (entry.getFile());
        }

    std::vector<juce::File> kept;
    std::vector<int> keptMenus;

    for (const auto& subfolder : subfolders)
    {
        // Each folder takes the next menu index; once menu 199 is used, the remaining subfolders
        // are left out.
        if (menuCounter + 1 >= maximumMenus)
            break;

        // A link back into a folder that is being listed would never end.
        const auto real = realPathOf (subfolder);
        if (std::find (folderChain.begin(), folderChain.end(), real) != folderChain.end())
            continue;

        ++menuCounter;
        const int index = menuCounter;
        const int found = getDirMenu (subfolder.getFullPathName(), extension, current);
        count += found;

        // Empty folders are dropped when loading but kept when saving, so a preset can be saved
        // into them.
        if (found != 0 || savingMode != 0)
        {
            kept.push_back (subfolder);
            keptMenus.push_back (index);
        }
    }

    sortByName (kept, &keptMenus);

    // The submenus are added only after the recursion has filled them, because addSubMenu takes
    // the menu by value and adds a copy.
    for (size_t i = 0; i < kept.size(); ++i)
        menus[(size_t) k].addSubMenu (kept[i].getFileNameWithoutExtension(), menus[(size_t) keptMenus[i]], true);

    if (savingMode != 0)
    {
        // Keeps NEW FOLDER IDs below 6000, so they cannot be read as Save-As items. With
        // itemCounter 0, the ID is 5001 and the itemPaths index is 0.
        if (itemCounter + newFolderIdBase < saveAsIdBase - 1)
        {
            menus[(size_t) k].addItem (itemCounter + newFolderIdBase, "NEW FOLDER...", true, false);
            itemPaths.add (directory);
            ++itemCounter;
        }

        menus[(size_t) k].addSeparator();
        // The ID minus saveAsIdBase gives the itemPaths index of this folder. After one NEW FOLDER
        // item, itemCounter is 1, so this ID is 6002 and the index is 1.
        menus[(size_t) k].addItem (itemCounter + saveAsIdBase, "Save-As...", true, false);
        itemPaths.add (directory);
        ++itemCounter;
    }

    menus[(size_t) k].addSeparator();

    std::vector<juce::File> files;
    if (directory.isDirectory())
        for (const auto& entry : juce::RangedDirectoryIterator (directory, false, "*" + extension, juce::File::findFiles))
        {
            if ((int) files.size() >= maximumEntriesPerFolder)
                break;
            files.push_back (entry.getFile());
        }

    count += (int) files.size();
    sortByName (files);

    // An empty-path marker comes before the files. The file registered when itemCounter is n gets
    // ID n+1 and itemPaths index n, so getFileFromMenu recovers the index as id - 1.
    itemPaths.add (juce::File (pmDummy));
    ++itemCounter;

    for (const auto& file : files)
    {
        const int id = itemCounter + 1;
        // File IDs stay below 5000, so they never reach the NEW FOLDER range.
        if (id >= newFolderIdBase - 1)
            break;

        const bool isCurrent = current != nullptr && file.getFullPathName() == *current;
        if (isCurrent)
        {
            currentItemId = id;
            // stepPosition records the ID of the current file for getNextPrevFile.
            stepPosition = id;
        }

        menus[(size_t) k].addItem (id, file.getFileNameWithoutExtension(), true, isCurrent);
        itemPaths.add (file);
        ++itemCounter;
    }

    itemPaths.add (juce::File (pmDummy));
    ++itemCounter;

    folderChain.pop_back();
    return count;
}

int PresetManager::getFileFromMenu (juce::String* path, juce::String title, juce::String extension, juce::String subfolder,
                                    juce::String kindName)
{
    // Everything the flow needs after a modal call is copied first: if the host
    // deletes the plug-in while a menu or dialog is open, only these copies and
    // the alive flag are touched afterwards.
    if (path == nullptr)
        return 0;

    const auto alive = aliveFlag;
    const auto ui = dialogs;

    for (;;)
    {
        // A menu built for saving adds the NEW FOLDER and Save-As items and keeps empty folders.
        savingMode = title.containsIgnoreCase ("save") ? -1 : 0;
        const bool saving = savingMode != 0;

        int count = 0;
        buildMenuTree (title, extension, subfolder, path, count);

        // When loading and no matching file exists, no menu is shown.
        if (count == 0 && ! saving)
        {
            resetMenuBuild();
            return 0;
        }

        const auto topMenu = menus[0];
        const auto visibleItem = currentItemId;
        const auto paths = itemPaths;
        const auto currentPath = *path;
        // The shared build state is cleared before the modal call; only the copies are used from
        // here on.
        resetMenuBuild();

        // visibleItem is the ticked file's ID, or 0 when the current path is not listed.
        const int id = ui->chooseFromMenu (topMenu, visibleItem);

        if (! alive->load() || id <= 0)
            return 0;

        // IDs are decoded by range, highest first: Save-As items from 6000, NEW FOLDER items from
        // 5000, files below that.
        if (id >= saveAsIdBase - 1)
        {
            const auto index = id - saveAsIdBase;
            if (! juce::isPositiveAndBelow (index, paths.size()))
                return 0;

            juce::String typed;
            if (! ui->askForText ("Save As", "Enter New " + kindName + " Name", kindName + " Name: ",
                                  PresetFiles::nameWithoutExtension (currentPath), typed))
                return 0;

            // A refused name ends the flow with 0, leaving *path unchanged.
            if (! PresetFiles::isSafeName (typed))
                return 0;

            const auto newPath = paths.getReference (index).getFullPathName() + directorySeperator + typed + extension;

            if (juce::File (newPath).exists() && ! ui->askYesNo ("Overwrite " + typed + " ?"))
                return 0;

            if (! alive->load())
                return 0;

            *path = newPath;
            return 1;
        }

        if (id >= newFolderIdBase - 1)
        {
            const auto index = id - newFolderIdBase;
            if (! saving || ! juce::isPositiveAndBelow (index, paths.size()))
                return 0;

            juce::String typed;
            if (! ui->askForText ("NEW FOLDER", "Enter New Folder Name", "Folder Name: ", {}, typed))
                return 0;

            if (! alive->load())
                return 0;

            // A refused name or a folder that cannot be made is not reported:
            // the menu comes back without it.
            if (PresetFiles::isSafeName (typed))
                paths.getReference (index).getChildFile (typed).createDirectory();

            // The menu is rebuilt from scratch, so a folder that was just made now appears in it.
            continue;
        }

        const auto index = id - 1;
        // Markers have an empty path, equal to juce::File(), and are refused like IDs that are out
        // of range.
        if (! juce::isPositiveAndBelow (index, paths.size()) || paths.getReference (index) == juce::File())
            return 0;

        const auto chosen = paths.getReference (index);

        // In saving mode, choosing an existing file means overwriting it, so the user is asked
        // first.
        if (saving && ! ui->askYesNo ("Overwrite " + chosen.getFileNameWithoutExtension() + " ?"))
            return 0;

        if (! alive->load())
            return 0;

        *path = chosen.getFullPathName();
        return 1;
    }
}

int PresetManager::getUserText (juce::String title, juce::String message, juce::String label, juce::String initialText,
                                juce::String* result)
{
    ModalPresetDialogs modal;
    return (result != nullptr && modal.askForText (title, message, label, initialText, *result)) ? 1 : 0;
}

int PresetManager::getUserYesNo (juce::String title)
{
    ModalPresetDialogs modal;
    return modal.askYesNo (title) ? 1 : 0;
}

//==============================================================================
void PresetManager::savePreset (juce::String* path)
{
    if (path == nullptr)
        return;

    auto chosen = *path;
    if (getFileFromMenu (&chosen, "Save Preset", ".rfn", "Presets", "Preset") == 0)
        return;

    // The chunk names the file it is saved as; when the write fails, the old
    // path (and with it the old name) stays.
    const auto previous = *path;
    *path = chosen;

    juce::MemoryBlock chunk;
    audioProcessor->getStateInformation (chunk);

    if (! PresetFiles::writeFileAtomically (chosen, chunk.getData(), chunk.getSize()))
    {
        *path = previous;
        return;
    }

    setPresetName (PresetFiles::nameWithoutExtension (chosen));
}

void PresetManager::loadPreset (juce::String* path)
{
    if (getFileFromMenu (path, "Load Preset", ".rfn", "Presets", "Preset") == 0)
        return;

    applyPresetFile (*path);
}

bool PresetManager::applyPresetFile (const juce::String& fullPath)
{
    const auto data = PresetFiles::readRegularFile (fullPath);
    if (! data.has_value())
        return false;

    setPresetName (PresetFiles::nameWithoutExtension (fullPath));

    // While the flag is -1, the restore keeps manager.presetPath instead of taking the path stored
    // in the chunk. The flag is reset right after the synchronous restore.
    loadingFlag = -1;
    audioProcessor->setStateInformation (data->getData(), (int) data->getSize());
    loadingFlag = 0;
    return true;
}

int PresetManager::getNextPrevFile (int direction, juce::String* path, juce::String title, juce::String extension,
                                    juce::String subfolder, juce::String)
{
    if (path == nullptr)
        return 0;

    // stepPosition is reset so a stale value cannot be taken as the current file. savingMode 0
    // leaves out the saving items, so they take no IDs.
    stepPosition = -1;
    savingMode = 0;

    int count = 0;
    buildMenuTree (title, extension, subfolder, path, count);

    if (count == 0)
    {
        resetMenuBuild();
        return 0;
    }

    // When the current path is not in the tree, 1 is returned with *path unchanged, so
    // loadNextPrevPreset re-applies the current preset.
    if (stepPosition == -1)
    {
        resetMenuBuild();
        return 1;
    }

    const int size = itemPaths.size();
    // c is the current file's itemPaths index, one less than its item ID.
    const int c = stepPosition - 1;

    // Markers, entries outside the list and names of three characters or
    // fewer end a run of files.
    const auto isBoundary = [this, size] (int i)
    {
        return i < 0 || i >= size || itemPaths.getReference (i).getFileNameWithoutExtension().length() < 4;
    };

    int chosen;
    if (direction >= 0)
    {
        if (! isBoundary (c + 1))
            chosen = c + 1;
        else
        {
            // At the end of a run, the walk goes back to its first file. With files at indices 3
            // to 5 between markers at 2 and 6, stepping forward from c = 5 stops k at 2 and
            // chooses 3.
            int k = c;
            while (! isBoundary (k))
                --k;
            chosen = k + 1;
        }
    }
    else
    {
        if (! isBoundary (c - 1))
            chosen = c - 1;
        else
        {
            // At the start of a run, the walk goes forward to its last file. With the same run,
            // stepping back from c = 3 stops k at 6 and chooses 5.
            int k = c;
            while (! isBoundary (k))
                ++k;
            chosen = k - 1;
        }
    }

    // A wrap from a short-named file can land on a marker: stay on the
    // current file instead of leaving the path empty.
    if (! juce::isPositiveAndBelow (chosen, size) || itemPaths.getReference (chosen) == juce::File())
        chosen = c;

    *path = itemPaths.getReference (chosen).getFullPathName();
    resetMenuBuild();
    return 1;
}

void PresetManager::loadNextPrevPreset (int direction)
{
    // The path is updated first; applyPresetFile then reads the new file.
    if (getNextPrevFile (direction, &presetPath, "Load Preset", ".rfn", "Presets", "Preset") == 1)
        applyPresetFile (presetPath);
}
