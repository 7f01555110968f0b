/*
 * Paints controls into images with uitest::renderAndKeep and probes single pixels or counts
 * matching pixels in regions. Across sizes and scales, it checks the look of each button style,
 * combo box and pop-up row, the ButtonChoice grid, the XyPad thumb and the captions of the
 * labelled controls. Expected colours come from the shared palette constants, sometimes blended
 * toward white with a stated amount, and most probes allow a small tolerance. renderButton builds
 * a BasicButton in one of three states under a given style, and isText is the test that marks a
 * pixel as part of a caption.
 */
#include "UiTestSupport.h"

#include "ui/controls/Controls.h"

#include <BinaryData.h>

namespace
{
    // Fully transparent black, used to confirm that nothing is painted in the gap under a pop-up
    // row.
    const juce::Colour transparent { 0x00000000 };

    // A pixel counts as caption text when it is fairly opaque (alpha above 100) and dark
    // (perceived brightness below 0.3).
    bool isText (juce::Colour c) { return c.getAlpha() > 100 && c.getPerceivedBrightness() < 0.3f; }

    // off is untoggled, on is toggled, and down is untoggled but held in the pressed state.
    enum class State { off, on, down };

    // Returns the painted image of a "SYNC" button of size w by h in the requested state, drawn by
    // style and kept under name.
    juce::Image renderButton (juce::LookAndFeel& style, int w, int h, State state, const juce::String& name)
    {
        BasicButton button;
        button.setButtonText ("SYNC");
        button.setClickingTogglesState (true);
        // The style is attached only for this render and removed at the end, so the temporary
        // button never outlives its pointer to the shared style.
        button.setLookAndFeel (&style);
        button.setBounds (0, 0, w, h);
        // Only State::on toggles the button. State::down leaves it off and forces buttonDown, so
        // the pressed face is tested separately from the toggled face.
        button.setToggleState (state == State::on, juce::dontSendNotification);
        if (state == State::down)
            button.setState (juce::Button::buttonDown);

        auto image = uitest::renderAndKeep (button, name);
        button.setLookAndFeel (nullptr);
        return image;
    }
}

TEST (Render, ButtonStylesShowOffOnAndPressedFaces)
{
    // SharedResourcePointer gives every test the same instance of each style for as long as one
    // pointer is alive.
    juce::SharedResourcePointer<ButtonLookAndFeel> blue;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orange;

    struct Size { int w, h; };
    for (const auto size : { Size { 100, 20 }, Size { 200, 40 } })
    {
        const auto tag = juce::String (size.w) + "x" + juce::String (size.h);
        const auto w = size.w;
        const auto h = size.h;
        // For 100x20 this is (12, 10), and for 200x40 it is (25, 20). Both are inside the outline
        // and left of the centred caption.
        const auto innerPoint = juce::Point<int> (w / 8, h / 2);   // inside the outline, left of the caption

        struct Case
        {
            const char* name;
            juce::LookAndFeel* style;
            State state;
            juce::Colour face;
            int outline;
        };

        // Truncated to whole pixels: h = 20 gives 2 and h = 40 gives 4. The blue outline h / 10
        // gives the same 2 and 4.
        const auto orangeOutline = (int) ((float) h / 8.666667f);
        const Case cases[] = {
            { "blue-off", &blue.get(), State::off, buttonOffColour, h / 10 },
            { "blue-on", &blue.get(), State::on, uitest::blend (buttonOnColour, juce::Colours::white, 0.5f), h / 10 },
            { "blue-down", &blue.get(), State::down, uitest::blend (powerButtonOnColour, juce::Colours::white, 0.95f), h / 10 },
            { "orange-off", &orange.get(), State::off, buttonOffColour, orangeOutline },
            { "orange-on", &orange.get(), State::on, uitest::blend (powerButtonOnColour, juce::Colours::white, 0.2f), orangeOutline },
            { "orange-down", &orange.get(), State::down, uitest::blend (buttonOffColour, juce::Colours::white, 0.75f), orangeOutline },
        };

        // Each case renders once and checks the face colour, the outline from x = 0 to outline -
        // 1, the first non-outline pixel and the presence of a caption.
        for (const auto& c : cases)
        {
            const auto name = "button-" + juce::String (c.name) + "-" + tag;
            auto image = renderButton (*c.style, w, h, c.state, name);

            EXPECT_TRUE (uitest::pixelIs (image, innerPoint.x, innerPoint.y, c.face, 4)) << name;
            EXPECT_TRUE (uitest::pixelIs (image, 0, h / 2, borderColour)) << name;
            EXPECT_TRUE (uitest::pixelIs (image, c.outline - 1, h / 2, borderColour)) << name;
            // The outline must end exactly at x = outline, so an outline one pixel too wide fails
            // here.
            EXPECT_FALSE (uitest::near (image.getPixelAt (c.outline, h / 2), borderColour)) << name;
            // The caption is looked for inside a 2-pixel inset, away from the outline.
            EXPECT_GT (uitest::countPixels (image, { 2, 2, w - 4, h - 4 }, isText), 10) << name;   // the caption
        }
    }

    // Below 10 pixels the blue style draws no outline.
    auto small = renderButton (*blue, 40, 9, State::off, "button-blue-off-40x9");
    // At height 9 the blue outline would be 9 / 10 = 0 pixels, so even the left edge shows the off
    // face.
    EXPECT_TRUE (uitest::pixelIs (small, 0, 4, buttonOffColour));
}

