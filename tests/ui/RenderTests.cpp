/*
 * Renders the knob, fader and label styles into images and checks chosen pixels against the
 * colours and geometry each style should produce. Each control is built fresh, given a shared
 * look-and-feel through juce::SharedResourcePointer, rendered with uitest::renderAndKeep, then
 * detached from the style again. Expected positions are recomputed here from proportions of the
 * control's size, such as the knob radius or the fader thumb position and height band, so the same
 * checks hold at two sizes per control. Colours come from a default BasicKnob and from named
 * colour constants. Antialiased edges are compared with a tolerance.
 */
#include "UiTestSupport.h"

#include "ui/controls/Controls.h"

#include <cmath>

namespace
{
    // Fully transparent black, used to check that pixels outside a drawn shape stay empty.
    const juce::Colour transparent { 0x00000000 };

    // Picks the opaque, dark pixels of a caption so the label test can find where its text sits;
    // pixels at half alpha or less and light background pixels are left out.
    bool isDark (juce::Colour c)   { return c.getAlpha() > 128 && c.getPerceivedBrightness() < 0.35f; }

    // A point at `fraction` of the radius from the centre, along the knob's pointer for proportion p.
    juce::Point<int> alongPointer (float cx, float cy, float r, float p, float fraction)
    {
        // The pointer sweeps from 1.2π to 2.8π, measured clockwise from straight up. With p = 0.5
        // the angle is 2π, so with r = 16 around (20, 40) and fraction 0.5 the point is (20, 32).
        // With p = 0 it lands lower left and with p = 1 lower right. The cosine term is subtracted
        // because screen y grows downwards.
        const auto angle = juce::MathConstants<float>::pi * (1.2f + p * 1.6f);
        return { (int) std::floor (cx + fraction * r * std::sin (angle)),
                 (int) std::floor (cy - fraction * r * std::cos (angle)) };
    }

    // Renders a fresh 0..1 BasicKnob at the given size and value in the given style, then detaches
    // the style before returning the image; the value is set without notification.
    template <typename Style>
    juce::Image renderKnob (Style& style, int w, int h, double value, const juce::String& name)
    {
        BasicKnob knob (0.0f, 1.0f, "");
        knob.setLookAndFeel (&style);
        knob.setBounds (0, 0, w, h);
        knob.setValue (value, juce::dontSendNotification);
        auto image = uitest::renderAndKeep (knob, name);
        knob.setLookAndFeel (nullptr);
        return image;
    }
}

