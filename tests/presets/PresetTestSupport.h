/*
 * Shared helpers for the preset tests: a temporary folder that deletes itself, a processor whose
 * preset manager is rooted in that folder, text renderings and path lookups for popup menus, and a
 * PresetDialogs implementation that answers from queues. PresetFixture ties them together. SetUp
 * builds the processor in the fixture's TempRoot and installs a ScriptedDialogs through
 * setDialogs. Tests queue answers in dialogs before driving the manager, then inspect asked,
 * menusShown and visibleItems. Because root is declared before processor, members are destroyed in
 * reverse order, so the processor and its manager are torn down before the folder is removed.
 */
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "presets/PresetDialogs.h"
#include "presets/PresetManager.h"
#include "processor/PluginProcessor.h"

namespace presets_test
{
    // A folder of its own under the system's temporary folder, removed again.
    struct TempRoot
    {
        // getNonexistentChildFile picks a name not yet on disk, so two TempRoots alive at once, as
        // in the round-trip test, get separate folders.
        TempRoot()
            : folder (juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("dravolune2-presets-test", "", false))
        {
            folder.createDirectory();
        }

        // Removes the whole tree, including anything a test wrote; false means symbolic links are
        // not followed.
        ~TempRoot() { folder.deleteRecursively (false); }

        // Only builds the path; nothing is created on disk.
        juce::File file (const juce::String& relative) const { return folder.getChildFile (relative); }

        // Creates a file (and its folders) holding the given text.
        juce::File write (const juce::String& relative, const juce::String& text = "x") const
        {
            auto f = file (relative);
            // Creating the parent first lets nested paths such as "Bass/Sub/Pad.rfn" be written in
            // one call.
            f.getParentDirectory().createDirectory();
            f.replaceWithText (text);
            return f;
        }

        juce::File folder;
    };

    // A processor whose preset manager works in the given root.
    inline std::unique_ptr<Dravolune2AudioProcessor> makeProcessor (const juce::File& root)
    {
        auto processor = std::make_unique<Dravolune2AudioProcessor>();
        // Replaces whatever presetManager the constructor set, so every preset file operation
        // happens under root.
        processor->presetManager = std::make_unique<PresetManager> (processor.get(), root);
        return processor;
    }

    inline juce::AudioProcessorParameter* parameter (Dravolune2AudioProcessor& processor, const juce::String& id)
    {
        // The JUCE tree returns nullptr for an unknown ID, so a misspelt ID crashes the test at
        // the call site.
        return processor.apvts.getParameter (id);
    }

    inline std::vector<float> parameterValues (Dravolune2AudioProcessor& processor)
    {
        std::vector<float> values;
        // Normalised 0..1 values in getParameters order, so two processors compare element by
        // element.
        for (auto* p : processor.getParameters())
            values.push_back (p->getValue());
        return values;
    }

