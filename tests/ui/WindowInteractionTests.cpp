// The window driven by synthetic mouse events and by host changes: controls
// reach their parameters and the engine fields, switches that start an action
// act on the user's click only, and closing the window releases every binding.

#include "WindowTestSupport.h"

#include "presets/PresetManager.h"

#include <map>

namespace
{
    std::map<juce::String, float> allValues (Dravolune2AudioProcessor& processor)
    {
        // The values are normalised (0 to 1) and keyed by ID; a parameter that isn't ranged is
        // left out.
        std::map<juce::String, float> values;
        for (auto* p : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (p))
                values[ranged->getParameterID()] = ranged->getValue();
        return values;
    }

    // IDs whose values differ between two snapshots.
    juce::StringArray changedIds (const std::map<juce::String, float>& before, const std::map<juce::String, float>& after)
    {
        // Both snapshots must come from the same processor, since each ID of `before` is looked up
        // in `after`. Values are compared exactly, so any change at all counts.
        juce::StringArray changed;
        for (const auto& [id, value] : before)
            if (after.at (id) != value)
                changed.add (id);
        return changed;
    }
}

TEST (WindowInteraction, KnobDragReachesParameterAndEngineField)
{
    WindowHarness h;
    auto& editor = h.open();
    auto& knob = editor.echoPanel.feedback.knob;

    // Plain values are in percent here; the engine field must hold one hundredth of the parameter,
    // so 70 gives 0.7.
    ASSERT_FLOAT_EQ (h.value ("echoFeedback"), 40.0f);
    const auto centre = knob.getLocalBounds().getCentre().toFloat();
    Mouse::drag (knob, centre, centre.translated (0.0f, -100.0f));

    const auto dragged = h.value ("echoFeedback");
    EXPECT_GT (dragged, 60.0f);
    EXPECT_NEAR (h.processor->params.echoFeedback.load(), dragged * 0.01f, 1.0e-4f);
}

TEST (WindowInteraction, PadDragMovesTheVector)
{
    WindowHarness h;
    auto& editor = h.open();
    auto& pad = editor.vectorPanel.userPad;
    // Pumped before the pad is read, so that pending updates have reached it first.
    pumpMessages();

    auto* thumb = pad.getChildComponent (0);
    ASSERT_NE (thumb, nullptr);
    const auto startX = h.value ("xVector");
    const auto startY = h.value ("yVector");

    const auto centre = thumb->getLocalBounds().getCentre().toFloat();
    // Moving right and up must raise both coordinates, so y grows toward the top of the pad.
    Mouse::drag (*thumb, centre, centre.translated (50.0f, -40.0f));
    pumpMessages();

    EXPECT_GT (h.value ("xVector"), startX + 0.1f);
    EXPECT_GT (h.value ("yVector"), startY + 0.1f);
    // This engine field holds the parameter's value unscaled.
    EXPECT_FLOAT_EQ (h.processor->params.xVector.load(), h.value ("xVector"));
}

TEST (WindowInteraction, ActionSwitchesChangedByTheHostStartNothing)
{
    WindowHarness h;
    h.setFromHost ("echoRateLeft", 3.0f);
    h.setFromHost ("echoRateRight", 9.0f);
    h.setFromHost ("echoTimeLeft", 120.0f);
    h.setFromHost ("echoTimeRight", 700.0f);
    // The switches are set before the window opens, so opening it has to show these values without
    // acting on them.
    h.setFromHost ("sornRnd", 1.0f); // stored on: opening the window must not randomise
    auto& editor = h.open();
    pumpMessages();
    EXPECT_TRUE (editor.vectorPanel.randomButton.getToggleState());

    for (auto id : { "sornRnd", "autoModRnd", "chorusRnd", "phltrRnd", "echoRnd", "echoLink" })
    {
        SCOPED_TRACE (id);
        // Each switch goes on, off and on again; it ends on, which is what the buttons are checked
        // for below.
        for (auto state : { 1.0f, 0.0f, 1.0f })
        {
            const auto before = allValues (*h.processor);
            h.setFromHost (id, state);
            pumpMessages();
            const auto changed = changedIds (before, allValues (*h.processor));
            // The only value allowed to change is the switch's own; a randomise or a link copy
            // would change others too.
            EXPECT_TRUE (changed.isEmpty() || (changed.size() == 1 && changed[0] == id)) << changed.joinIntoString (", ");
        }
    }

    // The buttons show their switches.
    EXPECT_TRUE (editor.echoPanel.linkButton.getToggleState());
    EXPECT_TRUE (editor.chorusPanel.randomButton.getToggleState());
    // LINK ended on from the host, yet the right side keeps 9 and 700, so a host change does not
    // copy left to right.
    EXPECT_FLOAT_EQ (h.value ("echoRateRight"), 9.0f);
    EXPECT_FLOAT_EQ (h.value ("echoTimeRight"), 700.0f);
}

