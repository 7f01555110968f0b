#pragma once

#include <cstddef>

// Counts heap allocations made through the global operator new on the current
// thread while an instance is alive. The replacement operators live in
// AllocationCounter.cpp and are linked into the whole test binary.
//
//     ScopedAllocationCounter counter;
//     processor.processBlock (buffer, midi);
//     EXPECT_EQ (counter.count(), 0);
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter() noexcept;
    ~ScopedAllocationCounter();

    ScopedAllocationCounter (const ScopedAllocationCounter&) = delete;
    ScopedAllocationCounter& operator= (const ScopedAllocationCounter&) = delete;

    // Allocations on this thread since construction.
    std::size_t count() const noexcept;

private:
    std::size_t start;
    bool wasCounting;
};
