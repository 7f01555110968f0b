#pragma once

#include "DelayLineMemory.h"
#include "LinearSmoother.h"
#include "StageBlock.h"

class PluginParameters;
class Sorn;

// Stereo chorus: one short modulated delay line per channel, read with linear
// interpolation. A triangle moves each line's delay between 0.5 ms and 0.5 ms
// plus the range; the spread offsets the right channel's triangle and adds a
// common centre delay; the feedback sends each line's output back into it; the
// delayed signal is added to the channel scaled by the depth.
class Chorus
{
public:
    static constexpr int lineLength = 192000; // one second at 192 kHz

    explicit Chorus (PluginParameters* parameters);

    void prepare (double newSampleRate);
    void release();
    void process (const StageBlock& block, Sorn& sorn);

    // Triangle of the chorus oscillators at cycle position q: 1 at whole
    // cycles, 0 half-way, in [0, 1].
    static float triangle (float q) noexcept;

    PluginParameters* params;
    double sampleRate = -1.0;
    double inverseSampleRate = -1.0;
    float phaseA = 0.0f; // plain modulation set
    float phaseB = 0.0f; // X-side modulation set (advances with phaseA)
    float feedbackL = 0.0f;
    float feedbackR = 0.0f;

    // The lines store single-precision samples: everything written into them
    // and read from them is computed in single precision. Cleared by prepare.
    DelayLineMemory<float> delayLineL { lineLength };
    DelayLineMemory<float> delayLineR { lineLength };

    double delayTime[2] {};       // this sample's delay per channel, seconds
    double centreDelayTime[2] {}; // this sample's centre delay, seconds
    int writeIndex = 0;

    LinearSmoother rateSmoother;
    LinearSmoother spreadSmoother;
    LinearSmoother rangeSmoother { 1.0f };
    LinearSmoother feedbackSmoother;
    LinearSmoother depthSmoother;
    LinearSmoother xSmoother;
    LinearSmoother ySmoother;

private:
    float readLine (const DelayLineMemory<float>& line, double position) const noexcept;
};
