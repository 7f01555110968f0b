#include "BasicButton.h"

#include "ButtonFaces.h"
#include "Theme.h"

#include <BinaryData.h>

BasicButton::~BasicButton() = default;

//==============================================================================
ButtonFaces::Face ButtonFaces::standard()
{
    return { powerButtonOnColour, 0.95f, buttonOnColour, 0.5f, 10.0f, 1.1f };
}

ButtonFaces::Face ButtonFaces::orange()
{
    return { juce::Colours::transparentBlack, 0.75f, powerButtonOnColour, 0.2f, 8.666667f, 1.4f };
}

void ButtonFaces::draw (juce::Graphics& g, juce::Button& button, const Face& face)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const juce::Rectangle<int> full (0, 0, w, h);
    const juce::Rectangle<int> inner (2, 2, juce::jmax (w, 4) - 4, juce::jmax (h, 4) - 4);

    g.setColour (buttonOffColour);
    g.fillRect (full);

    if (button.getState() == juce::Button::buttonDown)
    {
        if (! face.pressedFill.isTransparent())
        {
            g.setColour (face.pressedFill);
            g.fillRect (full);
        }

        g.setColour (juce::Colours::white);
        g.setOpacity (face.pressedWhiteOpacity);
        g.fillRect (full);
    }

    if (button.getToggleState())
    {
        g.setColour (face.onFill);
        g.fillRect (full);
        g.setColour (juce::Colours::white);
        g.setOpacity (face.onWhiteOpacity);
        g.fillRect (inner);
    }

    const auto thickness = static_cast<int> (static_cast<float> (h) / face.outlineDivisor);
    if (thickness > 0)
    {
        g.setColour (borderColour);
        g.drawRect (full.toFloat(), static_cast<float> (thickness));
    }

    g.setColour (labelTextColour);
    g.setFont (buttonFont.withHeight (static_cast<float> (h) / face.textDivisor));
    g.drawFittedText (button.getButtonText(), inner, juce::Justification::centred, 1, 0.0f);
}

//==============================================================================
ButtonLookAndFeel::~ButtonLookAndFeel() = default;

void ButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    ButtonFaces::draw (g, button, ButtonFaces::standard());
}

void ButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

OrangeButtonLookAndFeel::~OrangeButtonLookAndFeel() = default;

void OrangeButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    ButtonFaces::draw (g, button, ButtonFaces::orange());
}

void OrangeButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

PanelButtonLookAndFeel::~PanelButtonLookAndFeel() = default;

void PanelButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    panelImage = juce::ImageCache::getFromMemory (BinaryData::panel_button_png, BinaryData::panel_button_pngSize);

    const auto w = button.getWidth();
    const auto h = button.getHeight();

    if (panelImage.isValid() && w > 0 && h > 0)
        g.drawImageAt (panelImage.rescaled (w, h), 0, 0);
}

DropButtonLookAndFeel::~DropButtonLookAndFeel() = default;

void DropButtonLookAndFeel::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&, bool, bool)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const juce::Rectangle<int> inner (2, 2, juce::jmax (w, 4) - 4, juce::jmax (h, 4) - 4);

    g.setColour (comboBoxColour);
    g.fillRect (0, 0, w, h);

    g.setColour (borderColour);
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, static_cast<float> (w), static_cast<float> (h)), 2.0f);

    g.setColour (labelTextColour);
    g.setFont (buttonFont.withHeight (static_cast<float> (h) / 1.5f));
    g.drawFittedText (button.getButtonText(), inner, juce::Justification::centred, 1);
}

void DropButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

EmptyButtonLookAndFeel::~EmptyButtonLookAndFeel() = default;

void EmptyButtonLookAndFeel::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) {}

void EmptyButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}
