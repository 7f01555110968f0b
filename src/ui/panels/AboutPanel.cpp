/*
 * Draws the about overlay and lets Overlay tell its listeners when visibility changes. Positions
 * come from a 619 by 500 design space, which ProportionalLayout scales to the panel's current
 * bounds, so the card, logo, text rows and link all scale with the panel. Showing the panel lays
 * out the link first. A mouse release outside the card hides the panel through
 * Overlay::setVisible, so listeners hear about that too.
 */
#include "AboutPanel.h"

#include "BinaryData.h"
#include "ProportionalLayout.h"
#include "presets/PresetManager.h"
#include "ui/controls/Theme.h"

namespace
{
    constexpr float designWidth = 619.0f;
    constexpr float designHeight = 500.0f;

    // getCardBounds, resized and paint all use this, so they share one scaling of the panel's
    // local bounds.
    ProportionalLayout::Frame frameOf (const juce::Component& c)
    {
        return ProportionalLayout::frameOf (c.getLocalBounds(), designWidth, designHeight);
    }
}

//==============================================================================
void Overlay::setVisible (bool shouldBeVisible)
{
    // Listeners are told about the change before the component's own visibility changes.
    for (auto* listener : listeners)
    {
        if (shouldBeVisible)
            listener->overlayShown (this);
        else
            listener->overlayHidden (this);
    }

    juce::Component::setVisible (shouldBeVisible);
}

//==============================================================================
AboutPanel::AboutPanel()
{
    // The link opens this plug-in's own folder of presets and sub-presets.
    link = std::make_unique<juce::HyperlinkButton> (juce::translate ("Dravolune2 presets folder"),
                                                    juce::URL (PresetManager::defaultRootFolder()));
    link->setFont (popupFont, true, juce::Justification::centred);
    link->setColour (juce::HyperlinkButton::textColourId, popupTextColour);
    addAndMakeVisible (*link);
}

AboutPanel::~AboutPanel()
{
    link.reset();
}

juce::Rectangle<int> AboutPanel::getCardBounds() const
{
    return frameOf (*this).bounds (72, 110, 475, 280);
}

void AboutPanel::setVisible (bool shouldBeVisible)
{
    // The link's bounds depend on the width, so they are refreshed just before it becomes visible
    // instead of waiting for the next resize.
    if (shouldBeVisible)
        resized();

    Overlay::setVisible (shouldBeVisible);
}

void AboutPanel::resized()
{
    // The link's x and width use their own factors (200.5 and 218 in the design).
    const auto w = static_cast<float> (getWidth());
    // At a width of 619, 619 / 3.0872817 is about 200.5 and truncates to an x of 200, and 619 /
    // 2.8394496 gives a width of 218.
    link->setBounds (static_cast<int> (w / 3.0872817f), frameOf (*this).iy (235),
                     static_cast<int> (w / 2.8394496f), frameOf (*this).iy (23));
}

void AboutPanel::mouseUp (const juce::MouseEvent& e)
{
    // e.x and e.y are in the panel's own coordinates, which is the same space getCardBounds
    // returns.
    if (! getCardBounds().contains (e.x, e.y))
        setVisible (false);
}

void AboutPanel::paint (juce::Graphics& g)
{
    const auto frame = frameOf (*this);
    const auto height = getHeight();

    g.fillAll (overlayScreen);

    const auto card = getCardBounds();

    // The shadow is built on the first paint and reused on every later one.
    if (! shadow.has_value())
        shadow = juce::DropShadow (juce::Colours::black, 5, { 0, 0 });

    shadow->drawForRectangle (g, card);

    g.setColour (juce::Colour (0xFF292E2F));
    g.fillRect (card);

    // From here on, the frame coordinates for the logo and the text rows count from the card's
    // top-left corner, not the panel's.
    g.setOrigin (card.getTopLeft());

    const auto logo = juce::ImageCache::getFromMemory (BinaryData::logo_about_png, BinaryData::logo_about_pngSize);
    if (logo.isValid())
        g.drawImage (logo, frame.area (154, 155, 167, 45), juce::RectanglePlacement::stretchToFit);

    // Each row spans the card's design width of 475 and is 35 units high. Font heights follow the
    // panel's height in whole pixels: a height of 500 gives the title 500 / 12 = 41 and the
    // version 500 / 30 = 16.
    auto row = [&] (const juce::String& text, const juce::Font& font, int fontHeight, juce::Colour colour, float y)
    {
        g.setColour (colour);
        g.setFont (font.withHeight (static_cast<float> (fontHeight)));
        g.drawText (juce::translate (text), frame.area (1, y, 475, 35), juce::Justification::centred, true);
    };

    row ("Dravolune2", headerFont, height / 12, headerTextColour, 16);
    row ("v2.0", labelFont, height / 30, altTextColour, 50);
    row ("Vector-driven wow, flutter, chorus, filter and echo", labelFont, height / 28, altTextColour, 75);
    row ("For info and updates visit", labelFont, height / 28, altTextColour, 100);
    row ("Made by Ferrobind, free software under the GPL-3.0", labelFont, height / 32, altTextColour, 200);
    row ("VST Plugin Technology by Steinberg", labelFont, height / 32, altTextColour, 225);
}
