#pragma once
// Shared by the platform's own sources only: the rest of the game never sees SDL.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"

namespace plat {

struct TTextureRef {
    SDL_Texture* tex = nullptr;
    ~TTextureRef();
};

struct TFontRef {
    TTF_Font* font = nullptr;
    int id = 0;  // text cache key, never reused
    ~TFontRef();
};

// A reader of a regular file only (see openRegularFile); null for anything else.
inline SDL_RWops* openRegularRW(const std::string& path) {
    FILE* f = openRegularFileStream(path);
    if (!f) return nullptr;
    SDL_RWops* rw = SDL_RWFromFP(f, SDL_TRUE);
    if (!rw) std::fclose(f);
    return rw;
}

SDL_Renderer* sdlRenderer();
SDL_Window* sdlWindow();
// Draws a texture region with the current drawing state. `dx, dy` is the
// drawing position in virtual units, `w, h` the unscaled size, `hx, hy` the
// handle; an `opaque` texture has no transparent pixel. `img`, the picture
// behind the texture, lets a turned picture be drawn from a made copy;
// `made`, the pixels of a texture we made ourselves, lets our own blitter draw it.
struct TSpriteSource;
void drawTextureRegion(SDL_Texture* tex, const SDL_Rect& src, float dx, float dy, float w, float h, float hx,
                       float hy, bool opaque = false, const TImage* img = nullptr, const TSpriteSource* made = nullptr);
// Makes a texture from a surface (premultiplying nothing: transparent pixels
// take their neighbours' colour so smooth scaling shows no dark fringes).
// With `opaque` given, a surface without any transparent pixel becomes a
// texture without alpha, and *opaque says whether it did.
SDL_Texture* textureFromSurface(SDL_Surface* s, bool bleedEdges, bool* opaque = nullptr);
void noteTextureCreated();
void noteTextureDestroyed();
// Called by the event pump when the window changed size.
void noteWindowResized();
// Frame counter, used by the text cache to evict strings not drawn lately.
uint64_t currentFrame();

}  // namespace plat
