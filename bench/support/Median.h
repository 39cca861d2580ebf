#pragma once

#include <vector>

// The middle of the values once sorted (the upper middle of an even count): a run's typical
// time, unmoved by the odd slow round.
double median(std::vector<double> values);