    // The menu as lines of text: "# title" for a section header, "---" for a
    // separator, "> name" and "<" around a submenu, "name #id" for an item with
    // "[x] " in front when ticked.
    inline void describe (const juce::PopupMenu& menu, juce::StringArray& lines, const juce::String& indent = {})
    {
        // Recursion adds two spaces of indent per submenu level. For example, a submenu "Bass"
        // holding item 5 "Pad" gives "> Bass", "  Pad #5", "<".
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            if (item.isSectionHeader)
                lines.add (indent + "# " + item.text);
            else if (item.isSeparator)
                lines.add (indent + "---");
            else if (item.subMenu != nullptr)
            {
                lines.add (indent + "> " + item.text);
                describe (*item.subMenu, lines, indent + "  ");
                lines.add (indent + "<");
            }
            else
                lines.add (indent + (item.isTicked ? "[x] " : "") + item.text + " #" + juce::String (item.itemID));
        }
    }

    inline juce::StringArray describe (const juce::PopupMenu& menu)
    {
        juce::StringArray lines;
        describe (menu, lines);
        return lines;
    }

    // The ID of the item reached by a path of item texts, such as "Bass/Pad"
    // or "NEW FOLDER..." (the first match at each level); 0 when missing.
    inline int findItem (const juce::PopupMenu& menu, const juce::String& path)
    {
        // For "Bass/Pad", head is "Bass" and rest is "Pad". With no slash, head is the whole text
        // and rest is empty.
        const auto head = path.upToFirstOccurrenceOf ("/", false, false);
        const auto rest = path.fromFirstOccurrenceOf ("/", false, false);

        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();
            // Section headers never match, even when their text equals head.
            if (item.text != head || item.isSectionHeader)
                continue;
            // A matching text of the wrong kind (a submenu when a leaf is wanted, or the reverse)
            // is passed over, and the search goes on to later siblings.
            if (rest.isEmpty() && item.subMenu == nullptr)
                return item.itemID;
            if (rest.isNotEmpty() && item.subMenu != nullptr)
                return findItem (*item.subMenu, rest);
        }
        return 0;
    }

    // Answers menus and dialogs from a script and records what was asked.
    class ScriptedDialogs : public PresetDialogs
    {
    public:
        int chooseFromMenu (const juce::PopupMenu& menu, int itemThatMustBeVisible) override
        {
            // The menu is recorded before any answer is taken, so a menu shown with an empty queue
            // still appears in menusShown and asked.
            menusShown.push_back (describe (menu));
            visibleItems.push_back (itemThatMustBeVisible);
            asked.add ("menu");
            if (menuAnswers.empty())
                return 0;
            auto answer = menuAnswers.front();
            menuAnswers.pop_front();
            return answer (menu);
        }

        bool askForText (const juce::String& title, const juce::String& message, const juce::String& label,
                         const juce::String& initialText, juce::String& result) override
        {
            // All four strings are logged in one entry, so tests can assert the exact prompt text.
            asked.add ("text: " + title + " | " + message + " | " + label + " | " + initialText);
            if (textAnswers.empty())
                return false;
            const auto answer = textAnswers.front();
            textAnswers.pop_front();
            // An empty queued answer returns false and leaves result untouched.
            if (answer.isEmpty())
                return false;
            result = answer;
            return true;
        }

        bool askYesNo (const juce::String& title) override
        {
            asked.add ("yesno: " + title);
            // With no queued answer every question is answered no.
            if (yesNoAnswers.empty())
                return false;
            const auto answer = yesNoAnswers.front();
            yesNoAnswers.pop_front();
            return answer;
        }

        // Queues a menu answer: the item at a text path.
        void choose (const juce::String& itemPath)
        {
            // The lookup runs only when the menu is shown, because item IDs are known only then.
            menuAnswers.push_back ([itemPath] (const juce::PopupMenu& menu) { return findItem (menu, itemPath); });
        }

        std::deque<std::function<int (const juce::PopupMenu&)>> menuAnswers;
        std::deque<juce::String> textAnswers;   // an empty answer cancels
        std::deque<bool> yesNoAnswers;

        juce::StringArray asked;
        std::vector<juce::StringArray> menusShown;
        std::vector<int> visibleItems;
    };

    // A processor in a temporary root with scripted dialogs.
    struct PresetFixture : ::testing::Test
    {
        void SetUp() override
        {
            // root already exists, since members are built before SetUp runs.
            processor = makeProcessor (root.folder);
            dialogs = std::make_shared<ScriptedDialogs>();
            manager().setDialogs (dialogs);
        }

        PresetManager& manager() { return *processor->presetManager; }
        juce::String presetsPath (const juce::String& relative) const
        {
            // Builds the expected full path under the "Presets" subfolder of root, for comparison
            // with manager paths.
            return root.file ("Presets").getChildFile (relative).getFullPathName();
        }

        TempRoot root;
        std::unique_ptr<Dravolune2AudioProcessor> processor;
        std::shared_ptr<ScriptedDialogs> dialogs;
    };

    inline juce::MemoryBlock chunkOf (const juce::XmlElement& xml)
    {
        juce::MemoryBlock block;
        // Produces the wrapper the byte test checks: magic, length, XML text and a final zero
        // byte.
        juce::AudioProcessor::copyXmlToBinary (xml, block);
        return block;
    }

    inline juce::MemoryBlock stateOf (Dravolune2AudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }
}
