#pragma once
#include <string>

// Process-level services: platform start, the event pump, window state, the
// message box, and ending the program from anywhere through one handler.
namespace plat {

// Starts the platform (events, timer, video subsystem). False when SDL cannot start.
bool initPlatform();
// True when running without a visible display (the dummy video driver).
bool headless();
// Delivers pending window and input events.
void pollEvents();
// Minimised, or the window lost the focus.
bool appSuspended();
// Test harness: makes the application count as suspended (or not) as if the
// window had lost the focus.
void simulateSuspend(bool on);
// The window was asked to close (close button, or a script's quit step).
bool closeRequested();
void requestClose();
void clearCloseRequest();
// A non-fatal message: always written to the debug log; shown in a dialog
// unless the run is headless, where nothing may block.
void messageBox(const std::string& text);
// Scripted runs never stop for a dialog either: messages only go to the log.
void setMessageBoxesShown(bool on);

// Where per-user data lives: $XDG_DATA_HOME, else ~/.local/share with the
// home from $HOME or, without it, from the account itself. "" when there is
// no absolute home at all (never a shared folder anyone could create first).
std::string dataHomeFolder();
std::string dataHomeFrom(const char* xdgDataHome, const char* home, const char* accountHome);

using TEndHandler = void (*)();
void setEndHandler(TEndHandler handler);
// Runs the end handler (once), closes the platform and ends the process.
[[noreturn]] void endProgram(int exitCode);
// The code the process ends with when it ends normally (a failed script sets 3).
void setExitCode(int code);
int exitCode();

}  // namespace plat
