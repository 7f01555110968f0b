#pragma once

#include <fstream>
#include <unistd.h>

// The process's resident set in MB, as the kernel counts it in
// /proc/self/statm: memory that was allocated but never written is not in it.
inline double residentMegabytes()
{
    std::ifstream statm ("/proc/self/statm");
    long totalPages = 0, residentPages = 0;
    statm >> totalPages >> residentPages;
    return static_cast<double> (residentPages) * static_cast<double> (sysconf (_SC_PAGESIZE)) / 1.0e6;
}
