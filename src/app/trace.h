#pragma once
#include <string>
#include <utility>
#include <vector>

// The trace: one JSON object per line for each screen change and each notable
// event, for tests that check what the game did.
bool openTrace(const std::string& path);
bool traceOpen();
// Writes {"frame":N,"event":EVENT, ...fields}; values are written as JSON strings
// unless they are numbers or lists already (raw values start with [ { or a digit).
void traceEvent(const std::string& event, const std::vector<std::pair<std::string, std::string>>& fields = {});
// A field value written without quotes (numbers, lists).
std::string traceRaw(const std::string& json);