TEST (Render, PanelDropAndEmptyButtonStyles)
{
    juce::SharedResourcePointer<PanelButtonLookAndFeel> panel;
    juce::SharedResourcePointer<DropButtonLookAndFeel> drop;
    juce::SharedResourcePointer<EmptyButtonLookAndFeel> empty;

    // Scale 2 doubles every size, to check that the styles draw relative to the bounds and not at
    // fixed pixels.
    for (const int scale : { 1, 2 })
    {
        const auto w = 26 * scale;
        const auto h = 86 * scale;
        auto panelImage = renderButton (*panel, w, h, State::off, "button-panel-" + juce::String (scale));
        // The embedded panel picture is the reference. At scale 1 the probe (w / 2, h / 6) is (13,
        // 14), the same point as in the picture. At scale 2 it is (26, 28), which still matches
        // only if the picture is stretched to the button's bounds.
        const auto picture = juce::ImageCache::getFromMemory (BinaryData::panel_button_png, BinaryData::panel_button_pngSize);
        EXPECT_TRUE (uitest::pixelIs (panelImage, w / 2, h / 6, picture.getPixelAt (13, 14), 12));
        EXPECT_TRUE (panel.get().panelImage.isValid());

        auto dropImage = renderButton (*drop, 60 * scale, 20 * scale, State::on, "button-drop-" + juce::String (scale));
        // The drop style's border covers x = 0 and 1, and x = 3 already shows the combo-box fill
        // even though the button is toggled on.
        EXPECT_TRUE (uitest::pixelIs (dropImage, 0, 10 * scale, borderColour));
        EXPECT_TRUE (uitest::pixelIs (dropImage, 1, 10 * scale, borderColour));
        EXPECT_TRUE (uitest::pixelIs (dropImage, 3, 10 * scale, comboBoxColour));   // no state shown
        EXPECT_GT (uitest::countPixels (dropImage, dropImage.getBounds(), isText), 10);

        auto emptyImage = renderButton (*empty, 60 * scale, 20 * scale, State::on, "button-empty-" + juce::String (scale));
        // The empty style must leave every pixel fully transparent, whatever the state.
        EXPECT_EQ (0, uitest::countPixels (emptyImage, emptyImage.getBounds(),
                                           [] (juce::Colour c) { return c.getAlpha() > 0; }));
    }
}