TEST (WindowInteraction, LinkCopiesLeftToRightOnTheUsersClick)
{
    WindowHarness h;
    h.setFromHost ("echoRateLeft", 3.0f);
    h.setFromHost ("echoRateRight", 9.0f);
    h.setFromHost ("echoSync", 0.0f); // MANUAL: the time knobs show
    h.setFromHost ("echoTimeLeft", 120.0f);
    h.setFromHost ("echoTimeRight", 700.0f);
    auto& echo = h.open().echoPanel;

    Mouse::click (echo.linkButton);
    pumpMessages();
    EXPECT_FLOAT_EQ (h.value ("echoLink"), 1.0f);
    // The user's click copies the left rate 3 and time 120 onto the right side.
    EXPECT_FLOAT_EQ (h.value ("echoRateRight"), 3.0f);
    EXPECT_NEAR (h.value ("echoTimeRight"), 120.0f, 1.0e-3f);

    // While linked, turning the right time moves the left one too.
    echo.timeRight.knob.setValue (333.0, juce::sendNotificationSync);
    pumpMessages();
    EXPECT_NEAR (h.value ("echoTimeLeft"), 333.0f, 1.0e-3f);

    // Switching LINK off leaves both sides as they are.
    Mouse::click (echo.linkButton);
    pumpMessages();
    EXPECT_FLOAT_EQ (h.value ("echoLink"), 0.0f);
    EXPECT_NEAR (h.value ("echoTimeRight"), 333.0f, 1.0e-3f);
}

TEST (WindowInteraction, ClosingTheWindowEmptiesEverySlot)
{
    WindowHarness h;
    auto& params = h.processor->params;

    // Stored but shown by no control.
    const juce::StringArray withoutControl { "autoModXfreq", "autoModYfreq", "phltrResLink", "lofiPower" };

    // Collects the IDs of parameters whose attachment slot is filled right now.
    auto filledSlots = [&]
    {
        juce::StringArray filled;
// The X-macro expands DRV_SLOT once for each parameter, with the same handler in all four places;
// ## forms the slot name, such as echoFeedbackAttachment, and # turns the ID into its string.
#define DRV_SLOT(id, ...) if (params.id##Attachment != nullptr) filled.add (#id);
        DRAVOLUNE2_PARAMETERS (DRV_SLOT, DRV_SLOT, DRV_SLOT, DRV_SLOT)
#undef DRV_SLOT
        return filled;
    };

    h.open();
    const auto filled = filledSlots();
    // Every named parameter except the four with no control must be bound while the window is
    // open.
    EXPECT_EQ (filled.size(), ParameterTable::numNamed - withoutControl.size());
    for (const auto& id : withoutControl)
        EXPECT_FALSE (filled.contains (id)) << id;

    h.close();
    EXPECT_TRUE (filledSlots().isEmpty()) << filledSlots().joinIntoString (", ");

    h.open();
    // Opening again must bind just as many slots as the first time.
    EXPECT_EQ (filledSlots().size(), filled.size());
}

