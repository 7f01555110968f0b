/*
 * Tests Phltr, a stage with eight peak filters per channel and low-pass and high-pass cut filters,
 * all moved by Sorn sends. PhltrRig runs Sorn over silence before each Phltr block, so the sends
 * advance as they do in the processor. The tests compare stored coefficients with the framework's
 * coefficient makers, check that frequencies stay below Nyquist, cover the bypass cases, and check
 * recovery from non-finite input. PeakBank, Biquad and BiquadPair are checked against the
 * framework's makers and filters. Finally PlainPhltr recomputes the whole stage with the
 * framework's filters, and the stage output must stay within 1e-6 of it.
 */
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
            // Both sends are zeroed before prepare, so Phltr starts from a state without movement.
            params.sornFlutterPhltr = 0.0f;
            phltr->prepare (rate);
        }

        void render (StereoSignal& signal, int blockSize = 512)
        {
            // Sorn runs the same number of samples as the block, so its position and sends stay in
            // step with the audio.
            renderInBlocks (signal, blockSize, [this] (const StageBlock& b) { runSorn (b.numSamples); phltr->process (b, *sorn); });
        }

        void settle (double seconds = 0.2)
        {
            // At 48 kHz the default 0.2 s is 9600 samples of noise, rendered so that the
            // coefficients read afterwards reflect the settled parameters.
            StereoSignal signal ((int) (seconds * sampleRate));
            signal.fillNoise (1);
            render (signal);
        }

        std::unique_ptr<Phltr> phltr = std::make_unique<Phltr> (&params);
    };

    void expectCoefficientsNear (const juce::IIRCoefficients& actual, const juce::IIRCoefficients& expected, float tolerance,
                                 const std::string& what)
    {
        // A stored biquad has five coefficients, and each is compared on its own.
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

    // Step 1 is skipped: the peaks sit at the base and at 2 to 8 spacings above it.
    const float steps[] = { 0, 2, 3, 4, 5, 6, 7, 8 };
    for (int j = 0; j < 8; ++j)
    {
        // The base is 20000 / 12 ≈ 1666.67 Hz. For example, step 8 puts the peak at 1666.67 + 8 ×
        // 212.5 = 3366.67 Hz.
        const auto expected = juce::IIRCoefficients::makePeakFilter (48000.0, 20000.0 / 12.0 + steps[j] * 212.5, 8.0, 1.5f);
        // Filters are interleaved, with index 2j for the left channel and 2j + 1 for the right;
        // index 16 is the left low-pass.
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
        // The 20 kHz cutoff is held to 0.49 × rate, which is 10804.5 Hz at 22050 Hz and 15680 Hz
        // at 32000 Hz.
        expectCoefficientsNear (rig.phltr->filters[16].getCoefficients(),
                                juce::IIRCoefficients::makeLowPass (rate, 0.49 * rate, 2.0), 1.0e-6f, "low-pass");
    }
}

