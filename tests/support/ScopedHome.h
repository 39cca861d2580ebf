#pragma once

#include "ScopedVariable.h"

// Points the user's home folder at a test folder for the life of the object, so code that
// falls back on the home folder writes into the test's own space.
class ScopedHome : public ScopedVariable
{
public:
    explicit ScopedHome(const QString& folder) : ScopedVariable("HOME", folder) {}
};
