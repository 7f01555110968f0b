/*
 * Runs the framework's pop-up menu and alert windows synchronously and turns their button values
 * into the interface's answers.
 */
#include "PresetDialogs.h"

int ModalPresetDialogs::chooseFromMenu (const juce::PopupMenu& menu, int itemThatMustBeVisible)
{
    // No minimum width, one column, the standard item height.
    auto shown = menu;
    return shown.show (itemThatMustBeVisible, 0, 1, 0);
}

bool ModalPresetDialogs::askForText (const juce::String& title, const juce::String& message, const juce::String& label,
                                     const juce::String& initialText, juce::String& result)
{
    juce::AlertWindow window (title, message, juce::MessageBoxIconType::NoIcon, nullptr);
    window.addTextEditor ("UText", initialText, label, false);
    window.addButton ("Confirm", 1);
    window.addButton ("Cancel", 0);

    // The text is read after the loop ends, whichever button closed it.
    const auto answer = window.runModalLoop();
    const auto text = window.getTextEditorContents ("UText");

    // Only Confirm returns 1, so Cancel or any other end of the loop is a refusal.
    if (answer != 1 || text.isEmpty())
        return false;

    result = text;
    return true;
}

bool ModalPresetDialogs::askYesNo (const juce::String& title)
{
    juce::AlertWindow window (title, {}, juce::MessageBoxIconType::NoIcon, nullptr);
    window.addButton ("No", 0);
    window.addButton ("Yes", 1);
    // Yes is the only button worth 1; anything else answers no.
    return window.runModalLoop() == 1;
}
