#pragma once
#include <string>
#include <utility>
#include <vector>

// The trace: one JSON object per line for each screen change and each notable
// event, for tests that check what the game did.
bool openTrace(const std::string& path);
bool traceOpen();

// A field's value: text, written as a JSON string (escaped, always valid
// UTF-8, whatever bytes it came from), or JSON the code made (numbers, lists).
struct TTraceValue {
    std::string text;
    bool raw = false;
    TTraceValue(std::string s) : text(std::move(s)) {}
    TTraceValue(const char* s) : text(s) {}
};
// Writes {"frame":N,"event":EVENT, ...fields}.
void traceEvent(const std::string& event, const std::vector<std::pair<std::string, TTraceValue>>& fields = {});
// A field value written without quotes (numbers, lists).
TTraceValue traceRaw(const std::string& json);
