#include "UiTestSupport.h"

#include "ui/controls/Controls.h"

#include <cmath>
#include <limits>

TEST (Interaction, DraggingAKnobUpOrRightTurnsItUp)
{
    BasicKnob knob (0.0f, 100.0f, "%");
    knob.setBounds (0, 0, 60, 60);

    const struct { juce::Point<float> to; double expected; } cases[] = {
        { { 30.0f, 5.0f }, 60.0 },     // 25 px up: a tenth of the framework's 250-pixel drag
        { { 80.0f, 30.0f }, 70.0 },    // 50 px right
        { { 30.0f, 55.0f }, 40.0 },    // 25 px down
        { { 30.0f, -500.0f }, 100.0 }, // beyond the end: limited
    };

    for (const auto& c : cases)
    {
        knob.setValue (50.0, juce::dontSendNotification);
        uitest::drag (knob, { 30.0f, 30.0f }, c.to);
        EXPECT_NEAR (c.expected, knob.getValue(), 0.01) << c.to.toString();
    }
}

TEST (Interaction, ABarSliderFollowsThePointerAlongTheBar)
{
    BasicSlider slider (0.0f, 1.0f, "");
    slider.setBounds (0, 0, 202, 40);   // the bar spans x = 1 to 201

    uitest::drag (slider, { 51.0f, 20.0f }, { 151.0f, 20.0f });
    EXPECT_NEAR (0.75, slider.getValue(), 1.0e-3);

    uitest::drag (slider, { 151.0f, 20.0f }, { -40.0f, 20.0f });
    EXPECT_EQ (0.0, slider.getValue());
}

namespace
{
    const juce::StringArray speedItems { "8", "6", "4", "3", "2", "1 1/2", "1", ".1/2", "1/2", "1/2T", ".1/4", "1/4" };

    struct ClickCounter : public juce::Button::Listener
    {
        void buttonClicked (juce::Button*) override { ++clicks; }
        int clicks = 0;
    };

    void expectOnlyButtonOn (const ButtonChoice& choice, int index)
    {
        for (size_t i = 0; i < choice.buttons.size(); ++i)
            EXPECT_EQ ((int) i == index, choice.buttons[i]->getToggleState()) << "button " << i;
    }
}

TEST (Interaction, ButtonChoiceClicksSelectTheItemAndTheGridFollowsTheValue)
{
    ButtonChoice choice (speedItems);
    choice.setBounds (0, 0, 342, 40);
    EXPECT_EQ (0.0, choice.getMinimum());
    EXPECT_EQ (11.0, choice.getMaximum());
    EXPECT_EQ (1.0, choice.getInterval());

    double notified = -1.0;
    choice.onValueChange = [&] { notified = choice.getValue(); };

    // a click on the fourth button of the top row
    auto& third = *choice.buttons[3];
    uitest::click (third, { 10.0f, 9.0f });
    uitest::dispatchMessages();
    EXPECT_EQ (3.0, choice.getValue());
    EXPECT_EQ (3.0, notified);
    EXPECT_EQ (3, choice.selectedIndex);
    expectOnlyButtonOn (choice, 3);

    // clicking the selected button again changes nothing
    notified = -1.0;
    uitest::click (third, { 10.0f, 9.0f });
    uitest::dispatchMessages();
    EXPECT_EQ (3.0, choice.getValue());
    EXPECT_EQ (-1.0, notified);
    expectOnlyButtonOn (choice, 3);

    // a click on the second row
    uitest::click (*choice.buttons[9], { 20.0f, 9.0f });
    uitest::dispatchMessages();
    EXPECT_EQ (9.0, choice.getValue());
    expectOnlyButtonOn (choice, 9);

    // a press on the control itself inside a button's bounds, and one in a gap
    choice.mouseDown (uitest::mouseEvent (choice, { 60.0f, 30.0f }, { 60.0f, 30.0f }));
    uitest::dispatchMessages();
    EXPECT_EQ (7.0, choice.getValue());
    choice.mouseDown (uitest::mouseEvent (choice, { 0.0f, 0.0f }, { 0.0f, 0.0f }));
    uitest::dispatchMessages();
    EXPECT_EQ (7.0, choice.getValue());

    // a value set from outside (an attachment after a host change) reports no click
    ClickCounter counter;
    for (auto& b : choice.buttons)
        b->addListener (&counter);
    choice.setValue (1.0, juce::sendNotificationSync);
    expectOnlyButtonOn (choice, 1);
    EXPECT_EQ (0, counter.clicks);
    for (auto& b : choice.buttons)
        b->removeListener (&counter);
}

