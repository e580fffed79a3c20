#pragma once
// Shared by the platform's own sources only.
#include <SDL.h>

#include <cstdint>

#include "platform/spritecache.h"

namespace plat {

class TImage;

// Our own blitter for the software renderer: a picture scaled, turned,
// tinted and faded, blended (alpha or additive) straight into the window's
// surface. The renderer's own path makes a scratch surface for every tinted
// or scaled copy, which for hundreds of small sparks a frame costs more than
// all their pixels. Sampling is bilinear from a premultiplied copy of the
// frame, clamped at its edges as the renderer's smooth scaling is.
struct TBlitJob {
    SDL_Texture* tex = nullptr;
    const TImage* img = nullptr;  // the picture behind the texture (its pixels)
    SDL_Rect src{};               // the part of the texture drawn
    SDL_FRect dst{};              // where the part lands upright, in pixels
    float px = 0, py = 0;         // turning point inside dst
    float rot = 0;                // degrees, clockwise
    int flip = 0;                 // SDL_RendererFlip
    uint8_t r = 255, g = 255, b = 255, alpha = 255;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;  // BLEND or ADD
    SDL_Rect clip{};              // drawing limited to this, in pixels
    // BLEND only: the same picture added on top at this opacity, in the same
    // pass over the pixels (a glow drawn as a soft shape and its light).
    uint8_t light = 0;
    // Without `img`: the texture's own pixels (a picture we made and keep).
    TSpriteSource made{};
    // Upright at its own size: lands on the whole pixel the renderer cuts the
    // place to (toward zero), as the plain way would draw it.
    bool cut = false;
};

// Draws the job; false when it cannot be done here (another renderer, a
// target texture, an unknown surface format, no pixels): draw it the plain way.
bool blitSprite(SDL_Renderer* ren, SDL_Window* win, const TBlitJob& job);
// A texture goes away: its premultiplied copies with it.
void forgetBlitSources(SDL_Texture* tex);
void clearBlitSources();
// Eight pixels at a time where the machine has AVX2 (on unless
// STARLIT_NO_AVX2 is set); the same pixels either way. Switching on where it
// is missing does nothing.
bool blitWideAvailable();
void setBlitWide(bool on);
bool blitWide();

}  // namespace plat
