#pragma once

#include <atomic>
#include <cmath>
#include <cstdint>

// The plug-in window's size as the preset manager keeps it. A width or height
// of 0 means "no size": the window then opens at its design size.
struct WindowSize
{
    static constexpr int designWidth = 619;
    static constexpr int designHeight = 500;
    static constexpr int maximumWidth = 1238;
    static constexpr double aspectRatio = 1.238;

    int width = 0;
    int height = 0;

    bool isEmpty() const noexcept { return width <= 0 || height <= 0; }
    bool operator== (const WindowSize& other) const noexcept { return width == other.width && height == other.height; }
    bool operator!= (const WindowSize& other) const noexcept { return ! operator== (other); }

    // The one rule for a width read from stored state: a non-finite width, or
    // one below 1 after truncation, is no size; any other is clamped to the
    // window's range and the height follows from it at the fixed ratio (a
    // stored height is never trusted on its own).
    static WindowSize fromStoredWidth (double storedWidth) noexcept
    {
        if (! std::isfinite (storedWidth) || storedWidth < 1.0)
            return {};

        const auto width = storedWidth >= (double) maximumWidth ? maximumWidth
                         : storedWidth <= (double) designWidth ? designWidth
                                                               : (int) storedWidth;
        return { width, heightForWidth (width) };
    }

    // 619 -> 500, 700 -> 565, 1238 -> 1000. The small offset keeps exact
    // quotients such as 1238 / 1.238 from landing one below.
    static int heightForWidth (int width) noexcept
    {
        return (int) ((double) width / aspectRatio + 1.0e-9);
    }
};

// A window size that the message thread (the editor) and any thread that
// restores the host's state may read and write at the same time. Width and
// height travel together in one atomic word, so a reader never sees the width
// of one size with the height of another.
class SharedWindowSize
{
public:
    WindowSize load() const noexcept
    {
        const auto bits = word.load (std::memory_order_acquire);
        return { (int) (int32_t) (uint32_t) (bits >> 32), (int) (int32_t) (uint32_t) bits };
    }

    void store (WindowSize size) noexcept
    {
        word.store (((uint64_t) (uint32_t) size.width << 32) | (uint64_t) (uint32_t) size.height, std::memory_order_release);
    }

private:
    std::atomic<uint64_t> word { 0 };
};
