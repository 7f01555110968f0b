/*
 * Wow and flutter: two oscillator sets with random rate drift move the read point of a per-channel
 * delay line (pitch) and cut the gain (amplitude), crossfaded by an X position and scaled by a Y
 * position. AutoMod moves X and Y away from a user vector by slewed waves, synced or free, plus
 * timed jumps. process sets every smoother's target and picks a ramping or steady instance of
 * processSamples. That instance works in 64-sample runs: first the modulation of each sample, then
 * the delay reads and gains. getXaxis, getYaxis and the spread sends hand the position and waves
 * to another stage, and they step shared smoothers as they do.
 */
#include "Sorn.h"

#include <algorithm>
#include <cmath>

#include "processor/PluginParameters.h"

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    // Advances a cycle position by inc and wraps it into [0, 1) in one step.
    double advancePhase (double phase, double inc) noexcept
    {
        // A position in [0, 2) wraps by at most one whole cycle (exactly what
        // x - floor(x) gives there); anything else takes the general form.
        const auto x = phase + inc;
        // Example: 0.9 + 0.2 = 1.1 returns 0.1, while a negative sum or one of 2 or more goes to
        // fractionalPart.
        if (x >= 0.0 && x < 2.0)
            return x < 1.0 ? x : x - 1.0;
        return EngineMath::fractionalPart (x);
    }

    // Modulated position of one axis from its user position v, orbit depth o,
    // signed jump depth j and overall depth d.
    float modulatedPosition (float jump, float jumpOut, float orbit, float lfoOut, float v, float depth) noexcept
    {
        // Example: v 0.5, orbit 1, wave 0.8, no jump and depth 1 give 0.8; depth 0 gives v. The
        // result is held in [0, 1].
        return EngineMath::clamp01 ((jump * jumpOut + orbit * (lfoOut - v)) * depth + v);
    }

    // Slew of an orbit wave: small moves pass, steps glide.
    float slew (float current, float wave) noexcept
    {
        const auto gap = wave - current;
        // Example: moving from 0 toward 1, the first step is 0.0002; once within 0.01, it snaps to
        // the wave.
        return std::abs (gap) < 0.01f ? wave : current + 0.0002f * gap;
    }

    // Rise, fall and hold of one axis's jump, in beats, from snap and length (0..100).
    struct JumpShape
    {
        float rise, fall, hold;
    };

    // l runs from 0.001 at length 0 to 1 at length 100, and rise plus fall equals hold up to
    // rounding. Example: length 50 and snap 25 give l = 0.5005, rise 0.125125 and fall 0.375375.
    JumpShape jumpShape (float snap, float length) noexcept
    {
        const auto l = 0.001f + 0.999f * length / 100.0f;
        return { l * snap / 100.0f, l * (1.0f - snap / 100.0f), l };
    }
}

Sorn::Sorn (PluginParameters* parameters) : params (parameters) {}

void Sorn::prepare (double newSampleRate)
{
    // Must precede process: the rate and its reciprocal feed every phase step and delay length.
    sampleRate = newSampleRate;
    inverseSampleRate = 1.0 / newSampleRate;
    writeIndex = 0;
    delayLineL.clear();
    delayLineR.clear();

    for (auto* lfo : { &wowLfo, &flutterLfo, &lfoX, &lfoY })
        lfo->setSampleRate (newSampleRate);

    wowPhase = flutterPhase = 0.0;
    // -1 makes the next updateOffsets recompute, unless the spread itself is -1.
    offsetSpread = -1.0f;
    wowWaveL = wowWaveR = wowWaveC = 0.0f;
    flutterWaveL = flutterWaveR = flutterWaveC = 0.0f;

    for (auto* s : { &depthSmoother, &autoModDepthSmoother, &spreadSmoother, &wowPitchSmoother, &flutterPitchSmoother,
                     &wowAmpSmoother, &flutterAmpSmoother, &orbitDepthXSmoother, &orbitDepthYSmoother,
                     &jumpDepthXSmoother, &jumpDepthYSmoother, &phaseXSmoother, &phaseYSmoother })
        s->reset (newSampleRate, 0.1);
    wowFreqSmoother.reset (newSampleRate, 0.3);
    flutterFreqSmoother.reset (newSampleRate, 0.3);
    vectorXSmoother.reset (newSampleRate, 0.05);
    vectorYSmoother.reset (newSampleRate, 0.05);

    // AutoMod: jump envelopes idle, free phases and outputs at 0. The synced
    // cycle positions (LFO::phase) and the published position are kept.
    lfoX.resetJump();
    lfoY.resetJump();
    freePhaseX = freePhaseY = 0.0;
    lfoOutX = lfoOutY = jumpOutX = jumpOutY = 0.0f;
    smoothedX = smoothedY = 0.0;
}