TEST (Render, ComboBoxShowsTheSelectedTextCentredInItsBox)
{
    struct Size { int w, h, outline; };
    // Each size lists the outline width expected at that height: 2 at 17, 1 at 16 and 4 at 34.
    for (const auto size : { Size { 80, 17, 2 }, Size { 80, 16, 1 }, Size { 160, 34, 4 } })
    {
        const auto tag = juce::String (size.w) + "x" + juce::String (size.h);
        BasicComboBox box;
        box.addItem ("SINE", 1);
        box.addItem ("A VERY LONG ITEM TEXT THAT DOES NOT FIT", 2);
        box.setBounds (0, 0, size.w, size.h);

        auto empty = uitest::renderAndKeep (box, "combo-empty-" + tag);
        // With nothing selected, the area inside the outline holds no text at all.
        EXPECT_EQ (0, uitest::countPixels (empty, empty.getBounds().reduced (size.outline), isText));
        EXPECT_TRUE (uitest::pixelIs (empty, size.outline - 1, size.h / 2, borderColour));
        EXPECT_TRUE (uitest::pixelIs (empty, size.outline, size.h / 2, comboBoxColour));

        box.setSelectedId (1, juce::dontSendNotification);
        auto selected = uitest::renderAndKeep (box, "combo-selected-" + tag);
        EXPECT_GT (uitest::countPixels (selected, selected.getBounds(), isText), 10);
        // The text's horizontal centre of mass must lie within 8% of the width from the middle,
        // for example 40 ± 6.4 at width 80.
        EXPECT_NEAR (size.w * 0.5, uitest::centreOfMassX (selected, isText), size.w * 0.08);

        box.setSelectedId (2, juce::dontSendNotification);
        auto longText = uitest::renderAndKeep (box, "combo-ellipsis-" + tag);
        // the text is cut to the box and ends in an ellipsis near its right end
        const auto rightQuarter = uitest::countPixels (longText, { size.w * 3 / 4, 0, size.w / 4, size.h }, isText);
        EXPECT_GT (rightQuarter, 0);
    }
}

