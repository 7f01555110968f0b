#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "WindowSize.h"

class Dravolune2AudioProcessor;
class PresetDialogs;

// Joins every path that the preset code builds.
extern const juce::String directorySeperator;

// Keeps everything that lives outside the host's parameters: the preset and
// sub-preset folders with their menus and dialogs, the current preset's path
// and name, the last sub-preset file of every section, the text slots and the
// window size that the state chunk carries.
//
// Everything runs on the message thread except the window size fields, which
// a host may restore from another thread while the editor reads and writes
// them (see currentSize, storedSize and resizeOnRestore).
class PresetManager
{
public:
    explicit PresetManager (Dravolune2AudioProcessor* owner);
    PresetManager (Dravolune2AudioProcessor* owner, const juce::File& root);
    ~PresetManager();

    // Where presets live: the user's documents folder on Linux (the shared
    // documents folder there is /opt, which users cannot write), the shared
    // documents folder elsewhere; joined with the plug-in's name.
    static juce::File defaultRootFolder();

    // Reads "Presets/Default.rfn" under the root, when it exists, and applies
    // it through the processor's own state restore.
    void applyDefaultPreset();

    //==========================================================================
    // Menus and dialogs.

    // Shows the folder menu of rootFolder/subfolder listing the files ending in
    // extension, with *path ticked, and runs the dialogs. On success *path is
    // the chosen full path and the result is 1; otherwise 0 and *path is
    // unchanged. A title containing "save" (any case) builds the saving menu.
    int getFileFromMenu (juce::String* path, juce::String title, juce::String extension, juce::String subfolder,
                         juce::String kindName);

    // Fills the menu of one folder and its subfolders; returns the number of
    // matching files in the folder and below.
    int getDirMenu (juce::String folder, juce::String extension, juce::String* current);

    // The modal name and yes/no dialogs of the framework.
    static int getUserText (juce::String title, juce::String message, juce::String label, juce::String initialText,
                            juce::String* result);
    static int getUserYesNo (juce::String title);

    // Replaces what answers the menus and dialogs (tests script it).
    void setDialogs (std::shared_ptr<PresetDialogs> newDialogs);

    //==========================================================================
    // Preset files.

    void savePreset (juce::String* path);
    void loadPreset (juce::String* path);
    int getNextPrevFile (int direction, juce::String* path, juce::String title, juce::String extension,
                         juce::String subfolder, juce::String kindName);

    // Reads the preset file at fullPath and applies it with its own path and
    // name kept. Returns false when the file cannot be read.
    bool applyPresetFile (const juce::String& fullPath);

    // The preset bar's previous (direction < 0) and next actions: step within
    // the current preset's folder and apply the file chosen.
    void loadNextPrevPreset (int direction);

    //==========================================================================
    // Sub-presets (slots 0 vector, 1 AutoMod, 2 chorus, 3 Phltr, 4 echo; any
    // other slot does nothing).

    void loadSubPreset (int sectionSlot);
    void saveSubPreset (int sectionSlot);
    void RandomiseSubPreset (int sectionSlot);

    // The file content of a slot's sub-preset for the current values, and the
    // reader that applies such content.
    juce::MemoryBlock createSubPresetData (int sectionSlot) const;
    void applySubPresetData (int sectionSlot, const void* data, size_t size);

    //==========================================================================
    // Window size hand-over with the editor. Safe to call from any thread.

    // The size the editor opens at: the stored size, or the design size when
    // none is stored.
    WindowSize getOpeningSize() const noexcept;

    // The editor, at every paint: its current size, and the end of the window
    // in which a state restore resizes it.
    void setCurrentSize (WindowSize size) noexcept { currentSize.store (size); }
    void clearResizeOnRestore() noexcept { resizeOnRestore.store (0); }

    // The editor, when it is built: a restore that arrives before its first
    // paint resizes it.
    void armResizeOnRestore() noexcept { resizeOnRestore.store (-1); }

    // The editor, when it closes: the next editor opens at its size.
    void rememberCurrentSize() noexcept { storedSize.store (currentSize.load()); }

    // The preset name the window shows. A host may restore its state on
    // another thread while the window reads the name: read it through here.
    juce::String getPresetName() const
    {
        const juce::SpinLock::ScopedLockType lock (presetNameLock);
        return presetName;
    }

    void setPresetName (const juce::String& name)
    {
        const juce::SpinLock::ScopedLockType lock (presetNameLock);
        presetName = name;
    }

    //==========================================================================
    // True while this manager exists. The modal flows hold a copy across their
    // menus and dialogs: when the host deletes the plug-in meanwhile, they
    // return without touching the deleted objects. A window may keep one too.
    std::shared_ptr<const std::atomic<bool>> getAliveFlag() const { return aliveFlag; }

    //==========================================================================
    int loadingFlag = 0;      // -1 while a preset file is applied through the state restore
    int itemCounter = 0;      // entries registered in itemPaths during the current menu build
    int menuCounter = 0;      // index of the last menu taken for a folder
    int currentItemId = 0;    // item ID of the ticked file, 0 when none
    int savingMode = 0;       // -1 while the menu tree is built for saving
    int stepPosition = -1;    // item ID of the current file when stepping, -1 when not found

    SharedWindowSize storedSize;     // storedWidth x storedHeight: remembered for the next editor
    SharedWindowSize currentSize;    // currentWidth x currentHeight: the open editor's size
    std::atomic<int> resizeOnRestore { -1 };

    juce::Array<juce::File> itemPaths;        // one per registered menu entry; an item ID leads back to it
    std::vector<juce::PopupMenu> menus;       // entry 0 the top menu, one more per visited folder

    std::array<juce::String, 20> textEntries;
    std::array<juce::String, 20> subPresetPaths;
    juce::String presetPath;
    juce::String presetName { "Untitled" };
    juce::File rootFolder;
    Dravolune2AudioProcessor* audioProcessor;

    // Limits of one menu tree: item IDs are decoded by range (files 1..4999,
    // "NEW FOLDER..." 5000..5999, "Save-As..." from 6000), so nothing is
    // registered that would cross into the next range.
    static constexpr int maximumMenus = 200;
    static constexpr int maximumEntriesPerFolder = 1000;
    static constexpr int newFolderIdBase = 5001;
    static constexpr int saveAsIdBase = 6001;

private:
    void resetMenuBuild();
    void buildMenuTree (const juce::String& title, const juce::String& extension, const juce::String& subfolder,
                        juce::String* current, int& count);

    std::shared_ptr<PresetDialogs> dialogs;
    juce::SpinLock presetNameLock;
    std::vector<juce::String> folderChain;    // real paths of the folders being listed, to stop link cycles
    std::shared_ptr<std::atomic<bool>> aliveFlag;

    JUCE_DECLARE_NON_COPYABLE (PresetManager)
};

// The process-wide generator of the sub-preset randomiser.
extern uint32_t SeedX;
extern uint32_t XorU;
