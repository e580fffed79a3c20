// Writes the SVG sources of the game's UI kit: button families for every
// button kind (normal, hover, pressed, inactive), round icon buttons, panels,
// text fields, the window and menu-bar pieces of the default theme, and the
// twelve cursors. One look for every screen: friendly flat vector, lit from
// the top-left, a darker outline of the fill, a small white highlight, a soft
// shadow.
//
//   guiart OUTDIR      (writes OUTDIR/gfx/gui/...)
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Root output directory taken from the command line. save() puts it in front of every relative
// path, so main must set it before any drawing function writes a file.
std::string outRoot;

// ---- colours -------------------------------------------------------------------------

struct Rgb {
    // Channels are on the 0–255 scale but kept as doubles, so repeated mixing, lightening and
    // greying only round once, when css() formats the colour.
    double r, g, b;
};

// Unpacks a 0xRRGGBB literal into its three channels. For example, hex(0x123456) gives (18, 52,
// 86).
Rgb hex(unsigned v) { return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)}; }
// Interpolates each channel linearly from a (t = 0) to b (t = 1). t is not clamped. For example,
// mix({0,0,0}, {200,100,50}, 0.25) gives (50, 25, 12.5).
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
// lighter and darker (next line) blend toward white or black by the fraction t, so lighter(c, 0.5)
// lies halfway between c and white.
Rgb lighter(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
// Builds the inactive colour. It first takes a weighted luminance (the weights sum to 1, so a grey
// input keeps its level), then moves 55% of the way toward a fixed lilac grey. Different hues
// therefore end up close together but not identical.
Rgb grey(Rgb c) {
    double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return mix({l, l, l}, hex(0xb9b3c9), 0.55);
}
// Clamps each channel to 0–255 and rounds it, so out-of-range results of mixing still format as a
// seven-character "#rrggbb". For example, 255.6 becomes ff and -3 becomes 00. The 16-byte buffer
// holds those seven characters plus the terminator.
std::string css(Rgb c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", int(std::lround(std::fmin(255, std::fmax(0, c.r)))),
                  int(std::lround(std::fmin(255, std::fmax(0, c.g)))), int(std::lround(std::fmin(255, std::fmax(0, c.b)))));
    return buf;
}

const Rgb kIndigo = hex(0x2a2350), kViolet = hex(0x5b3f8c), kGold = hex(0xf6c453), kCoral = hex(0xff7a6b),
          kMint = hex(0x5fd3a5), kSky = hex(0x55b7ff), kCream = hex(0xfff4dc);

struct Named {
    const char* name;
    Rgb colour;
};
// Each name is used as a file-name stem by main. Every entry gets its own full set of button
// strips in every size.
const Named kColours[] = {{"gold", kGold}, {"violet", kViolet}, {"mint", kMint}, {"coral", kCoral}, {"sky", kSky}};

// ---- SVG ------------------------------------------------------------------------------------