TEST (Render, ComboStyleDrawsAPlainBoxAndThePopupItems)
{
    juce::SharedResourcePointer<ComboLookAndFeel> style;

    for (const int scale : { 1, 2 })
    {
        // A plain juce::ComboBox, so ComboLookAndFeel is the only style in play and nothing from
        // BasicComboBox affects the result.
        juce::ComboBox plain;
        plain.addItem ("SINE", 1);
        plain.setSelectedId (1, juce::dontSendNotification);
        plain.setLookAndFeel (&style.get());
        plain.setBounds (0, 0, 80 * scale, 20 * scale);
        auto image = uitest::renderAndKeep (plain, "combo-style-plain-" + juce::String (scale));
        plain.setLookAndFeel (nullptr);

        // The middle of the box shows solid black.
        EXPECT_TRUE (uitest::pixelIs (image, 40 * scale, 10 * scale, juce::Colours::black));   // the shadow's fill
        EXPECT_TRUE (uitest::pixelIs (image, 0, 10 * scale, borderColour));
        // At scale 1 chevronX is 58, and at scale 2 it is 138. The check looks for more than 3
        // border-coloured pixels in a 12-pixel column around that x.
        const auto chevronX = 80 * scale - 22;
        EXPECT_GT (uitest::countNear (image, { chevronX - 6, 0, 12, 20 * scale }, borderColour, 60), 3);

        // Pop-up items: four rows (plain, highlighted, ticked, separator).
        const int rowH = 18 * scale;
        const int rowW = 120 * scale;
        // The image is cleared to transparent, so the unpainted gaps between rows can be tested.
        juce::Image rows (juce::Image::ARGB, rowW, rowH * 3, true);
        {
            juce::Graphics g (rows);
            const auto drawRow = [&] (int i, bool highlighted, bool ticked, const juce::String& text)
            {
                // The saved state restores the origin after each row, so the offsets do not add up
                // from row to row.
                juce::Graphics::ScopedSaveState save (g);
                g.setOrigin (0, i * rowH);
                // Each row is drawn as an active item that is not a separator and has no sub-menu,
                // shortcut text, icon or text colour. Only the highlight, tick and text vary.
                style.get().drawPopupMenuItem (g, { 0, 0, rowW, rowH }, false, true, highlighted, ticked, false, text,
                                          {}, nullptr, nullptr);
            };
            drawRow (0, false, false, "SAW1");
            drawRow (1, true, false, "SAW2");
            drawRow (2, false, true, "RAMP1");
        }
        uitest::keep (rows, "combo-popup-rows-" + juce::String (scale));

        // At scale 1 the probe is (116, 9): near the right edge, clear of the text, and halfway
        // down the row.
        const auto probe = juce::Point<int> (rowW - 4, rowH / 2);
        EXPECT_TRUE (uitest::pixelIs (rows, probe.x, probe.y, popupMenuColour.withAlpha (0.5f), 4));
        EXPECT_TRUE (uitest::pixelIs (rows, probe.x, rowH + probe.y, popupHoverColour.withAlpha (0.5f), 4));
        // Row 0's last line, y = rowH - 1, is left unpainted.
        EXPECT_TRUE (uitest::pixelIs (rows, probe.x, rowH - 1, transparent));   // one-pixel gap under each row

        // Builds a predicate for nearly opaque pixels close to target, so text pixels can be told
        // apart from the half-transparent row backgrounds.
        const auto bright = [] (juce::Colour target)
        {
            return [target] (juce::Colour c) { return c.getAlpha() > 200 && uitest::near (c, target, 50); };
        };
        // The plain row's text uses popupTextColour, and the ticked row in the third band uses
        // popupTextAltColour.
        EXPECT_GT (uitest::countPixels (rows, { 0, 0, rowW, rowH }, bright (popupTextColour)), 5);
        EXPECT_GT (uitest::countPixels (rows, { 0, 2 * rowH, rowW, rowH }, bright (popupTextAltColour)), 5);
        // The backgrounds have alpha 0.5, about 128, so they pass this test. Any pixel above alpha
        // 200 in the first 10 columns would be text or a tick mark.
        EXPECT_EQ (0, uitest::countPixels (rows, { 0, 0, 10, rowH * 3 },
                                           [] (juce::Colour c) { return c.getAlpha() > 200; }));   // text starts at 10
    }
}

TEST (Render, ButtonChoiceLaysOutTwoRowsAndLightsTheSelectedItem)
{
    // Twelve items give two rows of six buttons.
    const juce::StringArray items { "8", "6", "4", "3", "2", "1 1/2", "1", ".1/2", "1/2", "1/2T", ".1/4", "1/4" };

    ButtonChoice choice (items);
    choice.setBounds (0, 0, 342, 40);
    // At 342x40 each button is 55x18, and the rows start at y = 1 and y = 21. Columns step by 57
    // pixels, so index 5 sits at 1 + 5 * 57 = 286.
    EXPECT_EQ (juce::Rectangle<int> (1, 1, 55, 18), choice.buttons[0]->getBounds());
    EXPECT_EQ (juce::Rectangle<int> (286, 1, 55, 18), choice.buttons[5]->getBounds());
    EXPECT_EQ (juce::Rectangle<int> (1, 21, 55, 18), choice.buttons[6]->getBounds());
    EXPECT_EQ (juce::Rectangle<int> (286, 21, 55, 18), choice.buttons[11]->getBounds());
    EXPECT_EQ (juce::String ("1 1/2"), choice.buttons[5]->getButtonText());
    EXPECT_EQ (juce::String ("1"), choice.buttons[6]->getButtonText());

    for (const auto size : { juce::Point<int> (342, 40), juce::Point<int> (171, 20) })
    {
        // The value is set before each resize, so item 7 is selected when the grid is laid out and
        // painted.
        choice.setValue (7.0, juce::sendNotificationSync);
        choice.setSize (size.x, size.y);
        auto image = uitest::renderAndKeep (choice, "choice-" + juce::String (size.x) + "x" + juce::String (size.y));

        // The top-left corner falls outside every button and shows the panel background.
        EXPECT_TRUE (uitest::pixelIs (image, 0, 0, panelColour));
        const auto selected = choice.buttons[7]->getBounds();
        const auto other = choice.buttons[8]->getBounds();
        const auto onFace = uitest::blend (buttonOnColour, juce::Colours::white, 0.5f);
        EXPECT_TRUE (uitest::pixelIs (image, selected.getX() + 3, selected.getY() + 3, onFace, 4));
        EXPECT_TRUE (uitest::pixelIs (image, other.getX() + 3, other.getY() + 3, buttonOffColour, 4));
        EXPECT_GT (uitest::countPixels (image, other, isText), 3);
    }

    // A single item at 100x40 gets empty bounds.
    ButtonChoice single (juce::StringArray { "only" });
    single.setBounds (0, 0, 100, 40);
    EXPECT_TRUE (single.buttons[0]->getBounds().isEmpty());
}

