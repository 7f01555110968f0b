#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What the preset manager asks the user: a choice from a pop-up menu, a text
// and a yes/no answer. The plug-in uses the modal implementation below; tests
// answer from a script.
class PresetDialogs
{
public:
    virtual ~PresetDialogs() = default;

    // The chosen item ID, 0 when the menu was dismissed.
    virtual int chooseFromMenu (const juce::PopupMenu& menu, int itemThatMustBeVisible) = 0;

    // True when confirmed with a non-empty text, which is then stored in
    // result; otherwise result is left as it was.
    virtual bool askForText (const juce::String& title, const juce::String& message, const juce::String& label,
                             const juce::String& initialText, juce::String& result) = 0;

    // True for "Yes".
    virtual bool askYesNo (const juce::String& title) = 0;
};

// The framework's synchronous pop-up menu and alert windows, run in modal
// loops on the message thread. It keeps no state, so it may outlive or be
// shared by any number of managers.
class ModalPresetDialogs final : public PresetDialogs
{
public:
    int chooseFromMenu (const juce::PopupMenu& menu, int itemThatMustBeVisible) override;
    bool askForText (const juce::String& title, const juce::String& message, const juce::String& label,
                     const juce::String& initialText, juce::String& result) override;
    bool askYesNo (const juce::String& title) override;
};
