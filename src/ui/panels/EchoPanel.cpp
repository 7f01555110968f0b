#include "EchoPanel.h"

#include "ProportionalLayout.h"
#include "SectionButtons.h"
#include "SectionFrame.h"
#include "processor/PluginProcessor.h"
#include "ui/controls/Theme.h"
#include "ui/panels/Populations.h"

namespace
{
    constexpr float designWidth = 245.0f;
    constexpr float designHeight = 184.0f;

    using P = PluginParameters;

    // Copies a rate's item by its text, with asynchronous notification: the
    // receiving attachment (which makes the change one complete gesture) and
    // handler run later.
    void copyRate (const juce::ComboBox& from, juce::ComboBox& to) { to.setText (from.getText(), juce::sendNotificationAsync); }

    // Copies a time's value as the user's own edit of the receiving knob: the
    // host hears a gesture around the change.
    void copyTimeAsUserEdit (const juce::Slider& from, juce::Slider& to)
    {
        if (to.getValue() == from.getValue())
            return;

        const juce::Slider::ScopedDragNotification gesture (to);
        to.setValue (from.getValue(), juce::sendNotificationSync);
    }
}

EchoPanel::UserEdit::UserEdit (juce::Slider& editedKnob, juce::Slider& mirrorKnob) : edited (editedKnob), mirror (mirrorKnob) {}

EchoPanel::UserEdit::~UserEdit()
{
    endMirrorGesture();
    edited.removeListener (this);
}

void EchoPanel::UserEdit::listen()
{
    edited.addListener (this);
}

void EchoPanel::UserEdit::copyToMirror()
{
    if (mirror.getValue() == edited.getValue())
        return;

    if (! mirrorGesture.has_value())
        mirrorGesture.emplace (mirror);

    mirror.setValue (edited.getValue(), juce::sendNotificationSync);
}

void EchoPanel::UserEdit::sliderDragEnded (juce::Slider*)
{
    if (--openGestures == 0)
        endMirrorGesture();
}

EchoPanel::ChangeOrigin::ChangeOrigin (juce::AudioProcessorParameter& parameterToWatch) : parameter (parameterToWatch)
{
    parameter.addListener (this);
}

EchoPanel::ChangeOrigin::~ChangeOrigin()
{
    parameter.removeListener (this);
}

