/*
 * Draws and measures TrueType text for the drawing layer. loadFont wraps an SDL_ttf font in a
 * TFont whose TFontRef carries a unique id. That id, the text and the packed colour key a cache of
 * rendered textures, so text drawn every frame is rendered once, and the least recently drawn
 * entries are dropped when the cache fills. drawText strips control characters, fetches or renders
 * the texture in the current colour and hands it to drawTextureRegion with the tint set to white,
 * so the colour is not applied twice. A separate cache keeps widths per font and text, and text
 * held at one partial alpha gets a copy with that alpha built in.
 */
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/sdl_internal.h"
#include "platform/textrecord.h"

namespace plat {
namespace {

// Ids start at 1 and only grow, so a font loaded later never shares cache keys with an earlier
// one, even with the same path and size; entries of a font that is gone are never hit again and
// age out.
int nextFontId = 1;
// The font used by the overloads without a font argument; it is held shared, so it stays open
// while it is set.
PFont activeFont;

// Cache key: the font's id, the string as rendered, and the colour packed as red << 16 | green <<
// 8 | blue; widths leave the colour at 0.
struct TTextKey {
    int fontId;
    std::string text;
    uint32_t rgb = 0;  // rendered textures carry their colour; widths do not need one
    bool operator==(const TTextKey& o) const { return fontId == o.fontId && rgb == o.rgb && text == o.text; }
};
struct TTextKeyHash {
    size_t operator()(const TTextKey& k) const {
        // Mixes the fields as (hash(text) * 31 + id) * 31 + rgb; keys equal under operator==
        // always hash alike.
        return (std::hash<std::string>()(k.text) * 31u + k.fontId) * 31u + k.rgb;
    }
};
// One cached rendering: its texture, its size in pixels and the frame it was last drawn in, which
// eviction goes by.
struct TTextEntry {
    std::shared_ptr<TTextureRef> tex;
    int w = 0, h = 0;
    uint64_t lastFrame = 0;
    // Text drawn again and again at one alpha below 1 (a shadow under a
    // title) gets a copy with that alpha in it, drawn as a plain blend too;
    // text whose alpha changes from draw to draw keeps the alpha-scaled draw.
    std::shared_ptr<TTextureRef> faded;
    // lastAlpha starts at 255, so the first partial alpha seen always counts as a change.
    uint8_t fadedAlpha = 0, lastAlpha = 255;
    // Draws in a row at lastAlpha; it stops at 3, the count at which the faded copy is made.
    int steady = 0;
};
// drawText holds a pointer into this map for one call; the address survives rehashing but not
// eviction in a later render.
std::unordered_map<TTextKey, TTextEntry, TTextKeyHash> textCache;
const size_t textCacheLimit = 768;
std::unordered_map<TTextKey, int, TTextKeyHash> widthCache;
const size_t widthCacheLimit = 16384;

// Needs a non-null font with a ref; every caller checks both first.
int fontId(const PFont& f) { return f->ref->id; }

// Line ends and other control characters are never drawn (text files keep
// the carriage return of Windows line ends).
std::string printable(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    // Tabs become one space; bytes from 32 up, UTF-8 continuation bytes included, pass unchanged,
    // so multi-byte characters survive.
    for (unsigned char c : s)
        if (c >= 32 || c == '\t') out += static_cast<char>(c == '\t' ? ' ' : c);
    return out;
}

// Runs only once the cache holds textCacheLimit entries, and drops at least the quarter drawn
// longest ago.
void evictOld() {
    if (textCache.size() < textCacheLimit) return;
    std::vector<uint64_t> ages;
    ages.reserve(textCache.size());
    for (auto& [k, e] : textCache) ages.push_back(e.lastFrame);
    // nth_element places the quarter-position value without a full sort; with 768 entries the cut
    // is the 193rd oldest frame.
    std::nth_element(ages.begin(), ages.begin() + ages.size() / 4, ages.end());
    uint64_t cut = ages[ages.size() / 4];
    for (auto it = textCache.begin(); it != textCache.end();) {
        // Entries tied with the cut go too, so more than a quarter can be dropped when many share
        // one frame.
        if (it->second.lastFrame <= cut) it = textCache.erase(it);
        else ++it;
    }
}

// Text is rendered in its colour, so that drawing it is a plain blend and
// never a tinted one.
TTextEntry* renderText(const PFont& font, const std::string& text, uint8_t r, uint8_t g, uint8_t b) {
    // Null for no font, an empty string or no renderer; the callers then draw nothing.
    if (!font || !font->ref || !font->ref->font || text.empty() || !sdlRenderer()) return nullptr;
    TTextKey key{fontId(font), text, (uint32_t(r) << 16) | (uint32_t(g) << 8) | b};
    auto it = textCache.find(key);
    if (it != textCache.end()) {
        it->second.lastFrame = currentFrame();
        return &it->second;
    }
    // Evicted before the insert, so the new entry is never the one dropped.
    evictOld();
    // Rendered fully opaque in the colour; the drawing alpha is applied when the texture is drawn.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font->ref->font, text.c_str(), SDL_Color{r, g, b, 255});
    if (!s) return nullptr;
    // No edge bleeding: glyph edges stay as SDL_ttf rendered them.
    SDL_Texture* t = textureFromSurface(s, false);
    TTextEntry e;
    e.w = s->w;
    e.h = s->h;
    // Width and height are taken before the surface is freed, and kept even though the entry is
    // dropped if the texture fails.
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    e.tex = std::make_shared<TTextureRef>();
    e.tex->tex = t;
    e.lastFrame = currentFrame();
    return &textCache.emplace(key, std::move(e)).first->second;
}

// The entry's copy at alpha `a`, once the text has been drawn at that alpha a few times running.
SDL_Texture* fadedText(TTextEntry& e, const PFont& font, const std::string& text, uint8_t r, uint8_t g, uint8_t b,
                       uint8_t a) {
    // Alpha 0 and 255 need no copy and leave lastAlpha and steady alone, so full-alpha draws in
    // between do not restart the count.
    if (a == 0 || a == 255) return nullptr;
    if (e.lastAlpha != a) {
        e.lastAlpha = a;
        e.steady = 0;
        return nullptr;
    }
    // Trace: a new alpha sets steady to 0; the next draws raise it to 1 and 2 and return null; the
    // fourth draw in a row reaches 3 and goes on to make the copy.
    if (e.steady < 3 && ++e.steady < 3) return nullptr;
    // The copy is reused while the alpha stays the one it was made at.
    if (e.faded && e.fadedAlpha == a) return e.faded->tex;
    // Rendered afresh from the font, because its pixels are changed in place below.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font->ref->font, text.c_str(), SDL_Color{r, g, b, 255});
    if (!s) return nullptr;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // The glyph's alpha times a, rounded: alpha 255 at a = 128 gives (255 * 128 + 127) /
            // 255 = 128.
            const uint32_t alpha = (((row[x] & s->format->Amask) >> s->format->Ashift) * a + 127) / 255;
            row[x] = (row[x] & ~s->format->Amask) | (alpha << s->format->Ashift);
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_Texture* t = textureFromSurface(s, false);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    // Replaces any copy at an older alpha; that texture is freed when its last reference goes.
    e.faded = std::make_shared<TTextureRef>();
    e.faded->tex = t;
    e.fadedAlpha = a;
    return t;
}

}  // namespace

TFontRef::~TFontRef() {
    // The font is closed only while SDL_ttf is still initialised; after its shutdown the handle is
    // left alone.
    if (font && TTF_WasInit()) TTF_CloseFont(font);
}

// 0 for a font whose handle did not load.
int TFont::height() const { return ref && ref->font ? TTF_FontHeight(ref->font) : 0; }
int TFont::ascent() const { return ref && ref->font ? TTF_FontAscent(ref->font) : 0; }

PFont loadFont(const std::string& path, int size, int outline) {
    // SDL_ttf is initialised by the first font loaded.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        debugLog(std::string("font system failed: ") + TTF_GetError());
        return nullptr;
    }
    // Sizes from 1 to 1000 are accepted; anything else gives null.
    if (size <= 0 || size > 1000) return nullptr;
    SDL_RWops* rw = openRegularRW(path);
    // With freesrc 1 the font owns the stream and closes it, also when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!f) return nullptr;
    // Set before any rendering, so every cached rendering of this font has the outline.
    if (outline > 0) TTF_SetFontOutline(f, outline);
    auto ref = std::make_shared<TFontRef>();
    ref->font = f;
    ref->id = nextFontId++;
    auto font = std::make_shared<TFont>();
    font->path = path;
    font->size = size;
    font->outline = outline;
    font->ref = ref;
    return font;
}

