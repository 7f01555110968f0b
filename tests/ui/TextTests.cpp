/*
 * Checks how BasicKnob, BasicSlider and DecibelKnob turn a value into its shown text, and typed
 * text back into a value. Text committed into a LabeledKnob caption must end up inside the knob's
 * range. The last test runs the same edit through an APVTS slider attachment. It confirms that a
 * typed nan reaches neither the stored parameter nor the processor's params value.
 */
#include "UiTestSupport.h"

#include "processor/PluginProcessor.h"
#include "ui/controls/Controls.h"

#include <limits>

namespace
{
    // One typed string and the exact value its parse must return.
    struct TextCase
    {
        const char* text;
        double expected;
    };
}

// Shown text is the number with trailing zeros dropped, then a space and the unit. A knob with no
// unit shows the bare number, with six decimals for one third.
TEST (ValueText, KnobsAndBarSlidersShowTheNumberAndTheirUnit)
{
    BasicKnob percent (0.0f, 100.0f, "%");
    BasicKnob ms (0.0f, 2000.0f, "ms");
    BasicKnob bare (0.0f, 1.0f, "");
    BasicSlider slider (0.0f, 100.0f, "%");

    EXPECT_EQ (juce::String ("42.5 %"), percent.getTextFromValue (42.5));
    EXPECT_EQ (juce::String ("1000 ms"), ms.getTextFromValue (1000.0));
    EXPECT_EQ (juce::String ("0.333333"), bare.getTextFromValue (1.0 / 3.0));
    EXPECT_EQ (juce::String ("0"), bare.getTextFromValue (0.0));
    EXPECT_EQ (juce::String ("42.5 %"), slider.getTextFromValue (42.5));
}

TEST (ValueText, TypedTextReadsAsItsLeadingNumber)
{
    // Only the leading number is read, so other units and trailing text are ignored. Text with no
    // number and every nan spelling give 0, and an overflowing exponent gives infinity.
    const TextCase cases[] = {
        { "12.5 ms", 12.5 },        // another unit is ignored
        { "42.5 %", 42.5 },
        { "42.5%", 42.5 },
        { " 50", 50.0 },            // leading blanks are skipped before the cut
        { "   -7.25   dB", -7.25 },
        { "", 0.0 },
        { "   ", 0.0 },
        { "abc", 0.0 },
        { "nan", 0.0 },             // never NaN
        { "NaN %", 0.0 },
        { "-nan", 0.0 },
        { "1e3", 1000.0 },
        { "1e999", std::numeric_limits<double>::infinity() },   // the slider limits it
    };

    BasicKnob knob (0.0f, 100.0f, "%");
    BasicSlider slider (0.0f, 100.0f, "%");

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        // EXPECT_EQ compares the doubles exactly, which also matches infinity with infinity.
        EXPECT_EQ (c.expected, knob.getValueFromText (c.text));
        EXPECT_EQ (c.expected, slider.getValueFromText (c.text));
    }
}

TEST (ValueText, DecibelKnobTexts)
{
    DecibelKnob knob (-100.0f, 12.0f, "");

    // Exact zero of either sign shows as "0.0 db". Any other value gets a sign and two decimals,
    // so 0.004 shows +0.00. Values at or below -100 show -INF, while -99.996 only rounds to
    // -100.00.
    const std::pair<double, const char*> shown[] = {
        { 0.0, "0.0 db" },
        { -0.0, "0.0 db" },
        { 0.004, "+0.00 dB" },
        { -0.004, "-0.00 dB" },
        { 6.0, "+6.00 dB" },
        { -12.5, "-12.50 dB" },
        { 12.0, "+12.00 dB" },
        { -100.0, "-INF dB" },
        { -150.0, "-INF dB" },
        { -99.996, "-100.00 dB" },
    };

    for (const auto& [value, text] : shown)
        EXPECT_EQ (juce::String (text), knob.getTextFromValue (value)) << value;

    // -inf reads as -100 in any letter case, with blanks and a unit around it; the dB suffix may
    // be in any case and may touch the number.
    const TextCase typed[] = {
        { "-inf", -100.0 },
        { "-INF", -100.0 },
        { " -Inf DB", -100.0 },
        { "-6 DB", -6.0 },
        { "-6DB", -6.0 },
        { "-6 dB", -6.0 },
        { "+3.5 dB", 3.5 },
        { " 4", 4.0 },
        { "nan", 0.0 },
        { "nan dB", 0.0 },
        { "loud", 0.0 },
    };

    for (const auto& c : typed)
        EXPECT_EQ (c.expected, knob.getValueFromText (c.text)) << c.text;

    DecibelKnob input (0.0f, 150.0f, "");
    // A 0..150 range does not change what -inf reads as, and minusInfinityDb holds -100.
    EXPECT_EQ (-100.0, input.getValueFromText ("-inf"));   // whatever the range
    EXPECT_EQ (-100.0f, input.minusInfinityDb);
}

TEST (ValueText, TypingIntoTheCaptionSetsTheKnobWithinItsRange)
{
    BasicKnob knob (0.0f, 120.0f, "%");
    LabeledKnob labeled ("FDBK", knob);
    labeled.setSize (60, 80);

    // Entries outside 0..120 are clamped, including the infinity from 1e999; unreadable text and
    // nan set 0.
    const std::pair<const char*, double> cases[] = {
        { "75 %", 75.0 }, { " 50", 50.0 }, { "500", 120.0 }, { "-20", 0.0 }, { "abc", 0.0 },
        { "60", 60.0 }, { "nan", 0.0 }, { "1e999", 120.0 },
    };

    for (const auto& [text, expected] : cases)
    {
        labeled.label.setText (text, juce::sendNotificationSync);   // as a committed edit
        uitest::dispatchMessages (10);
        EXPECT_EQ (expected, knob.getValue()) << text;
        EXPECT_FALSE (std::isnan (knob.getValue()));
    }
}

TEST (ValueText, TypedNanNeverReachesTheParameterOrTheEngine)
{
    Dravolune2AudioProcessor processor;
    BasicKnob knob (0.0f, 120.0f, "%");
    LabeledKnob labeled ("FDBK", knob);
    juce::AudioProcessorValueTreeState::SliderAttachment attachment (processor.apvts, "echoFeedback", knob);

    labeled.label.setText ("80 %", juce::sendNotificationSync);
    uitest::dispatchMessages (30);
    // The parameter stores 80 for "80 %" while params.echoFeedback holds 0.8.
    EXPECT_NEAR (80.0, processor.apvts.getRawParameterValue ("echoFeedback")->load(), 1.0e-3);
    EXPECT_NEAR (0.8f, processor.params.echoFeedback.load(), 1.0e-5f);

    labeled.label.setText ("nan", juce::sendNotificationSync);
    uitest::dispatchMessages (30);
    // After a typed nan, both the stored parameter and the processor's value must be exactly 0.
    const auto raw = processor.apvts.getRawParameterValue ("echoFeedback")->load();
    EXPECT_FALSE (std::isnan (raw));
    EXPECT_EQ (0.0f, raw);
    EXPECT_EQ (0.0f, processor.params.echoFeedback.load());
}