TEST (WindowInteraction, DoubleClickSetsEachKnobsResetValue)
{
    WindowHarness h;
    auto& e = h.open();

    struct Case { juce::Slider* control; const char* id; float other, reset; };
    const Case cases[] = {
        { &e.vectorPanel.wowRate.slider, "sornWowFreq", 3.0f, 1.2f },
        { &e.vectorPanel.spread.knob, "sornSpread", 40.0f, 0.0f },
        { &e.autoModPanel.hiddenPanel.xRow.phase.knob, "autoModXphase", 0.3f, 0.0f },
        { &e.autoModPanel.hiddenPanel.yRow.phase.knob, "autoModYphase", 0.1f, 0.25f },
        { &e.autoModPanel.hiddenPanel.xRow.orbit.knob, "autoModXorbitDepth", 10.0f, 100.0f },
        { &e.autoModPanel.hiddenPanel.yRow.snap.knob, "autoModYjumpSnap", 10.0f, 50.0f },
        { &e.chorusPanel.rate.knob, "chorusRate", 4.0f, 2.0f },
        { &e.phltrPanel.cutoff.knob, "phltrCutoff", 500.0f, 20000.0f },
        { &e.echoPanel.feedback.knob, "echoFeedback", 90.0f, 40.0f },
        { &e.echoPanel.input.knob, "echoInput", 20.0f, 100.0f },
        { &e.masterPanel.dryWet.knob, "dryWetMix", 30.0f, 100.0f },
        { &e.masterPanel.volume.knob, "outputVolume", -20.0f, 0.0f },
    };

    for (const auto& c : cases)
    {
        // The parameter is first moved away from its reset value, so that the double click has to
        // move it back.
        h.setFromHost (c.id, c.other);
        const auto centre = c.control->getLocalBounds().getCentre().toFloat();
        c.control->mouseDoubleClick (Mouse::event (*c.control, centre, centre, false, 2));
        EXPECT_NEAR (h.value (c.id), c.reset, 1.0e-3f) << c.id;
    }
}

TEST (WindowInteraction, GhostPadShowsThePublishedPosition)
{
    WindowHarness h;
    auto& vector = h.open().vectorPanel;
    auto& sorn = *h.processor->sornEngine;

    sorn.publishedX.store (0.8f);
    sorn.publishedY.store (0.25f);
    // Waits 120 ms so the window has time to take up the published position.
    pumpMessages (120);

    EXPECT_FLOAT_EQ ((float) vector.ghostX.getValue(), 0.8f);
    EXPECT_FLOAT_EQ ((float) vector.ghostY.getValue(), 0.25f);

    // The ghost thumb sits right of and below the centre; the user's is central.
    const auto ghost = vector.ghostPad.thumb.getBounds().getCentre();
    const auto user = vector.userPad.thumb.getBounds().getCentre();
    // At x 0.8 and y 0.25 the ghost lies right of the centre and, since y grows upward, below it.
    EXPECT_GT (ghost.x, user.x + 40);
    EXPECT_GT (ghost.y, user.y + 20);
}

TEST (WindowInteraction, SpreadAndVolumeKnobsNeedTwiceTheDragDistance)
{
    WindowHarness h;
    auto& e = h.open();

    // A 250-pixel drag up from the bottom of the range: the framework's
    // distance sweeps the whole range, the 500-pixel knobs half of it.
    struct Case { juce::Slider* knob; const char* id; float fractionAfter250; };
    const Case cases[] = {
        { &e.chorusPanel.spread.knob, "chorusSpread", 0.5f },
        { &e.vectorPanel.spread.knob, "sornSpread", 0.5f },
        { &e.masterPanel.volume.knob, "outputVolume", 0.5f },
        { &e.chorusPanel.depth.knob, "chorusDepth", 1.0f },
    };

    for (const auto& c : cases)
    {
        auto& p = h.parameter (c.id);
        // Each knob starts at the bottom of its normalised range.
        p.setValueNotifyingHost (0.0f);
        const auto centre = c.knob->getLocalBounds().getCentre().toFloat();
        Mouse::drag (*c.knob, centre, centre.translated (0.0f, -250.0f));
        // The tolerance of 0.02 is in normalised units.
        EXPECT_NEAR (p.getValue(), c.fractionAfter250, 0.02f) << c.id; // along the (skewed) range

    }
}