namespace
{
    // Drags the pad's thumb so that its top-left corner would reach `target` (pad coordinates).
    void dragThumbTo (XyPad& pad, juce::Point<int> target)
    {
        auto& thumb = pad.thumb;
        const juce::Point<float> grip (thumb.getWidth() * 0.5f, thumb.getHeight() * 0.5f);
        thumb.mouseDown (uitest::mouseEvent (thumb, grip, grip));

        const auto start = thumb.getPosition();
        for (int i = 1; i <= 10; ++i)
        {
            const auto wanted = start + (target - start) * i / 10;
            // the event is in the thumb's current coordinates
            const auto p = grip + (wanted - thumb.getPosition()).toFloat();
            thumb.mouseDrag (uitest::mouseEvent (thumb, p, grip, true));
        }
        thumb.mouseUp (uitest::mouseEvent (thumb, grip, grip, true));
    }
}

TEST (Interaction, DraggingTheXyPadThumbSetsBothSliders)
{
    juce::Slider xs, ys;
    xs.setRange (0.0, 1.0);
    ys.setRange (0.0, 1.0);
    XyPad pad (xs, ys);
    pad.registerSlider (&xs, XyPad::Axis::X);
    pad.registerSlider (&ys, XyPad::Axis::Y);
    pad.setBounds (0, 0, 215, 203);

    const struct { juce::Point<int> target; double x, y; } cases[] = {
        { { 195, 0 }, 1.0, 1.0 },
        { { 0, 183 }, 0.0, 0.0 },
        { { 500, -300 }, 1.0, 1.0 },     // held inside the pad
        { { 39, 61 }, 0.2, 2.0 / 3.0 },
    };

    for (const auto& c : cases)
    {
        dragThumbTo (pad, c.target);
        uitest::dispatchMessages();
        EXPECT_NEAR (c.x, xs.getValue(), 1.0e-9) << c.target.toString();
        EXPECT_NEAR (c.y, ys.getValue(), 1.0e-9) << c.target.toString();
        EXPECT_TRUE (pad.getLocalBounds().contains (pad.thumb.getBounds()));
    }

    // A second pad with its own sliders on the same bounds moves on its own.
    juce::Slider gx, gy;
    gx.setRange (0.0, 1.0);
    gy.setRange (0.0, 1.0);
    XyPad ghost (gx, gy);
    ghost.registerSlider (&gx, XyPad::Axis::X);
    ghost.registerSlider (&gy, XyPad::Axis::Y);
    ghost.setBounds (pad.getBounds());
    const auto before = pad.thumb.getBounds();
    gx.setValue (1.0, juce::sendNotificationSync);
    gy.setValue (0.0, juce::sendNotificationSync);
    EXPECT_EQ (juce::Point<int> (195, 183), ghost.thumb.getPosition());
    EXPECT_EQ (before, pad.thumb.getBounds());
}