TEST (Phltr, ScaleZeroLeavesOnlyTheCutFilters)
{
    PhltrRig rig;
    // Following the gain formula in PlainPhltr, g = 1 + scale × … / 100, so scale 0 gives each
    // peak unity gain, and both the input and output gains become 1.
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
    // Power goes off only after settling, so the filters hold state that must not leak into the
    // output.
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
        // Flutter is switched off so that only the wow oscillator can pull the cutoff.
        rig.params.sornFlutterPower = false;
        rig.settle();

        const auto atCutoff = juce::IIRCoefficients::makeLowPass (48000.0, 5000.0, 2.0);
        const auto actual = rig.phltr->filters[16].getCoefficients();
        // Only b0 is compared; a pull of the cutoff changes it.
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
    // A peak above 0.05 in the second half shows the filters still pass audio after the bad
    // samples.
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
                // There are three phases: a glide of 0.013 Hz per sample for 8000 samples, then a
                // growth of ×1.0002 per sample (about ×4.95 over 8000), then a jump every 500
                // samples to 30 + (n + 1000j) mod 7919. For example, n = 16000 and j = 0 gives 192
                // Hz.
                if (n < 8000)
                    f += 0.013f;
                else if (n < 16000)
                    f *= 1.0002f;
                else if (n % 500 == 0)
                    f = 30.0f + (float) ((n + 1000 * j) % 7919);
            }

            // Q rises by 0.5 every 5000 samples (8, 8.5, 9, 9.5), and gain rises by 0.25 every
            // 7000 samples (1.5, 1.75, 2).
            const double q = 8.0 + (n / 5000) * 0.5;
            const float gain = 1.5f + (float) (n / 7000) * 0.25f;
            bank.design (rate, frequencies, q, gain);
            // A second design with the same inputs must return false, reporting no change.
            ASSERT_FALSE (bank.design (rate, frequencies, q, gain));

            for (int j = 0; j < PeakBank::size; ++j)
            {
                const auto theirs = juce::IIRCoefficients::makePeakFilter (rate, frequencies[j], q, gain);
                for (int i = 0; i < 5; ++i)
                {
                    ++total;
                    const auto ours = bank.coefficient (j, i);
                    exact += ours == theirs.coefficients[i] ? 1 : 0;
                    // The tolerance is relative for coefficients of magnitude above 1 and absolute
                    // at 4e-7 below that.
                    ASSERT_NEAR (ours, theirs.coefficients[i], 4.0e-7f * std::max (1.0f, std::abs (theirs.coefficients[i])))
                        << "rate " << rate << " sample " << n << " peak " << j << " coefficient " << i;
                }
            }
        }
        // More than 99 % of all coefficients must be bit-equal to the framework's, not only close.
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
        // New coefficients are set on both filters at the same sample every 1000 samples, and the
        // filter state is kept across the change.
        if (n % 1000 == 0)
        {
            const auto c = juce::IIRCoefficients::makePeakFilter (48000.0, 100.0 + random.nextFloat() * 15000.0, 8.0, 3.0f);
            reference.setCoefficients (c);
            biquad.setCoefficients (c);
        }
        // Noise with stretches of silence, where tiny outputs snap to zero.
        const auto in = (n / 3000) % 2 == 0 ? random.nextFloat() - 0.5f : 0.0f;
        const auto expected = reference.processSingleSampleRaw (in);
        // The result must be bit-exact, not merely near.
        ASSERT_EQ (biquad.processSingleSampleRaw (in), expected) << n;
    }
}

TEST (BiquadPair, EachLaneComputesExactlyWhatBiquadComputes)
{
    // Different filters in the two lanes, noise with stretches of silence
    // (where tiny outputs snap to zero), through the vector and scalar steps.
    Biquad left, right;
    // pair is also run through the vector step when DRAVOLUNE2_BIQUAD_PAIR_SSE is set; scalarPair
    // goes only through the scalar step.
    BiquadPair pair, scalarPair;
    juce::Random random (78);
    for (int n = 0; n < 20000; ++n)
    {
        if (n % 1000 == 0)
        {
            const auto l = juce::IIRCoefficients::makePeakFilter (48000.0, 100.0 + random.nextFloat() * 15000.0, 8.0, 3.0f);
            // The right lane uses a low-pass while the left uses a peak, so a mix-up between lanes
            // would show.
            const auto r = juce::IIRCoefficients::makeLowPass (48000.0, 100.0 + random.nextFloat() * 15000.0, 2.0);
            left.setCoefficients (l);
            right.setCoefficients (r);
            for (auto* p : { &pair, &scalarPair })
            {
                p->setCoefficients (0, l);
                p->setCoefficients (1, r);
            }
        }
        const bool silent = (n / 3000) % 2 == 1;
        const auto inL = silent ? 0.0f : random.nextFloat() - 0.5f;
        const auto inR = silent ? 0.0f : random.nextFloat() - 0.5f;
        const auto expectedL = left.processSingleSampleRaw (inL);
        const auto expectedR = right.processSingleSampleRaw (inR);

        auto outL = inL, outR = inR;
        // The scalar step filters the two floats in place.
        scalarPair.process (outL, outR);
        ASSERT_EQ (outL, expectedL) << n;
        ASSERT_EQ (outR, expectedR) << n;
       #if DRAVOLUNE2_BIQUAD_PAIR_SSE
        float lanes[4];
        // Lanes 2 and 3 carry zeros and are not checked.
        _mm_storeu_ps (lanes, pair.process (_mm_setr_ps (inL, inR, 0.0f, 0.0f)));
        ASSERT_EQ (lanes[0], expectedL) << n;
        ASSERT_EQ (lanes[1], expectedR) << n;
       #endif
    }
}