void Sorn::release()
{
    // Rewinds the write position; the lines are cleared only through clearIfInUse.
    writeIndex = 0;
    delayLineL.clearIfInUse();
    delayLineR.clearIfInUse();
}

// Example: write 10 and delay 2.25 give r = 7.75, k = 7 and u = 0.75, so the read is 0.25 x
// line[6] + 0.75 x line[7], the point 6.75 = 10 - 3.25. Delay 0 returns line[write - 1].
double Sorn::readLine (const double* line, int writeIndex, double delaySamples) noexcept
{
    // Bound the delay before it becomes an index (NaN reads as 0), then wrap
    // once: the read lies delaySamples + 1 behind the sample just written.
    const auto delay = delaySamples > 0.0 ? std::min (delaySamples, static_cast<double> (lineLength - 2)) : 0.0;
    auto r = static_cast<double> (writeIndex) - delay;
    if (r < 0.0)
        r += lineLength;

    // A tiny negative r plus lineLength can round to lineLength exactly; k then wraps to 0.
    auto k = static_cast<int> (r);
    const auto u = static_cast<float> (r - k);
    if (k >= lineLength)
        k -= lineLength;
    // When k is 0, its predecessor is read from the end of the line.
    const auto previous = k == 0 ? lineLength - 1 : k - 1;

    return line[previous] * static_cast<double> (1.0f - u) + line[k] * static_cast<double> (u);
}

void Sorn::process (const StageBlock& block)
{
    const auto numSamples = block.numSamples;
    // An empty block leaves the beat position, smoothers, phases and lines untouched.
    if (numSamples <= 0)
        return;

    auto& p = *params;

    // AutoMod block start: tempo and beat position.
    const auto bpm = beatClockTempo (block.hostBpm);
    for (auto* lfo : { &lfoX, &lfoY })
    {
        lfo->bpm = bpm;
        lfo->beatPosition = block.ppqPosition;
        // Example: 120 bpm at 48 kHz gives 2 / 48000, about 4.17e-5 beats per sample.
        lfo->beatsPerSample = (bpm / 60.0) / lfo->sampleRate;
    }

    // Targets of every smoother.
    depthSmoother.setTargetValue (p.sornDepth.load (relaxed));
    autoModDepthSmoother.setTargetValue (p.autoModDepth.load (relaxed));
    spreadSmoother.setTargetValue (p.sornSpread.load (relaxed));
    wowFreqSmoother.setTargetValue (p.sornWowFreq.load (relaxed));
    flutterFreqSmoother.setTargetValue (p.sornFlutterFreq.load (relaxed));
    wowPitchSmoother.setTargetValue (p.sornWowPitch.load (relaxed));
    flutterPitchSmoother.setTargetValue (p.sornFlutterPitch.load (relaxed));
    wowAmpSmoother.setTargetValue (p.sornWowAmp.load (relaxed));
    flutterAmpSmoother.setTargetValue (p.sornFlutterAmp.load (relaxed));
    orbitDepthXSmoother.setTargetValue (p.autoModXorbitDepth.load (relaxed));
    orbitDepthYSmoother.setTargetValue (p.autoModYorbitDepth.load (relaxed));
    jumpDepthXSmoother.setTargetValue (p.autoModXjumpDepth.load (relaxed));
    jumpDepthYSmoother.setTargetValue (p.autoModYjumpDepth.load (relaxed));
    phaseXSmoother.setTargetValue (p.autoModXphase.load (relaxed));
    phaseYSmoother.setTargetValue (p.autoModYphase.load (relaxed));
    vectorXSmoother.setTargetValue (p.xVector.load (relaxed));
    vectorYSmoother.setTargetValue (p.yVector.load (relaxed));

    // While no smoother ramps (most blocks), every smoothed value is its
    // target for the whole block: the loop then takes them once and leaves
    // the smoothers alone, which is what stepping them would do.
    auto ramping = false;
    for (auto* s : { &depthSmoother, &autoModDepthSmoother, &spreadSmoother, &wowFreqSmoother, &flutterFreqSmoother,
                     &wowPitchSmoother, &flutterPitchSmoother, &wowAmpSmoother, &flutterAmpSmoother,
                     &orbitDepthXSmoother, &orbitDepthYSmoother, &jumpDepthXSmoother, &jumpDepthYSmoother,
                     &phaseXSmoother, &phaseYSmoother, &vectorXSmoother, &vectorYSmoother })
        ramping = ramping || s->isSmoothing();

    // The template argument takes the per-sample smoother steps out of steady blocks at compile
    // time.
    if (ramping)
        processSamples<true> (block);
    else
        processSamples<false> (block);
}