std::string num(double v) {
    // Formats with two decimals, then trims trailing zeros and a bare point. So 1.50 becomes "1.5"
    // and 2.00 becomes "2". Precision finer than 0.01 is dropped, which keeps the SVG text short.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

// Collects one SVG document in two streams. The helper methods append a definition to defs and
// return a url(#…) reference, which the caller writes into body. text() then wraps both streams.
// Every drawing function creates a fresh Svg for each output file.
class Svg {
public:
    std::ostringstream defs, body;
    int ids = 0;
    // The counter only ever increases, so each definition in one Svg gets a distinct id, such as
    // lit1 or blur2. Ids start again in every new Svg, which is harmless because each file stands
    // alone.
    std::string id(const std::string& stem) { return stem + std::to_string(++ids); }

    // A radial gradient lit from the top-left: light, base, shade.
    std::string litGradient(Rgb base, double light = 0.45, double shade = 0.18) {
        // The focus and centre sit up and left of the middle, so the lightest stop lands at the
        // shape's top-left. The base colour fills the middle band and the shaded stop fills the
        // far edge.
        std::string g = id("lit");
        defs << "<radialGradient id='" << g << "' cx='0.32' cy='0.22' r='0.95' fx='0.28' fy='0.18'>"
             << "<stop offset='0' stop-color='" << css(lighter(base, light)) << "'/>"
             << "<stop offset='0.55' stop-color='" << css(base) << "'/>"
             << "<stop offset='1' stop-color='" << css(darker(base, shade)) << "'/></radialGradient>";
        return "url(#" + g + ")";
    }
    // The gradient runs from top to bottom of whatever shape uses it, because the default gradient
    // units follow the shape's bounding box.
    std::string vGradient(Rgb top, Rgb bottom) {
        std::string g = id("v");
        defs << "<linearGradient id='" << g << "' x1='0' y1='0' x2='0' y2='1'>"
             << "<stop offset='0' stop-color='" << css(top) << "'/><stop offset='1' stop-color='" << css(bottom)
             << "'/></linearGradient>";
        return "url(#" + g + ")";
    }
    // A white band that fades from 75% opacity at its top to clear at its bottom. pill lays it
    // over the upper part of a button.
    std::string gloss() {
        std::string g = id("gloss");
        defs << "<linearGradient id='" << g << "' x1='0' y1='0' x2='0' y2='1'>"
             << "<stop offset='0' stop-color='#ffffff' stop-opacity='0.75'/>"
             << "<stop offset='1' stop-color='#ffffff' stop-opacity='0'/></linearGradient>";
        return "url(#" + g + ")";
    }
    // The filter region is widened to twice the size, offset by -50%, so blurred edges of small
    // shapes are not cut off at their bounding box. Every call adds a new filter, even for a
    // standard deviation already used.
    std::string blur(double sd) {
        std::string f = id("blur");
        defs << "<filter id='" << f << "' x='-50%' y='-50%' width='200%' height='200%'><feGaussianBlur stdDeviation='"
             << num(sd) << "'/></filter>";
        return "url(#" + f + ")";
    }
    // The definitions are written before the body that refers to them. Without a viewBox, drawing
    // units map one-to-one to pixels. nineSlice and the menu bar pass a viewBox instead, so the
    // file shows only a window of a larger drawing.
    std::string text(int w, int h, const std::string& viewBox = "") const {
        std::ostringstream o;
        o << "<svg xmlns='http://www.w3.org/2000/svg' width='" << w << "' height='" << h << "' viewBox='"
          << (viewBox.empty() ? "0 0 " + std::to_string(w) + " " + std::to_string(h) : viewBox) << "'>"
          << "<defs>" << defs.str() << "</defs>" << body.str() << "</svg>\n";
        return o.str();
    }
};

// Creates every parent directory by calling mkdir on the prefix before each '/'. The loop starts
// at 1 so that a leading '/' never gives an empty path. The result of mkdir is not checked, so
// directories that already exist do not stop the loop. The last component, the file name, is never
// made into a directory.
void makeDirs(const std::string& path) {
    for (size_t i = 1; i < path.size(); ++i)
        if (path[i] == '/') mkdir(path.substr(0, i).c_str(), 0755);
}

// The temporary ofstream is flushed and closed at the end of this statement, so the file is
// complete as soon as save returns.
void save(const std::string& rel, const std::string& text) {
    std::string p = outRoot + "/" + rel;
    makeDirs(p);
    std::ofstream(p) << text;
}

// ---- shapes ------------------------------------------------------------------------------------

enum State { Normal, Hover, Pressed, Inactive, Shimmer1, Shimmer2, HoverPulse, Released };

// A rounded button body with shadow, lit fill, darker outline and gloss, in
// the cell at (ox, oy) of size cw x ch.
void pill(Svg& s, double ox, double oy, double cw, double ch, double w, double h, Rgb base, State st) {
    // Normal, Shimmer1 and Shimmer2 keep the base fill. Hover brightens it by 16% and HoverPulse
    // by 26%. Pressed darkens it and sinks the button by 2 px, Released tints it slightly and
    // sinks it by 1 px, and Inactive turns it grey.
    Rgb fill = base;
    double lift = 0;
    if (st == Hover || st == HoverPulse) fill = lighter(base, st == HoverPulse ? 0.26 : 0.16);
    if (st == Pressed) fill = darker(base, 0.12), lift = 2;
    if (st == Released) fill = lighter(base, 0.06), lift = 1;
    if (st == Inactive) fill = grey(base);
    // Centres the body in its cell, raises it by 2 px to leave room for the shadow, and moves it
    // down by the lift. With size l in buttonStrip (cw = 236, ch = 82, w = 220, h = 64), this
    // gives x = ox + 8 and y = 7, or 9 when pressed. Setting r = h/2 makes both ends semicircles.
    const double x = ox + (cw - w) / 2, y = oy + (ch - h) / 2 - 2 + lift, r = h / 2;
    // The outline comes from base, not from fill, so hover and pressed cells keep the same outline
    // colour as the normal cell.
    const Rgb edge = st == Inactive ? hex(0x7d7690) : darker(base, 0.38);
    // soft shadow under the button (smaller when pressed: it sits lower)
    s.body << "<rect x='" << num(x + 3) << "' y='" << num(y + (st == Pressed ? 3 : 6)) << "' width='" << num(w - 6)
           << "' height='" << num(h) << "' rx='" << num(r) << "' fill='#140f2a' opacity='"
           << (st == Inactive ? "0.18" : "0.32") << "' filter='" << s.blur(2.4) << "'/>";
    if (st == Hover || st == HoverPulse) {
        // a warm halo: the clear hover state
        s.body << "<rect x='" << num(x - 3) << "' y='" << num(y - 3) << "' width='" << num(w + 6) << "' height='"
               << num(h + 6) << "' rx='" << num(r + 3) << "' fill='none' stroke='" << css(lighter(kGold, 0.5))
               << "' stroke-width='" << (st == HoverPulse ? 5 : 3.5) << "' opacity='0.85' filter='" << s.blur(1.6)
               << "'/>";
    }
    // SVG paints shapes in document order. Writing the body after the shadow and halo makes it
    // cover them, so only their edges show.
    s.body << "<rect x='" << num(x) << "' y='" << num(y) << "' width='" << num(w) << "' height='" << num(h)
           << "' rx='" << num(r) << "' fill='" << s.litGradient(fill, st == Pressed ? 0.2 : 0.42) << "' stroke='"
           << css(edge) << "' stroke-width='2.5'/>";
    if (st != Pressed && st != Inactive) {
        // gloss band and a small white highlight at the top-left
        s.body << "<rect x='" << num(x + r * 0.55) << "' y='" << num(y + 3.5) << "' width='" << num(w - r * 1.1)
               << "' height='" << num(h * 0.38) << "' rx='" << num(h * 0.19) << "' fill='" << s.gloss()
               << "' opacity='0.7'/>";
        s.body << "<ellipse cx='" << num(x + r * 0.95) << "' cy='" << num(y + h * 0.3) << "' rx='" << num(h * 0.16)
               << "' ry='" << num(h * 0.09) << "' fill='#ffffff' opacity='0.9'/>";
    }
    if (st == Shimmer1 || st == Shimmer2) {
        // a diagonal glint that runs over the button
        double gx = x + w * (st == Shimmer1 ? 0.35 : 0.68);
        std::string clip = s.id("clip");
        // The clip path repeats the body's rounded rectangle, so the parallelogram glint never
        // spills past the rounded ends.
        s.defs << "<clipPath id='" << clip << "'><rect x='" << num(x) << "' y='" << num(y) << "' width='" << num(w)
               << "' height='" << num(h) << "' rx='" << num(r) << "'/></clipPath>";
        s.body << "<g clip-path='url(#" << clip << ")'><polygon points='" << num(gx) << "," << num(y) << " "
               << num(gx + 14) << "," << num(y) << " " << num(gx - 6) << "," << num(y + h) << " " << num(gx - 20)
               << "," << num(y + h) << "' fill='#ffffff' opacity='0.45'/></g>";
    }
}

struct Size {
    const char* name;
    int w, h;
};
// Button width and height in pixels for the l, m and s size names used in the file names.
const Size kSizes[] = {{"l", 220, 64}, {"m", 170, 52}, {"s", 120, 40}};

// A strip of cells, each a button in one state.
void buttonStrip(const std::string& rel, const Size& sz, Rgb base, const std::vector<State>& states) {
    Svg s;
    // Each cell is 16 px wider and 18 px taller than the button, leaving room for the halo and
    // shadow. For size m that gives 186 × 70 cells. An eight-state anim strip is therefore 1488 ×
    // 70, and the cell index equals the position in states.
    const int cw = sz.w + 16, ch = sz.h + 18;
    for (size_t i = 0; i < states.size(); ++i) pill(s, double(i) * cw, 0, cw, ch, sz.w, sz.h, base, states[i]);
    save(rel, s.text(cw * int(states.size()), ch));
}

// ---- icons -------------------------------------------------------------------------------------

// Glyph paths drawn in a 100 x 100 box.
struct Glyph {
    const char* name;
    const char* path;
    Rgb base;
};
// Order matters: sparkle takes the star path as kGlyphs[11]. The base colour sets the icon disc's
// hue, and the star glyph uses gold.
const Glyph kGlyphs[] = {
    {"play", "M38 28 L74 50 L38 72 Z", kMint},
    {"pause", "M33 28 h12 v44 h-12 Z M55 28 h12 v44 h-12 Z", kSky},
    {"close", "M32 40 L40 32 L50 42 L60 32 L68 40 L58 50 L68 60 L60 68 L50 58 L40 68 L32 60 L42 50 Z", kCoral},
    {"settings",
     "M46 22 h8 l2 9 a20 20 0 0 1 7 3 l8 -5 l6 6 l-5 8 a20 20 0 0 1 3 7 l9 2 v8 l-9 2 a20 20 0 0 1 -3 7 l5 8 l-6 6 "
     "l-8 -5 a20 20 0 0 1 -7 3 l-2 9 h-8 l-2 -9 a20 20 0 0 1 -7 -3 l-8 5 l-6 -6 l5 -8 a20 20 0 0 1 -3 -7 l-9 -2 v-8 "
     "l9 -2 a20 20 0 0 1 3 -7 l-5 -8 l6 -6 l8 5 a20 20 0 0 1 7 -3 Z M50 40 a10 10 0 1 0 0.01 0 Z",
     kViolet},
    {"music", "M42 30 L72 24 V62 a9 8 0 1 1 -6 -7.5 V36 L48 40 V68 a9 8 0 1 1 -6 -7.5 Z", kViolet},
    {"sound",
     "M28 42 h12 l14 -12 v40 l-14 -12 h-12 Z M62 38 q8 12 0 24 l5 4 q12 -16 0 -32 Z M70 30 q16 20 0 40 l5 4 q20 -24 0 -48 Z",
     kViolet},
    {"help",
     "M38 40 q0 -16 13 -16 q13 0 13 12 q0 8 -8 12 q-4 2 -4 8 v3 h-10 v-4 q0 -9 7 -13 q5 -3 5 -6 q0 -4 -4 -4 q-4 0 -4 8 Z "
     "M44 66 h11 v11 h-11 Z",
     kSky},
    {"back", "M58 26 L66 34 L50 50 L66 66 L58 74 L34 50 Z", kGold},
    {"next", "M42 26 L34 34 L50 50 L34 66 L42 74 L66 50 Z", kGold},
    {"home", "M50 24 L78 50 H70 V74 H56 V58 H44 V74 H30 V50 H22 Z", kGold},
    {"check", "M26 52 L34 44 L45 55 L68 30 L76 38 L45 71 Z", kMint},
    {"star", "M50 22 L58 40 L78 42 L63 56 L67 76 L50 66 L33 76 L37 56 L22 42 L42 40 Z", kGold},
};

void icon(Svg& s, double ox, double oy, double cell, const Glyph& g, State st) {
    Rgb base = g.base;
    double lift = 0;
    if (st == Hover) base = lighter(base, 0.18);
    if (st == Pressed) base = darker(base, 0.12), lift = 2;
    if (st == Inactive) base = grey(base);
    // d is the disc diameter, 14 px less than the cell, so a 72 px cell gives d = 58. The 2 px
    // raise and the pressed lift match pill.
    const double d = cell - 14, cx = ox + cell / 2, cy = oy + cell / 2 - 2 + lift;
    // As in pill, the outline comes from the glyph's own colour, not the hovered or pressed fill.
    const Rgb edge = st == Inactive ? hex(0x7d7690) : darker(g.base, 0.4);
    s.body << "<circle cx='" << num(cx + 1) << "' cy='" << num(cy + (st == Pressed ? 3 : 5)) << "' r='" << num(d / 2 - 1)
           << "' fill='#140f2a' opacity='0.32' filter='" << s.blur(2.2) << "'/>";
    if (st == Hover)
        s.body << "<circle cx='" << num(cx) << "' cy='" << num(cy) << "' r='" << num(d / 2 + 2.5)
               << "' fill='none' stroke='" << css(lighter(kGold, 0.5)) << "' stroke-width='3.5' opacity='0.85' filter='"
               << s.blur(1.5) << "'/>";
    s.body << "<circle cx='" << num(cx) << "' cy='" << num(cy) << "' r='" << num(d / 2) << "' fill='"
           << s.litGradient(base, st == Pressed ? 0.2 : 0.45) << "' stroke='" << css(edge) << "' stroke-width='2.5'/>";
    // the glyph: cream on colours, indigo on gold
    const bool onGold = g.base.r == kGold.r && g.base.g == kGold.g;
    const Rgb gf = st == Inactive ? hex(0xeeeaf3) : (onGold ? kIndigo : kCream);
    const Rgb gs = st == Inactive ? hex(0x7d7690) : (onGold ? kIndigo : darker(g.base, 0.45));
    // Scales the 100 × 100 glyph box to 92% of the diameter. The translate puts the box centre
    // (50, 50) on (cx, cy). With d = 58, k = 0.5336, so the glyph spans about 53 px and is shifted
    // by about 26.7 px.
    const double k = d / 100.0 * 0.92;
    // With the even-odd fill rule, nested subpaths become holes, such as the centre circle of the
    // settings gear.
    s.body << "<g transform='translate(" << num(cx - 50 * k) << "," << num(cy - 50 * k) << ") scale(" << num(k)
           << ")'><path d='" << g.path << "' fill='" << css(gf) << "' stroke='" << css(gs)
           << "' stroke-width='3' stroke-linejoin='round' fill-rule='evenodd'/></g>";
    if (st != Pressed && st != Inactive)
        s.body << "<ellipse cx='" << num(cx - d * 0.2) << "' cy='" << num(cy - d * 0.27) << "' rx='" << num(d * 0.13)
               << "' ry='" << num(d * 0.07) << "' fill='#ffffff' opacity='0.85' transform='rotate(-30 "
               << num(cx - d * 0.2) << " " << num(cy - d * 0.27) << ")'/>";
}

// ---- panels and fields -------------------------------------------------------------------------------

void panel(const std::string& rel, int w, int h, bool gold) {
    Svg s;
    // Leaves a 10 px margin on every side and takes 4 px more off the height for the shadow below.
    // For 320 × 220, the frame is 300 × 196 at (10, 10).
    const double m = 10, x = m, y = m, pw = w - 2 * m, ph = h - 2 * m - 4, r = 26;
    // A gold panel gets a gold frame with a darkened-gold outline. Otherwise the frame is violet
    // with an indigo outline.
    const Rgb band = gold ? kGold : kViolet, edge = gold ? darker(kGold, 0.42) : kIndigo;
    s.body << "<rect x='" << num(x + 4) << "' y='" << num(y + 8) << "' width='" << num(pw - 8) << "' height='" << num(ph)
           << "' rx='" << num(r) << "' fill='#140f2a' opacity='0.35' filter='" << s.blur(4) << "'/>";
    // the frame band, lit from the top-left, with a darker outline
    s.body << "<rect x='" << num(x) << "' y='" << num(y) << "' width='" << num(pw) << "' height='" << num(ph)
           << "' rx='" << num(r) << "' fill='" << s.litGradient(band, 0.4, 0.2) << "' stroke='" << css(edge)
           << "' stroke-width='3'/>";
    // the cream face
    const double inset = 11;
    // The face is inset by 11 px and its corner radius is 26 − 11 + 4 = 19. For the small panel,
    // the face is 278 × 174.
    s.body << "<rect x='" << num(x + inset) << "' y='" << num(y + inset) << "' width='" << num(pw - 2 * inset)
           << "' height='" << num(ph - 2 * inset) << "' rx='" << num(r - inset + 4) << "' fill='"
           << s.litGradient(kCream, 0.6, 0.06) << "' stroke='" << css(gold ? darker(kGold, 0.25) : kGold)
           << "' stroke-width='2'/>";
    // highlight on the frame's top-left
    s.body << "<path d='M" << num(x + 8) << " " << num(y + r + 10) << " Q" << num(x + 8) << " " << num(y + 8) << " "
           << num(x + r + 14) << " " << num(y + 7) << "' fill='none' stroke='#ffffff' stroke-width='3' "
           << "stroke-linecap='round' opacity='0.8'/>";
    save(rel, s.text(w, h));
}

void field(const std::string& rel, int w, int h) {
    Svg s;
    // For h = 48 the radius is 20 on a 42 px tall rectangle, so the ends are almost fully round.
    const double r = h / 2.0 - 4;
    s.body << "<rect x='3' y='3' width='" << (w - 6) << "' height='" << (h - 6) << "' rx='" << num(r) << "' fill='"
           << s.vGradient(darker(kCream, 0.08), hex(0xfffdf7)) << "' stroke='" << css(kViolet)
           << "' stroke-width='2.5'/>";
    // an inner shadow along the top: the field sits below the panel's face
    s.body << "<rect x='7' y='6' width='" << (w - 14) << "' height='" << num(h * 0.3) << "' rx='" << num(h * 0.15)
           << "' fill='#2a2350' opacity='0.10'/>";
    save(rel, s.text(w, h));
}

// ---- theme ---------------------------------------------------------------------------------------------

// A small drawing cut into a 3 x 3 grid of pieces (corners kept, edges and
// middle stretched by the game). `draw` paints the whole drawing.
template <class F>
void nineSlice(const std::string& dir, const char* const names[9], int c, int mid, F draw) {
    // Every piece is cut from one square drawing that is total pixels on a side. For the window, c
    // = 30 and mid = 4, so total = 64.
    const int total = 2 * c + mid;
    // Piece order: 0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right, 5 bottom, 6 bottom-left, 7 left, 8 centre.
    const int gx[9] = {0, 1, 2, 2, 2, 1, 0, 0, 1}, gy[9] = {0, 0, 0, 1, 2, 2, 2, 1, 1};
    // Start and size of each grid column or row: corners are c wide and the middle is mid wide.
    const int off[3] = {0, c, c + mid}, len[3] = {c, mid, c};
    // Each piece redraws the whole drawing in a fresh Svg and shows only its own cell through the
    // viewBox. For example, window piece 1 (top) gets viewBox "30 0 4 30" and is 4 × 30 px. draw
    // runs nine times, so it should depend only on its arguments.
    for (int i = 0; i < 9; ++i) {
        Svg s;
        draw(s, total);
        const int x = off[gx[i]], y = off[gy[i]], w = len[gx[i]], h = len[gy[i]];
        save(dir + "/" + names[i], s.text(w, h, std::to_string(x) + " " + std::to_string(y) + " " +
                                                      std::to_string(w) + " " + std::to_string(h)));
    }
}

void theme() {
    const std::string dir = "gfx/gui/themes/default";
    // Window: an indigo frame with a gold trim around a cream face. The
    // shading runs only across each edge, so stretched edges stay clean.
    static const char* const winNames[9] = {"win-lu.svg", "win-u.svg",  "win-ru.svg", "win-r.svg", "win-rd.svg",
                                            "win-d.svg",  "win-ld.svg", "win-l.svg",  "win-c.svg"};
    // Three nested rounded rectangles, inset by 1.5, 5 and 11 px. The inner cream face begins 11
    // px in, which is inside the 30 px corner pieces.
    nineSlice(dir, winNames, 30, 4, [](Svg& s, int t) {
        s.body << "<rect x='1.5' y='1.5' width='" << t - 3 << "' height='" << t - 3 << "' rx='20' fill='"
               << css(kViolet) << "' stroke='" << css(kIndigo) << "' stroke-width='3'/>";
        s.body << "<rect x='5' y='5' width='" << t - 10 << "' height='" << t - 10 << "' rx='16' fill='none' stroke='"
               << css(lighter(kViolet, 0.35)) << "' stroke-width='2'/>";
        s.body << "<rect x='11' y='11' width='" << t - 22 << "' height='" << t - 22 << "' rx='10' fill='"
               << css(kCream) << "' stroke='" << css(kGold) << "' stroke-width='3'/>";
    });
    // Menu bar: a violet strip lit from above, with a gold line under it.
    static const char* const barNames[3] = {"bar-l.svg", "bar-m.svg", "bar-r.svg"};
    // The menu bar is a horizontal three-slice: two 24 px ends, an 8 px middle and a 44 px height,
    // drawn 56 px wide.
    const int bc = 24, bm = 8, bh = 44, total = 2 * bc + bm;
    for (int i = 0; i < 3; ++i) {
        Svg s;
        // The gradient is defined again in each pass because each piece has its own Svg and its
        // own defs.
        std::string g = s.vGradient(lighter(kViolet, 0.25), darker(kViolet, 0.2));
        s.body << "<rect x='1.5' y='1.5' width='" << total - 3 << "' height='" << bh - 5 << "' rx='18' fill='" << g
               << "' stroke='" << css(kIndigo) << "' stroke-width='3'/>";
        s.body << "<rect x='10' y='5' width='" << total - 20 << "' height='10' rx='5' fill='#ffffff' opacity='0.22'/>";
        s.body << "<rect x='12' y='" << bh - 9 << "' width='" << total - 24 << "' height='3' fill='" << css(kGold)
               << "'/>";
        // Piece origins are x = 0, 24 and 32, with widths 24, 8 and 24.
        int x = i == 0 ? 0 : (i == 1 ? bc : bc + bm), w = i == 1 ? bm : bc;
        save(dir + "/" + barNames[i],
             s.text(w, bh, std::to_string(x) + " 0 " + std::to_string(w) + " " + std::to_string(bh)));
    }
    // Drop-down box: indigo with a violet rim, cream text on it.
    static const char* const boxNames[9] = {"box-lu.svg", "box-u.svg",  "box-ru.svg", "box-r.svg", "box-rd.svg",
                                            "box-d.svg",  "box-ld.svg", "box-l.svg",  "box-m.svg"};
    // Here c = 14 and mid = 4, so the box is drawn 22 px square before it is cut.
    nineSlice(dir, boxNames, 14, 4, [](Svg& s, int t) {
        s.body << "<rect x='1.5' y='1.5' width='" << t - 3 << "' height='" << t - 3 << "' rx='10' fill='"
               << css(mix(kIndigo, kViolet, 0.25)) << "' stroke='" << css(kGold) << "' stroke-width='2.5'/>";
    });
    // theme.dat itself is a text file under content/.
}

// ---- cursors ---------------------------------------------------------------------------------------------

// Every cursor has its tip at the top-left pixel: the hot spot is (1, 1).
const char* kArrow = "M1.5 1.5 L1.5 33 L9.5 26 L15.5 38 L21.5 35.5 L15.8 24 L26 24 Z";

// Draws a pad ellipse with three toe circles above it. Every size is multiplied by k. The group
// carries one fill for all four shapes.
void paw(Svg& s, double x, double y, double k, Rgb c) {
    s.body << "<g fill='" << css(c) << "'><ellipse cx='" << num(x) << "' cy='" << num(y) << "' rx='" << num(3.4 * k)
           << "' ry='" << num(2.8 * k) << "'/>";
    // Toe offsets from the pad centre, in units of k: two outer toes and a higher middle one.
    const double toes[3][2] = {{-3.4, -4.4}, {0, -5.8}, {3.4, -4.4}};
    for (auto& t : toes)
        s.body << "<circle cx='" << num(x + t[0] * k) << "' cy='" << num(y + t[1] * k) << "' r='" << num(1.55 * k) << "'/>";
    s.body << "</g>";
}

// style indexes the fills and pads arrays, so it must be 0–3. main calls it for exactly those
// values.
void pawCursor(int style) {
    const Rgb fills[4] = {kCream, kGold, kMint, kCoral};
    const Rgb pads[4] = {kViolet, kIndigo, kCream, kCream};
    Svg s;
    const Rgb f = fills[style];
    // The shadow is the same arrow shape, shifted right and down and blurred, so the tip of the
    // lit arrow stays at the hot spot.
    s.body << "<path d='" << kArrow << "' transform='translate(1.5 2)' fill='#140f2a' opacity='0.35' filter='"
           << s.blur(1.2) << "'/>";
    s.body << "<path d='" << kArrow << "' fill='" << s.litGradient(f, 0.5, 0.15) << "' stroke='"
           << css(style == 0 ? kViolet : darker(f, 0.5)) << "' stroke-width='2' stroke-linejoin='round'/>";
    if (style == 3) {
        // a heart-shaped pad for the fourth style
        s.body << "<path d='M8.5 21 C4 17.5 4.5 13.5 7 13.5 C8 13.5 8.5 14.3 8.5 14.3 C8.5 14.3 9 13.5 10 13.5 "
                  "C12.5 13.5 13 17.5 8.5 21 Z' fill='" << css(pads[style]) << "'/>";
    } else {
        // The paw sits in the arrow's lower body. Style 2 draws it slightly larger.
        paw(s, 8.3, 19.5, style == 2 ? 0.95 : 0.9, pads[style]);
    }
    s.body << "<path d='M4 6 L4 14' stroke='#ffffff' stroke-width='1.6' stroke-linecap='round' opacity='0.85'/>";
    save("gfx/gui/cursor" + std::to_string(style) + ".svg", s.text(40, 40));
}

// Tool cursors: the working end of the tool at the top-left pixel.
void toolCursor(const std::string& rel, int tool, bool girl) {
    Svg s;
    // The girl's cursors use coral as the accent colour and the boy's use sky.
    const Rgb accent = girl ? kCoral : kSky;
    const Rgb wood = hex(0xb7773e);
    // One blur definition is shared by every handle shadow in this cursor, instead of one per
    // call.
    const std::string shadow = s.blur(1.3);
    // Paints a handle as four strokes: an offset blurred shadow, a darker stroke 3 px wider as the
    // outline, the fill, and a thin white highlight on the first half, nudged up and right.
    auto handle = [&](double x1, double y1, double x2, double y2, Rgb c, double wdt) {
        s.body << "<line x1='" << num(x1 + 1.5) << "' y1='" << num(y1 + 2) << "' x2='" << num(x2 + 1.5) << "' y2='"
               << num(y2 + 2) << "' stroke='#140f2a' stroke-width='" << num(wdt) << "' stroke-linecap='round' "
               << "opacity='0.3' filter='" << shadow << "'/>";
        s.body << "<line x1='" << num(x1) << "' y1='" << num(y1) << "' x2='" << num(x2) << "' y2='" << num(y2)
               << "' stroke='" << css(darker(c, 0.45)) << "' stroke-width='" << num(wdt + 3)
               << "' stroke-linecap='round'/>";
        s.body << "<line x1='" << num(x1) << "' y1='" << num(y1) << "' x2='" << num(x2) << "' y2='" << num(y2)
               << "' stroke='" << css(c) << "' stroke-width='" << num(wdt) << "' stroke-linecap='round'/>";
        s.body << "<line x1='" << num(x1 + 1) << "' y1='" << num(y1 - 1) << "' x2='" << num((x1 + x2) / 2) << "' y2='"
               << num((y1 + y2) / 2 - 1) << "' stroke='#ffffff' stroke-width='1.3' stroke-linecap='round' "
               << "opacity='0.6'/>";
    };
    // a small spark marks the very tip
    auto spark = [&](Rgb c) {
        // A small star-shaped spark that starts at (1, 1), the hot spot.
        s.body << "<path d='M1 1 L4.5 2.5 L8 1.5 L5.5 4.5 L7 8 L4 6 L1.5 7.5 L2.5 4.5 Z' fill='" << css(lighter(c, 0.4))
               << "' stroke='" << css(darker(c, 0.35)) << "' stroke-width='0.8'/>";
    };
    // A tool number outside 0–3 writes an empty 48 × 48 cursor that holds only the shared blur
    // definition.
    switch (tool) {
    case 0: {  // hammer: its face strikes at the tip
        handle(20, 20, 43, 43, wood, 5);
        const Rgb head = girl ? kGold : hex(0x9aa6c4);
        // The head is drawn level and then rotated by -45° about (15, 15), so it lies across the
        // upper end of the diagonal handle.
        s.body << "<g transform='rotate(-45 15 15)'><rect x='1' y='8' width='28' height='14' rx='4' fill='"
               << s.litGradient(head, 0.5, 0.2) << "' stroke='" << css(darker(head, 0.45)) << "' stroke-width='2'/>"
               << "<rect x='0' y='7' width='5' height='16' rx='2' fill='" << css(accent) << "' stroke='"
               << css(darker(accent, 0.4)) << "' stroke-width='1.5'/>"
               << "<rect x='25' y='7' width='5' height='16' rx='2' fill='" << css(accent) << "' stroke='"
               << css(darker(accent, 0.4)) << "' stroke-width='1.5'/>"
               << "<rect x='8' y='10' width='12' height='3' rx='1.5' fill='#ffffff' opacity='0.7'/></g>";
        spark(kGold);
        break;
    }
    case 1: {  // cross-fire torch: the flame licks up to the tip
        handle(17, 17, 42, 42, wood, 5.5);
        const Rgb cup = girl ? kGold : hex(0x9aa6c4);
        s.body << "<g transform='rotate(-45 15 15)'><path d='M7 13 L23 13 L20 21 L10 21 Z' fill='"
               << s.litGradient(cup, 0.4) << "' stroke='" << css(darker(cup, 0.45)) << "' stroke-width='1.8'/></g>";
        // The girl's flame is coral around gold and the boy's is sky blue around a pale core. The
        // inner path is painted over the outer one.
        const Rgb outer = girl ? kCoral : kSky, inner = girl ? kGold : hex(0xd8f2ff);
        s.body << "<path d='M1.5 1.5 C7 4 9 2 12 5 C15 8 13 10 16.5 12.5 C14 15 12 16.5 9.5 15.5 C6 14 4.5 11 5.5 8 "
                  "C3.5 6.5 2 4.5 1.5 1.5 Z' fill='" << css(outer) << "' stroke='" << css(darker(outer, 0.4))
               << "' stroke-width='1.4'/>";
        s.body << "<path d='M5 5 C8 6.5 10 6.5 11.5 9 C12.5 10.8 11.5 12.5 9.7 12.4 C7.8 12.2 6.8 10 7.6 8.4 "
                  "C6.3 7.6 5.5 6.5 5 5 Z' fill='" << css(inner) << "'/>";
        break;
    }
    case 2: {  // convert: a magic wand with a star at the tip
        handle(14, 14, 42, 42, girl ? kViolet : kIndigo, 4);
        // A short cream tip at the lower end of the wand's handle.
        s.body << "<line x1='36' y1='36' x2='42' y2='42' stroke='" << css(kCream) << "' stroke-width='4' "
               << "stroke-linecap='round'/>";
        const Rgb star = girl ? kGold : kMint;
        // The star's first point is (1.5, 1.5), so the tip of the star is the hot spot.
        s.body << "<path d='M1.5 1.5 L10.5 6 L18 3 L16.5 11 L22 17 L14 17 L10 24 L7.5 16 L0.5 13.5 L7 9 Z' fill='"
               << s.litGradient(star, 0.5) << "' stroke='" << css(darker(star, 0.45))
               << "' stroke-width='1.6' stroke-linejoin='round'/>";
        s.body << "<circle cx='24' cy='6' r='1.6' fill='" << css(girl ? kCoral : kSky) << "'/>"
               << "<circle cx='5' cy='26' r='1.3' fill='" << css(girl ? kCoral : kSky) << "'/>";
        break;
    }
    case 3: {  // vanish a colour: a dropper that drinks a colour at its tip
        // The dropper is drawn upright with its tip at (24, 1). Rotating by -45° about (24, 24)
        // moves the tip to about (7.7, 7.7), and the translate of -6.7 brings it to about (1, 1),
        // the hot spot.
        s.body << "<g transform='translate(-6.7 -6.7) rotate(-45 24 24)'>";
        s.body << "<path d='M24 1 L21 10 L27 10 Z' fill='" << css(hex(0xdfe9f5)) << "' stroke='" << css(kIndigo)
               << "' stroke-width='1.4' stroke-linejoin='round'/>";
        s.body << "<rect x='20' y='10' width='8' height='20' rx='2' fill='" << css(hex(0xe9f3fb)) << "' stroke='"
               << css(kIndigo) << "' stroke-width='1.6'/>";
        // The accent-coloured fill in the glass body stands for the colour the dropper has drawn
        // up.
        s.body << "<rect x='21.3' y='19' width='5.4' height='10' fill='" << css(accent) << "'/>";
        s.body << "<rect x='18' y='29' width='12' height='4' rx='1.5' fill='" << css(darker(accent, 0.3)) << "'/>";
        s.body << "<path d='M19 33 h10 v7 a5 5 0 0 1 -10 0 Z' fill='" << s.litGradient(accent, 0.45)
               << "' stroke='" << css(darker(accent, 0.45)) << "' stroke-width='1.6'/>";
        s.body << "<line x1='22' y1='12' x2='22' y2='18' stroke='#ffffff' stroke-width='1.2' opacity='0.9'/>";
        s.body << "</g>";
        break;
    }
    default: break;
    }
    save(rel, s.text(48, 48));
}

// A twinkling star for animation widgets: six cells, small to bright.
void sparkle(const std::string& rel) {
    Svg s;
    const int cell = 64;
    const double scales[6] = {0.45, 0.62, 0.78, 0.9, 1.0, 1.08};
    for (int i = 0; i < 6; ++i) {
        // k is half the scale, so at scale 1 the 100-unit star becomes 50 px in a 64 px cell.
        const double cx = i * cell + cell / 2.0, cy = cell / 2.0, k = scales[i] * 0.5;
        // The halo's opacity rises from 0.12 in the first cell to 0.37 in the last.
        s.body << "<circle cx='" << num(cx) << "' cy='" << num(cy) << "' r='" << num(26 * scales[i])
               << "' fill='" << css(lighter(kGold, 0.5)) << "' opacity='" << num(0.12 + 0.05 * i) << "' filter='"
               << s.blur(3) << "'/>";
        // Cross-shaped rays appear only from the fourth cell on, with opacity 0.5, 0.65 and 0.8.
        if (i >= 3)
            s.body << "<path d='M" << num(cx) << " " << num(cy - 30 * scales[i]) << " L" << num(cx + 3) << " "
                   << num(cy) << " L" << num(cx) << " " << num(cy + 30 * scales[i]) << " L" << num(cx - 3) << " "
                   << num(cy) << " Z M" << num(cx - 30 * scales[i]) << " " << num(cy) << " L" << num(cx) << " "
                   << num(cy - 3) << " L" << num(cx + 30 * scales[i]) << " " << num(cy) << " L" << num(cx) << " "
                   << num(cy + 3) << " Z' fill='#ffffff' opacity='" << num(0.5 + 0.15 * (i - 3)) << "'/>";
        // The stroke width 4/scale, drawn inside a group scaled by scale/2, comes out as 2 px in
        // every cell.
        s.body << "<g transform='translate(" << num(cx - 50 * k) << "," << num(cy - 50 * k) << ") scale(" << num(k)
               << ")'><path d='" << kGlyphs[11].path << "' fill='" << s.litGradient(kGold, 0.55) << "' stroke='"
               << css(darker(kGold, 0.45)) << "' stroke-width='" << num(4 / scales[i]) << "' stroke-linejoin='round'/>"
               << "<ellipse cx='44' cy='40' rx='5' ry='3' fill='#ffffff' opacity='0.9'/></g>";
    }
    save(rel, s.text(cell * 6, cell));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: guiart OUTDIR\n");
        return 2;
    }
    // Must be set before any save call.
    outRoot = argv[1];
    const std::string kit = "gfx/gui/kit/";
    // Five colours times three sizes times four strip kinds gives 60 button files.
    for (const auto& c : kColours)
        for (const auto& sz : kSizes) {
            std::string stem = std::string(c.name) + "-" + sz.name + ".svg";
            buttonStrip(kit + "button-" + stem, sz, c.colour, {Normal});
            buttonStrip(kit + "blend-" + stem, sz, c.colour, {Normal, Hover});
            buttonStrip(kit + "fstep-" + stem, sz, c.colour, {Normal, Hover, Pressed, Inactive});
            buttonStrip(kit + "anim-" + stem, sz, c.colour,
                        {Normal, Shimmer1, Shimmer2, Hover, HoverPulse, Pressed, Released, Inactive});
        }
    // Each of the twelve glyphs gets a single normal icon and a four-state strip.
    for (const auto& g : kGlyphs) {
        const int cell = 72;
        {
            Svg s;
            icon(s, 0, 0, cell, g, Normal);
            save(kit + "icon-" + g.name + ".svg", s.text(cell, cell));
        }
        Svg s;
        const State st[4] = {Normal, Hover, Pressed, Inactive};
        for (int i = 0; i < 4; ++i) icon(s, i * cell, 0, cell, g, st[i]);
        save(kit + "iconstep-" + g.name + ".svg", s.text(cell * 4, cell));
    }
    const struct {
        const char* name;
        int w, h;
    } panels[] = {{"s", 320, 220}, {"m", 480, 340}, {"l", 640, 460}, {"w", 760, 160}};
    // Each of the four panel sizes is written once with a gold frame and once with an indigo
    // frame.
    for (const auto& p : panels) {
        panel(kit + "panel-gold-" + p.name + ".svg", p.w, p.h, true);
        panel(kit + "panel-indigo-" + p.name + ".svg", p.w, p.h, false);
    }
    sparkle(kit + "sparkle.svg");
    field(kit + "field-m.svg", 320, 48);
    field(kit + "field-l.svg", 440, 52);
    // Writes 21 theme files: nine window pieces, three menu-bar pieces and nine box pieces.
    theme();
    for (int i = 0; i < 4; ++i) pawCursor(i);
    // File names: "cursor-1-*" are the girl's tools, "cursor-0-*" the boy's.
    // Girl: 0 hammer, 1 cross-fire, 2 convert, 3 vanish. Boy: 0 hammer,
    // 1 cross-fire, 2 vanish, 3 convert.
    toolCursor("gfx/gui/cursor-1-0.svg", 0, true);
    toolCursor("gfx/gui/cursor-1-1.svg", 1, true);
    toolCursor("gfx/gui/cursor-1-2.svg", 2, true);
    toolCursor("gfx/gui/cursor-1-3.svg", 3, true);
    toolCursor("gfx/gui/cursor-0-0.svg", 0, false);
    toolCursor("gfx/gui/cursor-0-1.svg", 1, false);
    // In the boy's order, slot 2 is the dropper (tool 3) and slot 3 is the wand (tool 2).
    toolCursor("gfx/gui/cursor-0-2.svg", 3, false);
    toolCursor("gfx/gui/cursor-0-3.svg", 2, false);
    return 0;
}