EchoPanel::EchoPanel (Dravolune2AudioProcessor* processor)
    : audioProcessor (processor),
      syncMode (P::echoSyncName),
      rateLeft (P::echoRateLeftName),
      rateRight (P::echoRateRightName),
      timeLeft (0.5f, 1000.0f, P::echoTimeLeftLabel, P::echoTimeLeftName),
      timeRight (0.5f, 1000.0f, P::echoTimeRightLabel, P::echoTimeRightName),
      offset (0.0f, 100.0f, {}, P::echoOffsetName),
      offsetMs (0.0f, 150.0f, P::echoOffsetMsLabel, P::echoOffsetMsName),
      feedback (0.0f, 120.0f, P::echoFeedbackLabel, P::echoFeedbackName),
      damping (0.0f, 100.0f, P::echoDampLabel, P::echoDampName),
      mix (0.0f, 100.0f, P::echoMixLabel, P::echoMixName),
      input (0.0f, 150.0f, P::echoInputLabel, P::echoInputName),
      rateLeftOrigin (*processor->apvts.getParameter (P::echoRateLeftID)),
      rateRightOrigin (*processor->apvts.getParameter (P::echoRateRightID))
{
    setSize (245, 184);

    addChildComponent (linkButton);
    for (auto* c : std::initializer_list<juce::Component*> { &rateLeft.labeled, &rateRight.labeled, &timeLeft.labeled,
                                                             &timeRight.labeled, &offset.labeled, &offsetMs.labeled })
        addChildComponent (*c);

    auto styleCombo = [this] (ComboWithCaption& combo, void (*populate) (juce::ComboBox&))
    {
        combo.box.setJustificationType (juce::Justification::centred);
        populate (combo.box);
        combo.box.setLookAndFeel (&comboLookAndFeel.get());
        combo.labeled.setLookAndFeel (&comboLabelLookAndFeel.get());
    };

    auto styleKnob = [this] (juce::Slider& knob, juce::Component& labeled, double reset)
    {
        setResetValue (knob, reset);
        knob.setLookAndFeel (&blackKnobLookAndFeel.get());
        labeled.setLookAndFeel (&knobLabelLookAndFeel.get());
    };

    styleCombo (rateLeft, &Populations::populateSyncRateComboBox);
    rateLeft.box.setScrollWheelEnabled (true);
    rateLeft.box.onChange = [this] { mirrorRate (rateLeft.box, rateLeftOrigin, rateRight.box, P::echoRateRightID); };

    styleCombo (rateRight, &Populations::populateSyncRateComboBox);
    rateRight.box.setScrollWheelEnabled (true);
    rateRight.box.onChange = [this] { mirrorRate (rateRight.box, rateRightOrigin, rateLeft.box, P::echoRateLeftID); };

    // The captions keep the knobs' own value callbacks (their read-outs);
    // the mirroring runs after them.
    styleKnob (timeLeft.knob, timeLeft.labeled, 500);
    timeLeft.labeled.onValueChange = [this] { mirrorTime (timeLeft.knob, timeLeftEdit, timeRight.knob); };
    styleKnob (timeRight.knob, timeRight.labeled, 500);
    timeRight.labeled.onValueChange = [this] { mirrorTime (timeRight.knob, timeRightEdit, timeLeft.knob); };
    styleKnob (offset.knob, offset.labeled, 0);
    styleKnob (offsetMs.knob, offsetMs.labeled, 0);

    // LINK copies left to right when the user switches it on. Its attachment
    // shows parameter changes without a click, so a restore or automation that
    // switches LINK on copies nothing.
    linkButton.setButtonText (juce::translate ("oo"));
    linkButton.setClickingTogglesState (true);
    linkButton.setLookAndFeel (&buttonLookAndFeel.get());
    linkButton.onClick = [this]
    {
        if (! isLinked())
            return;

        copyRate (rateLeft.box, rateRight.box);
        copyTimeAsUserEdit (timeLeft.knob, timeRight.knob);
    };

    styleCombo (syncMode, &Populations::populateSyncModeComboBox);
    syncMode.box.onChange = [this] { syncModeChanged(); };
    addAndMakeVisible (syncMode.labeled);

    for (auto [knob, reset] : { std::pair { &feedback, 40.0 }, std::pair { &damping, 0.0 }, std::pair { &mix, 35.0 } })
    {
        styleKnob (knob->knob, knob->labeled, reset);
        addAndMakeVisible (knob->labeled);
    }
    styleKnob (input.knob, input.labeled, 100);
    addAndMakeVisible (input.labeled);

    struct ToggleSetup { BasicButton* button; const char* text; juce::LookAndFeel* style; };
    for (auto setup : { ToggleSetup { &yAxisButton, "Y-AXIS", &orangeButtonLookAndFeel.get() },
                        ToggleSetup { &pingPongButton, "PINGPONG", &buttonLookAndFeel.get() },
                        ToggleSetup { &loopButton, "LOOP", &buttonLookAndFeel.get() },
                        ToggleSetup { &filterButton, "FILTER", &buttonLookAndFeel.get() },
                        ToggleSetup { &powerButton, nullptr, &orangeButtonLookAndFeel.get() } })
    {
        if (setup.text != nullptr)
            setup.button->setButtonText (juce::translate (setup.text));

        setup.button->setClickingTogglesState (true);
        setup.button->onClick = [] {};
        setup.button->setLookAndFeel (setup.style);
        addAndMakeVisible (*setup.button);
    }

    SectionButtons::addToPanel (*this, buttonLookAndFeel.get(), audioProcessor, 4, loadButton, saveButton,
                                randomButton);

    auto& params = audioProcessor->params;
    DRAVOLUNE2_ATTACH (params, echoSync, syncMode.box);
    DRAVOLUNE2_ATTACH (params, echoRateLeft, rateLeft.box);
    DRAVOLUNE2_ATTACH (params, echoRateRight, rateRight.box);
    DRAVOLUNE2_ATTACH (params, echoTimeLeft, timeLeft.knob);
    DRAVOLUNE2_ATTACH (params, echoTimeRight, timeRight.knob);
    DRAVOLUNE2_ATTACH (params, echoOffset, offset.knob);
    DRAVOLUNE2_ATTACH (params, echoOffsetMs, offsetMs.knob);
    DRAVOLUNE2_ATTACH (params, echoInput, input.knob);
    DRAVOLUNE2_ATTACH (params, echoInputYaxis, yAxisButton);
    DRAVOLUNE2_ATTACH (params, echoFeedback, feedback.knob);
    DRAVOLUNE2_ATTACH (params, echoDamp, damping.knob);
    DRAVOLUNE2_ATTACH (params, echoMix, mix.knob);
    DRAVOLUNE2_ATTACH (params, echoLink, linkButton);
    DRAVOLUNE2_ATTACH (params, echoPingPong, pingPongButton);
    DRAVOLUNE2_ATTACH (params, echoLoop, loopButton);
    DRAVOLUNE2_ATTACH (params, echoFilter, filterButton);
    DRAVOLUNE2_ATTACH (params, echoRnd, randomButton);
    DRAVOLUNE2_ATTACH (params, echoPower, powerButton);

    timeLeftEdit.listen();
    timeRightEdit.listen();
}