template <bool ramping>
void Sorn::processSamples (const StageBlock& block)
{
    const auto numSamples = block.numSamples;
    auto& p = *params;

    // Block constants.
    const auto shapeX = p.autoModXshape.load (relaxed);
    const auto shapeY = p.autoModYshape.load (relaxed);
    const auto factorIndexX = p.autoModXfactor.load (relaxed);
    const auto factorIndexY = p.autoModYfactor.load (relaxed);
    const auto speedIndex = p.autoModSpeed.load (relaxed);
    const auto blockReverseX = p.autoModXreverse.load (relaxed);
    const auto blockReverseY = p.autoModYreverse.load (relaxed);
    const auto autoModOn = p.autoModPower.load (relaxed);
    const auto shapeJumpX = jumpShape (p.autoModXjumpSnap.load (relaxed), p.autoModXjumpLength.load (relaxed));
    const auto shapeJumpY = jumpShape (p.autoModYjumpSnap.load (relaxed), p.autoModYjumpLength.load (relaxed));
    const auto speed = LFO::speedBeats (speedIndex);
    const auto factorX = LFO::factorValue (factorIndexX);
    const auto factorY = LFO::factorValue (factorIndexY);
    // Beats per synced cycle. Example: speed 1 beat and factor 4 give 4 beats, so 0.25 cycles per
    // beat. A product of 0 or less gives 0, and the synced phase below is then left alone.
    const auto syncedCycleX = static_cast<double> (speed) * static_cast<double> (factorX);
    const auto syncedCycleY = static_cast<double> (speed) * static_cast<double> (factorY);
    const auto cyclesPerBeatX = syncedCycleX > 0.0 ? 1.0 / syncedCycleX : 0.0;
    const auto cyclesPerBeatY = syncedCycleY > 0.0 ? 1.0 / syncedCycleY : 0.0;

    // Oscillator rates and drift holds for the whole block (unsmoothed).
    const auto wowFreq = p.sornWowFreq.load (relaxed);
    const auto flutterFreq = p.sornFlutterFreq.load (relaxed);

    reverseX = blockReverseX;
    reverseY = blockReverseY;
    lfoX.enabled = autoModOn;
    lfoY.enabled = autoModOn;

    // The channels never overlap the engine's own state; in mono the right
    // pointer is not used (the right input is the left one).
    const auto stereo = block.stereo;
    // __restrict tells the compiler that these buffers do not alias, so loads and stores can be
    // reordered.
    float* __restrict const left = block.left;
    float* __restrict const right = stereo ? block.right : nullptr;
    double* __restrict const lineL = delayLineL.data();
    double* __restrict const lineR = delayLineR.data();

    // The running state lives in locals for the loop and is stored back after it.
    auto wowPhaseNow = wowPhase;
    auto flutterPhaseNow = flutterPhase;
    auto freePhaseXNow = freePhaseX;
    auto freePhaseYNow = freePhaseY;
    auto smoothedXNow = smoothedX;
    auto smoothedYNow = smoothedY;
    auto write = writeIndex;
    auto lfoOutXNow = lfoOutX, lfoOutYNow = lfoOutY;
    auto jumpOutXNow = jumpOutX, jumpOutYNow = jumpOutY;
    auto wowL = wowWaveL, wowR = wowWaveR, wowC = wowWaveC;
    auto flutterL = flutterWaveL, flutterR = flutterWaveR, flutterC = flutterWaveC;
    const auto rate = sampleRate;
    const auto inverseRate = inverseSampleRate;

    // The smoothed values of a sample: stepped in ramping blocks, the targets otherwise.
    struct Smoothed
    {
        float depth, autoModDepth, spread, wowRate, flutterRate, wowPitch, flutterPitch, wowAmp, flutterAmp,
              orbitX, orbitY, jumpX, jumpY, phaseX, phaseY, vectorX, vectorY;
    };

    const auto next = [this]() noexcept
    {
        Smoothed v;
        v.depth = depthSmoother.getNextValue();
        v.autoModDepth = autoModDepthSmoother.getNextValue();
        v.spread = spreadSmoother.getNextValue();
        v.wowRate = wowFreqSmoother.getNextValue();
        v.flutterRate = flutterFreqSmoother.getNextValue();
        v.wowPitch = wowPitchSmoother.getNextValue();
        v.flutterPitch = flutterPitchSmoother.getNextValue();
        v.wowAmp = wowAmpSmoother.getNextValue();
        v.flutterAmp = flutterAmpSmoother.getNextValue();
        v.orbitX = orbitDepthXSmoother.getNextValue();
        v.orbitY = orbitDepthYSmoother.getNextValue();
        v.jumpX = jumpDepthXSmoother.getNextValue();
        v.jumpY = jumpDepthYSmoother.getNextValue();
        v.phaseX = phaseXSmoother.getNextValue();
        v.phaseY = phaseYSmoother.getNextValue();
        v.vectorX = vectorXSmoother.getNextValue();
        v.vectorY = vectorYSmoother.getNextValue();
        return v;
    };

    Smoothed steady {};
    if constexpr (! ramping)
    {
        steady = next(); // every smoother is at its target: this changes none of them
        // In a steady block the offsets are set once here; ramping blocks update them per sample
        // below.
        updateOffsets (steady.spread);
    }

    // Excursions in milliseconds of a steady block.
    const auto steadyWowExcursion = (steady.wowRate - 0.25f) * -17.0f / 3.75f + 25.0f;
    const auto steadyFlutterExcursion = (steady.flutterRate - 4.25f) * -6.5f / 3.75f + 8.0f;

    // The block runs in short runs of two passes: the oscillators, drifts and
    // AutoMod position of each sample first, then the delay lines and gains.
    // Keeping the two apart lets the processor overlap neighbouring samples.
    struct Modulation
    {
        float wowL, wowR, wowC, flutterL, flutterR, flutterC, cL, cR, cC, dL, dR, dC, rawX, rawY;
        float depth, spread, wowPitch, flutterPitch, wowAmp, flutterAmp, wowExcursion, flutterExcursion;
    };
    // Runs of 64 bound the scratch array on the stack whatever the block size; a shorter last run
    // covers the rest.
    constexpr int runLength = 64;
    Modulation run[runLength];

    for (int runStart = 0; runStart < numSamples; runStart += runLength)
    {
        const auto runEnd = std::min (numSamples, runStart + runLength);

        for (int i = runStart; i < runEnd; ++i)
        {
            Smoothed stepped;
            // v refers to a fresh step in ramping blocks and to the block's single step otherwise.
            const Smoothed& v = ramping ? (stepped = next()) : steady;
            const auto autoModDepth = v.autoModDepth;
            const auto vectorX = v.vectorX;
            const auto vectorY = v.vectorY;

            // Switches of this sample.
            const auto wowOn = p.sornWowPower.load (relaxed);
            const auto flutterOn = p.sornFlutterPower.load (relaxed);
            wowLfo.enabled = wowOn;
            flutterLfo.enabled = flutterOn;
            const auto wowRandom = p.sornWowFreqRnd.load (relaxed);
            const auto flutterRandom = p.sornFlutterFreqRnd.load (relaxed);
            const auto synced = p.autoModSyncMode.load (relaxed) == 1;
            const auto autoModFreq = p.autoModFreq.load (relaxed);

            // Synced: the cycle position is set from the beat position for each sample. Example:
            // beat 5 at 0.25 cycles per beat gives 0.25.
            if (synced)
            {
                if (syncedCycleX > 0.0)
                    lfoX.phase = EngineMath::fractionalPart (lfoX.beatPosition * cyclesPerBeatX);
                if (syncedCycleY > 0.0)
                    lfoY.phase = EngineMath::fractionalPart (lfoY.beatPosition * cyclesPerBeatY);
            }

            // Excursions in milliseconds.
            const auto wowExcursion = (v.wowRate - 0.25f) * -17.0f / 3.75f + 25.0f;
            const auto flutterExcursion = (v.flutterRate - 4.25f) * -6.5f / 3.75f + 8.0f;

            // Random drift of the rates, always running.
            const auto wowFactor = wowLfo.nextDrift (wowFreq, driftRandom, wowRandom);
            const auto flutterFactor = flutterLfo.nextDrift (flutterFreq, driftRandom, flutterRandom);

            // Pitch oscillators at p, p + h and p + q, and the amplitude
            // oscillators half a cycle on: 0.5 - 0.5 sin(2 pi (p + o)), with the
            // offset sines from one sine and cosine of p per oscillator (the
            // offsets' own sines change only with the spread).
            if constexpr (ramping)
                updateOffsets (v.spread);

            float cL = 0.0f, cR = 0.0f, cC = 0.0f, dL = 0.0f, dR = 0.0f, dC = 0.0f;
            // An oscillator that is off gives zero waves, and its gain terms keep the zeros set
            // above.
            if (wowOn)
                oscillatorWaves (wowPhaseNow, wowL, wowR, wowC, cL, cR, cC);
            else
                wowL = wowR = wowC = 0.0f;

            if (flutterOn)
                oscillatorWaves (flutterPhaseNow, flutterL, flutterR, flutterC, dL, dR, dC);
            else
                flutterL = flutterR = flutterC = 0.0f;

            // Both phases advance even while their oscillator is off, by the drifted rate over the
            // sample rate. Example: 2 Hz at 48 kHz steps 2/48000 of a cycle.
            wowPhaseNow = advancePhase (wowPhaseNow, static_cast<double> (wowFactor * wowFreq) * inverseRate);
            flutterPhaseNow = advancePhase (flutterPhaseNow, static_cast<double> (flutterFactor * flutterFreq) * inverseRate);

            // AutoMod waves, jumps and the modulated position.
            if (autoModOn)
            {
                float waveX, waveY, positionX, positionY;

                if (synced)
                {
                    waveX = lfoX.getWave (v.phaseX, shapeX);
                    waveY = lfoY.getWave (v.phaseY, shapeY);
                    // While synced, the free phase is not advanced and keeps its last value as an
                    // offset.
                    positionX = static_cast<float> (v.phaseX + freePhaseXNow);
                    positionY = static_cast<float> (v.phaseY + freePhaseYNow);
                }
                else
                {
                    // Free mode reads the wave before the free phase steps, while the jump reads
                    // the position after it. Each axis advances autoModFreq / factor cycles per
                    // second; example: 1 Hz and factor 4 give 0.25.
                    waveX = lfoX.getWave (static_cast<float> (v.phaseX + freePhaseXNow), shapeX);
                    if (factorX > 0.0f)
                        freePhaseXNow = advancePhase (freePhaseXNow, static_cast<double> (autoModFreq / factorX) * inverseRate);
                    positionX = static_cast<float> (v.phaseX + freePhaseXNow);

                    waveY = lfoY.getWave (static_cast<float> (v.phaseY + freePhaseYNow), shapeY);
                    if (factorY > 0.0f)
                        freePhaseYNow = advancePhase (freePhaseYNow, static_cast<double> (autoModFreq / factorY) * inverseRate);
                    positionY = static_cast<float> (v.phaseY + freePhaseYNow);
                }

                lfoOutXNow = slew (lfoOutXNow, waveX);
                lfoOutYNow = slew (lfoOutYNow, waveY);

                // The jump output is scaled by 3 before the depth and sign apply.
                jumpOutXNow = 3.0f * lfoX.getJump (positionX, speedIndex, factorIndexX, autoModFreq,
                                                   shapeJumpX.rise, shapeJumpX.fall, shapeJumpX.hold, 0.0f, 0.0f, synced, 0);
                jumpOutYNow = 3.0f * lfoY.getJump (positionY, speedIndex, factorIndexY, autoModFreq,
                                                   shapeJumpY.rise, shapeJumpY.fall, shapeJumpY.hold, 0.0f, 0.0f, synced, 0);
            }
            else
            {
                // With AutoMod off, the wave equals the user position, so the orbit term vanishes
                // and no jump is added; the position is the vector, held in [0, 1].
                lfoOutXNow = vectorX;
                lfoOutYNow = vectorY;
                jumpOutXNow = jumpOutYNow = 0.0f;
            }

            // Reverse flips only the sign of the jump.
            const auto rawX = modulatedPosition (blockReverseX ? -v.jumpX : v.jumpX, jumpOutXNow, v.orbitX, lfoOutXNow, vectorX, autoModDepth);
            const auto rawY = modulatedPosition (blockReverseY ? -v.jumpY : v.jumpY, jumpOutYNow, v.orbitY, lfoOutYNow, vectorY, autoModDepth);

            auto& m = run[i - runStart];
            m.wowL = wowL; m.wowR = wowR; m.wowC = wowC;
            m.flutterL = flutterL; m.flutterR = flutterR; m.flutterC = flutterC;
            m.cL = cL; m.cR = cR; m.cC = cC;
            m.dL = dL; m.dR = dR; m.dC = dC;
            m.rawX = rawX;
            m.rawY = rawY;
            // Only ramping blocks store the per-sample values; steady blocks read theirs from
            // steady in the second pass.
            if constexpr (ramping)
            {
                m.depth = v.depth;
                m.spread = v.spread;
                m.wowPitch = v.wowPitch;
                m.flutterPitch = v.flutterPitch;
                m.wowAmp = v.wowAmp;
                m.flutterAmp = v.flutterAmp;
                m.wowExcursion = wowExcursion;
                m.flutterExcursion = flutterExcursion;
            }

            // The beat positions advance per sample for the synced phase of the next sample.
            lfoX.beatPosition += lfoX.beatsPerSample;
            lfoY.beatPosition += lfoY.beatsPerSample;
        }

        for (int i = runStart; i < runEnd; ++i)
        {
            const auto xL = left[i];
            const auto xR = stereo ? right[i] : xL;
            const auto& m = run[i - runStart];
            const auto depth = ramping ? m.depth : steady.depth;
            const auto spread = ramping ? m.spread : steady.spread;
            const auto wowPitch = ramping ? m.wowPitch : steady.wowPitch;
            const auto flutterPitch = ramping ? m.flutterPitch : steady.flutterPitch;
            const auto wowAmp = ramping ? m.wowAmp : steady.wowAmp;
            const auto flutterAmp = ramping ? m.flutterAmp : steady.flutterAmp;
            const auto wowExcursion = ramping ? m.wowExcursion : steadyWowExcursion;
            const auto flutterExcursion = ramping ? m.flutterExcursion : steadyFlutterExcursion;
            const auto rawX = m.rawX;
            const auto rawY = m.rawY;
            const auto cL = m.cL, cR = m.cR, cC = m.cC, dL = m.dL, dR = m.dR, dC = m.dC;

            constexpr double positionCoefficient = static_cast<double> (0.002f);
            // Pitch follows a smoothed position (0.002 of the gap per sample, about 63% after 500
            // samples), so delay changes glide; the gains below use the raw position.
            smoothedXNow += positionCoefficient * (rawX - smoothedXNow);
            smoothedYNow += positionCoefficient * (rawY - smoothedYNow);

            // Pitch: the delays in samples from the smoothed position.
            const auto xs = smoothedXNow;
            const auto ys = smoothedYNow;
            const auto wowShare = (1.0 - xs) * wowPitch * wowExcursion;
            const auto flutterShare = xs * flutterPitch * flutterExcursion;
            const auto mixL = static_cast<float> (wowShare * m.wowL + flutterShare * m.flutterL);
            const auto mixR = static_cast<float> (wowShare * m.wowR + flutterShare * m.flutterR);
            const auto mixC = static_cast<float> (wowShare * m.wowC + flutterShare * m.flutterC);
            // Example: depth 1, Y 1, X 0, wow pitch 1, a 25 ms excursion and a wave at 1 give 25
            // ms, which at 48 kHz with spread 1 is a 1200-sample delay.
            const auto scale = static_cast<double> (depth) * ys * 0.001;
            const auto tL = scale * mixL;
            const auto tR = scale * mixR;
            const auto tC = scale * mixC;
            const auto delayL = rate * (spread * tL + (1.0 - spread) * tC);
            const auto delayR = rate * (spread * tR + (1.0 - spread) * tC);

            // The input is written before the read, so a delay of 0 yields the sample before this
            // one.
            lineL[write] = static_cast<double> (xL);
            lineR[write] = static_cast<double> (xR);
            const auto yL = readLine (lineL, write, delayL);
            // In mono only the left line is read, though the right line still receives the left
            // input.
            const auto yR = stereo ? readLine (lineR, write, delayR) : 0.0;
            write = write + 1 < lineLength ? write + 1 : 0;

            // Amplitude: the gains from the raw position.
            const auto amount = depth * rawY;
            const auto aL = EngineMath::clamp01 (amount * ((1.0f - rawX) * wowAmp * cL + rawX * flutterAmp * dL));
            const auto aR = EngineMath::clamp01 (amount * ((1.0f - rawX) * wowAmp * cR + rawX * flutterAmp * dR));
            const auto aC = EngineMath::clamp01 (amount * ((1.0f - rawX) * wowAmp * cC + rawX * flutterAmp * dC));
            const auto gL = 1.0f - (spread * aL + (1.0f - spread) * aC);
            const auto gR = 1.0f - (spread * aR + (1.0f - spread) * aC);

            left[i] = static_cast<float> (gL * yL);
            if (stereo)
                right[i] = static_cast<float> (gR * yR);
        }
    }

    // Stored back so that the next block continues every phase, follower, wave and write position
    // from here.
    wowPhase = wowPhaseNow;
    flutterPhase = flutterPhaseNow;
    freePhaseX = freePhaseXNow;
    freePhaseY = freePhaseYNow;
    smoothedX = smoothedXNow;
    smoothedY = smoothedYNow;
    writeIndex = write;
    lfoOutX = lfoOutXNow;
    lfoOutY = lfoOutYNow;
    jumpOutX = jumpOutXNow;
    jumpOutY = jumpOutYNow;
    wowWaveL = wowL;
    wowWaveR = wowR;
    wowWaveC = wowC;
    flutterWaveL = flutterL;
    flutterWaveR = flutterR;
    flutterWaveC = flutterC;
}

