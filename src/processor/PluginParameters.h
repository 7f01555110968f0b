#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

#include "ParameterTable.h"
#include "SilentButtonAttachment.h"

// The four listener kinds. Each converts the tree's new value (in the
// parameter's own units) and stores it into one processed field with one
// relaxed store: they may run on the audio thread, so nothing else happens.

class FloatListener : public juce::AudioProcessorValueTreeState::Listener
{
public:
    FloatListener (std::atomic<float>& targetField, float scaleFactor) : target (&targetField), scale (scaleFactor) {}
    void parameterChanged (const juce::String&, float newValue) override;
    static float convert (float value, float scale) { return value * scale; }

    std::atomic<float>* target;
    float scale;
};

class BoolListener : public juce::AudioProcessorValueTreeState::Listener
{
public:
    explicit BoolListener (std::atomic<bool>& targetField) : target (&targetField) {}
    void parameterChanged (const juce::String&, float newValue) override;
    static bool convert (float value) { return value >= 0.5f; } // false for NaN

    std::atomic<bool>* target;
};

class IntegerListener : public juce::AudioProcessorValueTreeState::Listener
{
public:
    IntegerListener (std::atomic<int>& targetField, int offsetValue, int multiplierValue)
        : target (&targetField), offset (offsetValue), multiplier (multiplierValue) {}
    void parameterChanged (const juce::String&, float newValue) override;
    static int convert (float value, int offset, int multiplier);

    std::atomic<int>* target;
    int offset;
    int multiplier;
};

class FloatDecibelListener : public juce::AudioProcessorValueTreeState::Listener
{
public:
    FloatDecibelListener (std::atomic<float>& targetField, float floorDecibels) : target (&targetField), floorDb (floorDecibels) {}
    void parameterChanged (const juce::String&, float newValue) override;
    static float convert (float decibels, float floorDb); // 0 at or below the floor and for NaN

    std::atomic<float>* target;
    float floorDb;
};

// The processed parameter values that the engine reads, the attachment slots
// that the window fills, and the named statics of every parameter. All of it
// is generated from the rows of ParameterTable.h.
class PluginParameters
{
public:
    using Tree = juce::AudioProcessorValueTreeState;
    using SliderAttachment = Tree::SliderAttachment;
    using ComboBoxAttachment = Tree::ComboBoxAttachment;
    using ButtonAttachment = Tree::ButtonAttachment;

    explicit PluginParameters (Tree& tree);
    ~PluginParameters();

    static Tree::ParameterLayout createParameterLayout();

    // Value text of every continuous parameter: the number in the stream's
    // default format (six significant digits), cut to the host's length.
    static juce::String valueToText (float value, int maximumStringLength);
    // The one reader of typed numbers, for the host and the controls: the
    // leading decimal number; no number (and "nan") reads as 0.
    static float textToValue (const juce::String& text);

    void detachVectorControls();
    void detachAutoHiddenControls();
    void detachAutoModControls();
    void detachChorusControls();
    void detachPhltrControls();
    void detachEchoControls();
    void detachMasterControls();

    // Processed fields, in section order.
#define DRV_FIELD_FLOAT(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, scale)   std::atomic<float> id { FloatListener::convert (def, scale) };
#define DRV_FIELD_DB(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, floor)      std::atomic<float> id { FloatDecibelListener::convert (def, floor) };
#define DRV_FIELD_SWITCH(id, host, sec, cap, hn, def, att)                              std::atomic<bool> id { def };
#define DRV_FIELD_CHOICE(id, host, sec, cap, hn, lo, hi, def, att)                      std::atomic<int> id { def };
    DRAVOLUNE2_PARAMETERS (DRV_FIELD_FLOAT, DRV_FIELD_DB, DRV_FIELD_SWITCH, DRV_FIELD_CHOICE)
#undef DRV_FIELD_FLOAT
#undef DRV_FIELD_DB
#undef DRV_FIELD_SWITCH
#undef DRV_FIELD_CHOICE

    Tree* apvts;

    // Attachment slots, in section order; empty until a panel fills them.
#define DRV_SLOT_FLOAT(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, scale)    std::unique_ptr<SliderAttachment> id##Attachment;
#define DRV_SLOT_DB(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, floor)       std::unique_ptr<SliderAttachment> id##Attachment;
#define DRV_SLOT_SWITCH(id, host, sec, cap, hn, def, att)                               std::unique_ptr<att> id##Attachment;
#define DRV_SLOT_CHOICE(id, host, sec, cap, hn, lo, hi, def, att)                       std::unique_ptr<att> id##Attachment;
    DRAVOLUNE2_PARAMETERS (DRV_SLOT_FLOAT, DRV_SLOT_DB, DRV_SLOT_SWITCH, DRV_SLOT_CHOICE)
#undef DRV_SLOT_FLOAT
#undef DRV_SLOT_DB
#undef DRV_SLOT_SWITCH
#undef DRV_SLOT_CHOICE

    // Named statics: ID, caption, host name and, for the continuous ones,
    // unit text and default.
#define DRV_STATIC_COMMON(id)  static const juce::String id##ID; static const juce::String id##Name; static const juce::String id##ParamName;
#define DRV_STATIC_FLOAT(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, x) \
    DRV_STATIC_COMMON (id) static const juce::String id##Label; static constexpr float id##Default = def;
#define DRV_STATIC_SWITCH(id, host, sec, cap, hn, def, att)         DRV_STATIC_COMMON (id)
#define DRV_STATIC_CHOICE(id, host, sec, cap, hn, lo, hi, def, att) DRV_STATIC_COMMON (id)
    DRAVOLUNE2_PARAMETERS (DRV_STATIC_FLOAT, DRV_STATIC_FLOAT, DRV_STATIC_SWITCH, DRV_STATIC_CHOICE)
#undef DRV_STATIC_COMMON
#undef DRV_STATIC_FLOAT
#undef DRV_STATIC_SWITCH
#undef DRV_STATIC_CHOICE

private:
    // Listeners, in section order.
#define DRV_LISTENER_FLOAT(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, scale) FloatListener id##Listener { id, scale };
#define DRV_LISTENER_DB(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, floor)    FloatDecibelListener id##Listener { id, floor };
#define DRV_LISTENER_SWITCH(id, host, sec, cap, hn, def, att)                            BoolListener id##Listener { id };
#define DRV_LISTENER_CHOICE(id, host, sec, cap, hn, lo, hi, def, att)                    IntegerListener id##Listener { id, 0, 1 };
    DRAVOLUNE2_PARAMETERS (DRV_LISTENER_FLOAT, DRV_LISTENER_DB, DRV_LISTENER_SWITCH, DRV_LISTENER_CHOICE)
#undef DRV_LISTENER_FLOAT
#undef DRV_LISTENER_DB
#undef DRV_LISTENER_SWITCH
#undef DRV_LISTENER_CHOICE

    void detachSection (ParameterTable::Section section);
    void removeListeners (ParameterTable::Section section);

    JUCE_DECLARE_NON_COPYABLE (PluginParameters)
};
