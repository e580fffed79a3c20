/*
 * Keeps one global drawing state that every call reads: window, renderer, virtual resolution,
 * origin, viewport, colour, alpha, blend, scale, rotation and handle. Positions are in virtual
 * units and become pixels by the ratio of output size to virtual size. cls only marks a clear as
 * pending; every other drawing call runs flushClear first, except an opaque upright picture that
 * covers the whole cleared area, which makes the clear unneeded. On the software renderer,
 * pictures can go through the sprite blitter, turned-sprite copies, scaled copies, per-image
 * shadow pictures and a reused black picture for dimming. flip flushes, presents, records frame
 * times and then paces the frame with TFramePacer.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/framepacer.h"
#include "platform/framestats.h"
#include "platform/log.h"
#include "platform/textrecord.h"
#include "platform/sdl_internal.h"
#include "platform/spriteblit.h"
#include "platform/spriteblitter.h"
#include "platform/scaledcache.h"
#include "platform/scaleddraw.h"
#include "platform/spritecache.h"

namespace plat {
namespace {

// The one drawing state; drawIntoTarget saves a copy of all of it and puts it back after drawing
// into a texture.
struct TGfxState {
    SDL_Window* win = nullptr;
    SDL_Renderer* ren = nullptr;
    bool vsync = false;
    int refresh = 60;
    // Refreshed from the renderer when the display opens or the window is resized.
    int outW = 1024, outH = 768;  // drawing surface in pixels
    float vw = 1024, vh = 768;    // virtual resolution
    // Origin: added to every drawn position in virtual units.
    float ox = 0, oy = 0;
    // Viewport in virtual units; only used while vpSet is true.
    int vpX = 0, vpY = 0, vpW = 0, vpH = 0;
    bool vpSet = false;
    // Tint applied to pictures and the colour of shapes.
    uint8_t r = 255, g = 255, b = 255;
    float alpha = 1;
    TBlend blend = BLEND_ALPHA;
    float sx = 1, sy = 1, rot = 0;
    float hx = 0, hy = 0;
    uint8_t clsR = 0, clsG = 0, clsB = 0;
    // Frames presented; cached text, sprites and copies note it to judge age.
    uint64_t frames = 0;
    // A clear not yet done: skipped when an opaque picture covers it first.
    bool clearPending = false;
    SDL_Rect clearRect{};
    uint8_t clearR = 0, clearG = 0, clearB = 0;
    double frameStartMs = -1;  // real time the current frame began (after the previous pacing wait)
    double frameStartCpu = 0;
    double lastPresentMonotonic = 0;
    bool resized = false;
    // Live textures: noteTextureCreated and noteTextureDestroyed keep the count.
    int textures = 0;
    bool fullScreen = false;
    bool software = false;  // the software renderer: scaled, turned and tinted pictures go through the sprite cache
    bool spriteBlit = false;  // blended pictures through our own blitter (software renderer only)
    bool spriteCut = false;   // and those upright at their own size on whole pixels, as the renderer cuts
    uint8_t light = 0;        // drawImageLit's additive pass, asked of the blitter
    bool lightDrawn = false;  // and the blitter drew it
} st;

// The real clock of the frame pacer.
struct TPacerClock : TFramePacer::TClock {
    double nowMs() override { return realMs(); }
    void sleepMs(double ms) override { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }
    void spin() override { std::this_thread::yield(); }
};

// Made on first use with the real clock, so it lives for the whole run.
TFramePacer& pacer() {
    static TPacerClock clock;
    static TFramePacer p(clock);
    return p;
}

// Pixels per virtual unit: a 2048-pixel surface showing 1024 units gives 2.
float pxScaleX() { return st.outW / st.vw; }
float pxScaleY() { return st.outH / st.vh; }

SDL_BlendMode sdlBlend(TBlend b) {
    switch (b) {
    case BLEND_LIGHT: return SDL_BLENDMODE_ADD;
    case BLEND_SOLID: return SDL_BLENDMODE_NONE;
    // BLEND_ALPHA and any other mode not listed blend by alpha.
    default: return SDL_BLENDMODE_BLEND;
    }
}

// Clamped and rounded: 0.5 gives 128, anything from 1 up gives 255.
uint8_t alphaByte(float a) {
    if (a <= 0) return 0;
    if (a >= 1) return 255;
    return static_cast<uint8_t>(a * 255.0f + 0.5f);
}

void refreshOutputSize() {
    if (!st.ren) return;
    int w = 0, h = 0;
    // A failed query or zero size keeps the previous size.
    if (SDL_GetRendererOutputSize(st.ren, &w, &h) == 0 && w > 0 && h > 0) {
        st.outW = w;
        st.outH = h;
    }
}

// The drawing area in pixels: the viewport, or the whole surface.
SDL_Rect clipPixels() {
    SDL_Rect r{0, 0, st.outW, st.outH};
    if (st.vpSet) {
        float sx = pxScaleX(), sy = pxScaleY();
        // Start floored and end ceiled, so a partly covered pixel stays inside: vpX 10, vpW 5 at
        // scale 1.5 gives x 15 and end ceil(22.5) = 23, width 8.
        r.x = static_cast<int>(std::floor(st.vpX * sx));
        r.y = static_cast<int>(std::floor(st.vpY * sy));
        r.w = static_cast<int>(std::ceil((st.vpX + st.vpW) * sx)) - r.x;
        r.h = static_cast<int>(std::ceil((st.vpY + st.vpH) * sy)) - r.y;
    }
    return r;
}

void applyClip() {
    if (!st.ren) return;
    if (!st.vpSet) {
        SDL_RenderSetClipRect(st.ren, nullptr);
        return;
    }
    const SDL_Rect r = clipPixels();
    SDL_RenderSetClipRect(st.ren, &r);
}

// Does the clear that cls() left pending; every drawing call but an opaque
// picture over the whole cleared area comes here first.
void flushClear() {
    // The pending flag is dropped first, so a nested call does nothing.
    if (!st.clearPending || !st.ren) return;
    st.clearPending = false;
    // The clear rectangle is already the clipped area in pixels; the clip is lifted for the fill
    // and the current one restored after.
    SDL_RenderSetClipRect(st.ren, nullptr);
    // No blending, so the clear colour replaces what is there whatever the current draw colour's
    // alpha.
    SDL_SetRenderDrawBlendMode(st.ren, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(st.ren, st.clearR, st.clearG, st.clearB, 255);
    SDL_RenderFillRect(st.ren, &st.clearRect);
    applyClip();
}

bool rectContains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// Rotates and scales a point of a shape given relative to its handle.
void transformPoint(float lx, float ly, float x, float y, float& outX, float& outY) {
    // Scale first, then rotation about the handle (the point's local origin), then position and
    // origin are added and the sum turned into pixels.
    float px = lx * st.sx, py = ly * st.sy;
    if (st.rot != 0) {
        float a = st.rot * static_cast<float>(M_PI) / 180.0f;
        float c = std::cos(a), s = std::sin(a);
        float rx = px * c - py * s;
        float ry = px * s + py * c;
        px = rx;
        py = ry;
    }
    outX = (x + st.ox + px) * pxScaleX();
    outY = (y + st.oy + py) * pxScaleY();
}

bool fullyOpaque(const SDL_Surface* s) {
    // Formats other than 32 bits count as not opaque; 32 bits without an alpha mask count as
    // opaque.
    if (s->format->BytesPerPixel != 4) return false;
    const uint32_t amask = s->format->Amask;
    if (!amask) return true;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & amask) != amask) return false;
    }
    return true;
}

void bleedTransparentEdges(SDL_Surface* s) {
    // Fully transparent pixels next to visible ones take the visible colour, so
    // smooth scaling does not blend in the black of the empty pixels.
    if (s->format->BytesPerPixel != 4) return;
    const int w = s->w, h = s->h;
    auto* px = static_cast<uint32_t*>(s->pixels);
    const int pitch = s->pitch / 4;
    const uint32_t amask = s->format->Amask;
    // The neighbours are read from a copy, so a pixel filled in this pass never feeds its
    // neighbours.
    std::vector<uint32_t> src(px, px + static_cast<size_t>(pitch) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t p = src[static_cast<size_t>(y) * pitch + x];
            if (p & amask) continue;
            unsigned rs = 0, gs = 0, bs = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                int yy = y + dy;
                if (yy < 0 || yy >= h) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx;
                    // The eight neighbours inside the picture; the pixel itself is skipped.
                    if (xx < 0 || xx >= w || (dx == 0 && dy == 0)) continue;
                    uint32_t q = src[static_cast<size_t>(yy) * pitch + xx];
                    if (!(q & amask)) continue;
                    uint8_t r, g, b, a;
                    SDL_GetRGBA(q, s->format, &r, &g, &b, &a);
                    rs += r;
                    gs += g;
                    bs += b;
                    ++n;
                }
            }
            // The average of the visible neighbours with alpha 0: two neighbours of red 200 and
            // 100 give red 150, still fully transparent. Pixels with no visible neighbour stay as
            // they were.
            if (n) px[static_cast<size_t>(y) * pitch + x] = SDL_MapRGBA(s->format, rs / n, gs / n, bs / n, 0);
        }
    }
}

PImage imageFromSurface(SDL_Surface* surf, const std::string& path) {
    bool opaque = false;
    // Edges bled, and asked whether the picture is fully opaque.
    SDL_Texture* tex = textureFromSurface(surf, true, &opaque);
    if (!tex) return nullptr;
    auto img = std::make_shared<TImage>();
    img->opaque = opaque;
    img->tex = std::make_shared<TTextureRef>();
    img->tex->tex = tex;
    img->texWidth = surf->w;
    img->texHeight = surf->h;
    img->width = surf->w;
    img->height = surf->h;
    img->path = path;
    return img;
}

SDL_Surface* loadSurface(const std::string& path) {
    SDL_RWops* rw = openRegularRW(path);
    // freesrc 1: the stream is closed by the load.
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return nullptr;
    // Converted to 32-bit ARGB, so later code can read alpha as the top byte of each pixel word.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

}  // namespace

// The sprite and scaled-copy caches key on the texture pointer, so their entries go before the
// texture does.
TTextureRef::~TTextureRef() {
    if (tex) {
        forgetSprites(tex);
        forgetScaledCopies(tex);
        SDL_DestroyTexture(tex);
        noteTextureDestroyed();
    }
}

SDL_Renderer* sdlRenderer() { return st.ren; }
SDL_Window* sdlWindow() { return st.win; }
void noteTextureCreated() { ++st.textures; }
void noteTextureDestroyed() { --st.textures; }
int liveTextures() { return st.textures; }
uint64_t currentFrame() { return st.frames; }

void noteWindowResized() {
    flushClear();
    refreshOutputSize();
    applyClip();
    st.resized = true;
}

bool takeDisplayResized() {
    bool r = st.resized;
    st.resized = false;
    return r;
}

// Bleeds transparent edges when asked; reports through `opaque`, when given, whether the texture
// was made without alpha.
SDL_Texture* textureFromSurface(SDL_Surface* s, bool bleedEdges, bool* opaque) {
    if (!st.ren || !s) return nullptr;
    // Pixels are read and changed only while the surface is locked, when it needs locking.
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    // Opacity is checked only when the caller asks for it; a fully opaque picture is never bled.
    const bool solid = opaque && fullyOpaque(s);
    if (bleedEdges && !solid) bleedTransparentEdges(s);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_Texture* t = nullptr;
    if (solid) {
        // Without an alpha channel, in the layout of the window's pixels: a
        // straight copy where nothing shows through.
        if (SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB888, 0)) {
            t = SDL_CreateTextureFromSurface(st.ren, rgb);
            SDL_FreeSurface(rgb);
        }
    }
    // True only when the alpha-free texture was made; if that failed, the surface is made into a
    // texture as it is and reported not opaque.
    if (opaque) *opaque = t != nullptr;
    if (!t) t = SDL_CreateTextureFromSurface(st.ren, s);
    if (!t) return nullptr;
    // Every texture is set to alpha blend and smooth scaling; drawing may change the blend mode
    // per call.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    noteTextureCreated();
    return t;
}

// ---- display ----------------------------------------------------------------

bool openDisplay(int width, int height, bool fullScreen, const std::string& title) {
    // Video is initialised on first use.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        debugLog(std::string("video init failed: ") + SDL_GetError());
        return false;
    }
    // The first call makes the window and renderer; later calls only change full screen, size and
    // position of the same window.
    if (!st.win) {
        Uint32 flags = SDL_WINDOW_RESIZABLE;
        if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        st.win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
        if (!st.win) {
            debugLog(std::string("window failed: ") + SDL_GetError());
            return false;
        }
        const char* want = SDL_getenv("STARLIT_RENDERER");
        bool software = want && std::strcmp(want, "software") == 0;
        const char* drv = SDL_GetCurrentVideoDriver();
        // The dummy video driver always gets the software renderer.
        if (drv && std::strcmp(drv, "dummy") == 0) software = true;
        // An accelerated renderer with vsync is tried first; failing that, or when software was
        // asked for, the software renderer.
        if (!software) st.ren = SDL_CreateRenderer(st.win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!st.ren) st.ren = SDL_CreateRenderer(st.win, -1, SDL_RENDERER_SOFTWARE);
        if (!st.ren) {
            debugLog(std::string("renderer failed: ") + SDL_GetError());
            SDL_DestroyWindow(st.win);
            st.win = nullptr;
            return false;
        }
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(st.ren, &info) == 0) {
            st.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            const char* off = SDL_getenv("STARLIT_NO_SPRITE_CACHE");  // for measuring the plain way
            // The software paths (sprite cache and copies) are used only on the software renderer,
            // and not when STARLIT_NO_SPRITE_CACHE is non-empty.
            st.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0 && !(off && *off);
        }
        SDL_DisplayMode mode;
        // The refresh stays 60 when the display mode gives none.
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) st.refresh = mode.refresh_rate;
        debugLog("display opened: renderer " + rendererName() + (st.vsync ? ", vsync" : "") + ", refresh " +
                 std::to_string(st.refresh) + " Hz");
        // The display's own waiting is worth trusting only near 60 Hz; the
        // pacer then checks that it really happens.
        pacer().setVsyncClaimed(st.vsync && st.refresh >= 59 && st.refresh <= 61);
    } else {
        SDL_SetWindowFullscreen(st.win, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        // In full screen the desktop size is used; the given size applies only to a window.
        if (!fullScreen) {
            SDL_SetWindowSize(st.win, width, height);
            SDL_SetWindowPosition(st.win, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }
    st.fullScreen = fullScreen;
    refreshOutputSize();
    return true;
}

bool displayOpen() { return st.ren != nullptr; }

void setWindowSize(int w, int h) {
    if (!st.win || w <= 0 || h <= 0) return;
    SDL_SetWindowSize(st.win, w, h);
    // Updates the output size and clip and marks the display resized.
    noteWindowResized();
}
bool isFullScreen() { return st.fullScreen; }

namespace {
void dropDimPicture();
}  // namespace

void closeDisplay() {
    // A clear still pending is dropped with the renderer.
    st.clearPending = false;
    clearSprites();
    clearScaledCopies();
    // The cached pictures hold textures of this renderer, so they go first.
    dropDimPicture();
    if (st.ren) SDL_DestroyRenderer(st.ren);
    if (st.win) SDL_DestroyWindow(st.win);
    st.ren = nullptr;
    st.win = nullptr;
}

std::string rendererName() {
    SDL_RendererInfo info;
    if (st.ren && SDL_GetRendererInfo(st.ren, &info) == 0) return info.name;
    return "none";
}

void setWindowTitle(const std::string& title) {
    if (st.win) SDL_SetWindowTitle(st.win, title.c_str());
}

void setWindowIcon(const std::string& pngPath) {
    if (!st.win) return;
    SDL_RWops* rw = openRegularRW(pngPath);
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return;
    SDL_SetWindowIcon(st.win, s);
    SDL_FreeSurface(s);
}

void desktopSize(int& w, int& h) {
    w = 1024;
    h = 768;
    // Falls back to 1024 x 768 when video cannot start or the desktop mode is unknown.
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        w = mode.w;
        h = mode.h;
    }
}

int displayWidth() { return st.outW; }
int displayHeight() { return st.outH; }

// ---- drawing state ------------------------------------------------------------

void setVirtualResolution(float w, float h) {
    // Sizes of zero or less are ignored.
    if (w <= 0 || h <= 0) return;
    st.vw = w;
    st.vh = h;
    // The clip in pixels depends on the virtual size, so it is worked out again.
    applyClip();
}
float virtualWidth() { return st.vw; }
float virtualHeight() { return st.vh; }

void setOrigin(float x, float y) {
    st.ox = x;
    st.oy = y;
}
void getOrigin(float& x, float& y) {
    x = st.ox;
    y = st.oy;
}

void setViewport(int x, int y, int w, int h) {
    st.vpX = x;
    st.vpY = y;
    st.vpW = w;
    st.vpH = h;
    // Takes effect as a pixel clip at once; there is no call here that removes the viewport.
    st.vpSet = true;
    applyClip();
}
void getViewport(int& x, int& y, int& w, int& h) {
    if (!st.vpSet) {
        x = 0;
        y = 0;
        // Without a viewport the whole virtual screen, rounded up to whole units.
        w = static_cast<int>(std::ceil(st.vw));
        h = static_cast<int>(std::ceil(st.vh));
        return;
    }
    x = st.vpX;
    y = st.vpY;
    w = st.vpW;
    h = st.vpH;
}

void setColor(int r, int g, int b) {
    // Channels are clamped to 0..255.
    st.r = static_cast<uint8_t>(std::clamp(r, 0, 255));
    st.g = static_cast<uint8_t>(std::clamp(g, 0, 255));
    st.b = static_cast<uint8_t>(std::clamp(b, 0, 255));
}
void getColor(int& r, int& g, int& b) {
    r = st.r;
    g = st.g;
    b = st.b;
}
void setAlpha(float a) { st.alpha = a; }
float getAlpha() { return st.alpha; }
void setBlend(TBlend b) { st.blend = b; }
TBlend getBlend() { return st.blend; }
void setScale(float sx, float sy) {
    st.sx = sx;
    st.sy = sy;
}
void getScale(float& sx, float& sy) {
    sx = st.sx;
    sy = st.sy;
}
void setRotation(float d) { st.rot = d; }
void setSpriteBlitter(bool on, bool cut) {
    // The variable is read once; when set, the blitter stays off whatever is asked.
    static const bool off = SDL_getenv("STARLIT_NO_SPRITE_BLIT") != nullptr;  // for measuring the plain way
    st.spriteBlit = on && !off;
    // Cutting is only ever on along with the blitter.
    st.spriteCut = st.spriteBlit && cut;
}
bool spriteBlitter() { return st.spriteBlit; }
bool spriteBlitterCuts() { return st.spriteCut; }
float getRotation() { return st.rot; }
void setHandle(float x, float y) {
    st.hx = x;
    st.hy = y;
}
void getHandle(float& x, float& y) {
    x = st.hx;
    y = st.hy;
}
void setClsColor(int r, int g, int b) {
    st.clsR = static_cast<uint8_t>(std::clamp(r, 0, 255));
    st.clsG = static_cast<uint8_t>(std::clamp(g, 0, 255));
    st.clsB = static_cast<uint8_t>(std::clamp(b, 0, 255));
}

// Origin, viewport and clear colour are left as they are.
void resetDrawState() {
    st.r = st.g = st.b = 255;
    st.alpha = 1;
    st.blend = BLEND_ALPHA;
    st.sx = st.sy = 1;
    st.rot = 0;
    st.hx = st.hy = 0;
}

// ---- images -----------------------------------------------------------------

PImage loadImage(const std::string& path, int) {
    // Textures need the renderer, so images load only while the display is open; the second
    // argument is not used.
    if (!st.ren) return nullptr;
    SDL_Surface* s = loadSurface(path);
    if (!s) return nullptr;
    PImage img = imageFromSurface(s, path);
    SDL_FreeSurface(s);
    return img;
}

// Cells are read row by row from the top left of the picture.
PImage loadAnimImage(const std::string& path, int cellW, int cellH, int first, int count, int flags) {
    PImage img = loadImage(path, flags);
    if (!img) return nullptr;
    // A bad cell size leaves the whole picture as one frame.
    if (cellW <= 0 || cellH <= 0 || count <= 0 || cellW > img->texWidth || cellH > img->texHeight) return img;
    img->cols = std::max(1, img->texWidth / cellW);
    int rows = std::max(1, img->texHeight / cellH);
    int cells = img->cols * rows;
    first = std::clamp(first, 0, cells - 1);
    img->firstCell = first;
    // A 256 x 64 picture in 32 x 32 cells has 8 columns and 16 cells; first 14 with count 5 gives
    // only 2 frames.
    img->frames = std::max(1, std::min(count, cells - first));
    img->width = cellW;
    img->height = cellH;
    return img;
}

bool imageFileSize(const std::string& path, int& w, int& h) {
    w = h = 0;
    SDL_RWops* rw = openRegularRW(path);
    SDL_Surface* s = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!s) return false;
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    return true;
}

PImage createImage(int w, int h, const uint32_t* rgba) {
    if (!st.ren || w <= 0 || h <= 0) return nullptr;
    // The input is 4 bytes per pixel in red, green, blue, alpha order, w * h pixels, mapped into a
    // 32-bit ARGB surface with its own row pitch.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const auto* bytes = reinterpret_cast<const uint8_t*>(rgba);
    auto* dst = static_cast<uint32_t*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        const uint8_t* p = bytes + i * 4;
        dst[(i / w) * (s->pitch / 4) + i % w] = SDL_MapRGBA(s->format, p[0], p[1], p[2], p[3]);
    }
    // imageFromSurface bleeds the surface's transparent edges in place.
    PImage img = imageFromSurface(s, "");
    if (img) {
        // Kept (before the edges are bled) so that its shadows can be made.
        auto argb = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(w) * h);
        // The same pixels repacked as ARGB words from the caller's bytes, so the kept copy is the
        // unbled picture.
        for (int i = 0; i < w * h; ++i) {
            const uint8_t* p = bytes + i * 4;
            (*argb)[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
        }
        // sourcePixels prefers these to reloading a file; the image has no path.
        img->generated = argb;
    }
    SDL_FreeSurface(s);
    return img;
}

namespace {
// While true, drawing calls return at once; drawIntoTarget lifts it for its own drawing.
bool drawingIsOff = false;
}  // namespace

void setDrawingOff(bool off) { drawingIsOff = off; }
bool drawingOff() { return drawingIsOff; }

namespace {
// Points the drawing at `t` (w x h units, origin 0, drawing state reset,
// clipped to `clip` when given), runs `draw` and points it back at the
// screen; the drawing state comes back as it was.
bool drawIntoTarget(SDL_Texture* t, int w, int h, const SDL_Rect* clip, const std::function<void()>& draw,
                    const std::function<void()>& first = {}, const std::function<void()>& last = {}) {
    // The current target (null for the screen) is put back after the drawing.
    SDL_Texture* screen = SDL_GetRenderTarget(st.ren);
    if (SDL_SetRenderTarget(st.ren, t) != 0) return false;
    // A full copy of the state, restored after the drawing.
    const TGfxState saved = st;
    st.outW = w;
    st.outH = h;
    // One unit is one pixel of the target.
    st.vw = static_cast<float>(w);
    st.vh = static_cast<float>(h);
    st.ox = st.oy = 0;
    // A clip given is a viewport in the target's pixels.
    st.vpSet = clip != nullptr;
    if (clip) {
        st.vpX = clip->x;
        st.vpY = clip->y;
        st.vpW = clip->w;
        st.vpH = clip->h;
    }
    applyClip();
    resetDrawState();
    // `first` runs after the state reset, before the drawing.
    if (first) first();
    // A picture kept for later frames is made whole even while drawing is off.
    const bool wasOff = drawingIsOff;
    drawingIsOff = false;
    draw();
    drawingIsOff = wasOff;
    // A cls made during the drawing lands in the target before it is unbound.
    flushClear();
    // `last` runs while the target is still bound, so it can read the target's pixels.
    if (last) last();
    SDL_SetRenderTarget(st.ren, screen);
    // The drawing state comes back as it was; counters move on.
    const int textures = st.textures;
    st = saved;
    // The texture count made inside the drawing is kept; everything else goes back.
    st.textures = textures;
    // The restored viewport is applied to the screen again.
    applyClip();
    return true;
}
}  // namespace

PImage renderToImage(int w, int h, const std::function<void()>& draw, bool opaque) {
    if (!st.ren || w <= 0 || h <= 0 || !SDL_RenderTargetSupported(st.ren)) return nullptr;
    // A clear pending on the screen is done before the target is bound.
    flushClear();
    // Opaque layers have no alpha channel; transparent ones are ARGB.
    SDL_Texture* t = SDL_CreateTexture(st.ren, opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    noteTextureCreated();
    auto img = std::make_shared<TImage>();
    // Owned by the image from here, so the texture is freed if the drawing fails and the image is
    // dropped.
    img->tex = std::make_shared<TTextureRef>();
    img->tex->tex = t;
    img->texWidth = img->width = w;
    img->texHeight = img->height = h;
    img->opaque = opaque;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    // Blending into a transparent picture leaves its colours multiplied by
    // their alpha; drawn so, soft edges would come out dark. A transparent
    // layer is read back and kept with plain colours instead.
    SDL_Surface* plain = nullptr;
    auto clear = [&] {
        SDL_SetRenderDrawBlendMode(st.ren, SDL_BLENDMODE_NONE);
        // Opaque layers start black, transparent ones fully transparent.
        SDL_SetRenderDrawColor(st.ren, 0, 0, 0, opaque ? 255 : 0);
        SDL_RenderClear(st.ren);
    };
    auto readBack = [&] {
        // Opaque layers stay as drawn, with the target texture still bound.
        if (opaque) return;
        plain = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (plain && SDL_RenderReadPixels(st.ren, nullptr, SDL_PIXELFORMAT_ARGB8888, plain->pixels, plain->pitch) == 0) {
            for (int y = 0; y < h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(plain->pixels) + y * plain->pitch);
                for (int x = 0; x < w; ++x) {
                    const uint32_t p = row[x], a = p >> 24;
                    // Alpha 0 and 255 need no change.
                    if (a == 0 || a == 255) continue;
                    // Colour divided back by alpha, rounded and capped: alpha 128 with a stored 64
                    // gives (64 * 255 + 64) / 128 = 128.
                    auto un = [&](int shift) { return std::min(255u, (((p >> shift) & 0xffu) * 255 + a / 2) / a) << shift; };
                    row[x] = (a << 24) | un(16) | un(8) | un(0);
                }
            }
        } else if (plain) {
            SDL_FreeSurface(plain);
            plain = nullptr;
        }
    };
    if (!drawIntoTarget(t, w, h, nullptr, draw, clear, readBack)) return nullptr;
    if (plain) {
        bool solid = false;
        // If the new texture fails, the target texture stays, its colours still multiplied by
        // alpha.
        if (SDL_Texture* kept = textureFromSurface(plain, false, &solid)) {
            SDL_DestroyTexture(t);
            // The new texture was counted by textureFromSurface; the target texture leaves the
            // count.
            noteTextureDestroyed();
            img->tex->tex = kept;
            img->opaque = solid;
        }
        SDL_FreeSurface(plain);
    }
    return img;
}

bool redrawImagePart(const PImage& img, int x, int y, int w, int h, const std::function<void()>& draw) {
    // Only opaque images are redrawn: blending into a transparent texture would need the readback
    // of renderToImage.
    if (!st.ren || !img || !img->tex || !img->tex->tex || !img->opaque || w <= 0 || h <= 0) return false;
    int access = 0;
    // Only a texture that can be a render target; opaque images from renderToImage keep theirs.
    if (SDL_QueryTexture(img->tex->tex, nullptr, &access, nullptr, nullptr) != 0 || access != SDL_TEXTUREACCESS_TARGET)
        return false;
    flushClear();
    const SDL_Rect clip{x, y, w, h};
    // The clip limits the drawing to the part; draw works in the image's pixels and nothing is
    // cleared first.
    return drawIntoTarget(img->tex->tex, img->width, img->height, &clip, draw);
}

void setImageHandle(const PImage& img, float x, float y) {
    if (!img) return;
    img->handleX = x;
    img->handleY = y;
}

void midHandleImage(const PImage& img) {
    if (!img) return;
    // Centre of one frame, not of the whole sheet.
    img->handleX = img->width / 2.0f;
    img->handleY = img->height / 2.0f;
}

int TImage::alphaAt(int x, int y, int frame) const {
    // Outside the frame, or a frame out of range, gives 0.
    if (x < 0 || y < 0 || x >= width || y >= height || frame < 0 || frame >= frames) return 0;
    // Alpha is read from the image's file on the first call and kept as one byte per pixel; an
    // image without a readable file keeps an empty table and always gives 0.
    if (!pixels) {
        pixels = std::make_shared<std::string>();
        SDL_Surface* s = loadSurface(path);
        if (s) {
            pixels->resize(static_cast<size_t>(s->w) * s->h);
            for (int yy = 0; yy < s->h; ++yy)
                for (int xx = 0; xx < s->w; ++xx) {
                    uint32_t p = static_cast<uint32_t*>(s->pixels)[yy * (s->pitch / 4) + xx];
                    (*pixels)[static_cast<size_t>(yy) * s->w + xx] = static_cast<char>(p >> 24);
                }
            SDL_FreeSurface(s);
        }
    }
    // The cell is found as in frameRect, then the point inside it.
    int cell = firstCell + frame;
    int px = (cell % cols) * width + x;
    int py = (cell / cols) * height + y;
    if (pixels->empty() || px >= texWidth || py >= texHeight) return 0;
    return static_cast<uint8_t>((*pixels)[static_cast<size_t>(py) * texWidth + px]);
}

namespace {
// A small picture turned as a textured quad: the renderer's own turn makes
// scratch surfaces on every draw, which for a fragment of a dozen pixels
// costs far more than its pixels.
bool drawQuad(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, float px, float py, int flip, uint8_t alpha,
              SDL_BlendMode mode) {
    int tw = 0, th = 0;
    // The texture's size turns pixel positions into the 0..1 texture coordinates of the vertices.
    if (SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return false;
    const float a = st.rot * static_cast<float>(M_PI) / 180.0f, c = std::cos(a), s = std::sin(a);
    float u0 = static_cast<float>(src.x) / static_cast<float>(tw), u1 = static_cast<float>(src.x + src.w) / static_cast<float>(tw);
    float v0 = static_cast<float>(src.y) / static_cast<float>(th), v1 = static_cast<float>(src.y + src.h) / static_cast<float>(th);
    // A flip swaps the coordinates, not the corners.
    if (flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
    if (flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
    const float xs[4] = {0, dst.w, dst.w, 0}, ys[4] = {0, 0, dst.h, dst.h};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        const float ox = xs[i] - px, oy = ys[i] - py;
        // Each corner is turned about (px, py), measured from the top left of dst.
        v[i].position = SDL_FPoint{dst.x + px + ox * c - oy * s, dst.y + py + ox * s + oy * c};
        // Tint and alpha go in the vertex colour, so the texture's own modulation is set neutral
        // below.
        v[i].color = SDL_Color{st.r, st.g, st.b, alpha};
        v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, mode);
    // Two triangles, 0-1-2 and 0-2-3, cover the quad.
    static const int order[6] = {0, 1, 2, 0, 2, 3};
    return SDL_RenderGeometry(st.ren, tex, v, 4, order, 6) == 0;
}

// A turned picture on the software renderer: drawn from its made copy (see
// spritecache.h), or upright when the turn is too small to see; false when
// it is drawn the plain way. `px, py` is the turning point inside `dst`,
// all in pixels.
bool drawTurned(SDL_Texture* tex, const TImage* img, const SDL_Rect& src, const SDL_FRect& dst, float px, float py,
                int flip, uint8_t alpha, SDL_BlendMode mode) {
    // The picture's centre turns about the handle; whatever is drawn is centred there.
    auto place = [&](float bw, float bh) {
        // The picture's centre, turned about the handle, gives where a box of bw x bh is centred.
        const float a = st.rot * static_cast<float>(M_PI) / 180.0f, c = std::cos(a), s = std::sin(a);
        const float ox = dst.w / 2 - px, oy = dst.h / 2 - py;
        return SDL_FRect{dst.x + px + ox * c - oy * s - bw / 2, dst.y + py + ox * s + oy * c - bh / 2, bw, bh};
    };
    // Step 0 is a turn too small to show: drawn upright, moved to where the turned centre lands.
    const int step = spriteRotStep(st.rot);
    if (step == 0) {
        SDL_SetTextureColorMod(tex, st.r, st.g, st.b);
        SDL_SetTextureAlphaMod(tex, alpha);
        SDL_SetTextureBlendMode(tex, mode);
        const SDL_FRect at = place(dst.w, dst.h);
        SDL_RenderCopyExF(st.ren, tex, &src, &at, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return true;
    }
    // Turned and tinted once at the picture's own size; the draw only scales.
    // A stretched picture, a large one and one without its pixels go the plain way.
    const float sx = dst.w / static_cast<float>(src.w), sy = dst.h / static_cast<float>(src.h);
    // Blended pictures smaller than kSpriteMinArea are drawn as a turned quad.
    if (mode != SDL_BLENDMODE_NONE && src.w * src.h < kSpriteMinArea && drawQuad(tex, src, dst, px, py, flip, alpha, mode))
        return true;
    // The cached copy needs pixels, blending, an area between the sprite limits and a near-even
    // scale, within 1% of sx.
    if (!img || mode == SDL_BLENDMODE_NONE || src.w * src.h > kSpriteMaxArea || src.w * src.h < kSpriteMinArea || sx <= 0 ||
        std::fabs(sx - sy) > 0.01f * sx)
        return false;
    const TSpriteSource from = spriteSourceOf(*img);
    if (!from.pixels) return false;
    // The key holds the texture, the source part, the turn step, the flip and the tint rounded by
    // spriteTint.
    const TSpriteKey key{tex, src.x, src.y, src.w, src.h, step, flip, spriteTint(st.r), spriteTint(st.g), spriteTint(st.b)};
    const TSprite* sp = spriteFor(st.ren, key, from, st.frames);
    if (!sp) return false;
    // Both sides are scaled by sx alone, since sx and sy differ by at most 1%.
    const SDL_FRect at = place(static_cast<float>(sp->w) * sx, static_cast<float>(sp->h) * sx);
    SDL_SetTextureAlphaMod(sp->tex, alpha);
    SDL_SetTextureBlendMode(sp->tex, mode);
    // Only the bands that hold anything, each cut to its filled columns. The
    // edges fall on whole pixels worked out alike for every band, so bands
    // meet without a gap or a row blended twice.
    const float k = at.w / static_cast<float>(sp->w);
    // A band shorter than 4 screen pixels is not worth drawing by bands.
    if (k * kSpriteBandRows < 4) {
        // Drawn small, the whole box costs little and no band rounds away.
        SDL_RenderCopyF(st.ren, sp->tex, nullptr, &at);
        return true;
    }
    for (const TSpriteBand& b : sp->bands) {
        // Bands that touch share an edge value, and both floor it alike, so they meet without a
        // gap or a row drawn twice.
        const float top = std::floor(at.y + static_cast<float>(b.y0) * k), bottom = std::floor(at.y + static_cast<float>(b.y1) * k);
        const float left = std::floor(at.x + static_cast<float>(b.x0) * k), right = std::floor(at.x + static_cast<float>(b.x1) * k);
        // A band rounded down to nothing is skipped.
        if (bottom <= top || right <= left) continue;
        const SDL_Rect part{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
        const SDL_FRect to{left, top, right - left, bottom - top};
        SDL_RenderCopyF(st.ren, sp->tex, &part, &to);
    }
    return true;
}
}  // namespace

void drawTextureRegion(SDL_Texture* tex, const SDL_Rect& src, float dx, float dy, float w, float h, float hx,
                       float hy, bool opaque, const TImage* img, const TSpriteSource* made) {
    // No renderer, no texture, no alpha or drawing off: nothing happens, a pending clear included.
    if (!st.ren || !tex || st.alpha <= 0 || drawingIsOff) return;
    float asx = std::fabs(st.sx), asy = std::fabs(st.sy);
    // A zero scale draws nothing.
    if (asx == 0 || asy == 0) return;
    int flip = SDL_FLIP_NONE;
    if (st.sx < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (st.sy < 0) flip |= SDL_FLIP_VERTICAL;
    // A negative scale flips the picture and mirrors the handle: width 32, handle 8 and scale -2
    // give (32 - 8) * 2 = 48.
    float hxs = (st.sx < 0 ? (w - hx) : hx) * asx;
    float hys = (st.sy < 0 ? (h - hy) : hy) * asy;
    const float psx = pxScaleX(), psy = pxScaleY();
    // The handle is subtracted in scaled units, then the whole is turned into pixels.
    SDL_FRect dst{(dx + st.ox - hxs) * psx, (dy + st.oy - hys) * psy, w * asx * psx, h * asy * psy};
    const uint8_t alpha = alphaByte(st.alpha);
    const bool upright = st.rot == 0 && flip == SDL_FLIP_NONE;
    // A picture without transparency, fully opaque and upright, hides what is
    // under it: no blending, and a clear it covers need not be done at all.
    SDL_BlendMode mode = sdlBlend(st.blend);
    // Only an opaque upright picture at full alpha in plain alpha blending is drawn with no
    // blending.
    if (opaque && upright && alpha == 255 && st.blend == BLEND_ALPHA) mode = SDL_BLENDMODE_NONE;
    if (st.clearPending) {
        // Covered both as given and as a renderer that cuts to whole pixels draws it.
        const SDL_Rect& c = st.clearRect;
        // The float rectangle truncated to whole pixels.
        const SDL_Rect cut{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                           static_cast<int>(dst.h)};
        // The clear may be skipped only if both rectangles and the clip contain it.
        const bool covers = dst.x <= c.x && dst.y <= c.y && dst.x + dst.w >= c.x + c.w && dst.y + dst.h >= c.y + c.h &&
                            rectContains(cut, c) && rectContains(clipPixels(), c);
        // A covering opaque picture makes the pending clear unneeded; anything else runs it first.
        if (mode == SDL_BLENDMODE_NONE && covers) st.clearPending = false;
        else flushClear();
    }
    // The blitter takes only blended pictures whose pixels it can reach, from the image or from a
    // made copy.
    if (st.software && st.spriteBlit && mode != SDL_BLENDMODE_NONE && (img || made)) {
        // The light pass is asked of the blitter only in alpha blending.
        const uint8_t light = mode == SDL_BLENDMODE_BLEND ? st.light : 0;
        const TBlitJob job{tex,  img,  src,   dst,  hxs * psx,    hys * psy, st.rot,           flip,
                           st.r, st.g, st.b,  alpha, mode,        clipPixels(), light, made ? *made : TSpriteSource{},
                           st.spriteCut};
        if (blitSprite(st.ren, st.win, job)) {
            // drawImageLit reads this to know whether its second pass is still needed.
            st.lightDrawn = light > 0;
            return;
        }
    }
    // A turn on the software renderer first tries the cached copy or quad; false falls through to
    // the plain turn.
    if (st.software && st.rot != 0 && drawTurned(tex, img, src, dst, hxs * psx, hys * psy, flip, alpha, mode)) return;
    SDL_SetTextureColorMod(tex, st.r, st.g, st.b);
    SDL_SetTextureAlphaMod(tex, alpha);
    SDL_SetTextureBlendMode(tex, mode);
    if (upright) {
        SDL_RenderCopyF(st.ren, tex, &src, &dst);
    } else {
        // The turning point in pixels, measured from dst's top left.
        SDL_FPoint c{hxs * psx, hys * psy};
        SDL_RenderCopyExF(st.ren, tex, &src, &dst, st.rot, &c, static_cast<SDL_RendererFlip>(flip));
    }
}

namespace {
bool frameRect(const PImage& img, int frame, SDL_Rect& r) {
    if (!img || !img->tex) return false;
    // A frame out of range is not drawn.
    if (frame < 0 || frame >= img->frames) return false;
    // Cells run row by row, starting at firstCell.
    int cell = img->firstCell + frame;
    r.x = (cell % img->cols) * img->width;
    r.y = (cell / img->cols) * img->height;
    r.w = img->width;
    r.h = img->height;
    return true;
}
}  // namespace

void drawImage(const PImage& img, float x, float y, int frame) {
    SDL_Rect src;
    if (!frameRect(img, frame, src)) return;
    drawTextureRegion(img->tex->tex, src, x, y, static_cast<float>(img->width), static_cast<float>(img->height),
                      img->handleX, img->handleY, img->opaque, img.get());
}

void drawImageLit(const PImage& img, float x, float y, float light, int frame) {
    const TBlend blend = st.blend;
    const float alpha = st.alpha;
    // The light amount for the blitter's one blend, only in alpha blending.
    st.light = blend == BLEND_ALPHA ? alphaByte(light) : 0;
    st.lightDrawn = false;
    drawImage(img, x, y, frame);
    st.light = 0;
    // Done when the blitter drew the light or there is none to add.
    if (st.lightDrawn || light <= 0) return;
    // Otherwise a second, additive pass at the light's alpha.
    setBlend(BLEND_LIGHT);
    setAlpha(light);
    drawImage(img, x, y, frame);
    setBlend(blend);
    setAlpha(alpha);
}

void drawImageRect(const PImage& img, float x, float y, float w, float h, int frame) {
    SDL_Rect src;
    if (!frameRect(img, frame, src) || img->width == 0 || img->height == 0) return;
    // The handle scales with the picture, as the picture is stretched around it.
    float hx = img->handleX * w / img->width, hy = img->handleY * h / img->height;
    drawTextureRegion(img->tex->tex, src, x, y, w, h, hx, hy, img->opaque, img.get());
}

void drawSubImageRect(const PImage& img, float x, float y, float w, float h, float sx, float sy, float sw, float sh,
                      float hx, float hy, int frame) {
    SDL_Rect src;
    if (!frameRect(img, frame, src)) return;
    // Clamp the part to the frame so a bad rectangle never reads a neighbour frame.
    float x0 = std::clamp(sx, 0.0f, static_cast<float>(img->width));
    float y0 = std::clamp(sy, 0.0f, static_cast<float>(img->height));
    float x1 = std::clamp(sx + sw, 0.0f, static_cast<float>(img->width));
    float y1 = std::clamp(sy + sh, 0.0f, static_cast<float>(img->height));
    // Parts under one pixel across are not drawn.
    if (x1 - x0 < 1 || y1 - y0 < 1) return;
    SDL_Rect part{src.x + static_cast<int>(x0), src.y + static_cast<int>(y0), static_cast<int>(x1 - x0),
                  static_cast<int>(y1 - y0)};
    drawTextureRegion(img->tex->tex, part, x, y, w, h, hx, hy, img->opaque, img.get());
}

// ---- shadows --------------------------------------------------------------------

struct TShadowCache {
    // Set once reading the pixels fails; it is never cleared, so no later call tries again.
    bool noSource = false;  // the picture's file cannot be read again: shadows are tinted copies
    struct TShadow {
        uint8_t alpha;
        std::shared_ptr<TTextureRef> tex;  // the image's layout, black, alpha scaled
    };
    // All frames of one shadow offset and alpha, each in a cell of frame size plus the offset,
    // frame composited over its shadow.
    struct TComposed {
        int dx, dy;
        uint8_t alpha;
        std::shared_ptr<TTextureRef> tex;  // frame f in cell f, each cell the frame over its shadow
        int cellW, cellH, cols;
        std::vector<uint32_t> pixels;  // the texture's (ARGB, cols * cellW a row), for our own blitter
        TSpriteSource made() const {
            const int pitch = cols * cellW;
            // Rows are the word count over the row length; an empty list gives 0 rows.
            return {pixels.data(), pitch, pitch > 0 ? static_cast<int>(pixels.size()) / pitch : 0};
        }
    };
    std::vector<TShadow> shadows;
    std::vector<TComposed> composed;
    // Filled by spriteSourceOf once and kept while the image lives.
    std::vector<uint32_t> source;  // the picture's pixels (ARGB), kept once it is drawn turned
};

namespace {
// Null in, null out, so a failed texture leaves an entry without one.
std::shared_ptr<TTextureRef> wrapTexture(SDL_Texture* t) {
    if (!t) return nullptr;
    auto ref = std::make_shared<TTextureRef>();
    ref->tex = t;
    return ref;
}

// The picture's pixels as loaded or made, when they still match the image.
SDL_Surface* sourcePixels(const TImage& img) {
    SDL_Surface* s = nullptr;
    // Made pixels are used only while their count matches the texture; the caller frees the
    // returned surface.
    if (img.generated && img.generated->size() == static_cast<size_t>(img.texWidth) * img.texHeight) {
        s = SDL_CreateRGBSurfaceWithFormat(0, img.texWidth, img.texHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (s)
            for (int y = 0; y < s->h; ++y)
                std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, img.generated->data() + y * s->w,
                            static_cast<size_t>(s->w) * 4);
        return s;
    }
    // No made pixels and no path: nothing to read.
    if (img.path.empty()) return nullptr;
    s = loadSurface(img.path);
    // A file that no longer matches the texture's size is refused.
    if (s && (s->w != img.texWidth || s->h != img.texHeight)) {
        SDL_FreeSurface(s);
        s = nullptr;
    }
    return s;
}

// Pitch is in bytes, so rows are stepped in bytes before indexing words.
uint32_t& pixelAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

TShadowCache& shadowCache(const TImage& img) {
    // Made on the first call and held by the image; its field can be set through a const image.
    if (!img.shadows) img.shadows = std::make_shared<TShadowCache>();
    return *img.shadows;
}

}  // namespace

TSpriteSource spriteSourceOf(const TImage& img) {
    TShadowCache& c = shadowCache(img);
    // Read once; after a failure only empty sources are returned.
    if (c.source.empty() && !c.noSource) {
        SDL_Surface* s = sourcePixels(img);
        if (!s) {
            c.noSource = true;
            return {};
        }
        c.source.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h));
        for (int y = 0; y < s->h; ++y)
            std::memcpy(c.source.data() + static_cast<size_t>(y) * s->w, static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                        static_cast<size_t>(s->w) * 4);
        SDL_FreeSurface(s);
    }
    if (c.source.empty()) return {};
    // Row length is the texture width: the pixels are copied without row padding.
    return {c.source.data(), img.texWidth};
}

namespace {

const TShadowCache::TShadow* shadowPicture(const TImage& img, uint8_t alpha) {
    TShadowCache& c = shadowCache(img);
    // Keyed by alpha; an entry made without a texture answers null at once.
    for (const auto& sh : c.shadows)
        if (sh.alpha == alpha) return sh.tex ? &sh : nullptr;
    if (c.noSource) return nullptr;
    SDL_Surface* s = sourcePixels(img);
    if (!s) {
        c.noSource = true;
        return nullptr;
    }
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t& p = pixelAt(s, x, y);
            // Colour set to black, alpha scaled with rounding: 255 at shadow alpha 128 gives 128.
            p = ((((p >> 24) * alpha + 127) / 255) << 24);
        }
    // The entry is kept even without a texture, so a failure is not retried.
    c.shadows.push_back({alpha, wrapTexture(textureFromSurface(s, false))});
    SDL_FreeSurface(s);
    return c.shadows.back().tex ? &c.shadows.back() : nullptr;
}

const TShadowCache::TComposed* composedPicture(const TImage& img, int dx, int dy, uint8_t alpha) {
    TShadowCache& c = shadowCache(img);
    // Keyed by offset and alpha; an entry without a texture answers null.
    for (const auto& cp : c.composed)
        if (cp.dx == dx && cp.dy == dy && cp.alpha == alpha) return cp.tex ? &cp : nullptr;
    if (c.noSource) return nullptr;
    // Offsets larger than the picture are not worth a picture of their own.
    if (std::abs(dx) > img.width || std::abs(dy) > img.height) return nullptr;
    SDL_Surface* src = sourcePixels(img);
    if (!src) {
        c.noSource = true;
        return nullptr;
    }
    // A cell is the frame plus the offset in each direction.
    TShadowCache::TComposed cp{dx, dy, alpha, nullptr, img.width + std::abs(dx), img.height + std::abs(dy), 1, {}};
    // Columns are capped so a row stays within 4096 pixels when cells are narrower: width 70 with
    // 10 frames gives min(58, 10) = 10 columns, one row.
    cp.cols = std::clamp(4096 / cp.cellW, 1, img.frames);
    const int rows = (img.frames + cp.cols - 1) / cp.cols;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, cp.cols * cp.cellW, rows * cp.cellH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out) {
        SDL_FillRect(out, nullptr, 0);
        // With dx 5 the frame is at column 0 and its shadow at 5; with dx -5 the frame is at 5 and
        // the shadow at 0.
        const int ix = std::max(0, -dx), iy = std::max(0, -dy);  // the frame in its cell
        const int sx = std::max(0, dx), sy = std::max(0, dy);    // the shadow in its cell
        auto framePixel = [&](int cell, int x, int y) -> uint32_t {
            // Outside the frame counts as fully transparent.
            if (x < 0 || y < 0 || x >= img.width || y >= img.height) return 0;
            return pixelAt(src, (cell % img.cols) * img.width + x, (cell / img.cols) * img.height + y);
        };
        for (int f = 0; f < img.frames; ++f) {
            const int cell = img.firstCell + f, ox = (f % cp.cols) * cp.cellW, oy = (f / cp.cols) * cp.cellH;
            for (int y = 0; y < cp.cellH; ++y)
                for (int x = 0; x < cp.cellW; ++x) {
                    // The frame over its shadow, as blending one over the other would give.
                    const uint32_t p = framePixel(cell, x - ix, y - iy);
                    const double ai = (p >> 24) / 255.0;
                    // The shadow's alpha is the frame's alpha at the shadowed point times the
                    // shadow alpha, rounded as in shadowPicture.
                    const double as = ((((framePixel(cell, x - sx, y - sy) >> 24) * alpha + 127) / 255)) / 255.0;
                    // Frame over a black shadow: alpha ai + as(1 - ai); colours are the frame's
                    // scaled by ai / ao, as the shadow adds only black.
                    const double ao = ai + as * (1 - ai);
                    if (ao <= 0) continue;
                    auto channel = [&](int shift) {
                        // With ai and as both 0.5, ao is 0.75 and a red of 200 becomes
                        // round(133.3) = 133.
                        return static_cast<uint32_t>(std::lround(((p >> shift) & 0xff) * ai / ao)) << shift;
                    };
                    pixelAt(out, ox + x, oy + y) =
                        (static_cast<uint32_t>(std::lround(ao * 255)) << 24) | channel(16) | channel(8) | channel(0);
                }
        }
        // Copied before the texture is made, which bleeds the surface's edges, so the blitter gets
        // the unbled pixels.
        cp.pixels.resize(static_cast<size_t>(out->w) * static_cast<size_t>(out->h));
        for (int y = 0; y < out->h; ++y)
            std::memcpy(cp.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(out->w),
                        static_cast<const uint8_t*>(out->pixels) + static_cast<size_t>(y) * static_cast<size_t>(out->pitch),
                        static_cast<size_t>(out->w) * 4);
        cp.tex = wrapTexture(textureFromSurface(out, true));
        SDL_FreeSurface(out);
    }
    SDL_FreeSurface(src);
    // Kept even without a texture, so a failure is not retried.
    c.composed.push_back(cp);
    return c.composed.back().tex ? &c.composed.back() : nullptr;
}
}  // namespace

namespace {
// A scaled or faded upright frame on the software renderer from its copy made
// at that size and opacity (scaledcache.h), over its shadow when `shadowA` is
// not 0; false when it is to be drawn the plain way.
bool drawFromScaledCopy(const PImage& img, const SDL_Rect& src, float x, float y, float dx, float dy, uint8_t shadowA) {
    static const bool plain = [] {
        const char* off = SDL_getenv("STARLIT_NO_SCALED_COPIES");  // for measuring the plain way
        return off && *off;
    }();
    // Our own blitter scales and fades in its one blend: no copy to make.
    if (plain || st.spriteBlit) return false;
    // Only upright, unflipped, untinted frames in a blended mode on the software renderer.
    if (!st.software || !st.ren || st.rot != 0 || st.sx <= 0 || st.sy <= 0 || st.blend == BLEND_SOLID ||
        st.r != 255 || st.g != 255 || st.b != 255)
        return false;
    const float psx = pxScaleX(), psy = pxScaleY();
    // Where and how large the renderer would put the frame, in whole pixels as it cuts them.
    const float fw = static_cast<float>(img->width) * st.sx * psx, fh = static_cast<float>(img->height) * st.sy * psy;
    // Sizes truncated to whole pixels, as the renderer cuts them.
    const int outW = static_cast<int>(fw), outH = static_cast<int>(fh);
    const uint8_t alpha = scaledAlpha(alphaByte(st.alpha));
    // Rounded down to nothing: drawn, as far as the caller knows, since there is nothing to show.
    if (outW <= 0 || outH <= 0 || alpha == 0) return true;
    // At its own size and fully opaque the plain draw is the fast one already.
    if (outW == src.w && outH == src.h && alpha == 255) return false;
    // Shadow offset in whole pixels; no shadow means no offset.
    const int pdx = shadowA ? static_cast<int>(std::lround(dx * psx)) : 0, pdy = shadowA ? static_cast<int>(std::lround(dy * psy)) : 0;
    const TSpriteSource from = spriteSourceOf(*img);
    if (!from.pixels) return false;
    const TScaledKey key{img->tex->tex, src.x, src.y, src.w, src.h, outW, outH, pdx, pdy, shadowA, alpha};
    const TScaledCopy* cp = scaledCopyFor(st.ren, key, from, st.frames);
    if (!cp) return false;
    flushClear();
    const float left = (x + st.ox - img->handleX * st.sx) * psx, top = (y + st.oy - img->handleY * st.sy) * psy;
    // The copy includes the shadow, so a shadow to the left or above moves the copy's corner by
    // its size.
    const SDL_FRect at{static_cast<float>(static_cast<int>(left) - std::max(0, -pdx)),
                       static_cast<float>(static_cast<int>(top) - std::max(0, -pdy)), static_cast<float>(cp->w),
                       static_cast<float>(cp->h)};
    SDL_SetTextureColorMod(cp->tex, 255, 255, 255);
    // Alpha and shadow are in the copy's pixels: modulation neutral.
    SDL_SetTextureAlphaMod(cp->tex, 255);
    SDL_SetTextureBlendMode(cp->tex, sdlBlend(st.blend));
    SDL_RenderCopyF(st.ren, cp->tex, nullptr, &at);
    return true;
}
}  // namespace

void drawImageAtSize(const PImage& img, float x, float y, int frame) {
    SDL_Rect src;
    if (!frameRect(img, frame, src) || st.alpha <= 0 || drawingIsOff) return;
    // Falls back to the plain draw whenever no copy serves.
    if (!drawFromScaledCopy(img, src, x, y, 0, 0, 0)) drawImage(img, x, y, frame);
}

void drawImageShadowed(const PImage& img, float x, float y, int frame, float dx, float dy, float shadowAlpha) {
    SDL_Rect src;
    if (!frameRect(img, frame, src) || st.alpha <= 0 || drawingIsOff) return;
    const uint8_t sa = alphaByte(shadowAlpha);
    const int idx = static_cast<int>(std::lround(dx)), idy = static_cast<int>(std::lround(dy));
    // At rest: alpha blend, no turn, scale 1, full alpha, white, whole-number offsets; then frame
    // and shadow go in one draw.
    const bool atRest = st.blend == BLEND_ALPHA && st.rot == 0 && st.sx == 1 && st.sy == 1 && alphaByte(st.alpha) == 255 &&
                        st.r == 255 && st.g == 255 && st.b == 255 && idx == dx && idy == dy;
    if (atRest) {
        if (const auto* cp = composedPicture(*img, idx, idy, sa)) {
            // Frames are at f in the composed sheet, counted without firstCell.
            const SDL_Rect cell{(frame % cp->cols) * cp->cellW, (frame / cp->cols) * cp->cellH, cp->cellW, cp->cellH};
            const TSpriteSource made = cp->made();
            // The handle moves by the frame's place in its cell, so the frame lands where a plain
            // draw would put it.
            drawTextureRegion(cp->tex->tex, cell, x, y, static_cast<float>(cp->cellW), static_cast<float>(cp->cellH),
                              img->handleX + std::max(0, -idx), img->handleY + std::max(0, -idy), false, nullptr,
                              made.pixels ? &made : nullptr);
            return;
        }
    } else if (st.blend == BLEND_ALPHA && sa > 0 && drawFromScaledCopy(img, src, x, y, dx, dy, sa)) {
        return;
    }
    const uint8_t r = st.r, g = st.g, b = st.b;
    // Our own blitter tints for nothing: the shadow is the picture in black.
    const auto* sh = st.software && st.spriteBlit ? nullptr : shadowPicture(*img, sa);
    if (sh) {
        // The shadow's alpha is in its pixels, and the current alpha still applies on top.
        st.r = st.g = st.b = 255;  // the picture is black already: no tint
        drawTextureRegion(sh->tex->tex, src, x + dx, y + dy, static_cast<float>(img->width),
                          static_cast<float>(img->height), img->handleX, img->handleY);
    } else {
        // Fallback: the picture itself tinted black at alpha times shadow alpha.
        const float a = st.alpha;
        st.r = st.g = st.b = 0;
        st.alpha = a * shadowAlpha;
        drawImage(img, x + dx, y + dy, frame);
        st.alpha = a;
    }
    st.r = r;
    st.g = g;
    st.b = b;
    // The frame is drawn last, over its shadow, in the caller's colour.
    drawImage(img, x, y, frame);
}

// ---- shapes -------------------------------------------------------------------

namespace {
// The software renderer blends a filled rectangle a channel at a time with a
// division per pixel; the same black over it as a picture with an alpha goes
// through its fast blitter, several times quicker. Screens dim and fade with
// black rectangles the size of the screen, so they go that way there.
struct TDimPicture {
    // The renderer the picture belongs to; another renderer means a new picture.
    SDL_Renderer* ren = nullptr;
    SDL_Texture* tex = nullptr;
    // Size of the black texture, grown to the largest area asked for and never shrunk.
    int w = 0, h = 0;
    bool software = false;
} dim;

void dropDimPicture() {
    if (dim.tex) {
        SDL_DestroyTexture(dim.tex);
        noteTextureDestroyed();
    }
    // Resets to no renderer too, so the next use checks the renderer again.
    dim = TDimPicture{};
}

bool drawDim(const SDL_FRect& r, uint8_t alpha) {
    if (dim.ren != st.ren) {
        dropDimPicture();
        dim.ren = st.ren;
        SDL_RendererInfo info;
        // Only the renderer named software gets the picture.
        dim.software = SDL_GetRendererInfo(st.ren, &info) == 0 && std::strcmp(info.name, "software") == 0;
    }
    if (!dim.software) return false;
    const int w = static_cast<int>(r.w), h = static_cast<int>(r.h);
    // Sizes are truncated, and only 1..8192 on each side are taken.
    if (w <= 0 || h <= 0 || w > 8192 || h > 8192) return false;
    if (!dim.tex || w > dim.w || h > dim.h) {
        if (dim.tex) {
            SDL_DestroyTexture(dim.tex);
            noteTextureDestroyed();
            dim.tex = nullptr;
        }
        // Grows to cover both the old size and the new request.
        const int tw = std::max(w, dim.w), th = std::max(h, dim.h);
        SDL_Texture* t = SDL_CreateTexture(st.ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, tw, th);
        if (!t) return false;
        noteTextureCreated();
        // All zero words in RGB888 are black.
        std::vector<uint32_t> black(static_cast<size_t>(tw) * th, 0);
        SDL_UpdateTexture(t, nullptr, black.data(), tw * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        dim.tex = t;
        dim.w = tw;
        dim.h = th;
    }
    SDL_SetTextureColorMod(dim.tex, 255, 255, 255);
    // The alpha mod gives the rectangle's alpha.
    SDL_SetTextureAlphaMod(dim.tex, alpha);
    const SDL_Rect src{0, 0, w, h};
    // Drawn at whole-pixel size from the top left of the texture.
    const SDL_FRect dst{r.x, r.y, static_cast<float>(w), static_cast<float>(h)};
    return SDL_RenderCopyF(st.ren, dim.tex, &src, &dst) == 0;
}
}  // namespace

void drawRect(float x, float y, float w, float h) {
    if (!st.ren || st.alpha <= 0 || drawingIsOff) return;
    flushClear();
    const uint8_t alpha = alphaByte(st.alpha);
    // Blending at full alpha is plain painting.
    const TBlend blend = st.blend == BLEND_ALPHA && alpha == 255 ? BLEND_SOLID : st.blend;
    SDL_SetRenderDrawBlendMode(st.ren, sdlBlend(blend));
    SDL_SetRenderDrawColor(st.ren, st.r, st.g, st.b, alpha);
    if (st.rot == 0) {
        float x0, y0, x1, y1;
        // Two corners turned through scale and handle; min and abs keep the rectangle right for
        // negative scales.
        transformPoint(-st.hx, -st.hy, x, y, x0, y0);
        transformPoint(w - st.hx, h - st.hy, x, y, x1, y1);
        SDL_FRect r{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
        // Black, blended rectangles try the dim picture first.
        if (blend == BLEND_ALPHA && st.r == 0 && st.g == 0 && st.b == 0 && drawDim(r, alpha)) return;
        SDL_RenderFillRectF(st.ren, &r);
        return;
    }
    // A turned rectangle is drawn as two triangles.
    SDL_Vertex v[4];
    const float lx[4] = {-st.hx, w - st.hx, w - st.hx, -st.hx};
    const float ly[4] = {-st.hy, -st.hy, h - st.hy, h - st.hy};
    for (int i = 0; i < 4; ++i) {
        transformPoint(lx[i], ly[i], x, y, v[i].position.x, v[i].position.y);
        v[i].color = SDL_Color{st.r, st.g, st.b, alphaByte(st.alpha)};
        v[i].tex_coord = SDL_FPoint{0, 0};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(st.ren, nullptr, v, 4, idx, 6);
}

void drawLine(float x1, float y1, float x2, float y2) {
    if (!st.ren || st.alpha <= 0 || drawingIsOff) return;
    flushClear();
    SDL_SetRenderDrawBlendMode(st.ren, sdlBlend(st.blend));
    SDL_SetRenderDrawColor(st.ren, st.r, st.g, st.b, alphaByte(st.alpha));
    float ax, ay, bx, by;
    transformPoint(-st.hx, -st.hy, x1, y1, ax, ay);
    // The second end relative to the first, so the handle moves both ends and scale and rotation
    // act about the first point.
    transformPoint(x2 - x1 - st.hx, y2 - y1 - st.hy, x1, y1, bx, by);
    SDL_RenderDrawLineF(st.ren, ax, ay, bx, by);
}

void drawOval(float x, float y, float w, float h) {
    if (!st.ren || st.alpha <= 0 || drawingIsOff) return;
    flushClear();
    // A fan of 40 triangles about the centre.
    const int n = 40;
    SDL_Vertex v[n + 1];
    int idx[n * 3];
    SDL_Color c{st.r, st.g, st.b, alphaByte(st.alpha)};
    transformPoint(w / 2 - st.hx, h / 2 - st.hy, x, y, v[0].position.x, v[0].position.y);
    v[0].color = c;
    v[0].tex_coord = SDL_FPoint{0, 0};
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * static_cast<float>(M_PI) * i / n;
        transformPoint(w / 2 + std::cos(a) * w / 2 - st.hx, h / 2 + std::sin(a) * h / 2 - st.hy, x, y,
                       v[i + 1].position.x, v[i + 1].position.y);
        v[i + 1].color = c;
        v[i + 1].tex_coord = SDL_FPoint{0, 0};
        idx[i * 3] = 0;
        idx[i * 3 + 1] = i + 1;
        // The last triangle wraps back: with i = 39, (39 + 1) % 40 + 1 = 1.
        idx[i * 3 + 2] = (i + 1) % n + 1;
    }
    SDL_SetRenderDrawBlendMode(st.ren, sdlBlend(st.blend));
    SDL_RenderGeometry(st.ren, nullptr, v, n + 1, idx, n * 3);
}

void drawTriangles(const TVertex* vs, int count) {
    // Fewer than three vertices draw nothing.
    if (!st.ren || count < 3 || drawingIsOff) return;
    flushClear();
    std::vector<SDL_Vertex> v(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Vertices are in virtual units with the origin added; handle, scale and rotation do not
        // apply.
        v[i].position = SDL_FPoint{(vs[i].x + st.ox) * pxScaleX(), (vs[i].y + st.oy) * pxScaleY()};
        // Each vertex alpha is scaled by the current alpha, clamped to 0..1.
        v[i].color = SDL_Color{vs[i].r, vs[i].g, vs[i].b, static_cast<uint8_t>(vs[i].a * std::clamp(st.alpha, 0.f, 1.f))};
        v[i].tex_coord = SDL_FPoint{0, 0};
    }
    SDL_SetRenderDrawBlendMode(st.ren, sdlBlend(st.blend));
    // Extra vertices beyond a multiple of three are left out: 8 vertices draw 6.
    SDL_RenderGeometry(st.ren, nullptr, v.data(), count - count % 3, nullptr, 0);
}

// ---- frame ----------------------------------------------------------------------

void cls() {
    if (!st.ren || drawingIsOff) return;
    // Done later, or never when the first thing drawn is an opaque picture
    // over all of it (most screens start with a full-screen background).
    const SDL_Rect r = clipPixels();
    const bool sameColour = st.clearR == st.clsR && st.clearG == st.clsG && st.clearB == st.clsB;
    // A pending clear of the same colour that already covers this area is enough.
    if (st.clearPending && sameColour && rectContains(st.clearRect, r)) return;
    // A pending clear is run first unless the new one covers it in the same colour; the new clear
    // then stands in for it.
    if (st.clearPending && !(sameColour && rectContains(r, st.clearRect))) flushClear();
    st.clearPending = true;
    st.clearRect = r;
    st.clearR = st.clsR;
    st.clearG = st.clsG;
    st.clearB = st.clsB;
}

void flip() {
    if (!st.ren) return;
    newTextFrame();
    // CPU time of the rest of the frame is measured only when profiling.
    const double c0 = drawProfiling() ? threadCpuMs() : 0;
    if (!drawingIsOff) {
        flushClear();
        // Batching renderers draw the queued frame here, so the present that
        // follows is the display's part alone.
        SDL_RenderFlush(st.ren);
    }
    // Time when drawing ended, before the present.
    const double drawn = realMs();
    if (!drawingIsOff) SDL_RenderPresent(st.ren);
    const double presented = realMs();
    if (drawProfiling()) noteDrawPass("rest of the frame and present", threadCpuMs() - c0);
    st.lastPresentMonotonic = monotonicMs();
    // Counted even with drawing off.
    ++st.frames;
    // A present that waits for the display is not the game's work.
    noteFrameShown((pacer().trustingVsync() ? drawn : presented) - st.frameStartMs, threadCpuMs() - st.frameStartCpu,
                   st.frameStartMs >= 0);
    noteFirstFrameShown(presented);
    // Virtual time advances a frame with no waiting.
    if (virtualTime()) {
        advanceVirtualFrame();
    } else {
        const bool trusted = pacer().trustingVsync();
        pacer().framePresented();
        // The pacer only drops its trust, so this line is logged once per claim of vsync.
        if (trusted && !pacer().trustingVsync()) debugLog("the display does not pace the frames: the game paces them");
    }
    // The next frame's time starts after the pacing wait, so the wait is never counted as busy.
    st.frameStartMs = realMs();
    st.frameStartCpu = threadCpuMs();
}

void flushDrawing() {
    if (!st.ren) return;
    flushClear();
    // Draws whatever the renderer has queued, as profiledPass needs.
    SDL_RenderFlush(st.ren);
}

double lastPresentMonotonicMs() { return st.lastPresentMonotonic; }

uint64_t framesPresented() { return st.frames; }

std::vector<uint32_t> readPixels(int x, int y, int w, int h) {
    std::vector<uint32_t> px;
    // Positions are in output pixels, not virtual units.
    if (!st.ren || w <= 0 || h <= 0) return px;
    flushClear();
    px.resize(static_cast<size_t>(w) * h);
    SDL_Rect r{x, y, w, h};
    // A failed read gives an empty list.
    if (SDL_RenderReadPixels(st.ren, &r, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) px.clear();
    return px;
}

PImage grabPixels(int x, int y, int w, int h) {
    if (!st.ren || w <= 0 || h <= 0) return nullptr;
    flushClear();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Rect r{x, y, w, h};
    if (SDL_RenderReadPixels(st.ren, &r, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) != 0) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    // Make it opaque: the read-back alpha of the frame buffer is meaningless.
    auto* px = static_cast<uint32_t*>(s->pixels);
    // Alpha is forced to full, so the picture is made as an opaque texture.
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) px[i * (s->pitch / 4) + j] |= 0xff000000u;
    bool opaque = false;
    SDL_Texture* t = textureFromSurface(s, false, &opaque);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    auto img = std::make_shared<TImage>();
    img->opaque = opaque;
    img->tex = std::make_shared<TTextureRef>();
    img->tex->tex = t;
    img->texWidth = img->width = w;
    img->texHeight = img->height = h;
    return img;
}

namespace {
// An SDL writer into a string, so that a picture is encoded whole before
// anything reaches the disk.
struct TMemWriter {
    // Writes land here; the writer lives on the caller's stack.
    std::string* buf;
    size_t pos = 0;
};
TMemWriter& memWriter(SDL_RWops* rw) { return *static_cast<TMemWriter*>(rw->hidden.unknown.data1); }
Sint64 memSize(SDL_RWops* rw) { return static_cast<Sint64>(memWriter(rw).buf->size()); }
Sint64 memSeek(SDL_RWops* rw, Sint64 off, int whence) {
    TMemWriter& m = memWriter(rw);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.pos)
                                          : static_cast<Sint64>(m.buf->size());
    // A seek before the start is refused; one past the end is allowed, and the next write fills
    // the gap.
    if (base + off < 0) return SDL_SetError("seek before the start");
    m.pos = static_cast<size_t>(base + off);
    return base + off;
}
size_t memWrite(SDL_RWops* rw, const void* data, size_t size, size_t n) {
    TMemWriter& m = memWriter(rw);
    size_t len = size * n;
    // Grows the string to the end of the write, filling any gap left by a seek with zero bytes.
    if (m.buf->size() < m.pos + len) m.buf->resize(m.pos + len);
    std::memcpy(m.buf->data() + m.pos, data, len);
    m.pos += len;
    // Every item is always written.
    return n;
}
// Reading always gives nothing.
size_t memRead(SDL_RWops*, void*, size_t, size_t) { return 0; }
int memClose(SDL_RWops* rw) {
    // Frees only the RWops; the writer and the string belong to the caller.
    SDL_FreeRW(rw);
    return 0;
}

bool encodePng(SDL_Surface* s, std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return false;
    rw->size = memSize;
    rw->seek = memSeek;
    rw->read = memRead;
    rw->write = memWrite;
    rw->close = memClose;
    TMemWriter writer{&out};
    rw->hidden.unknown.data1 = &writer;
    // freedst 1 closes the stream; an empty result counts as failure.
    return IMG_SavePNG_RW(s, rw, 1) == 0 && !out.empty();
}
}  // namespace

bool saveScreenshot(const std::string& path, float x, float y, float w, float h, int outW, int outH) {
    if (!st.ren) return false;
    flushClear();
    SDL_Rect r;
    // The virtual rectangle is turned into rounded pixels.
    r.x = static_cast<int>(std::lround((x + st.ox) * pxScaleX()));
    r.y = static_cast<int>(std::lround((y + st.oy) * pxScaleY()));
    r.w = static_cast<int>(std::lround(w * pxScaleX()));
    r.h = static_cast<int>(std::lround(h * pxScaleY()));
    // Cut at the right and bottom edges of the output only.
    r.w = std::min(r.w, st.outW - r.x);
    r.h = std::min(r.h, st.outH - r.y);
    if (r.w <= 0 || r.h <= 0) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(st.ren, &r, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
    if (ok) {
        auto* px = static_cast<uint32_t*>(s->pixels);
        for (int i = 0; i < r.h; ++i)
            for (int j = 0; j < r.w; ++j) px[i * (s->pitch / 4) + j] |= 0xff000000u;
        SDL_Surface* out = s;
        // Stretched smoothly to the asked size when it differs.
        if (r.w != outW || r.h != outH) {
            out = SDL_CreateRGBSurfaceWithFormat(0, outW, outH, 32, SDL_PIXELFORMAT_ARGB8888);
            ok = out && SDL_SoftStretchLinear(s, nullptr, out, nullptr) == 0;
        }
        // Encoded first, then written atomically: a full disk or a failed
        // write leaves no cut picture and is reported.
        std::string png;
        if (ok) ok = encodePng(out, png) && writeFileAtomic(path, png);
        if (out && out != s) SDL_FreeSurface(out);
    }
    SDL_FreeSurface(s);
    if (!ok) debugLog("screenshot failed: " + path);
    return ok;
}

void windowToVirtual(float wx, float wy, float& vx, float& vy) {
    // Window coordinates are in the window's own units, which can differ from the renderer's
    // pixels, so the window size is asked for.
    int ww = st.outW, wh = st.outH;
    if (st.win) SDL_GetWindowSize(st.win, &ww, &wh);
    // A zero window size leaves the value as it is.
    vx = ww > 0 ? wx * st.vw / ww : wx;
    vy = wh > 0 ? wy * st.vh / wh : wy;
}

void virtualToWindow(float vx, float vy, float& wx, float& wy) {
    int ww = st.outW, wh = st.outH;
    if (st.win) SDL_GetWindowSize(st.win, &ww, &wh);
    // The inverse of windowToVirtual, using the same window size.
    wx = vx * ww / st.vw;
    wy = vy * wh / st.vh;
}

}  // namespace plat