// The offsets are half and a quarter of the spread in cycles. Example: spread 1 gives sinH 0, cosH
// -1, sinQ 1 and cosQ 0, up to rounding.
void Sorn::updateOffsets (float spread) noexcept
{
    // Exact equality: during a spread ramp the four sines are evaluated per sample, and a steady
    // spread evaluates none.
    if (spread == offsetSpread)
        return;

    offsetSpread = spread;
    const auto angleH = static_cast<double> (EngineMath::twoPi) * static_cast<double> (spread * 0.5f);
    const auto angleQ = static_cast<double> (EngineMath::twoPi) * static_cast<double> (spread * 0.25f);
    sinH = std::sin (angleH);
    cosH = std::cos (angleH);
    sinQ = std::sin (angleQ);
    cosQ = std::cos (angleQ);
}

// Each call steps four smoothers once, on top of processSamples' stepping. It combines them with
// the wave and jump outputs left by the last processed sample and stores the result in an atomic
// with relaxed order.
float Sorn::getXaxis()
{
    const auto depth = autoModDepthSmoother.getNextValue();
    const auto v = vectorXSmoother.getNextValue();
    const auto orbit = orbitDepthXSmoother.getNextValue();
    const auto jump = jumpDepthXSmoother.getNextValue();
    const auto x = modulatedPosition (reverseX ? -jump : jump, jumpOutX, orbit, lfoOutX, v, depth);
    publishedX.store (x, relaxed);
    return x;
}

