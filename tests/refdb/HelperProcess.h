#pragma once

#include <QStringList>

// The helper program (refdb_test_helper) run as another program on the same database.
class HelperProcess
{
public:
    // Runs the helper to its end: its exit code, or -1 when it did not end normally within a
    // minute.
    static int run(const QStringList& arguments);
};
