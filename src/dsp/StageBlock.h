#pragma once

#include <cmath>

// Tempo that the beat clock and the AutoMod oscillators run at: a host tempo
// that is not a finite number above 0 counts as 120 beats per minute, so that
// tempo-synced motion neither stands still nor runs backwards.
inline double beatClockTempo (double hostBpm) noexcept
{
    return std::isfinite (hostBpm) && hostBpm > 0.0 ? hostBpm : 120.0;
}

// What the processor hands each engine stage for one block. The stages work in
// place on left and right; with a mono layout both point at channel 0 and a
// stage writes only the left channel.
struct StageBlock
{
    float* left = nullptr;
    float* right = nullptr;
    const float* dryLeft = nullptr;
    const float* dryRight = nullptr;
    int numSamples = 0;
    bool stereo = true;

    // Transport at the start of the block; the tempo as the host sent it.
    double hostBpm = 120.0;
    double ppqPosition = 0.0;
    bool isPlaying = false;
};
