#pragma once

#include "LinearSmoother.h"
#include "StageBlock.h"

// Output volume on the processed signal and the equal-power crossfade with the
// dry copy of the block's input.
class Master
{
public:
    void prepare (double sampleRate);
    void process (const StageBlock& block, float outputVolume, float dryWetMix);

    // The mix as the square roots see it: limited to [0, 1] (a NaN gives 0),
    // since float rounding in the ramp can step a hair outside.
    static float limitMix (float mix) noexcept { return mix > 1.0f ? 1.0f : (mix >= 0.0f ? mix : 0.0f); }

    LinearSmoother gainSmoother;
    LinearSmoother mixSmoother;
};