bool fontHasGlyph(const PFont& font, unsigned cp) {
    return font && font->ref && font->ref->font && TTF_GlyphIsProvided32(font->ref->font, cp);
}

void setFont(const PFont& font) { activeFont = font; }
PFont currentFont() { return activeFont; }

// Cached under the raw text but measured on its printable form, so a string with a carriage return
// measures the same as one without.
int textWidth(const PFont& font, const std::string& text) {
    if (!font || !font->ref || !font->ref->font) return 0;
    // Widths are asked for every frame (wrapped text, captions, letter waves):
    // each measured string is remembered per font.
    TTextKey key{fontId(font), text};
    auto it = widthCache.find(key);
    if (it != widthCache.end()) return it->second;
    std::string t = printable(text);
    int w = 0, h = 0;
    // A failed measure gives width 0; text with nothing printable is 0 without a call to SDL_ttf.
    if (!t.empty() && TTF_SizeUTF8(font->ref->font, t.c_str(), &w, &h) != 0) w = 0;
    // At the limit the whole width cache is dropped rather than aged.
    if (widthCache.size() >= widthCacheLimit) widthCache.clear();
    widthCache.emplace(std::move(key), w);
    return w;
}

// The text is not looked at: every string counts as one line of the font's height.
int textHeight(const PFont& font, const std::string&) { return font ? font->height() : 0; }
int textWidth(const std::string& text) { return textWidth(activeFont, text); }
int textHeight(const std::string& text) { return textHeight(activeFont, text); }

