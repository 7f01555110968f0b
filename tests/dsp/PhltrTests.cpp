#include <gtest/gtest.h>

#include "EngineStageRig.h"
#include "dsp/Phltr.h"

namespace
{
    struct PhltrRig : EngineStageRig
    {
        explicit PhltrRig (double rate = 48000.0) : EngineStageRig (rate)
        {
            // No Sorn movement reaches the peaks unless a test asks for it.
            params.sornWowPhltr = 0.0f;
            params.sornFlutterPhltr = 0.0f;
            phltr->prepare (rate);
        }

        void render (StereoSignal& signal, int blockSize = 512)
        {
            renderInBlocks (signal, blockSize, [this] (const StageBlock& b) { runSorn (b.numSamples); phltr->process (b, *sorn); });
        }

        void settle (double seconds = 0.2)
        {
            StereoSignal signal ((int) (seconds * sampleRate));
            signal.fillNoise (1);
            render (signal);
        }

        std::unique_ptr<Phltr> phltr = std::make_unique<Phltr> (&params);
    };

    void expectCoefficientsNear (const juce::IIRCoefficients& actual, const juce::IIRCoefficients& expected, float tolerance,
                                 const std::string& what)
    {
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR (actual.coefficients[i], expected.coefficients[i], tolerance) << what << " coefficient " << i;
    }
}

TEST (Phltr, DefaultPeaksSitOnTheCombAboveTheBase)
{
    // Level 100 %, width 0, scale 50, cutoff 20 kHz: base 20000 / 12, spacing
    // 212.5 Hz, peaks at base + 0, 2 .. 8 spacings with Q 8 and gain 1.5; the
    // low-pass at the cutoff with Q 2.
    PhltrRig rig;
    rig.settle();

    const float steps[] = { 0, 2, 3, 4, 5, 6, 7, 8 };
    for (int j = 0; j < 8; ++j)
    {
        const auto expected = juce::IIRCoefficients::makePeakFilter (48000.0, 20000.0 / 12.0 + steps[j] * 212.5, 8.0, 1.5f);
        expectCoefficientsNear (rig.phltr->filters[2 * j].getCoefficients(), expected, 2.0e-5f, "left peak " + std::to_string (j));
        expectCoefficientsNear (rig.phltr->filters[2 * j + 1].getCoefficients(), expected, 2.0e-5f, "right peak " + std::to_string (j));
    }
    expectCoefficientsNear (rig.phltr->filters[16].getCoefficients(), juce::IIRCoefficients::makeLowPass (48000.0, 20000.0, 2.0), 1.0e-6f, "low-pass");
}

TEST (Phltr, FilterFrequenciesStayBelowNyquistAtLowSampleRates)
{
    for (const double rate : { 22050.0, 32000.0 })
    {
        PhltrRig rig (rate);
        rig.params.phltrHpMode = true;
        StereoSignal signal ((int) rate * 2);
        signal.fillNoise (4);
        rig.render (signal);

        EXPECT_TRUE (allFinite (signal.left)) << rate;
        EXPECT_TRUE (allFinite (signal.right)) << rate;
        EXPECT_LT (peakOf (signal.left, 0, signal.size()), 10.0f) << rate;
        expectCoefficientsNear (rig.phltr->filters[16].getCoefficients(),
                                juce::IIRCoefficients::makeLowPass (rate, 0.49 * rate, 2.0), 1.0e-6f, "low-pass");
    }
}

TEST (Phltr, ScaleZeroLeavesOnlyTheCutFilters)
{
    PhltrRig rig;
    rig.params.phltrPeakScale = 0.0f;
    rig.params.phltrLpMode = false;
    rig.settle();

    StereoSignal signal (4800);
    signal.fillNoise (9);
    const auto input = signal;
    rig.render (signal);

    for (size_t i = 0; i < input.left.size(); ++i)
    {
        ASSERT_NEAR (signal.left[i], input.left[i], 1.0e-5f) << i;
        ASSERT_NEAR (signal.right[i], input.right[i], 1.0e-5f) << i;
    }
}

TEST (Phltr, PowerOffPassesTheAudioExactly)
{
    PhltrRig rig;
    rig.settle();
    rig.params.phltrPower = false;

    StereoSignal signal (4800);
    signal.fillNoise (2);
    const auto input = signal;
    rig.render (signal);
    EXPECT_EQ (signal.left, input.left);
    EXPECT_EQ (signal.right, input.right);
}

