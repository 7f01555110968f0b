/*
 * Paints the window's text buttons in several styles. The standard and orange styles, and
 * ButtonChoice's items, all go through ButtonFaces::draw with a Face of colours, opacities and
 * size divisors: it fills the off colour, layers the pressed and on tints, outlines, then draws
 * the text. The panel style stretches an embedded picture, the drop style draws a fixed box, and
 * the empty style draws nothing. Styles whose drawButtonText is empty show text only from the
 * background pass.
 */
#include "BasicButton.h"

#include "ButtonFaces.h"
#include "Theme.h"

#include <BinaryData.h>

BasicButton::~BasicButton() = default;

//==============================================================================
ButtonFaces::Face ButtonFaces::standard()
{
    return { powerButtonOnColour, 0.95f, buttonOnColour, 0.5f, 10.0f, 1.1f, 0.0f };
}

ButtonFaces::Face ButtonFaces::orange()
{
    return { juce::Colours::transparentBlack, 0.75f, powerButtonOnColour, 0.2f, 8.666667f, 1.4f, 0.0f };
}

// The display face's space is hardly wider than the gaps between its glyphs,
// so an item such as "1 1/2" would read as "11/2"; an eighth of the text height
// more keeps the whole number clearly apart from the fraction.
ButtonFaces::Face ButtonFaces::choice()
{
    // Only the space widening differs from the standard face: with a 12-pixel text height each
    // space gains 1.5 pixels.
    auto face = standard();
    face.spaceWidening = 0.125f;
    return face;
}

namespace
{
    // Draws the text on one line, centred in the area, with `extra` pixels added
    // to each space. Returns false, drawing nothing, if it would not fit.
    bool drawWithWiderSpaces (juce::Graphics& g, const juce::Font& font, const juce::String& text,
                              juce::Rectangle<int> area, float extra)
    {
        juce::GlyphArrangement glyphs;
        // Trimmed, so a leading or trailing space is neither laid out nor widened.
        glyphs.addLineOfText (font, text.trim(), 0.0f, 0.0f);

        const auto n = glyphs.getNumGlyphs();
        auto shift = 0.0f;
        // Each glyph moves right by the extra width of the spaces before it, not counting itself:
        // with extra 1.5 the glyphs after the first space move 1.5, those after the second move 3.
        for (int i = 0; i < n; ++i)
        {
            glyphs.moveRangeOfGlyphs (i, 1, shift, 0.0f);
            if (glyphs.getGlyph (i).isWhitespace())
                shift += extra;
        }

        // Measured after widening, so a text that fits only with normal spaces still returns
        // false; an empty text returns false too.
        if (n == 0 || glyphs.getBoundingBox (0, n, true).getWidth() > static_cast<float> (area.getWidth()))
            return false;

        // Centres the widened line as one block in the area; the glyphs keep their offsets from
        // each other.
        glyphs.justifyGlyphs (0, n, static_cast<float> (area.getX()), static_cast<float> (area.getY()),
                              static_cast<float> (area.getWidth()), static_cast<float> (area.getHeight()),
                              juce::Justification::centred);
        glyphs.draw (g);
        return true;
    }
}

void ButtonFaces::draw (juce::Graphics& g, juce::Button& button, const Face& face)
{
    const auto w = button.getWidth();
    const auto h = button.getHeight();
    const juce::Rectangle<int> full (0, 0, w, h);
    // Two pixels in from each edge; the jmax keeps the size from going negative on a button under
    // 4 pixels.
    const juce::Rectangle<int> inner (2, 2, juce::jmax (w, 4) - 4, juce::jmax (h, 4) - 4);

    g.setColour (buttonOffColour);
    g.fillRect (full);

    // Pressed: an optional solid fill, then a white wash at the face's pressed opacity.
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

    // On: drawn after the pressed layers, the on colour across the whole button, then white at the
    // face's opacity over the inner area only, leaving a two-pixel rim.
    if (button.getToggleState())
    {
        g.setColour (face.onFill);
        g.fillRect (full);
        g.setColour (juce::Colours::white);
        g.setOpacity (face.onWhiteOpacity);
        g.fillRect (inner);
    }

    // Height over the divisor, truncated: a 22-pixel button with divisor 10 gets 2 pixels; a
    // divisor above the height gives 0 and no outline.
    const auto thickness = static_cast<int> (static_cast<float> (h) / face.outlineDivisor);
    if (thickness > 0)
    {
        g.setColour (borderColour);
        g.drawRect (full.toFloat(), static_cast<float> (thickness));
    }

    g.setColour (labelTextColour);
    // Text height follows the button height: 22 pixels over a divisor of 1.1 gives 20.
    const auto font = buttonFont.withHeight (static_cast<float> (h) / face.textDivisor);
    const auto text = button.getButtonText();
    g.setFont (font);

    // A text that is too wide with its wider spaces is fitted as any other.
    if (face.spaceWidening > 0.0f && text.containsChar (' ')
        && drawWithWiderSpaces (g, font, text, inner, font.getHeight() * face.spaceWidening))
        return;

    // Fitted on at most one line inside the inner area.
    g.drawFittedText (text, inner, juce::Justification::centred, 1, 0.0f);
}

//==============================================================================
ButtonLookAndFeel::~ButtonLookAndFeel() = default;

// Background and text both come from ButtonFaces::draw; the empty drawButtonText keeps the
// framework from drawing the text a second time.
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
    // Fetched from the image cache at each paint; an invalid picture or an empty button draws
    // nothing, and the framework still draws the text.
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
    // Text area two pixels in from each edge, as in ButtonFaces::draw.
    const juce::Rectangle<int> inner (2, 2, juce::jmax (w, 4) - 4, juce::jmax (h, 4) - 4);

    g.setColour (comboBoxColour);
    g.fillRect (0, 0, w, h);

    g.setColour (borderColour);
    // A 2-pixel outline at any size; the text height is the button height over 1.5.
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, static_cast<float> (w), static_cast<float> (h)), 2.0f);

    g.setColour (labelTextColour);
    g.setFont (buttonFont.withHeight (static_cast<float> (h) / 1.5f));
    g.drawFittedText (button.getButtonText(), inner, juce::Justification::centred, 1);
}

void DropButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}

EmptyButtonLookAndFeel::~EmptyButtonLookAndFeel() = default;

// Both overrides are empty, so the button keeps its clicks but shows nothing.
void EmptyButtonLookAndFeel::drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour&, bool, bool) {}

void EmptyButtonLookAndFeel::drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) {}
