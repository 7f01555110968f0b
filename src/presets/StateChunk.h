#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

class Dravolune2AudioProcessor;

// The processor's persistent state in one block of bytes: the framework's
// binary XML wrapper around "RFN_StateInfo" with one "RFN_Preset" element
// carrying the preset path, the sub-preset paths, the text slots, the window
// size and every host parameter's normalised value. A preset file holds the
// same bytes.
namespace StateChunk
{
    // Bounds on what a restore accepts. A chunk written here is a few
    // kilobytes with 141 attributes on two elements, two levels deep.
    constexpr size_t maximumSize = 1u << 20;
    constexpr int maximumAttributes = 4096;
    constexpr int maximumElements = 1024;
    constexpr int maximumDepth = 8;

    // Replaces the content of destData with the current state.
    void write (Dravolune2AudioProcessor& processor, juce::MemoryBlock& destData);

    // Applies a chunk. Anything that is not an acceptable chunk changes nothing.
    void restore (Dravolune2AudioProcessor& processor, const void* data, int sizeInBytes);

    // The XML text of a chunk (up to its first zero byte, never past the end
    // of the data) as the parser is given it, or nothing when the wrapper, the
    // size or the UTF-8 is wrong or the document's shape exceeds the bounds
    // above. Attribute names that are not valid XML names because they start
    // with a digit, "-" or "." carry a "_" in front, which the restore takes
    // away again.
    std::optional<juce::String> extractText (const void* data, int sizeInBytes);

    // The normalised value a chunk or sub-preset file stores for a parameter:
    // its current value, or its default while it holds a non-finite value.
    double storedNormalisedValue (juce::AudioProcessorParameter& parameter);

    // Sets a parameter the way every restore does: a finite value clamped to
    // [0, 1], the parameter's setValue and then its change notification,
    // without a gesture. Non-finite values are ignored.
    void applyNormalisedValue (juce::AudioProcessorParameter& parameter, double value);
}