namespace
{
    // The stage computed the plain way: the framework's locking filters and
    // coefficient makers, all twenty filters redesigned whenever the sum of the
    // design inputs changes. The stage must stay within 1e-6 of it.
    struct PlainPhltr
    {
        explicit PlainPhltr (PluginParameters& parameters) : p (parameters) {}

        void prepare (double rate)
        {
            sr = rate;
            // maxF is min (20000, 0.49 × rate), for example 10804.5 Hz at 22050 Hz.
            maxF = (float) std::min (20000.0, 0.49 * rate);
            // All six smoothers get a 0.01 s ramp first; cutoff and scale are then set to 0.05 s.
            for (auto* s : { &res, &scale, &y, &wowAmount, &flutterAmount, &depth })
                s->reset (rate, 0.01);
            res.reset (rate, 0.01);
            cutoff.reset (rate, 0.05);
            scale.reset (rate, 0.05);
            // The huge starting sum makes sure the first sample always designs the filters.
            lastSum = 1.0e20f;
        }

        // Frequencies are held to [30, maxF]; a NaN fails both comparisons and becomes 30.
        float clamp (float hz) const { return hz > maxF ? maxF : (hz >= 30.0f ? hz : 30.0f); }

        void process (float* left, float* right, int numSamples, Sorn& sorn)
        {
            // The send amounts and all four spread sends are read once per block, not per sample.
            const float wa = p.sornWowPhltr, fa = p.sornFlutterPhltr;
            const float sWL = sorn.getSpreadSendL (wa, fa, true, false), sWR = sorn.getSpreadSendR (wa, fa, true, false);
            const float sFL = sorn.getSpreadSendL (wa, fa, false, true), sFR = sorn.getSpreadSendR (wa, fa, false, true);
            const float X = sorn.getXaxis(), Y = sorn.getYaxis();
            res.setTargetValue (p.phltrPeakRes);
            cutoff.setTargetValue (p.phltrCutoff);
            scale.setTargetValue (p.phltrPeakScale);
            y.setTargetValue (Y);
            wowAmount.setTargetValue (wa);
            flutterAmount.setTargetValue (fa);
            depth.setTargetValue (p.sornDepth);
            const float W = p.phltrPeakWidth;
            const bool lp = p.phltrLpMode, hp = p.phltrHpMode, peakY = p.phltrPeakYaxis, cutY = p.phltrCutYaxis;
            const bool wowCut = p.sornWowPhltrCut, flutterCut = p.sornFlutterPhltrCut, wowOn = p.sornWowPower, flutterOn = p.sornFlutterPower;
            // Peak Q comes from width: 8 at width 0 and 10 at width 100.
            const double Qp = (double) ((W + W) / 100.0f + 8.0f);
            const float wf = 9.0f * W / 100.0f + 1.0f;
            const double oneMinusX = (double) (1.0f - X), x = X;
            // k is rounded to float and then widened to double; each sample moves every send
            // follower 0.2 % toward its send.
            const double k = (double) 0.002f;

            for (int n = 0; n < numSamples; ++n)
            {
                // The cutoff smoother is advanced twice per sample, so the left and right cutoffs
                // take consecutive ramp values.
                const float cL = cutoff.getNextValue(), cR = cutoff.getNextValue();
                wL += k * (sWL - wL); wR += k * (sWR - wR); fL += k * (sFL - fL); fR += k * (sFR - fR);
                const float res1 = res.getNextValue(), sc1 = scale.getNextValue(), y1 = y.getNextValue();
                const float am = wowAmount.getNextValue(), fm = flutterAmount.getNextValue(), d = depth.getNextValue();
                // At scale 50 the spacing is 50 × 375 / 100 + 25 = 212.5 Hz.
                const float spacing0 = sc1 * 375.0f / 100.0f + 25.0f;
                const float Qc = res1 * 1.5f + 0.5f;
                float cA = cL, cB = cR;
                if (cutY)
                {
                    // With the cut Y link on, |y|⁴ × 20000 Hz is added to both cutoffs.
                    const double add = std::pow (std::abs ((double) y1), 4.0) * 20000.0;
                    cA = (float) (cL + add);
                    cB = (float) (cR + add);
                }
                // The divisor maps cutoff 30 Hz to 1 and 20000 Hz to 12, which gives the 20000 /
                // 12 base at full cutoff.
                const float div = (cA - 30.0f) * 11.0f / 19970.0f + 1.0f;
                const float py1 = peakY ? y1 : 1.0f;
                // The pull is zero unless a Cut switch is on, and each oscillator's term also
                // needs its power switch. Wow is weighted by 1 − X and flutter by X, each toward
                // 5000 × send.
                auto pull = [&] (double wowSend, double flutterSend, float c)
                {
                    if (! wowCut && ! flutterCut)
                        return 0.0f;
                    const double tw = (wowCut && wowOn) ? (wowSend * 5000.0 - c) * am * d * y1 : 0.0;
                    const double tf = (flutterCut && flutterOn) ? (flutterSend * 5000.0 - c) * fm * d * y1 : 0.0;
                    return (float) (tw * oneMinusX + tf * x);
                };
                const float cutL = cA + pull (wL, fL, cA), cutR = cB + pull (wR, fR, cB);
                // At scale 50, level 1, width 0 and no Y link, this gives 1 + 50 × (0.8 + 0.2) /
                // 100 = 1.5, the default peak gain.
                const float g = 1.0f + sc1 * ((0.8f + (1.0f - 0.8f) * res1 * wf) * py1) / 100.0f;
                const float sp = spacing0 * py1;
                // The sends move the base by up to 800 Hz × send, scaled by amount, depth and Y.
                const float modL = (float) (800.0 * wL * am * d * y1 * oneMinusX + 800.0 * fL * fm * d * y1 * x);
                const float modR = (float) (800.0 * wR * am * d * y1 * oneMinusX + 800.0 * fR * fm * d * y1 * x);
                const float baseL = cA / div + modL, baseR = cB / div + modR;
                const float sum = baseL + baseR + W + cutL + cutR + sp + g + Qc;
                // The coefficients are rebuilt only when the sum of the design inputs changes; the
                // negated equality also rebuilds them when the sum is NaN.
                if (! (sum == lastSum))
                {
                    lastSum = sum;
                    const float K[] = { 0, 2, 3, 4, 5, 6, 7, 8 };
                    for (int j = 0; j < 8; ++j)
                    {
                        f[2 * j].setCoefficients (juce::IIRCoefficients::makePeakFilter (sr, clamp (baseL + K[j] * sp), Qp, g));
                        f[2 * j + 1].setCoefficients (juce::IIRCoefficients::makePeakFilter (sr, clamp (baseR + K[j] * sp), Qp, g));
                    }
                    f[16].setCoefficients (juce::IIRCoefficients::makeLowPass (sr, clamp (cutL), Qc));
                    f[17].setCoefficients (juce::IIRCoefficients::makeLowPass (sr, clamp (cutR), Qc));
                    f[18].setCoefficients (juce::IIRCoefficients::makeHighPass (sr, clamp (cutL), Qc));
                    f[19].setCoefficients (juce::IIRCoefficients::makeHighPass (sr, clamp (cutR), Qc));
                }
                // These are the second reads of the res, y and scale smoothers in this sample;
                // they set the input and output gains.
                const float res2 = res.getNextValue(), y2 = y.getNextValue(), sc2 = scale.getNextValue();
                const float py2 = peakY ? y2 : 1.0f;
                // At scale 0 both inDiv and outMul are 1.
                const float inDiv = 1.0f + sc2 * ((1.0f + 7.0f * res2) * py2) / 100.0f;
                const float outMul = 1.0f + sc2 * ((1.0f + 3.0f * res2) * py2) / 100.0f;
                for (int c = 0; c < 2; ++c)
                {
                    float v = (c == 0 ? left[n] : right[n]) / inDiv;
                    // Peaks 0 to 6 run on the divided input; the last peak (filters 14 and 15)
                    // runs after the output gain.
                    for (int j = 0; j < 7; ++j)
                        v = f[2 * j + c].processSingleSampleRaw (v);
                    v = f[14 + c].processSingleSampleRaw (v * outMul);
                    if (lp) v = f[16 + c].processSingleSampleRaw (v);
                    if (hp) v = f[18 + c].processSingleSampleRaw (v);
                    (c == 0 ? left[n] : right[n]) = v;
                }
            }
        }