TEST (Render, KnobStylesDrawBodyOutlineAndPointerWhereTheValueSays)
{
    juce::SharedResourcePointer<BasicLookAndFeel> basic;
    juce::SharedResourcePointer<RedKnobLookAndFeel> red;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> black;
    // Only read for its colour members, which all three knob styles are checked against.
    const BasicKnob colours (0.0f, 1.0f, "");

    struct Size { int w, h; };
    for (const auto size : { Size { 40, 80 }, Size { 120, 100 } })
    {
        // The radius is the shorter side divided by 2.5: 16 px for 40x80 and 40 px for 120x100.
        const auto r = juce::jmin (size.w / 2.5f, size.h / 2.5f);
        const auto cx = size.w * 0.5f;
        const auto cy = size.h * 0.5f;
        const auto centre = juce::Point<int> ((int) cx, (int) cy);
        const auto tag = juce::String (size.w) + "x" + juce::String (size.h);

        for (const double value : { 0.0, 0.5, 1.0 })
        {
            const auto p = (float) value;
            const auto onPointer = alongPointer (cx, cy, r, p, 0.5f);
            // The off point lies where the pointer would be for the value half the range away, and
            // fmod wraps 1.5 back to 0.5. So for values 0 and 1 it is straight up, and for 0.5 it
            // is lower left.
            const auto offPointer = alongPointer (cx, cy, r, std::fmod (p + 0.5f, 1.0f), 0.5f);
            const auto name = tag + "-" + juce::String (value);

            auto light = renderKnob (*basic, size.w, size.h, value, "knob-basic-" + name);
            EXPECT_TRUE (uitest::pixelIs (light, centre.x, centre.y, colours.bodyColour));
            // (cx + r, cy) lies on the right edge of the outline, where antialiasing needs the
            // tolerance.
            EXPECT_TRUE (uitest::pixelIs (light, (int) (cx + r), (int) cy, colours.outlineColour, 10));
            EXPECT_TRUE (uitest::pixelIs (light, onPointer.x, onPointer.y, colours.pointerColour, 25));
            EXPECT_TRUE (uitest::pixelIs (light, offPointer.x, offPointer.y, colours.bodyColour, 10));
            // nothing beyond the outline
            EXPECT_TRUE (uitest::pixelIs (light, (int) cx, (int) std::floor (cy - r - r / 6.0f - 2.0f), transparent));
            // The top-left corner lies outside the knob at both sizes; for 120x100 it is 78 px
            // from the centre against a radius of 40.
            EXPECT_TRUE (uitest::pixelIs (light, 0, 0, transparent));

            // The red style keeps the basic outline but fills the body with redKnobColour and
            // draws the pointer in altPointerColour.
            auto redKnob = renderKnob (*red, size.w, size.h, value, "knob-red-" + name);
            EXPECT_TRUE (uitest::pixelIs (redKnob, centre.x, centre.y, redKnobColour));
            EXPECT_TRUE (uitest::pixelIs (redKnob, onPointer.x, onPointer.y, colours.altPointerColour, 25));
            EXPECT_TRUE (uitest::pixelIs (redKnob, (int) (cx + r), (int) cy, colours.outlineColour, 10));

            // The black style swaps the basic colours: the outline colour fills the centre, and
            // the body colour is used for the pointer and for a ring near the edge.
            auto dark = renderKnob (*black, size.w, size.h, value, "knob-black-" + name);
            EXPECT_TRUE (uitest::pixelIs (dark, centre.x, centre.y, colours.outlineColour));
            const auto ri = r - 2.0f;
            // Midpoint of the ring band. For r = 16, ri = 14, so the inner edge is 12.6 and the
            // outer edge min(15.4, 15) = 15. The point is at cx + 13.8 = 33.8, floored to x = 33.
            const auto ringX = (int) std::floor (cx + ((ri - ri / 10.0f) + juce::jmin (ri + ri / 10.0f, r - r / 16.0f)) * 0.5f);
            EXPECT_TRUE (uitest::pixelIs (dark, ringX, (int) cy, colours.bodyColour, 10));
            EXPECT_TRUE (uitest::pixelIs (dark, onPointer.x, onPointer.y, colours.bodyColour, 25));
            EXPECT_TRUE (uitest::pixelIs (dark, offPointer.x, offPointer.y, colours.outlineColour, 10));
        }
    }
}

// A plain juce::Slider in BasicLookAndFeel must still draw something, more than 50 pixels with any
// alpha. Its centre must not show BasicKnob's body colour.
TEST (Render, AKnobStyleDrawsAPlainSliderTheFrameworksWay)
{
    juce::SharedResourcePointer<BasicLookAndFeel> basic;
    juce::Slider plain (juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox);
    plain.setLookAndFeel (&basic.get());
    plain.setBounds (0, 0, 40, 80);
    auto image = uitest::renderAndKeep (plain, "knob-basic-plain-slider");
    plain.setLookAndFeel (nullptr);

    const BasicKnob colours (0.0f, 1.0f, "");
    EXPECT_FALSE (uitest::near (image.getPixelAt (20, 40), colours.bodyColour));
    EXPECT_GT (uitest::countPixels (image, image.getBounds(), [] (juce::Colour c) { return c.getAlpha() > 0; }), 50);
}