namespace
{
    // Everything the host hears from the parameters, per parameter as a
    // string: 'b' a gesture begins, 'c' the value changes (a run of changes
    // counts once), 'e' the gesture ends. So one drag reads "bce".
    struct HostLog : private juce::AudioProcessorParameter::Listener
    {
        // Listens to every parameter the processor has when the log is made; parameters added
        // later are not heard.
        explicit HostLog (juce::AudioProcessor& p) : processor (p)
        {
            for (auto* parameter : processor.getParameters())
                parameter->addListener (this);
        }

        // The listeners must be removed here, or the parameters would go on calling a log that no
        // longer exists.
        ~HostLog() override
        {
            for (auto* parameter : processor.getParameters())
                parameter->removeListener (this);
        }

        // Splits the raw sequence by parameter and collapses runs of 'c' inside each parameter's
        // own string, even when other parameters' events come between;
        // (3,b),(3,c),(5,c),(3,c),(3,e) gives "bce" for parameter 3 and "c" for 5.
        std::map<juce::String, std::string> perParameter() const
        {
            std::map<juce::String, std::string> result;
            for (const auto& [index, event] : sequence)
            {
                auto& s = result[idOf (index)];
                if (! (event == 'c' && ! s.empty() && s.back() == 'c'))
                    s += event;
            }
            return result;
        }

        juce::String idOf (int index) const
        {
            // Every parameter is assumed to be ranged, so that its ID can be read.
            return dynamic_cast<juce::RangedAudioParameter*> (processor.getParameters()[index])->getParameterID();
        }

        // Each event in the order it was heard: the parameter's index and 'b', 'c' or 'e'. Tests
        // read it directly when order across parameters matters.
        std::vector<std::pair<int, char>> sequence;

    private:
        void parameterValueChanged (int index, float) override { sequence.emplace_back (index, 'c'); }
        void parameterGestureChanged (int index, bool starting) override { sequence.emplace_back (index, starting ? 'b' : 'e'); }

        juce::AudioProcessor& processor;
    };
}

