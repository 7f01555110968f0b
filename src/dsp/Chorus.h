#pragma once

#include "StageBlock.h"

class PluginParameters;
class Sorn;

class Chorus
{
public:
    explicit Chorus (PluginParameters* parameters) : params (parameters) {}

    void prepare (double newSampleRate) { sampleRate = newSampleRate; }
    void release() {}
    void process (const StageBlock&, Sorn&) {}

    PluginParameters* params;
    double sampleRate = -1.0;
};
