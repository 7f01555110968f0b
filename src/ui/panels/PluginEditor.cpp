/*
 * Builds the main window: seven section panels, each given the processor, laid out on one design
 * grid, a logo at the top and bottom, and a textless button over the bottom logo that shows the
 * about card. The window resizes between one and two times the design size at a fixed aspect
 * ratio; WindowSizeLink, given the preset manager, supplies the opening size, hears each painted
 * size and is told when the window closes.
 */
#include "PluginEditor.h"

#include "BinaryData.h"
#include "ProportionalLayout.h"
#include "WindowSizeLink.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"

namespace
{
    // Lets paint and resized map the editor's design constants onto the current bounds the same
    // way.
    ProportionalLayout::Frame frameOf (const juce::Component& c)
    {
        return ProportionalLayout::frameOf (c.getLocalBounds(), (float) Dravolune2AudioProcessorEditor::designWidth,
                                            (float) Dravolune2AudioProcessorEditor::designHeight);
    }
}

Dravolune2AudioProcessorEditor::Dravolune2AudioProcessorEditor (Dravolune2AudioProcessor& owner)
    : juce::AudioProcessorEditor (owner),
      audioProcessor (owner),
      vectorPanel (&owner),
      autoModPanel (&owner),
      chorusPanel (&owner),
      phltrPanel (&owner),
      echoPanel (&owner),
      masterPanel (&owner),
      patchPanel (&owner)
{
    setResizable (true, true);
    // Limits run from the design size up to twice it in each direction.
    setResizeLimits (designWidth, designHeight, 2 * designWidth, 2 * designHeight);

    // The constrainer may be absent, so the aspect ratio is set only when one exists.
    if (auto* sizeLimits = getConstrainer())
        sizeLimits->setFixedAspectRatio (aspectRatio);

    const auto openingSize = WindowSizeLink::windowOpened (*audioProcessor.presetManager);
    setSize (openingSize.x, openingSize.y);

    smallLogo = juce::ImageCache::getFromMemory (BinaryData::logo_small_png, BinaryData::logo_small_pngSize);
    largeLogo = juce::ImageCache::getFromMemory (BinaryData::logo_large_png, BinaryData::logo_large_pngSize);

    addAndMakeVisible (vectorPanel);
    addAndMakeVisible (autoModPanel);
    addAndMakeVisible (chorusPanel);
    addAndMakeVisible (phltrPanel);
    addAndMakeVisible (echoPanel);
    addAndMakeVisible (masterPanel);
    addAndMakeVisible (patchPanel);

    // The button has no text and does not toggle; it sits over the large logo so a click there
    // opens the about card.
    aboutButton.setButtonText (juce::translate (""));
    aboutButton.addListener (this);
    aboutButton.setLookAndFeel (&emptyButtonLookAndFeel.get());
    aboutButton.setClickingTogglesState (false);
    addAndMakeVisible (aboutButton);

    // Added hidden, then raised above the panels without taking keyboard focus.
    addChildComponent (aboutPanel);
    aboutPanel.toFront (false);
}

Dravolune2AudioProcessorEditor::~Dravolune2AudioProcessorEditor()
{
    WindowSizeLink::windowClosing (*audioProcessor.presetManager);

    aboutButton.removeListener (this);
    aboutButton.setLookAndFeel (nullptr);
}

void Dravolune2AudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto frame = frameOf (*this);

    g.fillAll (backgroundColour);

    if (largeLogo.isValid())
        g.drawImage (largeLogo, frame.area (13, 434, 317, 56), juce::RectanglePlacement::stretchToFit);

    if (smallLogo.isValid())
        g.drawImage (smallLogo, frame.area (12, 5, 110, 27), juce::RectanglePlacement::stretchToFit);

    // Reports the current width and height on every paint.
    WindowSizeLink::windowPainted (*audioProcessor.presetManager, getWidth(), getHeight());
}

void Dravolune2AudioProcessorEditor::resized()
{
    const auto frame = frameOf (*this);

    vectorPanel.setBounds (frame.bounds (12, 34, 342, 279));
    autoModPanel.setBounds (frame.bounds (12, 320, 342, 103));
    chorusPanel.setBounds (frame.bounds (362, 34, 245, 95));
    phltrPanel.setBounds (frame.bounds (362, 137, 245, 95));
    echoPanel.setBounds (frame.bounds (362, 239, 245, 184));
    masterPanel.setBounds (frame.bounds (348, 428, 257, 64));
    patchPanel.setBounds (frame.bounds (115, 1, 492, 32));
    aboutButton.setBounds (frame.bounds (15, 438, 315, 49));

    // The card covers the whole window, wherever the host places the editor.
    aboutPanel.setBounds (getLocalBounds());
}

void Dravolune2AudioProcessorEditor::buttonClicked (juce::Button* button)
{
    // Only reveals the card; nothing here hides it again.
    if (button == &aboutButton)
        aboutPanel.setVisible (true);
}
