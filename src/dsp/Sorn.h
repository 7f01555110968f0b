#pragma once

#include <atomic>

#include "DelayLineMemory.h"
#include "LFO.h"
#include "LinearSmoother.h"
#include "StageBlock.h"

class PluginParameters;

// Wow and flutter stage. Two sine oscillators (wow, flutter) bend the pitch
// through a short modulated delay line and make the level waver; the
// modulated pad position (Y scales the treatment, X crossfades from wow to
// flutter) is computed here per sample from the user's position and the two
// AutoMod oscillators. The later stages read the position and the Sorn sends
// once per block; every such call advances shared smoothers by one step.
class Sorn
{
public:
    static constexpr int lineLength = 192000; // 1 s at 192 kHz

    explicit Sorn (PluginParameters* parameters);
    Sorn (const Sorn&) = delete;
    Sorn& operator= (const Sorn&) = delete;

    // Stores the sample rate, clears the lines, resets the oscillators and the
    // smoothers (which stop on their current targets).
    void prepare (double newSampleRate);
    // Clears the delay lines and their write position, nothing else.
    void release();
    // Runs the stage in place on the block's channels.
    void process (const StageBlock& block);

    // Modulated pad position in [0, 1] from the values of the last processed
    // sample; each call advances four smoothers and publishes its result.
    // Audio thread only.
    float getXaxis();
    float getYaxis();

    // The left or right channel's share of the current wow and flutter
    // movement as a send amount for another stage; each call advances six
    // smoothers. Audio thread only.
    float getSpreadSendL (float wowAmount, float flutterAmount, bool wow, bool flutter);
    float getSpreadSendR (float wowAmount, float flutterAmount, bool wow, bool flutter);

    PluginParameters* params;

    LFO wowLfo;
    LFO flutterLfo;
    LFO lfoX;
    LFO lfoY;

    double sampleRate = -1.0;
    double inverseSampleRate = -1.0;
    // Cycle positions in [0, 1), accumulated in double so that slow rates at
    // high sample rates neither stall nor end their cycles early.
    double wowPhase = 0.0;
    double flutterPhase = 0.0;
    double freePhaseX = 0.0;
    double freePhaseY = 0.0;

    // This sample's pitch oscillators (left, right, centre), read by the sends.
    float wowWaveL = 0.0f, wowWaveR = 0.0f, wowWaveC = 0.0f;
    float flutterWaveL = 0.0f, flutterWaveR = 0.0f, flutterWaveC = 0.0f;

    // This sample's slewed orbit waves and jump envelopes.
    float lfoOutX = 0.0f, lfoOutY = 0.0f;
    float jumpOutX = 0.0f, jumpOutY = 0.0f;

    // Cleared by prepare.
    DelayLineMemory<double> delayLineL { lineLength };
    DelayLineMemory<double> delayLineR { lineLength };

    // One-pole smoothed position that drives the pitch modulation.
    double smoothedX = 0.0;
    double smoothedY = 0.0;

    int writeIndex = 0;

    bool reverseX = false;
    bool reverseY = false;

    LinearSmoother depthSmoother;
    LinearSmoother autoModDepthSmoother;
    LinearSmoother spreadSmoother;
    LinearSmoother wowFreqSmoother;
    LinearSmoother flutterFreqSmoother;
    LinearSmoother wowPitchSmoother;
    LinearSmoother flutterPitchSmoother;
    LinearSmoother wowAmpSmoother;
    LinearSmoother flutterAmpSmoother;
    LinearSmoother orbitDepthXSmoother, orbitDepthYSmoother;
    LinearSmoother jumpDepthXSmoother, jumpDepthYSmoother;
    LinearSmoother phaseXSmoother, phaseYSmoother;
    LinearSmoother vectorXSmoother, vectorYSmoother;

    // Last positions handed to the later stages; read by the window.
    std::atomic<float> publishedX { 0.0f };
    std::atomic<float> publishedY { 0.0f };

    // Source of the wow and flutter drift.
    DriftRandom driftRandom;

private:
    // Sines and cosines of the right channel's and the centre's cycle offsets
    // for the spread they were computed at.
    float offsetSpread = -1.0f;
    double sinH = 0.0, cosH = 1.0, sinQ = 0.0, cosQ = 1.0;

    float spreadSend (float waveWow, float waveFlutter, float wowAmount, float flutterAmount, bool wow, bool flutter);
    // Sine and cosine of the right channel's and the centre's offsets for a spread.
    void updateOffsets (float spread) noexcept;

    // One wow or flutter oscillator at cycle position phase: the waves
    // 0.5 - 0.5 sin(2 pi (phase + offset)) of the left, right and centre
    // channels, and their complements 0.5 + 0.5 sin(...).
    void oscillatorWaves (double phase, float& left, float& right, float& centre,
                          float& leftComplement, float& rightComplement, float& centreComplement) const noexcept
    {
        double sinP, cosP;
        EngineMath::sinCos (static_cast<double> (EngineMath::twoPi) * phase, sinP, cosP);
        const auto sinR = sinP * cosH + cosP * sinH;
        const auto sinC = sinP * cosQ + cosP * sinQ;
        left = static_cast<float> (0.5 - 0.5 * sinP);
        right = static_cast<float> (0.5 - 0.5 * sinR);
        centre = static_cast<float> (0.5 - 0.5 * sinC);
        leftComplement = static_cast<float> (0.5 + 0.5 * sinP);
        rightComplement = static_cast<float> (0.5 + 0.5 * sinR);
        centreComplement = static_cast<float> (0.5 + 0.5 * sinC);
    }
    // The samples of one block; ramping when any smoother is ramping.
    template <bool ramping>
    void processSamples (const StageBlock& block);
    static double readLine (const double* line, int writeIndex, double delaySamples) noexcept;
};