TEST (Interaction, XyPadNoLargerThanItsThumbNeverDividesByZero)
{
    juce::Slider xs, ys;
    xs.setRange (-1.0, 1.0);
    ys.setRange (0.0, 10.0);
    XyPad pad (xs, ys);
    pad.registerSlider (&xs, XyPad::Axis::X);
    pad.registerSlider (&ys, XyPad::Axis::Y);

    struct Size { int w, h; };
    for (const auto size : { Size { 0, 0 }, Size { 10, 10 }, Size { 21, 1 }, Size { 43, 4 } })
    {
        pad.setBounds (0, 0, size.w, size.h);
        pad.thumb.moveCallback (pad.thumb.getPosition().toDouble());
        uitest::dispatchMessages (5);
        EXPECT_TRUE (std::isfinite (xs.getValue())) << size.w << "x" << size.h;
        EXPECT_TRUE (std::isfinite (ys.getValue())) << size.w << "x" << size.h;

        xs.setValue (0.5, juce::sendNotificationSync);
        ys.setValue (5.0, juce::sendNotificationSync);
        EXPECT_TRUE (pad.getLocalBounds().contains (pad.thumb.getPosition()) || pad.getLocalBounds().isEmpty());
    }

    // A slider whose value is no number leaves the thumb at its range start.
    juce::Slider nx, ny;
    nx.setRange (0.0, 1.0);
    ny.setRange (0.0, 1.0);
    XyPad nanPad (nx, ny);
    nanPad.registerSlider (&nx, XyPad::Axis::X);
    nanPad.registerSlider (&ny, XyPad::Axis::Y);
    nanPad.setBounds (0, 0, 215, 203);
    nx.setValue (std::numeric_limits<double>::quiet_NaN(), juce::dontSendNotification);
    ny.setValue (std::numeric_limits<double>::quiet_NaN(), juce::dontSendNotification);
    ASSERT_TRUE (std::isnan (nx.getValue()));
    nanPad.resized();
    EXPECT_EQ (juce::Point<int> (0, 183), nanPad.thumb.getPosition());
}

TEST (Interaction, APadForgetsOnlySlidersThatStillExist)
{
    juce::Slider xs, ys;
    auto extra = std::make_unique<juce::Slider>();
    extra->setRange (0.0, 1.0);
    {
        XyPad pad (xs, ys);
        pad.registerSlider (extra.get(), XyPad::Axis::X);
        pad.registerSlider (&ys, XyPad::Axis::Y);
        extra.reset();   // gone before the pad
    }
    ys.setValue (0.3, juce::sendNotificationSync);   // the pad no longer listens
    SUCCEED();
}

//==============================================================================
namespace
{
    void hover (LabeledKnob& control, juce::Point<float> at)
    {
        control.mouseListener.mouseMove (uitest::mouseEvent (control, at, at));
    }
}

TEST (Interaction, TheCaptionShowsTheValueWhileHoveredAndTheNameOtherwise)
{
    BasicKnob knob (0.0f, 100.0f, "%");
    LabeledKnob control ("DEPTH", knob);
    control.setBounds (0, 0, 60, 80);   // hover square (6, 5, 48, 48), label (0, 54, 60, 22)
    knob.setValue (42.5, juce::dontSendNotification);

    EXPECT_EQ (juce::String ("DEPTH"), control.label.getText());

    control.mouseListener.mouseEnter (uitest::mouseEvent (control, { 30.0f, 30.0f }, { 30.0f, 30.0f }));
    EXPECT_TRUE (control.overControl);
    EXPECT_EQ (juce::String ("42.5 %"), control.label.getText());

    // a value change while hovered refreshes the text
    knob.setValue (10.0, juce::sendNotificationSync);
    EXPECT_EQ (juce::String ("10 %"), control.label.getText());

    // onto the label: still the value
    hover (control, { 30.0f, 60.0f });
    EXPECT_FALSE (control.overControl);
    EXPECT_TRUE (control.overLabel);
    EXPECT_EQ (juce::String ("10 %"), control.label.getText());

    // inside the knob's bounds but outside its hover square: the value stays until the timer
    hover (control, { 2.0f, 2.0f });
    EXPECT_FALSE (control.overControl || control.overLabel);
    EXPECT_EQ (juce::String ("10 %"), control.label.getText());

    // leaving restores the name at once
    control.mouseListener.mouseExit (uitest::mouseEvent (control, { -5.0f, -5.0f }, { -5.0f, -5.0f }));
    EXPECT_EQ (juce::String ("DEPTH"), control.label.getText());

    // automation while the mouse is away leaves the caption alone
    knob.setValue (77.0, juce::sendNotificationSync);
    EXPECT_EQ (juce::String ("DEPTH"), control.label.getText());

    // hover square edges: left/top inclusive, right/bottom exclusive
    hover (control, { 6.0f, 5.0f });
    EXPECT_TRUE (control.overControl);
    hover (control, { 54.0f, 30.0f });
    EXPECT_FALSE (control.overControl);
}