namespace {
// For the text-fit check: where the text lands, and whether the font has every letter.
void noteText(const PFont& font, const std::string& text, float x, float y, float hx, float hy, const TTextEntry& e) {
    // The position is reported with origin added and handle times the absolute scale subtracted;
    // width and height are scaled the same way.
    float ox, oy, sx, sy;
    getOrigin(ox, oy);
    getScale(sx, sy);
    sx = std::fabs(sx);
    sy = std::fabs(sy);
    bool missing = false;
    // Walks the text as UTF-8 and stops at the first letter the font lacks.
    for (size_t i = 0; i < text.size() && !missing;) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: for 0xC3 0xA9 the length is 2, the lead keeps 0x03, and
        // the next byte adds its low six bits, giving code point 0xE9.
        const int n = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        unsigned cp = n == 1 ? c : c & (0x3f >> (n - 1));
        for (int k = 1; k < n && i + k < text.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
        i += n;
        // Spaces and control characters need no glyph.
        if (cp > ' ' && !fontHasGlyph(font, cp)) missing = true;
    }
    noteDrawnText(text, x + ox - hx * sx, y + oy - hy * sy, static_cast<float>(e.w) * sx, static_cast<float>(e.h) * sy,
                  missing);
}
}  // namespace

void drawText(const PFont& font, const std::string& text, float x, float y) {
    // With drawing off, nothing is rendered, cached or recorded.
    if (drawingOff()) return;
    int r, g, b;
    getColor(r, g, b);
    const std::string shown = printable(text);
    const auto r8 = static_cast<uint8_t>(r), g8 = static_cast<uint8_t>(g), b8 = static_cast<uint8_t>(b);
    // Rendered in the current colour, so each colour of a text is its own cache entry.
    TTextEntry* e = renderText(font, shown, r8, g8, b8);
    if (!e) return;
    float hx, hy;
    getHandle(hx, hy);
    SDL_Rect src{0, 0, e->w, e->h};
    const float alpha = getAlpha();
    // The drawing alpha clamped to a byte with rounding: 0.5 gives 128.
    const auto a8 = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    SDL_Texture* faded = fadedText(*e, font, shown, r8, g8, b8, a8);
    // Recorded only for text that shows, drawn to the screen and not into a render target.
    if (recordingDrawnTexts() && alpha > 0.01f && !SDL_GetRenderTarget(sdlRenderer())) noteText(font, shown, x, y, hx, hy, *e);
    // White tint, so the already coloured texture comes out unchanged instead of tinted a second
    // time.
    setColor(255, 255, 255);
    // The faded copy has the alpha in its pixels, so it is drawn at full alpha.
    if (faded) setAlpha(1);
    drawTextureRegion(faded ? faded : e->tex->tex, src, x, y, static_cast<float>(e->w), static_cast<float>(e->h), hx,
                      hy);
    // The caller's colour and alpha come back after the draw.
    setColor(r, g, b);
    setAlpha(alpha);
}

void drawText(const std::string& text, float x, float y) { drawText(activeFont, text, x, y); }

int textCacheSize() { return static_cast<int>(textCache.size()); }
// Drops every rendered texture and every remembered width.
void clearTextCache() {
    textCache.clear();
    widthCache.clear();
}

}  // namespace plat
