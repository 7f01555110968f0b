/*
 * Replaces every global operator new and delete so a test can count the heap allocations made on
 * its own thread while a ScopedAllocationCounter lives. Every allocation goes through malloc or
 * posix_memalign and every release through free. A counter only snapshots the thread's running
 * total and switches counting on, and count() returns the difference.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
    // Per thread, so that allocations of the framework's other threads (timer,
    // message machinery) never enter a count.
    thread_local bool counting = false;
    // The total is never reset, only read as a difference, so nested counters each see the
    // allocations made since they began.
    thread_local std::size_t allocations = 0;

    void* allocate (std::size_t size)
    {
        if (counting)
            ++allocations;
        // A zero-size request still takes one byte, because operator new must return a distinct
        // non-null pointer even for size 0.
        return std::malloc (size == 0 ? 1 : size);
    }

    void* allocateAligned (std::size_t size, std::size_t alignment)
    {
        if (counting)
            ++allocations;
        void* p = nullptr;
        // posix_memalign needs a power-of-two multiple of sizeof(void*). Raising smaller
        // alignments to sizeof(void*) satisfies this, since requested alignments are powers of
        // two.
        if (alignment < sizeof (void*))
            alignment = sizeof (void*);
        // posix_memalign returns zero on success; any error becomes nullptr here.
        return posix_memalign (&p, alignment, size == 0 ? 1 : size) == 0 ? p : nullptr;
    }

    // The throwing forms of new must never return null, so a failure raises std::bad_alloc here;
    // the nothrow forms bypass this and return null.
    void* checked (void* p)
    {
        if (p == nullptr)
            throw std::bad_alloc();
        return p;
    }
}

// Saving the previous flag lets counters nest: when an inner counter ends, counting stays on for
// the outer one.
ScopedAllocationCounter::ScopedAllocationCounter() noexcept : start (allocations), wasCounting (counting)
{
    counting = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter()
{
    counting = wasCounting;
}

std::size_t ScopedAllocationCounter::count() const noexcept
{
    // For example, if start is 10 and three allocations follow, count() returns 3.
    return allocations - start;
}

void* operator new (std::size_t size) { return checked (allocate (size)); }
void* operator new[] (std::size_t size) { return checked (allocate (size)); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size); }
void* operator new (std::size_t size, std::align_val_t a) { return checked (allocateAligned (size, static_cast<std::size_t> (a))); }
void* operator new[] (std::size_t size, std::align_val_t a) { return checked (allocateAligned (size, static_cast<std::size_t> (a))); }
void* operator new (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, static_cast<std::size_t> (a)); }
void* operator new[] (std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept { return allocateAligned (size, static_cast<std::size_t> (a)); }

// Memory from both malloc and posix_memalign is released with free. Every delete form, sized or
// aligned, therefore calls free, ignores its extra arguments and counts nothing.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
