// Typing a value into a labelled knob's caption needs a window that can take
// the keyboard focus, so this runs on the (virtual) display.

#include <gtest/gtest.h>

#include "ui/controls/LabeledKnob.h"

namespace
{
    // A button-free event whose down position equals its position, in the component's coordinates;
    // used for hover moves and exits.
    juce::MouseEvent eventAt (juce::Component& component, juce::Point<float> p)
    {
        const auto now = juce::Time::getCurrentTime();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, juce::ModifierKeys(),
                                 juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                 juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                 juce::MouseInputSource::defaultTiltY, &component, &component, now, p, now, 1, false);
    }

    // Each test gets a fresh knob and caption placed on the desktop as a temporary window, so the
    // caption's text editor can take keyboard focus.
    struct CaptionFixture : public ::testing::Test
    {
        void SetUp() override
        {
            control.setBounds (100, 100, 60, 80);
            control.addToDesktop (juce::ComponentPeer::windowIsTemporary);
            control.setVisible (true);
            // The starting value is set without notification, so no listener runs before a test
            // begins.
            knob.setValue (42.5, juce::dontSendNotification);
        }

        void TearDown() override
        {
            // Any open editor is closed with its text discarded before the window leaves the
            // desktop.
            control.label.hideEditor (true);
            control.removeFromDesktop();
        }

        // Commits and updates after a key press arrive through the message loop, so each check
        // waits 30 ms for them.
        void settle() { juce::MessageManager::getInstance()->runDispatchLoopUntil (30); }

        BasicKnob knob { 0.0f, 100.0f, "%" };
        LabeledKnob control { "DEPTH", knob };
    };
}

TEST_F (CaptionFixture, ReturnCommitsTheTypedValueAndEscapeDiscardsIt)
{
    control.label.showEditor();
    auto* editor = control.label.getCurrentTextEditor();
    ASSERT_NE (nullptr, editor);

    // Leading space and a unit other than the knob's "%" still parse to 75.
    editor->setText (" 75 ms", false);
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    EXPECT_EQ (nullptr, control.label.getCurrentTextEditor());
    EXPECT_EQ (75.0, knob.getValue());

    control.label.showEditor();
    editor = control.label.getCurrentTextEditor();
    ASSERT_NE (nullptr, editor);
    editor->setText ("10", false);
    // Escape closes the editor without applying "10", so the value stays 75.
    editor->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    settle();
    EXPECT_EQ (75.0, knob.getValue());

    control.label.showEditor();
    editor = control.label.getCurrentTextEditor();
    ASSERT_NE (nullptr, editor);
    // Text that is not a number commits 0.0, not the previous 75.
    editor->setText ("nan", false);
    editor->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    settle();
    EXPECT_EQ (0.0, knob.getValue());
}

TEST_F (CaptionFixture, WhileEditingHoverOnlyUpdatesTheFlags)
{
    control.label.showEditor();
    ASSERT_NE (nullptr, control.label.getCurrentTextEditor());
    const auto shown = control.label.getText();

    // While editing, hover only sets overControl; the caption text stays as it was.
    control.mouseListener.mouseMove (eventAt (control, { 30.0f, 30.0f }));
    EXPECT_TRUE (control.overControl);
    EXPECT_EQ (shown, control.label.getText());

    // (−5, −5) lies outside the control, so the flag clears and the editor stays open.
    control.mouseListener.mouseExit (eventAt (control, { -5.0f, -5.0f }));
    EXPECT_FALSE (control.overControl);
    EXPECT_EQ (shown, control.label.getText());
    EXPECT_NE (nullptr, control.label.getCurrentTextEditor());
}

TEST_F (CaptionFixture, AValueFromTheHostKeepsWhatIsBeingTyped)
{
    // The host's change reaches the knob as its attachment delivers it.
    const auto hostSets = [this] (double value) { knob.setValue (value, juce::sendNotificationSync); };
    // The caption's centre in the control's coordinates, so the hover is over the caption itself.
    const auto overCaption = control.label.getBounds().getCentre().toFloat();

    struct Case { const char* name; juce::KeyPress key; double result; };
    for (const auto& c : { Case { "return commits", juce::KeyPress (juce::KeyPress::returnKey), 80.0 },
                           Case { "escape discards", juce::KeyPress (juce::KeyPress::escapeKey), 30.0 } })
    {
        SCOPED_TRACE (c.name);
        // Each case starts again from 42.5 without notification, so the previous case's result
        // does not carry over.
        knob.setValue (42.5, juce::dontSendNotification);
        control.mouseListener.mouseMove (eventAt (control, overCaption));
        control.label.showEditor();
        auto* editor = control.label.getCurrentTextEditor();
        ASSERT_NE (nullptr, editor);
        editor->setText ("80", false);

        // The host's change arrives while "80" is being typed: the same editor must stay open with
        // the typed text untouched.
        hostSets (30.0);
        ASSERT_EQ (editor, control.label.getCurrentTextEditor());
        EXPECT_EQ (juce::String ("80"), editor->getText());

        editor->keyPressed (c.key);
        settle();
        EXPECT_EQ (nullptr, control.label.getCurrentTextEditor());
        // Return commits the typed 80 over the host's 30; Escape keeps the host's 30.
        EXPECT_EQ (c.result, knob.getValue());
        EXPECT_EQ (knob.getTextFromValue (c.result), control.label.getText());   // the read-out shows the outcome
    }
}
