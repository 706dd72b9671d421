#pragma once

// This process's memory as the kernel counts it.
class ProcessMemory
{
public:
    // Resident set size in KiB (VmRSS), or -1 where it cannot be read.
    static long residentKb();
};
