#pragma once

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

    // Transport at the start of the block.
    double hostBpm = 120.0;
    double ppqPosition = 0.0;
    bool isPlaying = false;
};
