#pragma once

#include <QtGlobal>

// The processor time a running process has used so far, in its own and in the kernel's code,
// as /proc/<pid>/stat counts it, in seconds; negative when there is no such process.
double processorSeconds(qint64 process);
