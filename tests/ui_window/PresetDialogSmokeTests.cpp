// The preset manager's real menus and dialogs: the framework's modal pop-up
// menu and alert windows on a display (this binary runs under xvfb-run). A
// timer inside the modal loop answers as a user would. (XErrorHandler.cpp in
// this folder keeps Xlib from ending the process on bare Xvfb.)

#include <gtest/gtest.h>

#include "presets/PresetDialogs.h"
#include "presets/PresetManager.h"
#include "processor/PluginProcessor.h"

namespace
{
    // Runs `answer` on the message thread while a modal loop is running: it
    // is retried every 50 ms until it returns true. After 5 s everything
    // modal is dismissed, so a failure cannot hang the run.
    class ModalAnswerer : private juce::Timer
    {
    public:
        explicit ModalAnswerer (std::function<bool()> answerToGive) : answer (std::move (answerToGive)) { startTimer (50); }
        ~ModalAnswerer() override { stopTimer(); }

        bool answered = false;

    private:
        void timerCallback() override
        {
            if (! answered && answer())
            {
                answered = true;
                stopTimer();
                return;
            }

            if (++ticks > 100)
            {
                stopTimer();
                juce::PopupMenu::dismissAllActiveMenus();
                juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
            }
        }

        std::function<bool()> answer;
        int ticks = 0;
    };

    juce::AlertWindow* openAlertWindow()
    {
        return dynamic_cast<juce::AlertWindow*> (juce::Component::getCurrentlyModalComponent());
    }

    // Picks the highlighted entry of the open menu with the keyboard.
    bool pressKeysInMenu (std::initializer_list<int> keys)
    {
        auto* menuWindow = juce::Component::getCurrentlyModalComponent();
        if (menuWindow == nullptr || dynamic_cast<juce::AlertWindow*> (menuWindow) != nullptr)
            return false;
        for (auto key : keys)
            menuWindow->keyPressed (juce::KeyPress (key));
        return true;
    }
}

TEST (PresetDialogSmoke, ModalMenuAndDialogsAnswerAsAUserWould)
{
    ModalPresetDialogs dialogs;

    // Text: the field shows the initial text; the typed text comes back on "Confirm".
    {
        juce::String seenInitial, result = "unchanged";
        ModalAnswerer answerer ([&]
        {
            auto* window = openAlertWindow();
            if (window == nullptr || window->getTextEditor ("UText") == nullptr)
                return false;
            seenInitial = window->getTextEditorContents ("UText");
            window->getTextEditor ("UText")->setText ("Typed Name");
            window->exitModalState (1);
            return true;
        });
        EXPECT_TRUE (dialogs.askForText ("Save As", "Enter New Preset Name", "Preset Name: ", "Old", result));
        EXPECT_TRUE (answerer.answered);
        EXPECT_EQ (seenInitial, "Old");
        EXPECT_EQ (result, "Typed Name");
    }

    // Text cancelled: nothing comes back.
    {
        juce::String result = "unchanged";
        ModalAnswerer answerer ([&]
        {
            if (auto* window = openAlertWindow())
            {
                window->exitModalState (0);
                return true;
            }
            return false;
        });
        EXPECT_FALSE (dialogs.askForText ("NEW FOLDER", "Enter New Folder Name", "Folder Name: ", {}, result));
        EXPECT_EQ (result, "unchanged");
    }

    // Yes/no: the buttons "No" and "Yes" in this order.
    for (const int answer : { 1, 0 })
    {
        juce::StringArray buttons;
        ModalAnswerer answerer ([&]
        {
            auto* window = openAlertWindow();
            if (window == nullptr)
                return false;
            for (auto* child : window->getChildren())
                if (auto* button = dynamic_cast<juce::Button*> (child))
                    buttons.add (button->getButtonText());
            window->exitModalState (answer);
            return true;
        });
        EXPECT_EQ (dialogs.askYesNo ("Overwrite Alpha ?"), answer == 1);
        EXPECT_EQ (buttons.joinIntoString (","), "No,Yes");
    }
}

TEST (PresetDialogSmoke, LoadMenuThroughTheRealPopupMenu)
{
    const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("dravolune2-smoke", "", false);
    auto processor = std::make_unique<Dravolune2AudioProcessor>();
    processor->presetManager = std::make_unique<PresetManager> (processor.get(), root);
    auto& manager = *processor->presetManager;

    juce::MemoryBlock chunk;
    processor->apvts.getParameter ("echoMix")->setValueNotifyingHost (0.75f);
    processor->getStateInformation (chunk);
    processor->apvts.getParameter ("echoMix")->setValueNotifyingHost (0.1f);
    root.getChildFile ("Presets").createDirectory();
    root.getChildFile ("Presets/Only.rfn").replaceWithData (chunk.getData(), chunk.getSize());

    // The menu opens with the title header; down and return pick the file.
    ModalAnswerer answerer ([] { return pressKeysInMenu ({ juce::KeyPress::downKey, juce::KeyPress::returnKey }); });
    manager.loadPreset (&manager.presetPath);

    EXPECT_TRUE (answerer.answered);
    EXPECT_EQ (manager.presetPath, root.getChildFile ("Presets/Only.rfn").getFullPathName());
    EXPECT_EQ (manager.presetName, "Only");
    EXPECT_FLOAT_EQ (processor->apvts.getParameter ("echoMix")->getValue(), 0.75f);

    processor.reset();
    root.deleteRecursively();
}
