/*
 * Gives knobs a text form and draws them. BasicKnob is a rotary slider with no text box that turns
 * values into text and back through ControlText with its unit suffix. The three knob styles work
 * out one geometry from the framework's bounds and position, then draw circles and a rotated bar
 * pointer in the knob's own colour fields. A slider that is not a BasicKnob gets the framework's
 * default rotary drawing.
 */
#include "BasicKnob.h"

#include "ControlText.h"
#include "Theme.h"

BasicKnob::BasicKnob (float minimum, float maximum, const juce::String& suffixText)
    : suffix (suffixText)
{
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
    // An interval of 0 lets the value move continuously between the bounds.
    setRange (minimum, maximum, 0.0);
}

BasicKnob::~BasicKnob() = default;

double BasicKnob::getValueFromText (const juce::String& text)
{
    return ControlText::toValue (text);
}

juce::String BasicKnob::getTextFromValue (double value)
{
    return ControlText::fromValue (value, suffix);
}

//==============================================================================
namespace
{
    struct KnobGeometry
    {
        float radius, centreX, centreY, angle;
    };

    // Radius is the smaller side over 2.5: a 50 by 40 area gives radius 16, centred at x + 25, y +
    // 20. Position 0.5 puts the angle halfway from start to end.
    KnobGeometry knobGeometry (int x, int y, int width, int height, float position, float startAngle, float endAngle)
    {
        const auto w = static_cast<float> (width);
        const auto h = static_cast<float> (height);
        return { juce::jmin (w / 2.5f, h / 2.5f),
                 static_cast<float> (x) + w * 0.5f,
                 static_cast<float> (y) + h * 0.5f,
                 startAngle + position * (endAngle - startAngle) };
    }

    void fillCircle (juce::Graphics& g, float cx, float cy, float r, juce::Colour colour)
    {
        g.setColour (colour);
        g.fillEllipse (cx - r, cy - r, r * 2.0f, r * 2.0f);
    }

    void strokeCircle (juce::Graphics& g, float cx, float cy, float r, float thickness, juce::Colour colour)
    {
        g.setColour (colour);
        g.drawEllipse (cx - r, cy - r, r * 2.0f, r * 2.0f, thickness);
    }

    // A bar pointer from `top` to `top + length` (both in radii above the centre, negative upwards).
    void fillPointer (juce::Graphics& g, const KnobGeometry& k, float top, float length, juce::Colour colour)
    {
        const auto r = k.radius;
        juce::Path pointer;
        // Built pointing up around the origin, a sixth of the radius wide and centred on x 0, then
        // rotated by the knob angle and moved to the knob centre.
        pointer.addRectangle (-r / 12.0f, top * r, r / 6.0f, length * r);
        pointer.applyTransform (juce::AffineTransform::rotation (k.angle).translated (k.centreX, k.centreY));
        g.setColour (colour);
        g.fillPath (pointer);
    }

    void drawLightKnob (juce::Graphics& g, const BasicKnob& knob, const KnobGeometry& k,
                        juce::Colour body, juce::Colour pointer)
    {
        fillCircle (g, k.centreX, k.centreY, k.radius, body);
        // A stroke a third of the radius wide sits on the body's edge, reaching a sixth of the
        // radius outside; since the radius is at most 0.4 of the side, the outside edge stays
        // within 0.47 of it, inside the area.
        strokeCircle (g, k.centreX, k.centreY, k.radius, k.radius / 3.0f, knob.outlineColour);
        // Pointer runs from 0.75 to 0.2 radii above the centre.
        fillPointer (g, k, -0.75f, 0.55f, pointer);
    }
}

BasicLookAndFeel::~BasicLookAndFeel() = default;

void BasicLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                         float startAngle, float endAngle, juce::Slider& slider)
{
    // The colours live on BasicKnob, so any other slider with this style falls back to the
    // framework's drawing.
    auto* knob = dynamic_cast<BasicKnob*> (&slider);
    if (knob == nullptr)
    {
        juce::LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, position, startAngle, endAngle, slider);
        return;
    }

    drawLightKnob (g, *knob, knobGeometry (x, y, width, height, position, startAngle, endAngle),
                   knob->bodyColour, knob->pointerColour);
}

RedKnobLookAndFeel::~RedKnobLookAndFeel() = default;

void RedKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                           float startAngle, float endAngle, juce::Slider& slider)
{
    auto* knob = dynamic_cast<BasicKnob*> (&slider);
    if (knob == nullptr)
    {
        juce::LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, position, startAngle, endAngle, slider);
        return;
    }

    // The body colour is the theme's fixed red; the pointer uses the darker alternative colour.
    drawLightKnob (g, *knob, knobGeometry (x, y, width, height, position, startAngle, endAngle),
                   redKnobColour, knob->altPointerColour);
}

BlackKnobLookAndFeel::~BlackKnobLookAndFeel() = default;

void BlackKnobLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float position,
                                             float startAngle, float endAngle, juce::Slider& slider)
{
    auto* knob = dynamic_cast<BasicKnob*> (&slider);
    if (knob == nullptr)
    {
        juce::LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, position, startAngle, endAngle, slider);
        return;
    }

    const auto k = knobGeometry (x, y, width, height, position, startAngle, endAngle);
    // Dark face 2 pixels inside the radius with a light ring a fifth of that inner radius wide,
    // then a dark outer ring an eighth of the full radius wide.
    const auto inner = k.radius - 2.0f;

    fillCircle (g, k.centreX, k.centreY, inner, knob->outlineColour);
    strokeCircle (g, k.centreX, k.centreY, inner, inner / 5.0f, knob->bodyColour);
    strokeCircle (g, k.centreX, k.centreY, k.radius, k.radius * 0.125f, knob->outlineColour);
    // Pointer from 0.7 to 0.25 radii above the centre, in the light body colour.
    fillPointer (g, k, -0.7f, 0.45f, knob->bodyColour);
}
