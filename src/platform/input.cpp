/*
 * Keeps keyboard, mouse and typed-text state that handleInputEvent fills from SDL events and the
 * polling calls read. Hit counts are used up when read, while the held sets last until a release,
 * releaseAllInput or a flush. The pointer is kept in virtual units through windowToVirtual and is
 * clamped. The inject functions push made-up SDL events onto the queue, so they reach this state
 * through handleInputEvent just as real input does.
 */
#include "platform/input.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#include "platform/input_internal.h"
#include "platform/sdl_internal.h"

namespace plat {

namespace key {
// Key names are SDL keycodes, the same values keyFromName returns and keyHit and keyDown look up.
const int ESCAPE = SDLK_ESCAPE, RETURN = SDLK_RETURN, KP_ENTER = SDLK_KP_ENTER, SPACE = SDLK_SPACE,
          BACKSPACE = SDLK_BACKSPACE, DELETE = SDLK_DELETE, TAB = SDLK_TAB;
const int LEFT = SDLK_LEFT, RIGHT = SDLK_RIGHT, UP = SDLK_UP, DOWN = SDLK_DOWN, HOME = SDLK_HOME, END = SDLK_END,
          PAGEUP = SDLK_PAGEUP, PAGEDOWN = SDLK_PAGEDOWN;
const int LALT = SDLK_LALT, RALT = SDLK_RALT, LCONTROL = SDLK_LCTRL, RCONTROL = SDLK_RCTRL, LSHIFT = SDLK_LSHIFT,
          RSHIFT = SDLK_RSHIFT;
const int F1 = SDLK_F1, F2 = SDLK_F2, F3 = SDLK_F3, F4 = SDLK_F4, F5 = SDLK_F5, F6 = SDLK_F6, F7 = SDLK_F7,
          F8 = SDLK_F8, F9 = SDLK_F9, F10 = SDLK_F10, F11 = SDLK_F11, F12 = SDLK_F12;
}  // namespace key

namespace {
// Presses of each keycode since its last keyHit; auto-repeats are not counted.
std::unordered_map<int, int> hits;
std::unordered_set<int> down;
// Indexed by buttonIndex (1 left, 2 right, 3 middle); slot 0 is never set by events.
int mHits[4] = {0, 0, 0, 0};
bool mDown[4] = {false, false, false, false};
float mx = 0, my = 0;
// wheel is the running total of wheel steps; wheelSeen is that total at the last mouseZSpeed or
// flushMouse.
int wheel = 0, wheelSeen = 0;
// Code points and control codes waiting for getChar; pushUtf8 drops text once 256 are queued.
std::deque<int> chars;

// Other buttons give 0, which handleInputEvent ignores apart from moving the pointer.
int buttonIndex(Uint8 b) {
    switch (b) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
    }
}

// Any number other than 2 or 3 becomes the left button.
Uint8 sdlButton(int b) {
    switch (b) {
    case 2: return SDL_BUTTON_RIGHT;
    case 3: return SDL_BUTTON_MIDDLE;
    default: return SDL_BUTTON_LEFT;
    }
}

void pushUtf8(const char* s) {
    // Decode UTF-8 into code points for getChar.
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p) {
        unsigned cp = 0;
        int extra = 0;
        // Example: "é" is 0xC3 0xA9; the lead byte gives cp 0x03 with one extra byte, then (0x03
        // << 6) | 0x29 gives 0xE9. A stray continuation byte or an invalid lead byte is skipped.
        if (*p < 0x80) cp = *p;
        else if ((*p & 0xe0) == 0xc0) { cp = *p & 0x1f; extra = 1; }
        else if ((*p & 0xf0) == 0xe0) { cp = *p & 0x0f; extra = 2; }
        else if ((*p & 0xf8) == 0xf0) { cp = *p & 0x07; extra = 3; }
        else { ++p; continue; }
        ++p;
        // Stops early at a byte that is not a continuation, including the closing 0, so the outer
        // loop reads it next.
        for (int i = 0; i < extra && (*p & 0xc0) == 0x80; ++i, ++p) cp = (cp << 6) | (*p & 0x3f);
        if (chars.size() < 256) chars.push_back(static_cast<int>(cp));
    }
}

// 0 when no window is open.
Uint32 windowId() { return sdlWindow() ? SDL_GetWindowID(sdlWindow()) : 0; }

// Pointer coordinates stay far inside what an int holds, whatever a script or
// the window reports: the game turns them into ints.
const float kCoordLimit = 1e6f;
// NaN becomes 0, and 2e9 becomes 1e6.
float bounded(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, -kCoordLimit, kCoordLimit); }
Sint32 windowCoord(float w) { return static_cast<Sint32>(std::lround(bounded(w))); }

void pointerAt(float wx, float wy) {
    windowToVirtual(wx, wy, mx, my);
    mx = bounded(mx);
    my = bounded(my);
}
}  // namespace

void handleInputEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN: {
        int k = e.key.keysym.sym;
        // A held key's repeats keep it down but add no hit.
        if (!e.key.repeat) hits[k] += 1;
        down.insert(k);
        // These keys also queue control codes 8, 13 and 27, so getChar also reports editing keys.
        if (k == SDLK_BACKSPACE) chars.push_back(8);
        else if (k == SDLK_RETURN || k == SDLK_KP_ENTER) chars.push_back(13);
        else if (k == SDLK_ESCAPE) chars.push_back(27);
        break;
    }
    case SDL_KEYUP: down.erase(e.key.keysym.sym); break;
    case SDL_TEXTINPUT: pushUtf8(e.text.text); break;
    case SDL_MOUSEMOTION: pointerAt(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN: {
        int b = buttonIndex(e.button.button);
        pointerAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (b) {
            mHits[b] += 1;
            mDown[b] = true;
        }
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        int b = buttonIndex(e.button.button);
        pointerAt(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        if (b) mDown[b] = false;
        break;
    }
    case SDL_MOUSEWHEEL: wheel += e.wheel.y; break;
    default: break;
    }
}

// Clears only what is held; pending hits, typed characters and the wheel stay, unlike flushKeys
// and flushMouse.
void releaseAllInput() {
    down.clear();
    for (bool& d : mDown) d = false;
}

int keyFromName(const std::string& name) {
    // A single character becomes its lowercase code, which for SDL letters and digits is their
    // keycode.
    if (name.size() == 1) return keyForChar(name[0]);
    SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
    return k == SDLK_UNKNOWN ? 0 : static_cast<int>(k);
}

int keyForChar(char c) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return static_cast<unsigned char>(c);
}

// Returns the count and forgets it, so a second call returns 0 until the next press.
int keyHit(int k) {
    auto it = hits.find(k);
    if (it == hits.end()) return 0;
    int n = it->second;
    hits.erase(it);
    return n;
}

bool keyDown(int k) { return down.count(k) != 0; }

int mouseHit(int b) {
    if (b < 1 || b > 3) return 0;
    int n = mHits[b];
    mHits[b] = 0;
    return n;
}

bool mouseDown(int b) { return b >= 1 && b <= 3 && mDown[b]; }
float mouseX() { return mx; }
float mouseY() { return my; }
int mouseZ() { return wheel; }
// Example: wheel 5 and wheelSeen 2 return 3, and a call right after returns 0.
int mouseZSpeed() {
    int d = wheel - wheelSeen;
    wheelSeen = wheel;
    return d;
}

void flushKeys() {
    hits.clear();
    down.clear();
    chars.clear();
}

void flushMouse() {
    for (int i = 0; i < 4; ++i) {
        mHits[i] = 0;
        mDown[i] = false;
    }
    // Leaves the wheel total as it is and only resets the point mouseZSpeed counts from.
    wheelSeen = wheel;
}

int getChar() {
    if (chars.empty()) return 0;
    int c = chars.front();
    chars.pop_front();
    return c;
}

void showPointer(bool on) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

// Stores the position at once instead of waiting for any motion event the warp may cause.
void movePointer(float vx, float vy) {
    mx = bounded(vx);
    my = bounded(vy);
    if (sdlWindow()) {
        float wx, wy;
        virtualToWindow(mx, my, wx, wy);
        SDL_WarpMouseInWindow(sdlWindow(), windowCoord(wx), windowCoord(wy));
    }
}

// The position reaches mouseX only when the queued event is handled; it goes out in window
// coordinates because pointerAt turns them back into virtual units.
void injectMouseMove(float vx, float vy) {
    float wx, wy;
    virtualToWindow(vx, vy, wx, wy);
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    e.motion.x = windowCoord(wx);
    e.motion.y = windowCoord(wy);
    SDL_PushEvent(&e);
}

void injectMouseButton(int button, bool isDown, float vx, float vy) {
    float wx, wy;
    virtualToWindow(vx, vy, wx, wy);
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = isDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId();
    e.button.button = sdlButton(button);
    e.button.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = windowCoord(wx);
    e.button.y = windowCoord(wy);
    SDL_PushEvent(&e);
}

void injectKey(int k, bool isDown) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = windowId();
    e.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = k;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(k);
    SDL_PushEvent(&e);
}

void injectText(const std::string& utf8) {
    // One event per character keeps each inside the event's small text buffer.
    size_t i = 0;
    while (i < utf8.size()) {
        size_t n = 1;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length; ASCII and stray bytes count as 1. The min keeps a
        // sequence cut short at the end inside the string, and the zeroed event keeps the text
        // ended by a 0.
        if (c >= 0xf0) n = 4;
        else if (c >= 0xe0) n = 3;
        else if (c >= 0xc0) n = 2;
        SDL_Event e;
        std::memset(&e, 0, sizeof e);
        e.type = SDL_TEXTINPUT;
        e.text.windowID = windowId();
        std::memcpy(e.text.text, utf8.data() + i, std::min(n, utf8.size() - i));
        SDL_PushEvent(&e);
        i += n;
    }
}

// A positive dy adds to the wheel total that mouseZ reports.
void injectWheel(int dy) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId();
    e.wheel.y = dy;
    SDL_PushEvent(&e);
}

}  // namespace plat
