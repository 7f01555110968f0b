#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// File access of the preset code, kept in one place so that every read and
// write follows the same rules.
namespace PresetFiles
{
    // Presets, sub-presets and state chunks are a few kilobytes; nothing larger
    // is ever read.
    constexpr size_t maximumFileSize = 1u << 20;

    // The whole content of a regular file of at most maximumFileSize bytes.
    // Anything else (a missing path, a relative path, a folder, a device such as
    // /dev/zero, a FIFO, a larger file) gives nothing, without blocking.
    std::optional<juce::MemoryBlock> readRegularFile (const juce::String& fullPath, size_t maximumSize = maximumFileSize);

    // Makes the file at fullPath hold exactly the given bytes, creating missing
    // parent folders. The bytes go to a temporary file in the same folder first,
    // which is checked and then renamed over the target, so a failed save leaves
    // the old file as it was. Returns false on any failure.
    bool writeFileAtomically (const juce::String& fullPath, const void* data, size_t size);

    // True for a name that the user may give a preset or a folder: not empty or
    // blank, no path separator, not "." or "..", no leading dot.
    bool isSafeName (const juce::String& name);

    // The name without folder and extension of a stored path, worked out on
    // the text alone (a stored path may be relative or otherwise unusable).
    juce::String nameWithoutExtension (const juce::String& fullPath);

    // A juce::File for a stored path, or nothing when the path is not absolute.
    std::optional<juce::File> fileForPath (const juce::String& fullPath);
}
