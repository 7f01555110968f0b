// Growth of the state restore with the number of attributes in a chunk. The
// restore reads the attributes in one pass and looks names up in hash maps,
// so its time grows linearly; chunks above the attribute cap are refused
// before parsing.

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include "../tests/HandWrittenChunk.h"
#include "presets/PresetManager.h"
#include "presets/StateChunk.h"
#include "processor/PluginProcessor.h"

namespace
{
    // A chunk in the layout the plug-in writes, whose parameter part holds
    // `count` attributes: parameter IDs in turn (every one applies) or, with
    // unknownNames, distinct names that match nothing.
    juce::MemoryBlock chunkWithAttributes (Dravolune2AudioProcessor& processor, int count, bool unknownNames)
    {
        juce::XmlElement root ("RFN_StateInfo");
        auto* preset = root.createNewChildElement ("RFN_Preset");
        preset->setAttribute ("PresetPathName:", "");
        for (int i = 1; i <= 20; ++i)
            preset->setAttribute ("SubPreset:" + juce::String (i), "");
        for (int i = 1; i <= 20; ++i)
            preset->setAttribute ("TxEnt:" + juce::String (i), "");
        preset->setAttribute ("GUI_W:", 700.0);
        preset->setAttribute ("GUI_H:", 565.0);

        // Appended as text: setAttribute would look each name up first.
        juce::String text = root.toString (juce::XmlElement::TextFormat().singleLine());
        juce::String extra;
        const auto& parameters = processor.getParameters();
        for (int i = 0; i < count; ++i)
        {
            const auto name = unknownNames ? "unknown" + juce::String (i)
                                           : dynamic_cast<juce::AudioProcessorParameterWithID*> (parameters[i % 98])->paramID;
            extra << " " << name << "=\"" << juce::String ((i % 100) / 100.0) << "\"";
        }
        text = text.replace ("GUI_H:=\"565.0\"", "GUI_H:=\"565.0\"" + extra);
        return chunkOfText (text);
    }

    void restoreWithAttributes (benchmark::State& state, bool unknownNames)
    {
        juce::ScopedJuceInitialiser_GUI juce;
        auto processor = std::make_unique<Dravolune2AudioProcessor>();
        const auto count = (int) state.range (0);
        const auto chunk = chunkWithAttributes (*processor, count, unknownNames);

        for (auto _ : state)
            processor->setStateInformation (chunk.getData(), (int) chunk.getSize());

        state.SetComplexityN (count);
        state.counters["attributes"] = count;
    }
}

static void BM_RestoreParameterAttributes (benchmark::State& state) { restoreWithAttributes (state, false); }
static void BM_RestoreUnknownAttributes (benchmark::State& state) { restoreWithAttributes (state, true); }

// Up to the cap (4096 attributes in all); 40,000 is refused unparsed.
BENCHMARK (BM_RestoreParameterAttributes)->Arg (98)->Arg (500)->Arg (1000)->Arg (2000)->Arg (4000)
    ->Complexity (benchmark::oN)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_RestoreUnknownAttributes)->Arg (98)->Arg (500)->Arg (1000)->Arg (2000)->Arg (4000)->Arg (40000)
    ->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
