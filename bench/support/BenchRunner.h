#pragma once

// Runs the benchmarks the command line names, printing each, then every time target's figure.
// The benchmark's main brings up the Qt application first.
int runBenchmarks(int& argc, char** argv);
