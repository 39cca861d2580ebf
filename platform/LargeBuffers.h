#pragma once

// Has every large buffer (a download's answer, the file made of it) taken from the system and
// given back to it when freed. Otherwise glibc raises its bar for that to the largest buffer
// freed so far, later buffers of that size come from the heap, and after a few downloads the
// heap is left fragmented and the program larger than it needs to be. Called once at start.
void returnLargeBuffersToTheSystem();
