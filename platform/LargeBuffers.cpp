#include "LargeBuffers.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

void returnLargeBuffersToTheSystem()
{
#if defined(M_MMAP_THRESHOLD)
    // glibc's own starting bar; setting it keeps it there.
    constexpr int LargeBytes = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBytes);
#endif
}