TEST (Render, XyPadDrawsOnlyItsThumbWhereTheSlidersSay)
{
    struct Case { int w, h; double x, y; juce::Point<int> topLeft; };
    const Case cases[] = {
        { 215, 203, 0.0, 0.0, { 0, 183 } },
        { 215, 203, 1.0, 1.0, { 195, 0 } },
        { 215, 203, 0.5, 0.5, { 97, 91 } },
        { 430, 406, 0.25, 0.75, { 97, 91 } },
    };

    for (const auto& c : cases)
    {
        juce::Slider xs, ys;
        xs.setRange (0.0, 1.0);
        ys.setRange (0.0, 1.0);
        XyPad pad (xs, ys);
        pad.registerSlider (&xs, XyPad::Axis::X);
        pad.registerSlider (&ys, XyPad::Axis::Y);
        xs.setValue (c.x, juce::dontSendNotification);
        ys.setValue (c.y, juce::dontSendNotification);
        pad.setBounds (0, 0, c.w, c.h);

        // The thumb is a square whose side depends only on the pad's width.
        const auto s = XyPad::thumbSizeFor (c.w);
        EXPECT_EQ (juce::Rectangle<int> (c.topLeft.x, c.topLeft.y, s, s), pad.thumb.getBounds());

        const auto name = "xypad-" + juce::String (c.w) + "-" + juce::String (c.x) + "-" + juce::String (c.y);
        auto image = uitest::renderAndKeep (pad, name);
        const auto centre = pad.thumb.getBounds().getCentre();
        EXPECT_TRUE (uitest::pixelIs (image, centre.x, centre.y, xyThumbColour));
        // Every painted pixel must lie inside the thumb's bounds, so the pad draws no background,
        // border or grid.
        EXPECT_EQ (0, uitest::countPixels (image, image.getBounds(), [&] (juce::Colour col)
                                           { return col.getAlpha() > 0; })
                        - uitest::countPixels (image, pad.thumb.getBounds(), [] (juce::Colour col)
                                               { return col.getAlpha() > 0; }));
    }

    EXPECT_EQ (20, XyPad::thumbSizeFor (215));
    // Width 10 gives a zero thumb, the same case the interaction tests use to check that nothing
    // divides by zero.
    EXPECT_EQ (0, XyPad::thumbSizeFor (10));
}

