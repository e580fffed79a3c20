#pragma once
#include <string>

// Keyboard and mouse. Events come from the window or from a test script
// through the same queue (inject*), so a script drives exactly what a player does.
namespace plat {

namespace key {
extern const int ESCAPE, RETURN, KP_ENTER, SPACE, BACKSPACE, DELETE, TAB;
extern const int LEFT, RIGHT, UP, DOWN, HOME, END, PAGEUP, PAGEDOWN;
extern const int LALT, RALT, LCONTROL, RCONTROL, LSHIFT, RSHIFT;
extern const int F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12;
}  // namespace key

// A key by its name ("Escape", "Return", "F4", "A", "Left Ctrl"...); 0 when unknown.
int keyFromName(const std::string& name);
// A letter or digit key ('A'..'Z', '0'..'9').
int keyForChar(char c);

// Number of presses since the last call for that key (the count is cleared).
int keyHit(int key);
bool keyDown(int key);
// Mouse buttons: 1 left, 2 right, 3 middle.
int mouseHit(int button);
bool mouseDown(int button);
// Pointer position in virtual units (the drawing's virtual resolution, before the origin).
float mouseX();
float mouseY();
int mouseZ();        // wheel position, accumulated
int mouseZSpeed();   // wheel movement since the last call
void flushKeys();
void flushMouse();
// Next typed character (Unicode code point; 8 backspace, 13 enter, 27 escape), 0 when none.
int getChar();

void showPointer(bool on);
void movePointer(float vx, float vy);

// Synthetic input, in virtual units; it reaches the game at the next event poll.
void injectMouseMove(float vx, float vy);
void injectMouseButton(int button, bool down, float vx, float vy);
void injectKey(int key, bool down);
void injectText(const std::string& utf8);
void injectWheel(int dy);

}  // namespace plat