TEST (Phltr, SornPowerGatesThePullOfTheCutoff)
{
    // With a Cut switch on the send pulls the low-pass away from the cutoff,
    // unless that Sorn oscillator is switched off.
    struct Case { bool cut; bool power; bool pulled; };
    for (const auto& c : { Case { false, true, false }, Case { true, false, false }, Case { true, true, true } })
    {
        PhltrRig rig;
        rig.params.sornWowPhltr = 0.5f;
        rig.params.sornDepth = 1.0f;
        rig.params.phltrCutoff = 5000.0f;
        rig.params.sornWowPhltrCut = c.cut;
        rig.params.sornWowPower = c.power;
        rig.params.sornFlutterPower = false;
        rig.settle();

        const auto atCutoff = juce::IIRCoefficients::makeLowPass (48000.0, 5000.0, 2.0);
        const auto actual = rig.phltr->filters[16].getCoefficients();
        const bool same = std::abs (actual.coefficients[0] - atCutoff.coefficients[0]) < 1.0e-6f;
        EXPECT_EQ (same, ! c.pulled) << "cut " << c.cut << " power " << c.power;
    }
}

TEST (Phltr, NonFiniteInputDoesNotSilenceTheFilters)
{
    PhltrRig rig;
    StereoSignal signal (9600);
    signal.fillNoise (12);
    signal.left[100] = std::numeric_limits<float>::quiet_NaN();
    signal.right[100] = std::numeric_limits<float>::infinity();
    rig.render (signal);

    EXPECT_TRUE (allFinite (signal.left));
    EXPECT_TRUE (allFinite (signal.right));
    EXPECT_GT (peakOf (signal.left, 4800, 9600), 0.05f);
    EXPECT_GT (peakOf (signal.right, 4800, 9600), 0.05f);
}

TEST (PeakBank, MatchesTheFrameworkMakerOverGlidesAndJumps)
{
    // A slow glide (the usual case), a fast one and jumps, at two rates.
    for (const double rate : { 44100.0, 192000.0 })
    {
        PeakBank bank;
        int exact = 0, total = 0;
        float frequencies[PeakBank::size];
        for (int j = 0; j < PeakBank::size; ++j)
            frequencies[j] = 1000.0f + 200.0f * (float) j;

        for (int n = 0; n < 20000; ++n)
        {
            for (int j = 0; j < PeakBank::size; ++j)
            {
                auto& f = frequencies[j];
                if (n < 8000)
                    f += 0.013f;
                else if (n < 16000)
                    f *= 1.0002f;
                else if (n % 500 == 0)
                    f = 30.0f + (float) ((n + 1000 * j) % 7919);
            }

            const double q = 8.0 + (n / 5000) * 0.5;
            const float gain = 1.5f + (float) (n / 7000) * 0.25f;
            bank.design (rate, frequencies, q, gain);
            ASSERT_FALSE (bank.design (rate, frequencies, q, gain));

            for (int j = 0; j < PeakBank::size; ++j)
            {
                const auto theirs = juce::IIRCoefficients::makePeakFilter (rate, frequencies[j], q, gain);
                for (int i = 0; i < 5; ++i)
                {
                    ++total;
                    const auto ours = bank.coefficients[j][i];
                    exact += ours == theirs.coefficients[i] ? 1 : 0;
                    ASSERT_NEAR (ours, theirs.coefficients[i], 4.0e-7f * std::max (1.0f, std::abs (theirs.coefficients[i])))
                        << "rate " << rate << " sample " << n << " peak " << j << " coefficient " << i;
                }
            }
        }
        EXPECT_GT (exact, total * 99 / 100) << rate;
    }
}

TEST (Biquad, ComputesExactlyWhatTheFrameworkFilterComputes)
{
    juce::SingleThreadedIIRFilter reference;
    Biquad biquad;
    juce::Random random (77);
    for (int n = 0; n < 20000; ++n)
    {
        if (n % 1000 == 0)
        {
            const auto c = juce::IIRCoefficients::makePeakFilter (48000.0, 100.0 + random.nextFloat() * 15000.0, 8.0, 3.0f);
            reference.setCoefficients (c);
            biquad.setCoefficients (c);
        }
        // Noise with stretches of silence, where tiny outputs snap to zero.
        const auto in = (n / 3000) % 2 == 0 ? random.nextFloat() - 0.5f : 0.0f;
        const auto expected = reference.processSingleSampleRaw (in);
        ASSERT_EQ (biquad.processSingleSampleRaw (in), expected) << n;
    }
}