TEST (Render, LabelledControlsPlaceTheirCaptionBelowTheControl)
{
    juce::SharedResourcePointer<BlackKnobLookAndFeel> black;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabel;
    juce::SharedResourcePointer<FaderLookAndFeel> fader;
    juce::SharedResourcePointer<LgSliderLabelLookAndFeel> sliderLabel;
    juce::SharedResourcePointer<ComboLabelLookAndFeel> comboLabel;

    BasicKnob knob (0.0f, 100.0f, "%");
    LabeledKnob labeledKnob ("DEPTH", knob);
    knob.setLookAndFeel (&black.get());
    labeledKnob.setLookAndFeel (&knobLabel.get());

    labeledKnob.setBounds (0, 0, 60, 80);
    // At 60x80 the knob takes rows 0 to 57 and the label rows 54 to 75, so the two overlap in rows
    // 54 to 57.
    EXPECT_EQ (juce::Rectangle<int> (0, 54, 60, 22), labeledKnob.label.getBounds());
    EXPECT_EQ (juce::Rectangle<int> (0, 0, 60, 58), knob.getBounds());

    BasicSlider slider (0.0f, 1.0f, "");
    LabeledSlider labeledSlider ("SPEED", slider);
    slider.setLookAndFeel (&fader.get());
    labeledSlider.setLookAndFeel (&sliderLabel.get());
    labeledSlider.setBounds (0, 0, 100, 30);
    // The slider gets the top 18 pixels and the label the 12 below, which together fill the
    // 30-pixel height.
    EXPECT_EQ (juce::Rectangle<int> (0, 18, 100, 12), labeledSlider.label.getBounds());
    EXPECT_EQ (juce::Rectangle<int> (0, 0, 100, 18), slider.getBounds());

    BasicComboBox combo;
    combo.addItem ("BPM", 1);
    combo.setSelectedId (1, juce::dontSendNotification);
    LabeledComboBox labeledCombo ("SYNC", combo);
    labeledCombo.setLookAndFeel (&comboLabel.get());
    labeledCombo.setBounds (0, 0, 80, 40);
    // The combo box takes the top 24 pixels and its caption the remaining 16.
    EXPECT_EQ (juce::Rectangle<int> (0, 24, 80, 16), labeledCombo.label.getBounds());
    EXPECT_EQ (juce::Rectangle<int> (0, 0, 80, 24), combo.getBounds());

    for (const int scale : { 1, 2 })
    {
        const auto tag = juce::String (scale);
        labeledKnob.setBounds (0, 0, 60 * scale, 80 * scale);
        labeledSlider.setBounds (0, 0, 100 * scale, 30 * scale);
        labeledCombo.setBounds (0, 0, 80 * scale, 40 * scale);

        for (auto* c : { static_cast<juce::Component*> (&labeledKnob), static_cast<juce::Component*> (&labeledSlider),
                         static_cast<juce::Component*> (&labeledCombo) })
        {
            // Renders each whole labelled control and checks that more than 8 caption pixels land
            // inside that control's label bounds.
            auto image = uitest::renderAndKeep (*c, "labelled-" + juce::String (c == &labeledKnob ? "knob" : c == &labeledSlider ? "slider" : "combo") + "-" + tag);
            juce::Rectangle<int> labelArea;
            if (c == &labeledKnob) labelArea = labeledKnob.label.getBounds();
            else if (c == &labeledSlider) labelArea = labeledSlider.label.getBounds();
            else labelArea = labeledCombo.label.getBounds();
            EXPECT_GT (uitest::countPixels (image, labelArea, isText), 8) << tag;
        }
    }

    // A height of 0 gives empty parts without error.
    labeledKnob.setBounds (0, 0, 60, 0);
    // At zero height both labelled controls lay out their parts with zero height.
    labeledSlider.setBounds (0, 0, 60, 0);
    EXPECT_EQ (0, knob.getHeight());
    EXPECT_EQ (0, labeledSlider.label.getHeight());

    // Removes every style set above, so no component keeps a pointer to the shared styles after
    // the test.
    knob.setLookAndFeel (nullptr);
    slider.setLookAndFeel (nullptr);
    labeledKnob.setLookAndFeel (nullptr);
    labeledSlider.setLookAndFeel (nullptr);
    labeledCombo.setLookAndFeel (nullptr);
}
