#pragma once
#include <SDL.h>

namespace plat {
void handleInputEvent(const SDL_Event& e);
// Forgets held keys and buttons (the window lost focus: their release never comes).
void releaseAllInput();
}  // namespace plat
