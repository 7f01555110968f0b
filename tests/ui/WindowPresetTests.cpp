// The window together with the preset manager: the section randomisers run on
// the user's click only, a restore with the window open keeps the restored
// values, and the window's size travels through the preset manager.

#include "WindowTestSupport.h"

#include "presets/PresetDialogs.h"
#include "presets/PresetManager.h"

#include <functional>
#include <map>
#include <thread>
#include <utility>

namespace
{
    using Section = ParameterTable::Section;

    Section sectionOf (const juce::String& id)
    {
#define DRV_SECTION(pid, host, sec, ...) if (id == #pid) return Section::sec;
        DRAVOLUNE2_PARAMETERS (DRV_SECTION, DRV_SECTION, DRV_SECTION, DRV_SECTION)
#undef DRV_SECTION
        return Section::Master;
    }

    std::map<juce::String, float> allValues (Dravolune2AudioProcessor& processor)
    {
        std::map<juce::String, float> values;
        for (auto* p : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                values[ranged->getParameterID()] = ranged->getValue();
        return values;
    }

    juce::StringArray changedIds (const std::map<juce::String, float>& before, const std::map<juce::String, float>& after)
    {
        juce::StringArray changed;
        for (const auto& [id, value] : before)
            if (after.at (id) != value)
                changed.add (id);
        return changed;
    }
}

TEST (WindowPresets, RandomiseButtonRandomisesItsSectionOnly)
{
    WindowHarness h;
    auto& editor = h.open();

    struct Case { juce::Button* button; std::vector<Section> sections; const char* name; };
    const Case cases[] = {
        { &editor.vectorPanel.randomButton, { Section::Vector }, "vector" },
        { &editor.autoModPanel.randomButton, { Section::AutoMod, Section::AutoHidden }, "automod" },
        { &editor.chorusPanel.randomButton, { Section::Chorus }, "chorus" },
        { &editor.phltrPanel.randomButton, { Section::Phltr }, "phltr" },
        { &editor.echoPanel.randomButton, { Section::Echo }, "echo" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto before = allValues (*h.processor);
        Mouse::click (*c.button);
        pumpMessages();
        const auto changed = changedIds (before, allValues (*h.processor));

        EXPECT_GE (changed.size(), 2);
        for (const auto& id : changed)
            EXPECT_NE (std::find (c.sections.begin(), c.sections.end(), sectionOf (id)), c.sections.end()) << id;

        EXPECT_FALSE (c.button->getToggleState()); // the switch stays off
    }
}

TEST (WindowPresets, RestoreWithTheWindowOpenKeepsTheRestoredValues)
{
    WindowHarness h;

    // A state with every action switch on and unequal echo sides.
    for (auto id : { "sornRnd", "autoModRnd", "chorusRnd", "phltrRnd", "echoRnd", "echoLink" })
        h.setFromHost (id, 1.0f);
    h.setFromHost ("echoRateLeft", 2.0f);
    h.setFromHost ("echoRateRight", 10.0f);
    h.setFromHost ("echoTimeLeft", 80.0f);
    h.setFromHost ("echoTimeRight", 900.0f);
    h.setFromHost ("chorusRate", 3.5f);
    h.setFromHost ("echoSync", 0.0f);
    juce::MemoryBlock state;
    h.processor->getStateInformation (state);
    const auto stored = allValues (*h.processor);

    // Back to the defaults, then restore with the window open.
    for (auto* p : h.processor->getParameters())
        p->setValueNotifyingHost (p->getDefaultValue());
    h.setFromHost ("echoLink", 0.0f);

    auto& editor = h.open();
    h.processor->setStateInformation (state.getData(), (int) state.getSize());
    pumpMessages (100);

    const auto changed = changedIds (stored, allValues (*h.processor));
    EXPECT_TRUE (changed.isEmpty()) << changed.joinIntoString (", ");
    EXPECT_TRUE (editor.echoPanel.linkButton.getToggleState());
    EXPECT_TRUE (editor.echoPanel.timeLeft.labeled.isVisible());
}

TEST (WindowPresets, ReopeningOpensAtTheRememberedSize)
{
    WindowHarness h;
    auto& first = h.open();
    EXPECT_EQ (first.getBounds(), juce::Rectangle<int> (0, 0, 619, 500));

    first.setSize (800, 646);
    first.createComponentSnapshot (first.getLocalBounds()); // a paint hands the size over
    h.close();

    auto& second = h.open();
    EXPECT_EQ (second.getWidth(), 800);
    EXPECT_EQ (second.getHeight(), 646);
}

TEST (WindowPresets, RestoredSizesOpenTheWindowOnlyThroughTheSizeRule)
{
    // A state saved at a given window size, restored into a fresh instance.
    auto stateWithWidth = [] (int width)
    {
        WindowHarness source;
        auto& editor = source.open();
        editor.setSize (width, WindowSize::heightForWidth (width));
        editor.createComponentSnapshot (editor.getLocalBounds());
        juce::MemoryBlock state;
        source.processor->getStateInformation (state);
        return state;
    };

    struct Case { juce::String widthText; int width, height; };
    const auto state = stateWithWidth (700);
    const auto xml = juce::AudioProcessor::getXmlFromBinary (state.getData(), (int) state.getSize());
    ASSERT_NE (xml, nullptr);

    for (const auto& c : { Case { "700.0", 700, 565 }, Case { "99999", 1238, 1000 }, Case { "12", 619, 500 },
                           Case { "0", 619, 500 }, Case { "-5", 619, 500 } })
    {
        SCOPED_TRACE (c.widthText);
        auto edited = std::make_unique<juce::XmlElement> (*xml);
        for (auto* child : edited->getChildIterator())
            if (child->hasAttribute ("GUI_W:"))
            {
                child->setAttribute ("GUI_W:", c.widthText);
                child->setAttribute ("GUI_H:", "3");
            }
        juce::MemoryBlock editedState;
        juce::AudioProcessor::copyXmlToBinary (*edited, editedState);

        WindowHarness h;
        h.processor->setStateInformation (editedState.getData(), (int) editedState.getSize());
        auto& editor = h.open();
        EXPECT_EQ (editor.getWidth(), c.width);
        EXPECT_EQ (editor.getHeight(), c.height);
    }
}

TEST (WindowPresets, RestoreBeforeTheFirstPaintResizesTheOpenWindow)
{
    juce::MemoryBlock state;
    {
        WindowHarness source;
        auto& editor = source.open();
        editor.setSize (1000, 808);
        editor.createComponentSnapshot (editor.getLocalBounds());
        source.processor->getStateInformation (state);
    }

    WindowHarness h;
    auto& editor = h.open();
    h.processor->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (editor.getWidth(), 1000);

    // After the first paint a restore no longer resizes the window, and
    // closing it remembers the window's own size.
    editor.setSize (619, 500);
    editor.createComponentSnapshot (editor.getLocalBounds());
    h.processor->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_EQ (editor.getWidth(), 619);
    editor.createComponentSnapshot (editor.getLocalBounds());
    h.close();
    EXPECT_EQ (h.open().getWidth(), 619);
}

namespace
{
    // Answers the preset manager's menus; the first menu closes the window
    // first, as a host may while a modal menu is open.
    struct ClosingDialogs : PresetDialogs
    {
        std::function<void()> closeWindow;
        juce::String answer; // the item to choose, by its text; empty dismisses the menu

        int chooseFromMenu (const juce::PopupMenu& menu, int) override
        {
            if (closeWindow != nullptr)
                std::exchange (closeWindow, nullptr)();

            for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
                if (answer.isNotEmpty() && it.getItem().text == answer)
                    return it.getItem().itemID;
            return 0;
        }

        bool askForText (const juce::String&, const juce::String&, const juce::String&, const juce::String&, juce::String&) override { return false; }
        bool askYesNo (const juce::String&) override { return false; }
    };
}

TEST (WindowPresets, MenusSurviveTheHostClosingTheWindow)
{
    WindowHarness h;
    auto& presets = *h.processor->presetManager;

    // One preset file to choose.
    const auto folder = presets.rootFolder.getChildFile ("Presets");
    folder.createDirectory();
    const auto file = folder.getChildFile ("Closing Test.rfn");
    h.setFromHost ("chorusRate", 4.0f);
    juce::MemoryBlock state;
    h.processor->getStateInformation (state);
    ASSERT_TRUE (file.replaceWithData (state.getData(), state.getSize()));
    h.setFromHost ("chorusRate", 2.0f);

    auto dialogs = std::make_shared<ClosingDialogs>();
    presets.setDialogs (dialogs);

    // The preset bar's menu: the chosen file still loads, and the next window
    // shows its name.
    dialogs->closeWindow = [&h] { h.close(); };
    dialogs->answer = "Closing Test";
    Mouse::click (h.open().patchPanel.nameButton);
    EXPECT_EQ (h.editor, nullptr);
    EXPECT_EQ (presets.getPresetName(), "Closing Test");
    EXPECT_FLOAT_EQ (h.value ("chorusRate"), 4.0f);
    EXPECT_EQ (h.open().patchPanel.nameButton.getButtonText(), "Closing Test");

    // A section's SAVE menu, dismissed after the window closed.
    dialogs->closeWindow = [&h] { h.close(); };
    dialogs->answer = {};
    Mouse::click (h.open().echoPanel.saveButton);
    EXPECT_EQ (h.editor, nullptr);

    file.deleteFile();
}

TEST (WindowPresets, RestoreFromAnotherThreadResizesOnTheMessageThread)
{
    juce::MemoryBlock state;
    {
        WindowHarness source;
        auto& editor = source.open();
        editor.setSize (900, 727);
        editor.createComponentSnapshot (editor.getLocalBounds());
        source.processor->getStateInformation (state);
    }

    WindowHarness h;
    auto& editor = h.open();

    // A host restoring on its own thread while the window has just opened.
    std::thread restorer ([&] { h.processor->setStateInformation (state.getData(), (int) state.getSize()); });
    restorer.join();
    EXPECT_EQ (editor.getWidth(), 619); // not touched from the other thread

    pumpMessages (100);
    EXPECT_EQ (editor.getWidth(), 900);
    EXPECT_EQ (editor.getHeight(), WindowSize::heightForWidth (900));
}
