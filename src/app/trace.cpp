#include "app/trace.h"

#include <cstdio>

#include "platform/graphics.h"
#include "util/strings.h"

namespace {
FILE* traceFile = nullptr;
const char kRawMark = '\x01';
}  // namespace

bool openTrace(const std::string& path) {
    traceFile = std::fopen(path.c_str(), "w");
    return traceFile != nullptr;
}

bool traceOpen() { return traceFile != nullptr; }

std::string traceRaw(const std::string& json) { return std::string(1, kRawMark) + json; }

void traceEvent(const std::string& event, const std::vector<std::pair<std::string, std::string>>& fields) {
    if (!traceFile) return;
    std::string line = "{\"frame\":" + std::to_string(plat::framesPresented()) + ",\"event\":\"" + jsonEscape(event) + "\"";
    for (const auto& [k, v] : fields) {
        line += ",\"";
        line += jsonEscape(k);
        line += "\":";
        if (!v.empty() && v[0] == kRawMark) {
            line += v.substr(1);
        } else {
            line += '"';
            line += jsonEscape(v);
            line += '"';
        }
    }
    line += "}\n";
    std::fputs(line.c_str(), traceFile);
    std::fflush(traceFile);
}
