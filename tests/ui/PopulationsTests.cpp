/*
 * Checks the Populations helpers that fill combo boxes, and how parameters connect to those boxes.
 * The first test runs each helper twice on a fresh BasicComboBox. After each fill it expects the
 * exact texts in order, IDs counting from 1, and no onChange calls. The second test attaches
 * filled boxes to the processor's parameters. It checks that they open on the defaults, that
 * choice index k selects ID k + 1, and that a selection made in a box flows back to its parameter.
 */
#include "UiTestSupport.h"

#include "processor/PluginProcessor.h"
#include "ui/controls/BasicComboBox.h"
#include "ui/panels/Populations.h"

namespace
{
    // Collects the item texts in list order. It also records a failure for any item whose ID is
    // not its index plus one, so every comparison against its result checks the IDs too.
    juce::StringArray textsOf (const juce::ComboBox& box)
    {
        juce::StringArray texts;
        for (int i = 0; i < box.getNumItems(); ++i)
        {
            EXPECT_EQ (i + 1, box.getItemId (i));   // IDs count from 1 in list order
            texts.add (box.getItemText (i));
        }
        return texts;
    }
}

TEST (Populations, EachListHoldsItsTextsWithIdsFromOne)
{
    // Each entry pairs a populate helper, held as a plain function pointer, with the texts it must
    // produce, so one loop checks every list.
    const struct
    {
        void (*fill) (juce::ComboBox&);
        juce::StringArray texts;
    } lists[] = {
        { &Populations::populateWaveformComboBox,
          { "SINE", "TRI", "SAW1", "SAW2", "RAMP1", "RAMP2", "CUBE", "RECT", "BLIP1", "BLIP2" } },
        { &Populations::populateLfoFactorComboBox,
          { "0.125", "0.1875", "0.25", "0.375", "0.5", "0.75", "1", "1.5", "2" } },
        { &Populations::populateSyncModeComboBox, { "MANUAL", "BPM" } },
        { &Populations::populateSyncRateComboBox,
          { "1b", ".1/2", "1/2", "1/2T", ".1/4", "1/4", "1/4T", ".1/8", "1/8", "1/8T", ".1/16", "1/16", "1/16T" } },
    };

    for (const auto& list : lists)
    {
        BasicComboBox box;
        int changes = 0;
        // Counts change callbacks, whether they fire at once or later through the message queue.
        box.onChange = [&] { ++changes; };

        list.fill (box);
        EXPECT_EQ (list.texts, textsOf (box));

        // filling again, with an item selected, leaves one copy and sends no change
        box.setSelectedId (2, juce::dontSendNotification);
        list.fill (box);
        // Runs pending messages first, so a change posted asynchronously by the refill would also
        // be counted before the zero check.
        uitest::dispatchMessages (5);
        EXPECT_EQ (list.texts, textsOf (box));
        EXPECT_EQ (0, changes);
    }
}

TEST (Populations, AChoiceValueKSelectsTheItemWithIdKPlusOne)
{
    Dravolune2AudioProcessor processor;
    using Attachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;

    BasicComboBox rate, factor, echoSync, autoSync, shape;
    Populations::populateSyncRateComboBox (rate);
    Populations::populateLfoFactorComboBox (factor);
    Populations::populateSyncModeComboBox (echoSync);
    Populations::populateSyncModeComboBox (autoSync);
    Populations::populateWaveformComboBox (shape);

    // The attachments are built after the boxes are filled, because an attachment selects the item
    // for the parameter's current value as soon as it exists.
    Attachment rateAttachment (processor.apvts, "echoRateLeft", rate);
    Attachment factorAttachment (processor.apvts, "autoModXfactor", factor);
    Attachment echoSyncAttachment (processor.apvts, "echoSync", echoSync);
    Attachment autoSyncAttachment (processor.apvts, "autoModSyncMode", autoSync);
    Attachment shapeAttachment (processor.apvts, "autoModXshape", shape);

    // Default choice index 7 shows as ".1/8" with ID 8, and factor index 6 shows as "1" with ID 7.
    EXPECT_EQ (juce::String (".1/8"), rate.getText());
    EXPECT_EQ (8, rate.getSelectedId());
    EXPECT_EQ (juce::String ("1"), factor.getText());
    EXPECT_EQ (7, factor.getSelectedId());
    EXPECT_EQ (juce::String ("BPM"), echoSync.getText());
    EXPECT_EQ (juce::String ("BPM"), autoSync.getText());

    // every value of a choice parameter has its item
    auto* parameter = processor.apvts.getParameter ("echoRateLeft");
    // Indices 0 to 12 cover all thirteen sync-rate items.
    for (int k = 0; k <= 12; ++k)
    {
        // convertTo0to1 turns choice index k into the normalised value the host would send.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 ((float) k));
        uitest::dispatchMessages (5);
        EXPECT_EQ (k + 1, rate.getSelectedId()) << k;
    }

    auto* shapeParameter = processor.apvts.getParameter ("autoModXshape");
    // The reverse direction: picking ID 10 in the box must store choice index 9 in the parameter.
    shape.setSelectedId (10, juce::sendNotificationSync);
    EXPECT_EQ (9.0f, shapeParameter->convertFrom0to1 (shapeParameter->getValue()));
}
