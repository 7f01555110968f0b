#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <atomic>
#include <memory>
#include <optional>

#include "PanelControls.h"
#include "ui/controls/BasicButton.h"

class Dravolune2AudioProcessor;

// The stereo echo section. The sync mode decides whether the note-value rates
// with the offset or the times in milliseconds with the millisecond offset are
// shown; while LINK is on, the left and right rates and times mirror each
// other.
class EchoPanel : public juce::Component
{
public:
    explicit EchoPanel (Dravolune2AudioProcessor* processor);
    ~EchoPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::SharedResourcePointer<BasicLookAndFeel> basicLookAndFeel;
    juce::SharedResourcePointer<BlackKnobLookAndFeel> blackKnobLookAndFeel;
    juce::SharedResourcePointer<FaderLookAndFeel> faderLookAndFeel;
    juce::SharedResourcePointer<KnobLabelLookAndFeel> knobLabelLookAndFeel;
    juce::SharedResourcePointer<ButtonLookAndFeel> buttonLookAndFeel;
    juce::SharedResourcePointer<OrangeButtonLookAndFeel> orangeButtonLookAndFeel;
    juce::SharedResourcePointer<ComboLookAndFeel> comboLookAndFeel;
    juce::SharedResourcePointer<ComboLabelLookAndFeel> comboLabelLookAndFeel;

    Dravolune2AudioProcessor* audioProcessor;

public:
    // Public so that tests can reach the controls.
    ComboWithCaption syncMode, rateLeft, rateRight;
    // The input level is a percentage like the other amounts (0 to 150 %).
    KnobWithCaption<BasicKnob> timeLeft, timeRight, offset, offsetMs, feedback, damping, mix, input;
    BasicButton yAxisButton, linkButton, pingPongButton, loopButton, filterButton,
                loadButton, saveButton, randomButton, powerButton;

private:
    // Tells whether the user is editing a time knob: a change made while one
    // of its gestures is open (a drag, a typed value, a double-click) is the
    // user's own. While LINK mirrors such changes onto the other knob, one
    // gesture stays open there from the first mirrored change until the
    // user's edit ends, so a drag is one gesture on each side however many
    // changes it makes.
    class UserEdit : private juce::Slider::Listener
    {
    public:
        UserEdit (juce::Slider& edited, juce::Slider& mirror);
        ~UserEdit() override;

        // Starts hearing the edited knob's gestures. Called once its
        // attachment listens: a slider tells the listener it gained last
        // first, so the mirror's gesture ends before the user's own does.
        void listen();

        bool inProgress() const { return openGestures > 0; }

        // Gives the mirror the edited knob's value inside the mirror's gesture.
        void copyToMirror();

        // Ends the mirror's gesture, if one is open.
        void endMirrorGesture() { mirrorGesture.reset(); }

    private:
        void sliderValueChanged (juce::Slider*) override {}
        void sliderDragStarted (juce::Slider*) override { ++openGestures; }
        void sliderDragEnded (juce::Slider*) override;

        juce::Slider& edited;
        juce::Slider& mirror;
        int openGestures = 0;
        std::optional<juce::Slider::ScopedDragNotification> mirrorGesture;

        JUCE_DECLARE_NON_COPYABLE (UserEdit)
    };

    UserEdit timeLeftEdit { timeLeft.knob, timeRight.knob }, timeRightEdit { timeRight.knob, timeLeft.knob };

    // Tells whether a parameter's latest change came inside a gesture: the
    // user's choice through its combo box (the framework's attachment makes
    // each one a complete gesture), as opposed to
    // automation, a preset, a restore or the randomiser. The control's handler
    // takes the answer once per change, so it does not matter whether this
    // hears a change before or after the control's attachment does.
    class ChangeOrigin : private juce::AudioProcessorParameter::Listener
    {
    public:
        explicit ChangeOrigin (juce::AudioProcessorParameter&);
        ~ChangeOrigin() override;

        bool takeUserEdit() { return userEdit.exchange (false, std::memory_order_relaxed); }

    private:
        // Value changes can come from the audio thread (automation).
        void parameterValueChanged (int, float) override
        {
            userEdit.store (gestureOpen.load (std::memory_order_relaxed), std::memory_order_relaxed);
        }
        void parameterGestureChanged (int, bool starting) override { gestureOpen.store (starting, std::memory_order_relaxed); }

        juce::AudioProcessorParameter& parameter;
        std::atomic<bool> gestureOpen { false }, userEdit { false };

        JUCE_DECLARE_NON_COPYABLE (ChangeOrigin)
    };

    ChangeOrigin rateLeftOrigin, rateRightOrigin;

    void syncModeChanged();
    void mirrorTime (const juce::Slider& from, UserEdit& fromEdit, juce::Slider& to);
    void mirrorRate (const juce::ComboBox& from, ChangeOrigin& fromOrigin, juce::ComboBox& to, const juce::String& toId);
    void copyRateWithoutGesture (const juce::ComboBox& from, juce::ComboBox& to, const juce::String& toId);
    bool isLinked() const { return linkButton.getToggleState(); }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EchoPanel)
};
