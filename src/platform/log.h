#pragma once
#include <string>

// The debug log: one line per event, to debug.log in the per-user folder and,
// with --verbose, to stderr. Lines written before the folder is known are kept
// and flushed into the file once it is set; "" sends them nowhere.
namespace plat {

void debugLog(const std::string& line);
// Only a plain file is written: a link or anything else in the log's place is
// refused with a line on stderr, and the log then goes nowhere.
void setLogFile(const std::string& path);
void setLogVerbose(bool on);
// Lets tests and tools capture log lines; the hook sees every line.
using TLogHook = void (*)(const std::string& line, void* user);
void setLogHook(TLogHook hook, void* user);

}  // namespace plat
