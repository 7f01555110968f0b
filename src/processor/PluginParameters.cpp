/*
 * Turns the rows of the parameter table into host parameters, their named statics, and listeners
 * that feed the engine's atomic fields. createParameterLayout builds every parameter before the
 * tree exists. The constructor then registers one listener per row on that tree. Each host change
 * passes through that listener's convert into its field with a relaxed store. The destructor
 * empties each section's attachment slots before unhooking that section's listeners. valueToText
 * and textToValue are the shared text conversions of every continuous parameter.
 */
#include "PluginParameters.h"

#include "NumberText.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <limits>

using Section = ParameterTable::Section;

//==============================================================================
void FloatListener::parameterChanged (const juce::String&, float newValue)
{
    // A non-finite value never reaches the engine: the field keeps its value.
    if (std::isfinite (newValue))
        target->store (convert (newValue, scale), std::memory_order_relaxed);
}

void BoolListener::parameterChanged (const juce::String&, float newValue)
{
    // There is no finiteness check here because convert maps NaN to false, so a NaN switches the
    // field off, while the float and integer listeners keep the old value.
    target->store (convert (newValue), std::memory_order_relaxed);
}

int IntegerListener::convert (float value, int offsetValue, int multiplierValue)
{
    // Clamp before truncating: converting a float beyond int range is undefined.
    const auto clamped = juce::jlimit (-2147483520.0f, 2147483520.0f, value);
    // The bound is 2^31 − 128, the largest float below int's upper limit. The cast truncates
    // toward zero, so 2.7 gives 2 and -2.7 gives -2. Multiplier and offset then apply, so with 1
    // and 0 the value is unchanged.
    return static_cast<int> (clamped) * multiplierValue + offsetValue;
}

void IntegerListener::parameterChanged (const juce::String&, float newValue)
{
    if (std::isfinite (newValue))
        target->store (convert (newValue, offset, multiplier), std::memory_order_relaxed);
}

float FloatDecibelListener::convert (float decibels, float floor)
{
    // Converts decibels to linear gain: -6 dB gives 10^-0.3 ≈ 0.501 and 0 dB gives 1. A value
    // equal to the floor already counts as silence.
    if (decibels > floor) // false for NaN
        return std::pow (10.0f, decibels * 0.05f);
    return 0.0f;
}

void FloatDecibelListener::parameterChanged (const juce::String&, float newValue)
{
    // NaN needs no check here, since convert maps it to 0 gain.
    target->store (convert (newValue, floorDb), std::memory_order_relaxed);
}

//==============================================================================
#define DRV_DEFINE_COMMON(id, cap, hn) \
    const juce::String PluginParameters::id##ID { #id }; \
    const juce::String PluginParameters::id##Name { cap }; \
    const juce::String PluginParameters::id##ParamName { hn };
// Decibel rows share this definition. Both kinds get a unit label, and every row gets an ID string
// equal to its identifier, a caption and a host name.
#define DRV_DEFINE_FLOAT(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, x) \
    DRV_DEFINE_COMMON (id, cap, hn) const juce::String PluginParameters::id##Label { unit };
#define DRV_DEFINE_SWITCH(id, host, sec, cap, hn, def, att)         DRV_DEFINE_COMMON (id, cap, hn)
#define DRV_DEFINE_CHOICE(id, host, sec, cap, hn, lo, hi, def, att) DRV_DEFINE_COMMON (id, cap, hn)
DRAVOLUNE2_PARAMETERS (DRV_DEFINE_FLOAT, DRV_DEFINE_FLOAT, DRV_DEFINE_SWITCH, DRV_DEFINE_CHOICE)
#undef DRV_DEFINE_COMMON
#undef DRV_DEFINE_FLOAT
#undef DRV_DEFINE_SWITCH
#undef DRV_DEFINE_CHOICE

//==============================================================================
juce::String PluginParameters::valueToText (float value, int maximumStringLength)
{
    // A zero or negative length yields empty text instead of passing a negative end to substring.
    if (maximumStringLength <= 0)
        return {};

    // The cut counts characters from the left, so with a limit of 2 the text "12.5" becomes "12".
    return juce::String (static_cast<double> (value)).substring (0, maximumStringLength);
}

float PluginParameters::textToValue (const juce::String& text)
{
    // readLeading returns a double, and a NaN result, from text with no number or "nan", becomes
    // 0.
    const auto number = NumberText::readLeading (text);

    if (std::isnan (number))
        return 0.0f; // "nan" is no number

    if (std::isinf (number))
        return static_cast<float> (number); // the parameter's range clamps it

    // Finite doubles beyond float range are clamped first so the narrowing cast is defined: 1e300
    // becomes FLT_MAX, which the parameter's range then clamps again.
    return static_cast<float> (juce::jlimit (-static_cast<double> (FLT_MAX), static_cast<double> (FLT_MAX), number));
}

