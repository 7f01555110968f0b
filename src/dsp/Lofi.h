#pragma once

#include "StageBlock.h"

class PluginParameters;

class Lofi
{
public:
    explicit Lofi (PluginParameters* parameters) : params (parameters) {}

    void prepare (double newSampleRate) { sampleRate = newSampleRate; }
    void process (const StageBlock&) {}

    PluginParameters* params;
    double sampleRate = -1.0;
};