TEST (Render, FaderShowsTheTrackAndAThumbThatMovesWithTheValueOnly)
{
    juce::SharedResourcePointer<FaderLookAndFeel> fader;

    struct Size { int w, h; };
    for (const auto size : { Size { 202, 40 }, Size { 101, 20 } })
    {
        for (const double value : { 0.0, 0.5, 1.0 })
        {
            // A fresh slider for each case, so no state from a previous size or value carries
            // over.
            BasicSlider slider (0.0f, 1.0f, "");
            slider.setLookAndFeel (&fader.get());
            slider.setBounds (0, 0, size.w, size.h);
            slider.setValue (value, juce::dontSendNotification);
            const auto name = "fader-" + juce::String (size.w) + "x" + juce::String (size.h) + "-" + juce::String (value);
            auto image = uitest::renderAndKeep (slider, name);
            slider.setLookAndFeel (nullptr);

            const auto sw = (float) size.w;
            const auto sh = (float) size.h;
            const auto barWidth = sw - 2.0f;
            const auto pos = 1.0f + (float) value * barWidth;
            // Worked example for 202x40 at value 0.5: barWidth is 200 and pos is 101, so left =
            // (16 + 101) × 0.78 = 91.26. With thumbWidth 21.04, the body is checked at x = 96 and
            // the centre line at x = 101, y = 20.
            const auto left = (barWidth * 0.08f + pos) * 0.78f;
            const auto thumbWidth = sw / 9.6f;
            // The thumb spans from h/6 down over two thirds of the height. For h = 40 that is rows
            // 6.67 to 33.33, so row 8 must be thumb and row 35 must not.
            const auto top = sh / 6.0f;
            const auto bottom = top + sh / 1.5f;

            // thumb body (a quarter in from its left edge) and its centre line
            const auto bodyX = (int) (left + thumbWidth * 0.25f);
            EXPECT_TRUE (uitest::pixelIs (image, bodyX, (int) (sh * 0.5f), borderColour)) << name;
            EXPECT_TRUE (uitest::pixelIs (image, (int) (left + thumbWidth * 0.5f), (int) (sh * 0.5f),
                                          whiteKnobColour, 40)) << name;

            // the same height band for every value
            EXPECT_TRUE (uitest::pixelIs (image, bodyX, (int) std::ceil (top) + 1, borderColour)) << name;
            EXPECT_FALSE (uitest::near (image.getPixelAt (bodyX, (int) std::ceil (bottom) + 1), borderColour, 10)) << name;

            // left of the thumb lies the track picture, and no frame around the bar
            EXPECT_FALSE (uitest::near (image.getPixelAt ((int) left - 3, (int) (sh * 0.5f)), borderColour, 3)) << name;
            EXPECT_TRUE (uitest::pixelIs (image, 0, 0, transparent)) << name;
            EXPECT_TRUE (uitest::pixelIs (image, size.w - 1, size.h - 1, transparent)) << name;
            // x = 5 lies left of the thumb even at value 0, where left is 13.26 at width 202 and
            // 6.96 at width 101. So the track there must be nearly opaque for every value.
            EXPECT_GT (image.getPixelAt (5, (int) (sh * 0.5f)).getAlpha(), 200) << name;
        }
    }
}

TEST (Render, LabelStylesDrawTheCaptionWithTheirHeightAndJustification)
{
    juce::SharedResourcePointer<ComboLabelLookAndFeel> combo;
    juce::SharedResourcePointer<ComboSmLabelLookAndFeel> comboSm;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knob;
    juce::SharedResourcePointer<KnobSmLabelLookAndFeel> knobSm;
    juce::SharedResourcePointer<KnobExSmLabelLookAndFeel> knobExSm;
    juce::SharedResourcePointer<LeftLabelLookAndFeel> left;
    juce::SharedResourcePointer<RightLabelLookAndFeel> right;
    juce::SharedResourcePointer<LgSliderLabelLookAndFeel> lgSlider;

    // justification -1 means left, 1 right and 0 centred; it selects which centre-of-mass check
    // the caption must pass.
    struct Case { const char* name; juce::LookAndFeel* style; int justification; };
    const Case cases[] = {
        { "combo", &combo.get(), 0 }, { "comboSm", &comboSm.get(), 0 }, { "knob", &knob.get(), 0 },
        { "knobSm", &knobSm.get(), 0 }, { "knobExSm", &knobExSm.get(), 0 }, { "left", &left.get(), -1 },
        { "right", &right.get(), 1 }, { "lgSlider", &lgSlider.get(), 0 },
    };

    for (const int height : { 14, 28 })
    {
        for (const auto& c : cases)
        {
            const auto name = juce::String ("label-") + c.name + "-" + juce::String (height);
            juce::Label label;
            label.setText ("RATE", juce::dontSendNotification);
            label.setLookAndFeel (c.style);
            // Width is eight times the height, 112 or 224 px; the large-slider style gets 8 extra
            // pixels of height.
            label.setBounds (0, 0, 8 * height, height + (c.style == &lgSlider.get() ? 8 : 0));
            auto image = uitest::renderAndKeep (label, name);
            label.setLookAndFeel (nullptr);

            const auto inked = uitest::countNear (image, image.getBounds(), labelTextColour, 60);
            EXPECT_GT (inked, 8) << name;   // a missing font leaves this blank

            // Horizontal centre of mass of the dark pixels. At height 14 the width is 112, so
            // centred captions must land within 56 ± 8.96, left ones below 33.6 and right ones
            // above 78.4.
            const auto centre = uitest::centreOfMassX (image, isDark);
            const auto width = (double) image.getWidth();
            if (c.justification < 0)
                EXPECT_LT (centre, width * 0.3) << name;
            else if (c.justification > 0)
                EXPECT_GT (centre, width * 0.7) << name;
            else
                EXPECT_NEAR (centre, width * 0.5, width * 0.08) << name;
        }
    }
}