EchoPanel::~EchoPanel()
{
    // A window closed in the middle of a linked drag: the host hears the
    // mirror's gesture end while the attachment is still there to send it.
    timeLeftEdit.endMirrorGesture();
    timeRightEdit.endMirrorGesture();

    audioProcessor->params.detachEchoControls();

    for (auto* combo : { &syncMode, &rateLeft, &rateRight })
    {
        combo->box.setLookAndFeel (nullptr);
        combo->labeled.setLookAndFeel (nullptr);
    }

    for (auto* knob : { &timeLeft, &timeRight, &offset, &offsetMs, &feedback, &damping, &mix, &input })
    {
        knob->knob.setLookAndFeel (nullptr);
        knob->labeled.setLookAndFeel (nullptr);
    }
    for (auto* button : { &yAxisButton, &linkButton, &pingPongButton, &loopButton, &filterButton, &loadButton,
                          &saveButton, &randomButton, &powerButton })
        button->setLookAndFeel (nullptr);
}

void EchoPanel::mirrorTime (const juce::Slider& from, UserEdit& fromEdit, juce::Slider& to)
{
    if (! isLinked())
        return;

    // A copy of the user's edit is an edit of the other side too, inside one
    // gesture of its own for the whole edit. A change the system made
    // (automation, a preset or a restore) is copied without one, and later,
    // as the parameters' own changes are delivered.
    if (fromEdit.inProgress())
        fromEdit.copyToMirror();
    else
        to.setValue (from.getValue(), juce::sendNotificationAsync);
}

void EchoPanel::mirrorRate (const juce::ComboBox& from, ChangeOrigin& fromOrigin, juce::ComboBox& to,
                            const juce::String& toId)
{
    const auto byUser = fromOrigin.takeUserEdit();
    if (! isLinked())
        return;

    // A copy of the user's choice is a choice on the other side too: through
    // the receiving combo box, whose attachment makes it a gesture of its own.
    if (byUser)
        copyRate (from, to);
    else
        copyRateWithoutGesture (from, to, toId);
}

