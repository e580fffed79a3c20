/*
 * Writes trace events as JSON lines to a single file opened by openTrace; while no file is open,
 * every event is dropped.
 */
#include "app/trace.h"

#include <cstdio>

#include "platform/graphics.h"
#include "util/strings.h"

namespace {
FILE* traceFile = nullptr;
}  // namespace

bool openTrace(const std::string& path) {
    traceFile = std::fopen(path.c_str(), "w");
    return traceFile != nullptr;
}

bool traceOpen() { return traceFile != nullptr; }

TTraceValue traceRaw(const std::string& json) {
    TTraceValue v(json);
    v.raw = true;
    return v;
}

void traceEvent(const std::string& event, const std::vector<std::pair<std::string, TTraceValue>>& fields) {
    if (!traceFile) return;
    // Each line starts with the number of frames presented so far, which ties the event to a
    // frame.
    std::string line = "{\"frame\":" + std::to_string(plat::framesPresented()) + ",\"event\":\"" + jsonEscape(event) + "\"";
    for (const auto& [k, v] : fields) {
        line += ",\"";
        line += jsonEscape(k);
        line += "\":";
        // Raw values are written as given, so their text must already be valid JSON.
        if (v.raw) {
            line += v.text;
        } else {
            line += '"';
            line += jsonEscape(v.text);
            line += '"';
        }
    }
    line += "}\n";
    std::fputs(line.c_str(), traceFile);
    // Flushed after every line, so the lines written before an abrupt end are already in the file.
    std::fflush(traceFile);
}