TEST (Interaction, LabeledSliderHoversOverTheWholeSlider)
{
    BasicSlider slider (0.0f, 1.0f, "");
    LabeledSlider control ("SPEED", slider);
    control.setBounds (0, 0, 100, 30);
    slider.setValue (0.25, juce::dontSendNotification);

    control.mouseListener.mouseMove (uitest::mouseEvent (control, { 1.0f, 1.0f }, { 1.0f, 1.0f }));
    EXPECT_TRUE (control.overControl);
    EXPECT_EQ (juce::String ("0.25"), control.label.getText());

    control.mouseListener.mouseExit (uitest::mouseEvent (control, { -1.0f, 1.0f }, { -1.0f, 1.0f }));
    EXPECT_EQ (juce::String ("SPEED"), control.label.getText());

    control.label.setText (" 0.5", juce::sendNotificationSync);
    uitest::dispatchMessages (10);
    EXPECT_EQ (0.5, slider.getValue());
}

TEST (Interaction, AWrappedControlMayOutliveItsLabelledControl)
{
    BasicKnob knob (0.0f, 100.0f, "%");
    BasicSlider slider (0.0f, 1.0f, "");
    {
        LabeledKnob labeledKnob ("A", knob);
        LabeledSlider labeledSlider ("B", slider);
        labeledKnob.setBounds (0, 0, 60, 80);
        labeledSlider.setBounds (0, 0, 100, 30);
        labeledKnob.mouseListener.mouseEnter (uitest::mouseEvent (labeledKnob, { 30.0f, 30.0f }, { 30.0f, 30.0f }));
    }

    // The callbacks they installed are still there but must not reach them.
    knob.setValue (20.0, juce::sendNotificationSync);
    slider.setValue (0.5, juce::sendNotificationSync);
    ASSERT_TRUE (knob.onValueChange != nullptr);
    knob.onValueChange();
    slider.onValueChange();
    EXPECT_EQ (20.0, knob.getValue());

    // and the other way round: the control goes first
    auto shortLived = std::make_unique<BasicKnob> (0.0f, 1.0f, "");
    auto labeled = std::make_unique<LabeledKnob> ("C", *shortLived);
    shortLived.reset();
    labeled.reset();
}

TEST (Interaction, TheNameReturns3000MsAfterTheMouseLastMovedOffTheControl)
{
    BasicKnob knob (0.0f, 100.0f, "%");
    LabeledKnob control ("DEPTH", knob);
    control.setBounds (0, 0, 60, 80);
    knob.setValue (42.5, juce::dontSendNotification);

    hover (control, { 30.0f, 30.0f });
    hover (control, { 2.0f, 2.0f });   // off both areas, still inside the control
    uitest::dispatchMessages (2500);
    EXPECT_EQ (juce::String ("42.5 %"), control.label.getText());

    hover (control, { 3.0f, 2.0f });   // another move off both areas restarts the countdown
    uitest::dispatchMessages (1500);
    EXPECT_EQ (juce::String ("42.5 %"), control.label.getText());
    uitest::dispatchMessages (2000);
    EXPECT_EQ (juce::String ("DEPTH"), control.label.getText());
}