void EchoPanel::copyRateWithoutGesture (const juce::ComboBox& from, juce::ComboBox& to, const juce::String& toId)
{
    // The other side shows the copy at once and its parameter takes it later,
    // as a copy always does, but straight rather than through the combo box's
    // attachment, so that the host hears no gesture for a change the system
    // made. The parameter takes what the combo box shows by then, so a later
    // change of that side (the next step of a restore) wins.
    to.setText (from.getText(), juce::dontSendNotification);

    juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<EchoPanel> (this), &to, toId]
    {
        if (safeThis == nullptr)
            return;

        const auto index = to.getSelectedItemIndex();
        const auto numItems = to.getNumItems();
        auto* parameter = safeThis->audioProcessor->apvts.getParameter (toId);
        if (parameter == nullptr || index < 0 || numItems < 2)
            return;

        // The combo box's attachment maps item i of n to i / (n - 1).
        if (juce::roundToInt (parameter->getValue() * (float) (numItems - 1)) != index)
            parameter->setValueNotifyingHost ((float) index / (float) (numItems - 1));
    });
}

void EchoPanel::syncModeChanged()
{
    const auto id = syncMode.box.getSelectedId();

    if (id != 1 && id != 2)
        return;

    linkButton.setVisible (true);

    const bool bpm = id == 2;
    rateLeft.labeled.setVisible (bpm);
    rateRight.labeled.setVisible (bpm);
    offset.labeled.setVisible (bpm);
    timeLeft.labeled.setVisible (! bpm);
    timeRight.labeled.setVisible (! bpm);
    offsetMs.labeled.setVisible (! bpm);
}

void EchoPanel::paint (juce::Graphics& g)
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    SectionFrame::paint (g, frame, "ECHO", 26, SectionFrame::InnerOutline::headerStrip);

    g.setColour (lineColour);
    SectionFrame::fillLine (g, frame, 1, 105, 302, 1);
    SectionFrame::fillLine (g, frame, 105, 165, 79, 1);
    SectionFrame::fillLine (g, frame, 105, 170, 79, 1);
    SectionFrame::fillLine (g, frame, 105, 175, 79, 1);
}

void EchoPanel::resized()
{
    const auto frame = ProportionalLayout::frameOf (getLocalBounds(), designWidth, designHeight);

    // The time knobs' y is an eighth of the height.
    const auto timeY = static_cast<int> (static_cast<float> (getHeight()) * 0.125f);

    syncMode.labeled.setBounds (frame.bounds (9, 29, 88, 28));
    rateLeft.labeled.setBounds (frame.bounds (110, 29, 45, 28));
    rateRight.labeled.setBounds (frame.bounds (191, 29, 45, 28));
    timeLeft.labeled.setBounds (frame.bounds (102, 23, 49, 49).withY (timeY));
    timeRight.labeled.setBounds (frame.bounds (193, 23, 49, 49).withY (timeY));
    offset.labeled.setBounds (frame.bounds (150, 53, 49, 49));
    offsetMs.labeled.setBounds (frame.bounds (150, 53, 49, 49));
    feedback.labeled.setBounds (frame.bounds (7, 116, 49, 49));
    damping.labeled.setBounds (frame.bounds (54, 116, 49, 49));
    mix.labeled.setBounds (frame.bounds (101, 116, 49, 49));
    input.labeled.setBounds (frame.bounds (187, 116, 49, 49));
    yAxisButton.setBounds (frame.bounds (188, 163, 47, 15));
    linkButton.setBounds (frame.bounds (161, 30, 24, 16));
    pingPongButton.setBounds (frame.bounds (9, 70, 88, 15));
    loopButton.setBounds (frame.bounds (13, 163, 40, 15));
    filterButton.setBounds (frame.bounds (59, 163, 43, 15));
    powerButton.setBounds (frame.bounds (4, 4, 16, 13));
    loadButton.setBounds (frame.bounds (115, 3, 47, 15));
    saveButton.setBounds (frame.bounds (164, 3, 47, 15));
    randomButton.setBounds (frame.bounds (212, 3, 30, 15));
}
