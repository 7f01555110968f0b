#include "PatchPanel.h"

#include "ProportionalLayout.h"
#include "PresetActions.h"
#include "presets/PresetManager.h"
#include "processor/PluginProcessor.h"

namespace
{
    constexpr float designWidth = 492.0f;
    constexpr float designHeight = 32.0f;
}

PatchPanel::PatchPanel (Dravolune2AudioProcessor* processor) : audioProcessor (processor)
{
    setSize (492, 32);

    nameButton.addListener (this);
    nameButton.setLookAndFeel (&dropButtonLookAndFeel.get());
    nameButton.setButtonText (audioProcessor->presetManager->getPresetName());
    addAndMakeVisible (nameButton);

    saveButton.setButtonText ("SAVE");
    saveButton.addListener (this);
    saveButton.setLookAndFeel (&buttonLookAndFeel.get());
    addAndMakeVisible (saveButton);

    // The step captures only the processor: the arrow may be gone when the
    // load returns (the host can close the window meanwhile).
    previousButton.onClick = [processor] { PresetActions::stepPreset (*processor, -1); };
    addAndMakeVisible (previousButton);
    nextButton.onClick = [processor] { PresetActions::stepPreset (*processor, 1); };
    addAndMakeVisible (nextButton);
}

PatchPanel::~PatchPanel()
{
    nameButton.removeListener (this);
    saveButton.removeListener (this);
    nameButton.setLookAndFeel (nullptr);
    saveButton.setLookAndFeel (nullptr);
}

void PatchPanel::showPresetName()
{
    // Read through the guarded getter: a host may restore on another thread.
    const auto name = audioProcessor->presetManager->getPresetName();

    if (nameButton.getButtonText() != name)
        nameButton.setButtonText (name);
}

void PatchPanel::buttonClicked (juce::Button* button)
{
    // The menus and dialogs are modal; the host may close the window while one
    // is open, which deletes this bar. Only show the name if the bar survived.
    juce::Component::SafePointer<PatchPanel> self (this);

    if (button == &nameButton)
        PresetActions::loadPreset (*audioProcessor);
    else if (button == &saveButton)
        PresetActions::savePreset (*audioProcessor);
    else
        return;

    if (self != nullptr)
        self->showPresetName();
}

void PatchPanel::paint (juce::Graphics&)
{
    showPresetName();
}

void PatchPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    previousButton.setBounds (frame.bounds (14, 9, 18, 18));
    nextButton.setBounds (frame.bounds (34, 9, 18, 18));
    nameButton.setBounds (frame.bounds (52, 7, 378, 22));

    // The save button's y is a quarter of the height.
    saveButton.setBounds (frame.bounds (440, 8, 47, 19).withY (static_cast<int> (static_cast<float> (getHeight()) * 0.25f)));
}
