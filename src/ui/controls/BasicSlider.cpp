/*
 * Provides the bar slider with unit text and the fader style that paints it. BasicSlider uses the
 * bar style with no text box and turns values into text and back through ControlText.
 * FaderLookAndFeel draws the embedded track picture across the slider area, then a dark bar thumb
 * with a light centre line placed from the framework's thumb position.
 */
#include "BasicSlider.h"

#include "ControlText.h"
#include "Theme.h"

#include <BinaryData.h>

BasicSlider::BasicSlider (float minimum, float maximum, const juce::String& suffixText)
    : suffix (suffixText)
{
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    setSliderStyle (juce::Slider::LinearBar);
    // An interval of 0 lets the value move continuously between the bounds.
    setRange (minimum, maximum, 0.0);
}

BasicSlider::~BasicSlider() = default;

double BasicSlider::getValueFromText (const juce::String& text)
{
    return ControlText::toValue (text);
}

juce::String BasicSlider::getTextFromValue (double value)
{
    return ControlText::fromValue (value, suffix);
}

//==============================================================================
FaderLookAndFeel::FaderLookAndFeel()
{
    // The framework frames a bar slider that has no text box with a 1-pixel
    // rectangle in this colour; the fader shows only its track and thumb.
    setColour (juce::Slider::textBoxOutlineColourId, juce::Colours::transparentBlack);
}

FaderLookAndFeel::~FaderLookAndFeel() = default;

void FaderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                         float minSliderPos, float maxSliderPos,
                                         juce::Slider::SliderStyle style, juce::Slider& slider)
{
    // Fetched from the image cache at each paint and stretched to the whole area; an invalid
    // picture leaves only the thumb.
    trackImage = juce::ImageCache::getFromMemory (BinaryData::fader_track_png, BinaryData::fader_track_pngSize);

    if (trackImage.isValid())
        g.drawImage (trackImage, x, y, width, height, 0, 0, trackImage.getWidth(), trackImage.getHeight(), false);

    drawLinearSliderThumb (g, x, y, width, height, sliderPos, minSliderPos, maxSliderPos, style, slider);
}

void FaderLookAndFeel::drawLinearSliderThumb (juce::Graphics& g, int, int, int width, int, float sliderPos,
                                              float, float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto sw = static_cast<float> (slider.getWidth());
    const auto sh = static_cast<float> (slider.getHeight());

    // The framework's position plus 8% of the width, scaled by 0.78: width 200 and position 100
    // give (16 + 100) × 0.78 = 90.48.
    const auto left = (static_cast<float> (width) * 0.08f + sliderPos) * 0.78f;
    // Sized from the slider itself: 192 wide gives a 20-pixel thumb, two thirds of the height
    // tall, and starting a sixth down, so it is centred vertically.
    const auto thumbWidth = sw / 9.6f;
    const auto thumbHeight = sh / 1.5f;

    g.setColour (borderColour);
    g.fillRect (left, sh / 6.0f, thumbWidth, thumbHeight);

    const auto lineWidth = sw / 48.0f;
    g.setColour (whiteKnobColour);
    // A centre line a 48th of the slider width wide, inset 2 pixels at top and bottom inside the
    // thumb.
    g.fillRect (left + thumbWidth * 0.5f - lineWidth * 0.5f, sh / 6.0f + 2.0f, lineWidth, thumbHeight - 4.0f);
}
