#pragma once

#include <QtGlobal>

// A figure of this process's /proc/self/status in KiB, such as "VmRSS:" (resident now) or
// "VmHWM:" (the peak); -1 when it cannot be read.
qint64 processStatusKiB(const char* field);
