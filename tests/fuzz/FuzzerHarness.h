#pragma once

// What every libFuzzer target in this folder shares: the framework set up
// once, a logged framework assertion turned into a crash (so that libFuzzer
// keeps the input), and one processor rooted in a scratch folder.

#include "FuzzTargets.h"

#include <cstdlib>
#include <iostream>

namespace fuzz_targets
{
    // The objects set up here are never torn down, so the framework's checks
    // at exit are not findings.
    inline bool exiting = false;

    struct AbortOnAssertion : juce::Logger
    {
        void logMessage (const juce::String& message) override
        {
            std::cerr << message << std::endl;
            if (! exiting && message.contains ("JUCE Assertion failure"))
                std::abort();
        }
    };

    // Set up on the first input and never torn down: the process ends with the fuzzer.
    inline Dravolune2AudioProcessor& fuzzedProcessor()
    {
        static const bool ready = []
        {
            new juce::ScopedJuceInitialiser_GUI();
            juce::Logger::setCurrentLogger (new AbortOnAssertion());
            std::atexit ([] { exiting = true; });
            return true;
        }();
        static auto* processor = []
        {
            const auto root = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("dravolune2-fuzz");
            auto* p = new Dravolune2AudioProcessor();
            p->presetManager = std::make_unique<PresetManager> (p, root);
            return p;
        }();
        (void) ready;
        return *processor;
    }
}
