#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

// The samples of one delay line, allocated without being written. Hosts make
// instances only to scan the plug-in; memory that is never written does not
// become resident, so such an instance stays small. The samples hold no signal
// until the first clear (the stage's prepare): nothing may read them before.
template <typename Sample>
class DelayLineMemory
{
public:
    explicit DelayLineMemory (int numSamples)
        : samples (new Sample[static_cast<std::size_t> (numSamples)]), length (numSamples)
    {
    }

    // Sets every sample to 0; from then on the line may be read.
    void clear() noexcept
    {
        std::fill (samples.get(), samples.get() + length, Sample {});
        cleared = true;
    }

    // Clears the line if it was ever cleared; memory that was never cleared
    // holds no signal yet and is left untouched (the next prepare clears it).
    void clearIfInUse() noexcept
    {
        if (cleared)
            clear();
    }

    bool isCleared() const noexcept { return cleared; }
    int size() const noexcept { return length; }

    Sample* data() noexcept { return samples.get(); }
    const Sample* data() const noexcept { return samples.get(); }
    Sample& operator[] (std::size_t i) noexcept { return samples[i]; }
    const Sample& operator[] (std::size_t i) const noexcept { return samples[i]; }

private:
    std::unique_ptr<Sample[]> samples;
    int length;
    bool cleared = false;
};
