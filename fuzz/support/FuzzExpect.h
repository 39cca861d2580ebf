#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep: a breach is a finding like a crash, so it aborts.
inline void fuzzExpect(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property broken: %s\n", what);
    std::abort();
}