namespace
{
    std::unique_ptr<juce::RangedAudioParameter> makeFloat (const juce::String& id, const juce::String& hostName,
                                                           const juce::String& unit, float start, float end,
                                                           float step, float skew, float defaultValue)
    {
        // Every continuous parameter gets the same text conversions, so host entry and typed entry
        // read and print alike.
        auto attributes = juce::AudioParameterFloatAttributes()
                              .withLabel (unit)
                              .withCategory (juce::AudioProcessorParameter::genericParameter)
                              .withStringFromValueFunction (&PluginParameters::valueToText)
                              .withValueFromStringFunction (&PluginParameters::textToValue);

        // Parameter version 1. The false keeps the skew one-sided rather than symmetric about the
        // midpoint.
        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, hostName,
                                                            juce::NormalisableRange<float> (start, end, step, skew, false),
                                                            defaultValue, attributes);
    }
}

juce::AudioProcessorValueTreeState::ParameterLayout PluginParameters::createParameterLayout()
{
    // The rows stand in section order; place each at its host position.
    std::array<std::unique_ptr<juce::RangedAudioParameter>, ParameterTable::numHostParameters> hostOrder;

// The host field is 1-based, so a row with host 1 fills index 0. A duplicated position would
// overwrite an earlier row and leave another slot null.
#define DRV_MAKE_FLOAT(id, host, sec, cap, hn, unit, lo, hi, step, skew, def, x) \
    hostOrder[host - 1] = makeFloat (id##ID, id##ParamName, id##Label, lo, hi, step, skew, id##Default);
#define DRV_MAKE_SWITCH(id, host, sec, cap, hn, def, att) \
    hostOrder[host - 1] = std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id##ID, 1 }, id##ParamName, def);
#define DRV_MAKE_CHOICE(id, host, sec, cap, hn, lo, hi, def, att) \
    hostOrder[host - 1] = std::make_unique<juce::AudioParameterInt> (juce::ParameterID { id##ID, 1 }, id##ParamName, lo, hi, def);
    DRAVOLUNE2_PARAMETERS (DRV_MAKE_FLOAT, DRV_MAKE_FLOAT, DRV_MAKE_SWITCH, DRV_MAKE_CHOICE)
#undef DRV_MAKE_FLOAT
#undef DRV_MAKE_SWITCH
#undef DRV_MAKE_CHOICE

    for (int i = 1; i <= ParameterTable::numPlaceholders; ++i)
        hostOrder[(size_t) (ParameterTable::numNamed + i - 1)] =
            makeFloat ("param" + juce::String (i), "param " + juce::String (i), "%", 0.0f, 1.0f, 0.001f, 1.0f, 0.0f);

    // The placeholders param1, param2 and so on fill the positions after the named rows. With 40
    // named rows, param1 lands at index 40, host position 41.
    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    parameters.reserve (hostOrder.size());

    for (auto& parameter : hostOrder)
    {
        jassert (parameter != nullptr); // every host position is taken exactly once
        parameters.push_back (std::move (parameter));
    }

    // The layout takes the parameters in host order, which fixes the index each host sees.
    return { std::make_move_iterator (parameters.begin()), std::make_move_iterator (parameters.end()) };
}

//==============================================================================
PluginParameters::PluginParameters (Tree& tree) : apvts (&tree)
{
// Each row's listener, whatever its kind, is registered on its own ID.
#define DRV_ADD_LISTENER(id, ...) apvts->addParameterListener (id##ID, &id##Listener);
    DRAVOLUNE2_PARAMETERS (DRV_ADD_LISTENER, DRV_ADD_LISTENER, DRV_ADD_LISTENER, DRV_ADD_LISTENER)
#undef DRV_ADD_LISTENER
}

PluginParameters::~PluginParameters()
{
    // Section by section: release the window's bindings, then stop listening.
    for (auto section : { Section::Vector, Section::AutoHidden, Section::AutoMod, Section::Chorus,
                          Section::Phltr, Section::Echo, Section::Master })
    {
        // Within each section, slots go before listeners. After the loop the tree holds no pointer
        // to any listener of this object.
        detachSection (section);
        removeListeners (section);
    }
}

void PluginParameters::detachSection (Section section)
{
// Only rows of the given section reset their slot, and resetting an empty slot does nothing.
#define DRV_DETACH(id, host, sec, ...) if (section == Section::sec) id##Attachment.reset();
    DRAVOLUNE2_PARAMETERS (DRV_DETACH, DRV_DETACH, DRV_DETACH, DRV_DETACH)
#undef DRV_DETACH
}

void PluginParameters::removeListeners (Section section)
{
#define DRV_REMOVE(id, host, sec, ...) if (section == Section::sec) apvts->removeParameterListener (id##ID, &id##Listener);
    DRAVOLUNE2_PARAMETERS (DRV_REMOVE, DRV_REMOVE, DRV_REMOVE, DRV_REMOVE)
#undef DRV_REMOVE
}

// Each wrapper empties one section's slots but leaves its listeners registered, so the engine
// still follows those parameters.
void PluginParameters::detachVectorControls()     { detachSection (Section::Vector); }
void PluginParameters::detachAutoHiddenControls() { detachSection (Section::AutoHidden); }
void PluginParameters::detachAutoModControls()    { detachSection (Section::AutoMod); }
void PluginParameters::detachChorusControls()     { detachSection (Section::Chorus); }
void PluginParameters::detachPhltrControls()      { detachSection (Section::Phltr); }
void PluginParameters::detachEchoControls()       { detachSection (Section::Echo); }
void PluginParameters::detachMasterControls()     { detachSection (Section::Master); }