// Same as getXaxis, for the Y axis and its smoothers.
float Sorn::getYaxis()
{
    const auto depth = autoModDepthSmoother.getNextValue();
    const auto v = vectorYSmoother.getNextValue();
    const auto orbit = orbitDepthYSmoother.getNextValue();
    const auto jump = jumpDepthYSmoother.getNextValue();
    const auto y = modulatedPosition (reverseY ? -jump : jump, jumpOutY, orbit, lfoOutY, v, depth);
    publishedY.store (y, relaxed);
    return y;
}

// Each call steps six smoothers once; Phltr makes four such calls per block, which advances their
// ramps beyond the per-sample steps.
float Sorn::spreadSend (float waveWow, float waveFlutter, float wowAmount, float flutterAmount, bool wow, bool flutter)
{
    depthSmoother.getNextValue(); // stepped with the others; its value is not used
    const auto a = autoModDepthSmoother.getNextValue();
    const auto v = vectorXSmoother.getNextValue();
    const auto sp = spreadSmoother.getNextValue();
    const auto o = orbitDepthXSmoother.getNextValue();
    const auto j = jumpDepthXSmoother.getNextValue();

    const auto w = wow ? wowAmount : 0.0f;
    const auto f = flutter ? flutterAmount : 0.0f;
    const auto x = modulatedPosition (reverseX ? -j : j, jumpOutX, o, lfoOutX, v, a);

    const auto perChannel = waveWow * w * (1.0f - x) + waveFlutter * f * x;
    const auto centre = wowWaveC * w * (1.0f - x) + flutterWaveC * f * x;
    // 0.99 caps the per-channel share: spread 1 gives 0.99 per channel and 0.01 centre, and spread
    // 0 gives all centre.
    const auto s = 0.99f * sp;
    return s * perChannel + (1.0f - s) * centre;
}

float Sorn::getSpreadSendL (float wowAmount, float flutterAmount, bool wow, bool flutter)
{
    // Left and right differ only in their per-channel waves; the centre waves and the position are
    // shared.
    return spreadSend (wowWaveL, flutterWaveL, wowAmount, flutterAmount, wow, flutter);
}

float Sorn::getSpreadSendR (float wowAmount, float flutterAmount, bool wow, bool flutter)
{
    return spreadSend (wowWaveR, flutterWaveR, wowAmount, flutterAmount, wow, flutter);
}
