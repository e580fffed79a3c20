#pragma once
#include <string>

// A record count read from a data file, kept to what a real file can hold: a
// corrupt count must not make a loader run for hours. Logs when it cuts.
int cappedCount(int n, const std::string& what, int cap = 4096);
