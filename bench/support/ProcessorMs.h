#pragma once

#include <ctime>

// The processor time one call of work takes on this thread, in milliseconds: for the same work
// compared with itself in two forms, which waiting for a processor on a busy machine would
// otherwise drown.
template <typename Work>
double processorMs(Work work)
{
    timespec start{};
    timespec end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    work();
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(end.tv_nsec - start.tv_nsec) / 1e6;
}
