/*
 * Draws the combo boxes. BasicComboBox paints its whole face itself: a fill, an outline scaled to
 * its height and the shown item's text. ComboLookAndFeel draws the pop-up items and, for a plain
 * combo box, a closed box with shadow, outline and chevron, while leaving the framework's label
 * unplaced and drawing nothing when no item is selected.
 */
#include "BasicComboBox.h"

#include "Theme.h"

BasicComboBox::BasicComboBox()
    : juce::ComboBox (juce::String())
{
}

BasicComboBox::~BasicComboBox() = default;

void BasicComboBox::paint (juce::Graphics& g)
{
    const auto w = getWidth();
    const auto h = getHeight();

    g.fillAll (comboBoxColour);

    g.setColour (borderColour);
    // Height over 8.5, truncated: a 17-pixel box gets 2 pixels, one under 9 pixels gets 0.
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, static_cast<float> (w), static_cast<float> (h)),
                static_cast<float> (static_cast<int> (static_cast<float> (h) / 8.5f)));

    g.setColour (labelTextColour);
    g.setFont (comboFont.withHeight (static_cast<float> (h) / 1.2f));
    // Text too wide for the box is cut with an ellipsis.
    g.drawText (getText(), 0, 0, w, h, juce::Justification::centred, true);
}

void BasicComboBox::resized()
{
    // The framework's own text label keeps no size: paint draws the text.
}

//==============================================================================
ComboLookAndFeel::~ComboLookAndFeel() = default;

void ComboLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool, bool,
                                          bool isHighlighted, bool isTicked, bool, const juce::String& text,
                                          const juce::String&, const juce::Drawable*, const juce::Colour*)
{
    const auto x = area.getX();
    const auto y = area.getY();
    const auto w = area.getWidth();
    const auto h = area.getHeight();

    g.setColour (isHighlighted ? popupHoverColour : popupMenuColour);
    g.setOpacity (0.5f);
    // Half-opacity fill; h - 1 leaves a one-pixel gap below each item.
    g.fillRect (x, y, w, h - 1);

    // The ticked item, the current choice, uses the alternative text colour.
    g.setColour (isTicked ? popupTextAltColour : popupTextColour);
    g.setFont (popupFont.withHeight (static_cast<float> (h) / 1.2f));
    // Starts 10 pixels from the left; the width is floored at 0 for a very narrow item.
    g.drawFittedText (text, 10, 1, juce::jmax (0, x + w - 10), h, juce::Justification::left, 1, 0.0f);
}

void ComboLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int,
                                     juce::ComboBox&)
{
    // Static: built once and shared by every call.
    static const juce::DropShadow shadow (juce::Colours::black, 5, { 0, 0 });

    const auto w = static_cast<float> (width);
    const auto h = static_cast<float> (height);

    g.setColour (comboBoxColour);
    g.fillRect (0, 0, width, height);

    shadow.drawForRectangle (g, { 0, 0, width, height });

    g.setColour (borderColour);
    g.drawRect (0, 0, width, height, 1);

    juce::Path chevron;
    // A V 9 pixels wide and 5 deep, its point 22.5 pixels in from the right edge and 3 below the
    // centre.
    chevron.startNewSubPath (w - 27.0f, static_cast<float> (height / 2) - 2.0f);
    chevron.lineTo (w - 22.5f, h * 0.5f + 3.0f);
    chevron.lineTo (w - 18.0f, h * 0.5f - 2.0f);
    g.strokePath (chevron, juce::PathStrokeType (1.0f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

// Empty: this style does not position the framework's text label.
void ComboLookAndFeel::positionComboBoxText (juce::ComboBox&, juce::Label&) {}

// Empty: nothing is drawn when no item is selected.
void ComboLookAndFeel::drawComboBoxTextWhenNothingSelected (juce::Graphics&, juce::ComboBox&, juce::Label&) {}
