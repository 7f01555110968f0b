#pragma once

#include <juce_core/juce_core.h>

// A state chunk around XML text written by hand, for what the framework's
// writer would refuse to write: the magic number, the text's length, the text
// and its closing zero byte. The defaults give a well-formed chunk; the other
// arguments spoil its header (another magic number, a length off by
// lengthAdjust, a zero byte before the text).
inline juce::MemoryBlock chunkOfText (const juce::String& text, juce::uint32 magic = 0x21324356,
                                      int lengthAdjust = 0, bool leadingZero = false)
{
    juce::MemoryOutputStream out;
    out.writeInt ((int) magic);
    out.writeInt ((int) text.getNumBytesAsUTF8() + lengthAdjust + (leadingZero ? 1 : 0));
    if (leadingZero)
        out.writeByte (0);
    out << text;
    out.writeByte (0);
    return out.getMemoryBlock();
}