        PluginParameters& p;
        // The send followers are kept in double and persist across blocks.
        double sr = 0.0, wL = 0.0, wR = 0.0, fL = 0.0, fR = 0.0;
        float maxF = 20000.0f, lastSum = 1.0e20f;
        juce::IIRFilter f[20];
        LinearSmoother res, cutoff { 20000.0f }, scale, y, wowAmount, flutterAmount, depth;
    };
}

TEST (Phltr, StaysWithinAMillionthOfThePlainComputation)
{
    // Moving Sorn sends, spread channels, glides of cutoff, scale and level,
    // the cut pull and both Y links.
    struct Case { const char* name; float spread; bool cutPull; bool yLinks; bool highPass; };
    const Case cases[] = {
        { "defaults", 0.0f, false, false, false },
        { "spread and high-pass", 0.6f, false, false, true },
        { "cut pull and Y links", 0.3f, true, true, true },
    };
    for (const auto& c : cases)
    {
        // A plain EngineStageRig is used, so the Sorn sends keep their defaults instead of being
        // zeroed.
        EngineStageRig rig (48000.0);
        rig.params.sornSpread = c.spread;
        rig.params.autoModDepth = 0.7f;
        rig.params.sornWowPhltrCut = c.cutPull;
        rig.params.sornFlutterPhltrCut = c.cutPull;
        rig.params.phltrPeakYaxis = c.yLinks;
        rig.params.phltrCutYaxis = c.yLinks;
        rig.params.phltrHpMode = c.highPass;
        rig.params.phltrCutoff = 3000.0f;

        // A second Sorn, prepared the same way and fed the same silence, produces the same sends
        // for the plain version without sharing state with rig.sorn.
        auto otherSorn = std::make_unique<Sorn> (&rig.params);
        otherSorn->prepare (48000.0);
        auto phltr = std::make_unique<Phltr> (&rig.params);
        phltr->prepare (48000.0);
        auto plain = std::make_unique<PlainPhltr> (rig.params);
        plain->prepare (48000.0);

        // 188 blocks × 512 is 96256 samples, about 2.005 s at 48 kHz.
        StereoSignal signal (512 * 188); // two seconds in whole blocks
        signal.fillNoise (5);
        auto expected = signal;
        std::vector<float> scratch (2 * 512);

        double worst = 0.0;
        for (int start = 0, b = 0; start < signal.size(); start += 512, ++b)
        {
            // Automation now and then: a cutoff glide, a scale and a level change.
            if (b % 40 == 10) rig.params.phltrCutoff = 500.0f + (float) (b * 37 % 9000);
            // The scale changes at blocks 20, 75, 130 and 185. For example, block 20 gives 260 %
            // 100 = 60.
            if (b % 55 == 20) rig.params.phltrPeakScale = (float) (b * 13 % 100);
            if (b % 70 == 30) rig.params.phltrPeakRes = (float) (b % 10) / 10.0f;

            rig.runSorn (512);
            StageBlock other;
            other.left = scratch.data();
            other.right = scratch.data() + 512;
            other.dryLeft = other.left;
            other.dryRight = other.right;
            other.numSamples = 512;
            // The scratch is zeroed every block, so otherSorn processes silence just as runSorn
            // does for rig.sorn.
            std::fill (scratch.begin(), scratch.end(), 0.0f);
            otherSorn->process (other);

            phltr->process (signal.block (start, 512), *rig.sorn);
            plain->process (expected.left.data() + start, expected.right.data() + start, 512, *otherSorn);

            for (int i = start; i < start + 512; ++i)
                worst = std::max ({ worst, (double) std::abs (signal.left[(size_t) i] - expected.left[(size_t) i]),
                                    (double) std::abs (signal.right[(size_t) i] - expected.right[(size_t) i]) });
        }
        EXPECT_LE (worst, 1.0e-6) << c.name;
        // A nonzero left wow send shows that the Sorn modulation actually reached the stage.
        EXPECT_NE (phltr->wowSendL, 0.0) << c.name; // the peaks did move
        EXPECT_GT (peakOf (signal.left, 0, signal.size()), 0.05f) << c.name;
    }
}
