#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#if JUCE_INTEL && (defined (__SSE2__) || defined (_M_X64))
 #include <emmintrin.h>
 #define DRAVOLUNE2_BIQUAD_PAIR_SSE 1
#else
 #define DRAVOLUNE2_BIQUAD_PAIR_SSE 0
#endif

// A two-pole filter with the framework filter's coefficient layout and exactly
// its per-sample arithmetic (including the snap of tiny outputs to zero), kept
// inline and without a lock, for stages that run many filters per sample.
class Biquad
{
public:
    void setCoefficients (const juce::IIRCoefficients& newCoefficients) noexcept
    {
        for (int i = 0; i < 5; ++i)
            coefficients[i] = newCoefficients.coefficients[i];
    }

    juce::IIRCoefficients getCoefficients() const noexcept
    {
        juce::IIRCoefficients result;
        for (int i = 0; i < 5; ++i)
            result.coefficients[i] = coefficients[i];
        return result;
    }

    void reset() noexcept { v1 = v2 = 0.0f; }

    float processSingleSampleRaw (float in) noexcept
    {
        auto out = coefficients[0] * in + v1;
       #if JUCE_INTEL
        if (! (out < -1.0e-8f || out > 1.0e-8f))
            out = 0.0f;
       #endif

        v1 = coefficients[1] * in - coefficients[3] * out + v2;
        v2 = coefficients[2] * in - coefficients[4] * out;
        return out;
    }

    float coefficients[5] {};
    float v1 = 0.0f, v2 = 0.0f;
};


// Two filters side by side, the left one in lane 0 and the right one in lane 1
// of each row (lanes 2 and 3 stay zero), so that a stereo chain runs both
// channels in one vector step. Each lane computes exactly what Biquad
// computes: the same products and sums in the same order, and the same snap
// of tiny outputs to zero, done with a mask instead of a branch.
struct alignas (16) BiquadPair
{
    float coefficients[5][4] {};
    float v1[4] {}, v2[4] {};

    void setCoefficients (int lane, const float* five) noexcept
    {
        for (int i = 0; i < 5; ++i)
            coefficients[i][lane] = five[i];
    }

    void setCoefficients (int lane, const juce::IIRCoefficients& newCoefficients) noexcept
    {
        setCoefficients (lane, newCoefficients.coefficients);
    }

    void copyLeftCoefficientsToRight() noexcept
    {
        for (int i = 0; i < 5; ++i)
            coefficients[i][1] = coefficients[i][0];
    }

    // One lane as a filter of its own (coefficients and state).
    Biquad get (int lane) const noexcept
    {
        Biquad b;
        for (int i = 0; i < 5; ++i)
            b.coefficients[i] = coefficients[i][lane];
        b.v1 = v1[lane];
        b.v2 = v2[lane];
        return b;
    }

   #if DRAVOLUNE2_BIQUAD_PAIR_SSE
    __m128 process (__m128 in) noexcept
    {
        const auto state1 = _mm_load_ps (v1);
        const auto state2 = _mm_load_ps (v2);
        auto out = _mm_add_ps (_mm_mul_ps (_mm_load_ps (coefficients[0]), in), state1);
        const auto keep = _mm_or_ps (_mm_cmplt_ps (out, _mm_set1_ps (-1.0e-8f)), _mm_cmpgt_ps (out, _mm_set1_ps (1.0e-8f)));
        out = _mm_and_ps (out, keep);
        _mm_store_ps (v1, _mm_add_ps (_mm_sub_ps (_mm_mul_ps (_mm_load_ps (coefficients[1]), in),
                                                  _mm_mul_ps (_mm_load_ps (coefficients[3]), out)),
                                      state2));
        _mm_store_ps (v2, _mm_sub_ps (_mm_mul_ps (_mm_load_ps (coefficients[2]), in), _mm_mul_ps (_mm_load_ps (coefficients[4]), out)));
        return out;
    }
   #endif

    void process (float& left, float& right) noexcept
    {
        float* const values[2] { &left, &right };
        for (int lane = 0; lane < 2; ++lane)
        {
            const auto in = *values[lane];
            auto out = coefficients[0][lane] * in + v1[lane];
           #if JUCE_INTEL
            if (! (out < -1.0e-8f || out > 1.0e-8f))
                out = 0.0f;
           #endif
            v1[lane] = coefficients[1][lane] * in - coefficients[3][lane] * out + v2[lane];
            v2[lane] = coefficients[2][lane] * in - coefficients[4][lane] * out;
            *values[lane] = out;
        }
    }
};
