#pragma once
#include <string>

// Starts a developer tool's own screen (GUI preview, level viewer) the way the
// game starts: the command line's script and trace, a normal shutdown line,
// a 1024 x 768 display with its letterbox, the frame timer, and the mouse with
// the game's cursors. Returns -1 when the tool can go on, else its exit code.
int startToolSession(const std::string& windowTitle, const char* toolName);

// The command line's script (message boxes then stay in the log) and trace.
// Returns -1 when both are ready, else the exit code.
int openScriptAndTrace();
