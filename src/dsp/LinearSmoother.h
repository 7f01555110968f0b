#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

// The linear ramp every engine stage smooths its values with. On top of the
// framework's smoother it ignores a new target that equals the current one
// within float tolerance, so that a value that only jitters in its last bit
// does not restart the ramp (and the ramp's length stays the same at every
// framework version).
class LinearSmoother : public juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>
{
public:
    using Base = juce::SmoothedValue<float, juce::ValueSmoothingTypes::Linear>;
    using Base::Base;

    void setTargetValue (float newValue) noexcept
    {
        if (approximatelyEqual (newValue, getTargetValue()))
            return;

        Base::setTargetValue (newValue);
    }

    // Equal within FLT_MIN absolutely or FLT_EPSILON relative to the larger
    // magnitude; non-finite values compare exactly.
    static bool approximatelyEqual (float a, float b) noexcept
    {
        if (! (std::isfinite (a) && std::isfinite (b)))
            return a == b;

        const auto difference = std::abs (a - b);
        return difference <= FLT_MIN || difference <= FLT_EPSILON * std::max (std::abs (a), std::abs (b));
    }
};
