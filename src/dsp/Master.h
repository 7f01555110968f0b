#pragma once

#include "StageBlock.h"

class Master
{
public:
    void prepare (double) {}
    void process (const StageBlock&, float /*outputVolume*/, float /*dryWetMix*/) {}
};