TEST (WindowInteraction, EveryUserEditReachesTheHostInsideAGesture)
{
    struct Case
    {
        const char* name;
        // Optional host set-up, which runs before logging starts so that its own changes are not
        // recorded.
        std::function<void (WindowHarness&)> prepare;
        std::function<void (Dravolune2AudioProcessorEditor&)> act;
        // It must match exactly, so any parameter heard that is not listed fails the case.
        std::map<juce::String, std::string> expected;
    };

    const auto centreOf = [] (juce::Component& c) { return c.getLocalBounds().getCentre().toFloat(); };

    const Case cases[] = {
        { "knob drag", {},
          [&] (auto& e) { auto& k = e.echoPanel.feedback.knob; Mouse::drag (k, centreOf (k), centreOf (k).translated (0, -60)); },
          { { "echoFeedback", "bce" } } },
        { "pad drag", {},
          [&] (auto& e)
          {
              auto& thumb = e.vectorPanel.userPad.thumb;
              const auto from = centreOf (thumb);
              thumb.mouseDown (Mouse::event (thumb, from, from, true));
              for (int step = 1; step <= 4; ++step)   // the thumb moves under the pointer: events in its own coordinates
                  thumb.mouseDrag (Mouse::event (thumb, from + juce::Point<float> (10.0f, -8.0f), from, true, 1, true));
              thumb.mouseUp (Mouse::event (thumb, from, from, false, 1, true));
          },
          { { "xVector", "bce" }, { "yVector", "bce" } } },
        { "typed value", {},
          [] (auto& e) { e.echoPanel.mix.labeled.label.setText ("80", juce::sendNotificationSync); },
          { { "echoMix", "bce" } } },
        { "typed value equal to the current one", {},
          [] (auto& e) { e.echoPanel.mix.labeled.label.setText ("35", juce::sendNotificationSync); },
          { { "echoMix", "be" } } },
        { "dial click", [] (auto& h) { h.setFromHost ("autoModSyncMode", 1.0f); },
          [] (auto& e) { Mouse::click (*e.autoModPanel.speedDial.buttons[9]); },
          { { "autoModSpeed", "bce" } } },
        { "dial press between the buttons' edges", [] (auto& h) { h.setFromHost ("autoModSyncMode", 1.0f); },
          [] (auto& e)
          {
              auto& dial = e.autoModPanel.speedDial;
              const auto inside = dial.buttons[2]->getBounds().getCentre().toFloat();
              // Only a press on the dial itself, with no release, is sent, yet a whole gesture is
              // still expected.
              dial.mouseDown (Mouse::event (dial, inside, inside, true));
          },
          { { "autoModSpeed", "bce" } } },
        { "combo choice", {},
          [] (auto& e) { e.echoPanel.rateLeft.box.setSelectedId (4); },
          { { "echoRateLeft", "bce" } } },
        { "switch click", {},
          [] (auto& e) { Mouse::click (e.echoPanel.pingPongButton); },
          { { "echoPingPong", "bce" } } },
        // Every move of a linked drag changes both sides; the host hears
        // one gesture on each side for the whole drag.
        { "linked drag of the left time",
          [] (auto& h) { h.setFromHost ("echoSync", 0.0f); h.setFromHost ("echoLink", 1.0f); },
          [&] (auto& e) { auto& k = e.echoPanel.timeLeft.knob; Mouse::drag (k, centreOf (k), centreOf (k).translated (0, -80), 8); },
          { { "echoTimeLeft", "bce" }, { "echoTimeRight", "bce" } } },
        { "linked drag of the right time",
          [] (auto& h) { h.setFromHost ("echoSync", 0.0f); h.setFromHost ("echoLink", 1.0f); },
          [&] (auto& e) { auto& k = e.echoPanel.timeRight.knob; Mouse::drag (k, centreOf (k), centreOf (k).translated (0, 80), 8); },
          { { "echoTimeRight", "bce" }, { "echoTimeLeft", "bce" } } },
        { "linked time typed on the right",
          [] (auto& h) { h.setFromHost ("echoSync", 0.0f); h.setFromHost ("echoLink", 1.0f); },
          [] (auto& e) { e.echoPanel.timeRight.labeled.label.setText ("250", juce::sendNotificationSync); },
          { { "echoTimeRight", "bce" }, { "echoTimeLeft", "bce" } } },
        { "link switched on copies the left time", [] (auto& h) { h.setFromHost ("echoTimeRight", 700.0f); },
          [] (auto& e) { Mouse::click (e.echoPanel.linkButton); },
          { { "echoLink", "bce" }, { "echoTimeRight", "bce" } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Each case gets a fresh harness, so no state is left over from the case before.
        WindowHarness h;
        auto& editor = h.open();
        editor.setSize (619, 500);
        if (c.prepare)
            c.prepare (h);
        pumpMessages();

        // The log starts only after preparation and pumping, so it hears the action alone.
        HostLog log (*h.processor);
        c.act (editor);
        pumpMessages();

        EXPECT_EQ (c.expected, log.perParameter());
    }
}

TEST (WindowInteraction, TheMirrorOfALinkedDragLiesInsideTheUsersGesture)
{
    WindowHarness h;
    auto& echo = h.open().echoPanel;
    h.setFromHost ("echoSync", 0.0f);
    h.setFromHost ("echoLink", 1.0f);
    pumpMessages();

    for (const auto& [knob, id] : { std::pair { &echo.timeRight.knob, "echoTimeRight" },
                                   std::pair { &echo.timeLeft.knob, "echoTimeLeft" } })
    {
        SCOPED_TRACE (id);
        HostLog log (*h.processor);
        const auto centre = knob->getLocalBounds().getCentre().toFloat();
        Mouse::drag (*knob, centre, centre.translated (0.0f, 80.0f), 4);
        pumpMessages();

        ASSERT_FALSE (log.sequence.empty());
        // The dragged side's 'b' comes first and its 'e' last, so the mirrored side's whole
        // gesture lies inside the user's.
        EXPECT_EQ (juce::String (id), log.idOf (log.sequence.front().first));
        EXPECT_EQ ('b', log.sequence.front().second);
        EXPECT_EQ (juce::String (id), log.idOf (log.sequence.back().first));
        EXPECT_EQ ('e', log.sequence.back().second);
        EXPECT_FLOAT_EQ (h.value ("echoTimeLeft"), h.value ("echoTimeRight"));
        // Dragging down 80 pixels has to have brought the time below 500.
        EXPECT_LT (h.value (id), 500.0f);
    }
}

TEST (WindowInteraction, ClosingTheWindowMidDragEndsTheMirroredGesture)
{
    WindowHarness h;
    auto& echo = h.open().echoPanel;
    h.setFromHost ("echoSync", 0.0f);
    h.setFromHost ("echoLink", 1.0f);
    pumpMessages();

    HostLog log (*h.processor);
    auto& knob = echo.timeLeft.knob;
    const auto centre = knob.getLocalBounds().getCentre().toFloat();
    knob.mouseDown (Mouse::event (knob, centre, centre, true));
    // The window is closed while the button is still down, so no mouseUp ever arrives.
    knob.mouseDrag (Mouse::event (knob, centre.translated (0.0f, -40.0f), centre, true, 1, true));
    h.close();
    pumpMessages();

    const auto heard = log.perParameter();
    // A missing entry is compared as an empty string, so not hearing the mirrored side fails the
    // check too.
    EXPECT_EQ ("bce", heard.count ("echoTimeRight") ? heard.at ("echoTimeRight") : std::string());
}

TEST (WindowInteraction, ChangesTheSystemMakesCarryNoGesture)
{
    WindowHarness h;
    h.open();

    // A state in which LINK is on and the two times differ: its restore
    // changes both times, and the open window mirrors them.
    h.setFromHost ("echoSync", 0.0f);
    h.setFromHost ("echoLink", 1.0f);
    h.setFromHost ("echoTimeLeft", 120.0f);
    h.setFromHost ("echoTimeRight", 700.0f);
    h.setFromHost ("echoFeedback", 90.0f);
    juce::MemoryBlock state;
    // This stored state has LINK on with unequal times and feedback at 90; both values are then
    // changed, so the restore must change them back.
    h.processor->getStateInformation (state);
    h.setFromHost ("echoTimeLeft", 300.0f);
    h.setFromHost ("echoFeedback", 10.0f);
    pumpMessages();

    HostLog log (*h.processor);
    h.processor->setStateInformation (state.getData(), static_cast<int> (state.getSize()));
    pumpMessages();

    h.setFromHost ("echoLink", 0.0f);
    // LINK is switched off before the randomiser runs.
    h.processor->presetManager->RandomiseSubPreset (4);
    pumpMessages();

    const auto heard = log.perParameter();
    // Without these changes, the lack of gestures below would prove nothing.
    EXPECT_TRUE (heard.count ("echoFeedback") && heard.count ("echoTimeLeft")) << "the system changed nothing";
    for (const auto& [id, events] : heard)
        EXPECT_EQ (std::string::npos, events.find_first_of ("be")) << id << ": " << events;
}

TEST (WindowInteraction, LinkedSidesMirrorTheSystemsChangesWithoutGestures)
{
    // A stored state with LINK on and unequal sides, made while no window
    // mirrored them.
    WindowHarness h;
    h.setFromHost ("echoSync", 1.0f); // BPM: the rates show
    h.setFromHost ("echoLink", 1.0f);
    h.setFromHost ("echoRateLeft", 2.0f);
    h.setFromHost ("echoRateRight", 10.0f);
    h.setFromHost ("echoTimeLeft", 120.0f);
    h.setFromHost ("echoTimeRight", 700.0f);
    juce::MemoryBlock state;
    h.processor->getStateInformation (state);

    // The window open on equal, linked sides.
    h.setFromHost ("echoRateLeft", 5.0f);
    h.setFromHost ("echoRateRight", 5.0f);
    h.setFromHost ("echoTimeLeft", 300.0f);
    h.setFromHost ("echoTimeRight", 300.0f);
    h.open();

    // A restore, automation of the left side, and the randomiser: each
    // changes the sides, and the window mirrors them.
    const std::function<void()> systemChanges[] = {
        [&] { h.processor->setStateInformation (state.getData(), (int) state.getSize()); },
        [&] { h.setFromHost ("echoRateLeft", 4.0f); h.setFromHost ("echoTimeLeft", 250.0f); },
        [&] { h.processor->presetManager->RandomiseSubPreset (4); },
    };

    for (size_t i = 0; i < std::size (systemChanges); ++i)
    {
        SCOPED_TRACE ("system change " + std::to_string (i));
        // Pumped before the log exists, so updates left over from the previous change are not
        // heard.
        pumpMessages();
        HostLog log (*h.processor);
        systemChanges[i]();
        pumpMessages();

        ASSERT_GE (h.value ("echoLink"), 0.5f);
        EXPECT_EQ (h.value ("echoRateLeft"), h.value ("echoRateRight"));
        EXPECT_EQ (h.value ("echoTimeLeft"), h.value ("echoTimeRight"));

        const auto heard = log.perParameter();
        // The rates must have been heard at all, or the mirroring could not be told apart from no
        // change.
        EXPECT_TRUE (heard.count ("echoRateLeft") && heard.count ("echoRateRight")) << "no rate was mirrored";
        for (const auto& [id, events] : heard)
            EXPECT_EQ (std::string::npos, events.find_first_of ("be")) << id << ": " << events;
    }
}

TEST (WindowInteraction, TimeCaptionsFollowTheirKnobsAndLinkedTimesStillMirror)
{
    for (const bool linked : { false, true })
    {
        WindowHarness h;
        auto& echo = h.open().echoPanel;
        h.setFromHost ("echoSync", 0.0f); // MANUAL: the time knobs show
        h.setFromHost ("echoLink", linked ? 1.0f : 0.0f);
        pumpMessages();

        struct Side { KnobWithCaption<BasicKnob>* time; KnobWithCaption<BasicKnob>* other; const char* otherId; };
        for (const auto side : { Side { &echo.timeLeft, &echo.timeRight, "echoTimeRight" },
                                 Side { &echo.timeRight, &echo.timeLeft, "echoTimeLeft" } })
        {
            SCOPED_TRACE (juce::String (linked ? "linked, " : "unlinked, ") + side.time->labeled.caption);
            auto& knob = side.time->knob;
            auto& labeled = side.time->labeled;
            const auto overKnob = knob.getBounds().getCentre().toFloat();
            // The pointer is moved over the knob through the label's mouse listener before
            // dragging, which is the condition under which the label must then show the knob's
            // value text rather than its caption.
            labeled.mouseListener.mouseMove (Mouse::event (labeled, overKnob, overKnob, false));
            const auto otherBefore = h.value (side.otherId);

            const auto centre = knob.getLocalBounds().getCentre().toFloat();
            // The drag goes down when the value is above 500 and up otherwise.
            Mouse::drag (knob, centre, centre.translated (0.0f, knob.getValue() > 500.0 ? 70.0f : -70.0f));
            pumpMessages();

            EXPECT_EQ (knob.getTextFromValue (knob.getValue()), labeled.label.getText());
            EXPECT_NE (labeled.caption, labeled.label.getText());
            if (linked)
                EXPECT_FLOAT_EQ ((float) knob.getValue(), h.value (side.otherId));
            else
                EXPECT_FLOAT_EQ (otherBefore, h.value (side.otherId));

            // Moving the pointer out to (-5, -5) ends the hover before the other side is tried.
            labeled.mouseListener.mouseExit (Mouse::event (labeled, { -5.0f, -5.0f }, { -5.0f, -5.0f }, false));
        }
    }
}

TEST (WindowInteraction, EchoInputReadsAndTakesPercentages)
{
    WindowHarness h;
    auto& input = h.open().echoPanel.input;

    for (const auto& [value, text] : { std::pair { 0.0f, "0 %" }, std::pair { 100.0f, "100 %" }, std::pair { 150.0f, "150 %" } })
    {
        h.setFromHost ("echoInput", value);
        // The value is written as a whole-number percent, and 150 shows the range reaches above
        // 100.
        EXPECT_EQ (juce::String (text), input.knob.getTextFromValue (input.knob.getValue()));
    }

    input.labeled.label.setText ("120", juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (120.0f, h.value ("echoInput"));
    // Typed text is taken as a percent, and the engine field holds its hundredth: 120 gives 1.2.
    EXPECT_FLOAT_EQ (1.2f, h.processor->params.echoInput.load());
}
