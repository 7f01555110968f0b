/*
 * Checks the processor's parameter set against its table: host order and ids, names and units, the
 * split into float, bool and int kinds, defaults and skew, and the conversions between text and
 * values. ProcessorFixture makes a fresh processor per test, and setValue sets a parameter in its
 * own units through the host path so that the listeners copy the converted value into the
 * processor's params fields, which the tests then read. The text helpers and listener classes are
 * also tested on their own, without a processor.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "processor/PluginProcessor.h"

namespace
{
    struct ProcessorFixture : ::testing::Test
    {
        // A fresh processor for each test, so values set in one test never reach another.
        void SetUp() override { processor = std::make_unique<Dravolune2AudioProcessor>(); }

        juce::RangedAudioParameter& parameter (const juce::String& id)
        {
            // Looks the id up in the processor's parameter tree; an unknown id records a failure
            // naming it.
            auto* p = processor->apvts.getParameter (id);
            EXPECT_NE (p, nullptr) << id;
            return *p;
        }

        // Sets a parameter in its own units, as the host or a control would.
        void setValue (const juce::String& id, float value)
        {
            auto& p = parameter (id);
            // convertTo0to1 maps the value in units onto the normalised range, and setting it
            // through the host path makes the listeners update the params fields.
            p.setValueNotifyingHost (p.convertTo0to1 (value));
        }

        std::unique_ptr<Dravolune2AudioProcessor> processor;
    };

    // Ids in the order the host sees them; parameters that are not ranged are skipped.
    juce::StringArray hostOrderIds (juce::AudioProcessor& processor)
    {
        juce::StringArray ids;
        for (auto* p : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                ids.add (ranged->getParameterID());
        return ids;
    }
}

TEST_F (ProcessorFixture, LayoutHoldsTheHostOrderWithUniqueVersionedIds)
{
    const auto ids = hostOrderIds (*processor);
    // The spot checks pin positions in host order, so inserting or moving a parameter changes
    // these indexes.
    ASSERT_EQ (ids.size(), 98);
    EXPECT_EQ (ids[0], "xVector");
    EXPECT_EQ (ids[20], "sornRnd");
    EXPECT_EQ (ids[37], "autoModSpeed");
    EXPECT_EQ (ids[78], "outputVolume");
    EXPECT_EQ (ids[81], "lofiPower");
    EXPECT_EQ (ids[82], "autoModSyncMode");
    EXPECT_EQ (ids[83], "autoModXfreq");
    EXPECT_EQ (ids[84], "autoModYfreq");
    EXPECT_EQ (ids[85], "autoModFreq");
    EXPECT_EQ (ids[86], "param1");
    EXPECT_EQ (ids[97], "param12");

    // A duplicate id would shrink the set below 98.
    std::set<juce::String> unique (ids.begin(), ids.end());
    EXPECT_EQ (unique.size(), 98u);

    for (auto* p : processor->getParameters())
    {
        auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p);
        ASSERT_NE (ranged, nullptr);
        EXPECT_EQ (ranged->getVersionHint(), 1) << ranged->getParameterID();
    }
}

TEST_F (ProcessorFixture, HostNamesAndKindsMatchTheTable)
{
    struct Row { const char* id; const char* hostName; const char* unit; };
    const Row rows[] = {
        { "sornFlutterPitch", "Sorn Pitch", "%" },
        { "autoModYjumpSnap", "AutoMod Y Snap", "%" },
        { "autoModYjumpLength", "AutoMod Y Length", "%" },
        { "autoModXjumpSnap", "AutoMod X Jump Snap", "%" },
        { "autoModXreverse", "AutoMod X Jump Reverse", "" },
        { "chorusRange", "Chorus Range(ms)", "ms" },
        { "echoOffsetMs", "Echo Rate Offset (MS)", "ms" },
        { "echoOffset", "Echo Rate Offset", "" },
        { "phltrPeakRes", "Phltr Peak Level", "%" },
        { "param7", "param 7", "%" },
        { "outputVolume", "Output Volume", "dB" },
    };

    for (const auto& row : rows)
    {
        auto& p = parameter (row.id);
        // Host name as read with room for 100 characters, and the unit label.
        EXPECT_EQ (p.getName (100), row.hostName) << row.id;
        EXPECT_EQ (p.getLabel(), row.unit) << row.id;
    }

    // 60 floats, 29 bools and 9 ints add up to 98, so every parameter is exactly one of these
    // three kinds.
    int floats = 0, bools = 0, ints = 0;
    for (auto* p : processor->getParameters())
    {
        floats += dynamic_cast<juce::AudioParameterFloat*> (p) != nullptr;
        bools += dynamic_cast<juce::AudioParameterBool*> (p) != nullptr;
        ints += dynamic_cast<juce::AudioParameterInt*> (p) != nullptr;
    }
    EXPECT_EQ (floats, 60);
    EXPECT_EQ (bools, 29);
    EXPECT_EQ (ints, 9);
}

TEST_F (ProcessorFixture, StaticsFollowTheSectionTable)
{
    // PluginParameters holds each entry's id, short name, host name, label and default as statics;
    // an empty short name or label is valid.
    EXPECT_EQ (PluginParameters::echoFeedbackID, "echoFeedback");
    EXPECT_EQ (PluginParameters::echoFeedbackName, "FDBK");
    EXPECT_EQ (PluginParameters::echoFeedbackParamName, "Echo Feedback");
    EXPECT_EQ (PluginParameters::echoFeedbackLabel, "%");
    EXPECT_EQ (PluginParameters::echoFeedbackDefault, 40.0f);
    EXPECT_EQ (PluginParameters::chorusDepthYaxisName, "Y:CHORUS DEPTH");
    EXPECT_EQ (PluginParameters::autoModSpeedName, "");
    EXPECT_EQ (PluginParameters::phltrCutoffDefault, 20000.0f);
    EXPECT_EQ (PluginParameters::echoOffsetLabel, "");
}

TEST_F (ProcessorFixture, DefaultsAndSkewMidpoints)
{
    struct Row { const char* id; float value; };
    const Row defaults[] = {
        { "phltrCutoff", 20000.0f }, { "echoMix", 35.0f }, { "echoRateLeft", 7.0f }, { "phltrLpMode", 1.0f },
        { "lofiPower", 0.0f }, { "outputVolume", 0.0f }, { "autoModYphase", 0.25f }, { "sornWowFreq", 1.2f },
        { "autoModSyncMode", 1.0f }, { "autoModSpeed", 6.0f }, { "echoFilter", 1.0f }, { "param3", 0.0f },
    };
    for (const auto& row : defaults)
    {
        auto& p = parameter (row.id);
        // Each parameter starts at its default: converted back to units it must match the table,
        // and its normalised value must equal getDefaultValue.
        EXPECT_NEAR (p.convertFrom0to1 (p.getValue()), row.value, 1e-4f) << row.id;
        EXPECT_FLOAT_EQ (p.getDefaultValue(), p.getValue()) << row.id;
    }

    // The value at normalised 0.5 shows each range's skew: phltrCutoff reaches only 1000 halfway,
    // far below its 20000 default. The tolerance is 0.1% of the value plus 0.02, e.g. 1.02 for
    // 1000 and 0.02 for 0.
    const Row midpoints[] = { { "sornWowFreq", 1.0f }, { "phltrCutoff", 1000.0f }, { "echoDamp", 40.0f }, { "outputVolume", 0.0f } };
    for (const auto& row : midpoints)
    {
        auto& p = parameter (row.id);
        EXPECT_NEAR (p.convertFrom0to1 (0.5f), row.value, std::abs (row.value) * 1e-3f + 0.02f) << row.id;
    }
}

// Six significant digits, with exponent form for large and small values, so 1234567 becomes
// 1.23457e+06; the text is then cut to the host's length, so 20000 at length 3 gives 200 and a
// length of 0 or less gives an empty string.
TEST (ParameterText, ValueToTextUsesSixSignificantDigitsAndTheHostLength)
{
    struct Row { float value; int length; const char* text; };
    const Row rows[] = {
        { 0.5f, 100, "0.5" }, { 20000.0f, 100, "20000" }, { 0.01f, 100, "0.01" }, { -100.0f, 100, "-100" },
        { 0.00001f, 100, "1e-05" }, { 1234567.0f, 100, "1.23457e+06" },
        { 20000.0f, 3, "200" }, { 0.5f, 3, "0.5" }, { 0.5f, 0, "" }, { 20000.0f, -1, "" },
    };
    for (const auto& row : rows)
        EXPECT_EQ (PluginParameters::valueToText (row.value, row.length), row.text) << row.value << " " << row.length;
}

TEST (ParameterText, TextToValueReadsTheLeadingNumberAndNeverNaN)
{
    // Only the leading number counts, so 12abc gives 12 and text without a number gives 0. NaN
    // becomes 0, a finite value beyond float range is clamped to the largest float, and an
    // underflow gives 0, while inf stays infinite.
    struct Row { const char* text; float value; };
    const Row rows[] = {
        { "12.5 Hz", 12.5f }, { " -3", -3.0f }, { "abc", 0.0f }, { "", 0.0f }, { "1e2", 100.0f },
        { "nan", 0.0f }, { "NaN %", 0.0f }, { "1e300", std::numeric_limits<float>::max() },
        { "-1e300", -std::numeric_limits<float>::max() }, { "1e-9999999999", 0.0f }, { "12abc", 12.0f },
    };
    for (const auto& row : rows)
        EXPECT_EQ (PluginParameters::textToValue (row.text), row.value) << row.text;

    EXPECT_TRUE (std::isinf (PluginParameters::textToValue ("inf")));
    EXPECT_LT (PluginParameters::textToValue ("-inf"), 0.0f);
}

TEST_F (ProcessorFixture, HostTextReachesTheRangeClamped)
{
    // The parsed value is clamped to the normalised range: inf and 1e9999999999 give 1,
    // -1e9999999999 gives 0, and nan, read as 0, gives 0.
    auto& cutoff = parameter ("phltrCutoff");
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("inf"), 1.0f);
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("nan"), 0.0f);
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("1e9999999999"), 1.0f);
    EXPECT_FLOAT_EQ (cutoff.getValueForText ("-1e9999999999"), 0.0f);
    EXPECT_EQ (cutoff.getText (cutoff.convertTo0to1 (1000.0f), 100), "1000");
}

TEST_F (ProcessorFixture, ProcessedFieldsStartAtTheConvertedDefaults)
{
    // Fields hold converted defaults, not values in units: 0 dB output is gain 1, echoFeedback 40%
    // is 0.4, and sornWowEcho's 0.3 is 50 at the 0.006 scale used below.
    auto& p = processor->params;
    EXPECT_EQ (p.outputVolume.load(), 1.0f);
    EXPECT_FLOAT_EQ (p.sornWowEcho.load(), 0.3f);
    EXPECT_EQ (p.echoInput.load(), 1.0f);
    EXPECT_EQ (p.autoModXjumpSnap.load(), 50.0f);
    // Compared with the float product itself, so the rounding of 40 * 0.01 matches exactly.
    EXPECT_EQ (p.echoFeedback.load(), 40.0f * 0.01f);
    EXPECT_EQ (p.phltrCutoff.load(), 20000.0f);
    EXPECT_EQ (p.echoRateLeft.load(), 7);
    EXPECT_TRUE (p.phltrLpMode.load());
    EXPECT_FALSE (p.lofiPower.load());
    EXPECT_EQ (p.autoModYphase.load(), 0.25f);
}

// Each float field is its value times the listener's scale, e.g. echoFeedback 120 gives 1.2 and
// dryWetMix 50 gives 0.5, while phltrCutoff keeps its units.
TEST_F (ProcessorFixture, ListenersConvertEachKind)
{
    auto& p = processor->params;

    struct FloatRow { const char* id; float value; std::atomic<float>* field; float expected; };
    const FloatRow floats[] = {
        { "sornWowEcho", 100.0f, &p.sornWowEcho, 100.0f * 0.006f }, { "echoFeedback", 120.0f, &p.echoFeedback, 120.0f * 0.01f },
        { "echoInput", 150.0f, &p.echoInput, 150.0f * 0.01f }, { "phltrCutoff", 1000.0f, &p.phltrCutoff, 1000.0f },
        { "dryWetMix", 50.0f, &p.dryWetMix, 0.5f },
    };
    for (const auto& row : floats)
    {
        setValue (row.id, row.value);
        EXPECT_NEAR (row.field->load(), row.expected, 1e-5f) << row.id;
    }

    // Decibels become a linear gain: -100 dB, the floor, gives exactly 0 while -99.99 gives more;
    // 12 dB gives 10^(12/20), about 3.98, and 0 dB gives 1.
    setValue ("outputVolume", -100.0f);
    EXPECT_EQ (p.outputVolume.load(), 0.0f);
    setValue ("outputVolume", -99.99f);
    EXPECT_GT (p.outputVolume.load(), 0.0f);
    setValue ("outputVolume", 12.0f);
    EXPECT_NEAR (p.outputVolume.load(), 3.98f, 0.01f);
    setValue ("outputVolume", 0.0f);
    EXPECT_EQ (p.outputVolume.load(), 1.0f);

    // Integer fields take the whole value in units.
    setValue ("echoRateLeft", 0.0f);
    EXPECT_EQ (p.echoRateLeft.load(), 0);
    setValue ("echoRateLeft", 7.0f);
    EXPECT_EQ (p.echoRateLeft.load(), 7);

    setValue ("echoLoop", 1.0f);
    EXPECT_TRUE (p.echoLoop.load());
}

TEST (Listeners, SwitchThresholdAndNonFiniteValues)
{
    std::atomic<bool> flag { false };
    BoolListener boolListener (flag);
    // 0.5 already counts as on and 0.49 as off; a NaN after an on value turns the switch off.
    boolListener.parameterChanged ({}, 0.5f);
    EXPECT_TRUE (flag.load());
    boolListener.parameterChanged ({}, 0.49f);
    EXPECT_FALSE (flag.load());
    boolListener.parameterChanged ({}, 1.0f);
    boolListener.parameterChanged ({}, std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE (flag.load());

    std::atomic<float> gain { 1.0f };
    // A NaN gives zero gain rather than a NaN gain.
    FloatDecibelListener decibels (gain, -100.0f);
    decibels.parameterChanged ({}, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (gain.load(), 0.0f);

    std::atomic<float> value { 0.25f };
    FloatListener scaled (value, 0.01f);
    // Non-finite input is ignored, so the field keeps 0.25.
    scaled.parameterChanged ({}, std::numeric_limits<float>::quiet_NaN());
    scaled.parameterChanged ({}, std::numeric_limits<float>::infinity());
    EXPECT_EQ (value.load(), 0.25f);

    std::atomic<int> choice { 3 };
    IntegerListener integer (choice, 0, 1);
    // A NaN is ignored; a huge value still gives a positive integer rather than wrapping to a
    // negative one.
    integer.parameterChanged ({}, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (choice.load(), 3);
    integer.parameterChanged ({}, 1e30f);
    EXPECT_GT (choice.load(), 0);
}

TEST_F (ProcessorFixture, PlaceholdersChangeNoField)
{
    // before is a reference to the live params, so the two loads hold the values from before the
    // placeholder is set.
    auto& before = processor->params;
    const auto volume = before.outputVolume.load();
    const auto mix = before.dryWetMix.load();
    setValue ("param5", 0.7f);
    EXPECT_EQ (processor->params.outputVolume.load(), volume);
    EXPECT_EQ (processor->params.dryWetMix.load(), mix);
}

TEST_F (ProcessorFixture, DetachTwiceOnEmptySlotsIsHarmless)
{
    auto& p = processor->params;
    // Detaching when nothing is attached, and twice in a row, leaves the attachments null without
    // failing.
    p.detachEchoControls();
    p.detachEchoControls();
    p.detachVectorControls();
    EXPECT_EQ (p.echoFeedbackAttachment, nullptr);
    EXPECT_EQ (p.xVectorAttachment, nullptr);
}

TEST_F (ProcessorFixture, FixedAnswersAndLayouts)
{
    EXPECT_EQ (processor->getName(), "Dravolune2");
    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());
    EXPECT_FALSE (processor->isMidiEffect());
    EXPECT_TRUE (processor->hasEditor());
    EXPECT_EQ (processor->getNumPrograms(), 1);
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    // Only one program exists, so asking for program 3 leaves the current one at 0.
    processor->setCurrentProgram (3);
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    EXPECT_EQ (processor->getProgramName (0), "Default");

    using Set = juce::AudioChannelSet;
    struct Row { Set in; Set out; bool accepted; };
    const Row rows[] = {
        { Set::mono(), Set::mono(), true }, { Set::stereo(), Set::stereo(), true },
        { Set::mono(), Set::stereo(), false }, { Set::stereo(), Set::mono(), false },
        { Set::disabled(), Set::stereo(), false }, { Set::disabled(), Set::disabled(), false },
        { Set::create5point1(), Set::create5point1(), false }, { Set::createLCR(), Set::createLCR(), false },
    };
    // Only matching mono or stereo on both sides is accepted; mixed, disabled and surround layouts
    // are refused.
    for (const auto& row : rows)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (row.in);
        layout.outputBuses.add (row.out);
        EXPECT_EQ (processor->checkBusesLayoutSupported (layout), row.accepted)
            << row.in.getDescription() << " -> " << row.out.getDescription();
    }
}
