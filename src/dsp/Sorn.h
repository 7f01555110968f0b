#pragma once

#include <atomic>

#include "StageBlock.h"

class PluginParameters;

// Wow and flutter stage; also owns the AutoMod oscillators and computes the
// modulated pad position that the later stages read.
class Sorn
{
public:
    explicit Sorn (PluginParameters* parameters) : params (parameters) {}

    void prepare (double newSampleRate) { sampleRate = newSampleRate; }
    void release() {}
    void process (const StageBlock&) {}

    float getXaxis() { publishedX.store (0.5f, std::memory_order_relaxed); return 0.5f; }
    float getYaxis() { publishedY.store (0.5f, std::memory_order_relaxed); return 0.5f; }
    float getSpreadSendL (float, float, bool, bool) { return 0.0f; }
    float getSpreadSendR (float, float, bool, bool) { return 0.0f; }

    PluginParameters* params;
    double sampleRate = -1.0;
    std::atomic<float> publishedX { 0.0f };
    std::atomic<float> publishedY { 0.0f };
};
