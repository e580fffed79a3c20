// Review composites: the built pictures put together the way the game draws
// them, at the places and in the order of the game screen, the win and lose
// screens and the awards screen, plus sheets of the icon sets. They embed the
// game folder's PNGs and are only for people to look at: never shipped.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "gameart.h"

namespace gameart {

namespace {

// Composes review pictures by placing the game's built pictures as the game draws them. TComposite
// reads each PNG or JPEG once, embeds it as a data URI whose bytes base64 below encodes (three
// bytes into four characters, the tail padded with '='), and places pictures by corner, centre or
// handle, with cropping, tints and outlined text. drawHud, hintArrows, bolt and fireworks rebuild
// parts of the game screen on a composite, and save adds the shared filter definitions and writes
// the file. writeReview builds eight composites in turn and returns 0 only when every file was
// written and every picture read.
std::string base64(const std::string& in) {
    static const char* const k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Each full group of three bytes becomes four characters of 6 bits each; casting through
    // uint8_t keeps high bytes from sign-extending into the upper bits.
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (unsigned(uint8_t(in[i])) << 16) | (unsigned(uint8_t(in[i + 1])) << 8) | uint8_t(in[i + 2]);
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
    }
    // One byte left gives two characters and two '='; two bytes give three characters and one '='.
    // Five bytes thus make 4 + 4 = 8 characters.
    if (i + 1 == in.size()) {
        const unsigned v = unsigned(uint8_t(in[i])) << 16;
        out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const unsigned v = (unsigned(uint8_t(in[i])) << 16) | (unsigned(uint8_t(in[i + 1])) << 8);
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
    }
    return out;
}

// uri is the embedded data URI; w and h are the pixel size, and stay 0 when the file could not be
// read.
struct TPic {
    std::string uri;
    int w = 0, h = 0;
};

class TComposite {
public:
    TComposite(const std::string& gameDir, int w, int h) : dir_(gameDir), s_(w, h) {}

    // Results are cached by rel; std::map keeps references stable, so callers may hold the
    // returned reference across later loads.
    const TPic& pic(const std::string& rel) {
        auto it = cache_.find(rel);
        if (it != cache_.end()) return it->second;
        TPic p;
        // A path starting with '/' is read as it stands; any other is read under the game folder.
        std::ifstream in(rel.front() == '/' ? rel : dir_ + "/" + rel, std::ios::binary);
        std::ostringstream b;
        b << in.rdbuf();
        const std::string bytes = b.str();
        // In a PNG, bytes 1 to 3 of the signature spell "PNG", and the header chunk stores width
        // and height as big-endian 32-bit values at offsets 16 and 20.
        if (bytes.size() > 24 && bytes.compare(1, 3, "PNG") == 0) {
            auto be = [&](size_t o) {
                return int((uint8_t(bytes[o]) << 24) | (uint8_t(bytes[o + 1]) << 16) | (uint8_t(bytes[o + 2]) << 8) |
                           uint8_t(bytes[o + 3]));
            };
            p.w = be(16);
            p.h = be(20);
            p.uri = "data:image/png;base64," + base64(bytes);
        } else if (bytes.size() > 4 && uint8_t(bytes[0]) == 0xff) {
            p.w = 1024, p.h = 768;  // the screens' JPEG backgrounds
            p.uri = "data:image/jpeg;base64," + base64(bytes);
        } else {
            // An unreadable file keeps w 0 and is cached too, so it is reported once, every later
            // draw of it is skipped, and save returns false.
            std::fprintf(stderr, "review: cannot read %s\n", rel.c_str());
            missing_ = true;
        }
        return cache_[rel] = p;
    }

    // Draws a picture with its corner (or, `mid`, its centre) at (x, y).
    void draw(const std::string& rel, double x, double y, bool mid = false, double alpha = 1, double scale = 1,
              double rot = 0) {
        // mid becomes handle -1 on both axes, which drawEx reads as the picture's middle.
        drawEx(rel, x, y, mid ? -1 : 0, mid ? -1 : 0, alpha, scale, scale, rot, "");
    }
    // The general form: handle (hx, hy) in pixels of the picture (-1 = its
    // middle), separate scales, and a tint with light (additive-like) blending.
    void drawEx(const std::string& rel, double x, double y, double hx, double hy, double alpha, double sx, double sy,
                double rot, const std::string& lightTint) {
        const TPic& p = pic(rel);
        if (p.w == 0) return;
        // (dx, dy) moves the image so that its handle sits on the group's origin, so scaling and
        // rotation happen about the handle: a 64 by 64 picture with handle -1 is drawn from (-32,
        // -32).
        const double dx = hx < 0 ? -p.w / 2.0 : -hx, dy = hy < 0 ? -p.h / 2.0 : -hy;
        std::string extra;
        // With a tint the picture is coloured by that filter and blended in screen mode, so it
        // only lightens what lies beneath.
        if (!lightTint.empty()) extra = " filter=\"url(#" + lightTint + ")\" style=\"mix-blend-mode:screen\"";
        s_.add("<g transform=\"translate(" + num(x) + " " + num(y) + ") rotate(" + num(rot) + ") scale(" + num(sx) + " " +
               num(sy) + ")\" opacity=\"" + num(alpha) + "\"" + extra + "><image x=\"" + num(dx) + "\" y=\"" + num(dy) +
               "\" width=\"" + std::to_string(p.w) + "\" height=\"" + std::to_string(p.h) +
               "\" preserveAspectRatio=\"none\" href=\"" + p.uri + "\"/></g>");
    }
    // A filter that multiplies a white picture by a colour; returns its id.
    std::string tint(int r, int g, int b) {
        const std::string id = "tint" + std::to_string(r) + "_" + std::to_string(g) + "_" + std::to_string(b);
        // The id depends only on the colour, and a filter is added only if its quoted id is not
        // yet in defs_, so each colour is defined once. The matrix multiplies red, green and blue
        // by r/255, g/255 and b/255 and keeps alpha: tint(0, 255, 255) drops red, turning white
        // into cyan.
        if (defs_.find("\"" + id + "\"") == std::string::npos)
            defs_ += "<filter id=\"" + id + "\" color-interpolation-filters=\"sRGB\"><feColorMatrix type=\"matrix\" "
                     "values=\"" + num(r / 255.0) + " 0 0 0 0  0 " + num(g / 255.0) + " 0 0 0  0 0 " + num(b / 255.0) +
                     " 0 0  0 0 0 1 0\"/></filter>";
        return id;
    }
    const std::string& defs() const { return defs_; }
    // Draws the part (sx, sy, sw, sh) of a picture with that part's corner at (x, y).
    void drawPart(const std::string& rel, double x, double y, double sx, double sy, double sw, double sh,
                  double alpha = 1, double scale = 1) {
        const TPic& p = pic(rel);
        // A missing picture or an empty or negative crop draws nothing.
        if (p.w == 0 || sw <= 0 || sh <= 0) return;
        // The crop is a nested svg viewport of sw by sh whose viewBox shows only the region from
        // (sx, sy) of the full-size image.
        s_.add("<g transform=\"translate(" + num(x) + " " + num(y) + ") scale(" + num(scale) + ")\" opacity=\"" +
               num(alpha) + "\"><svg x=\"0\" y=\"0\" width=\"" + num(sw) + "\" height=\"" + num(sh) + "\" viewBox=\"" +
               num(sx) + " " + num(sy) + " " + num(sw) + " " + num(sh) + "\"><image width=\"" + std::to_string(p.w) +
               "\" height=\"" + std::to_string(p.h) + "\" href=\"" + p.uri + "\"/></svg></g>");
    }
    // Both sizes are 0 for a picture that could not be read.
    int width(const std::string& rel) { return pic(rel).w; }
    int height(const std::string& rel) { return pic(rel).h; }

    // The HUD's digit pictures, as the game lays them out.
    void digits(const std::string& txt, double x, double y, bool centred) {
        // Each character c is drawn from n<c>.png, so txt may hold only characters that have such
        // a picture.
        const std::string dir = "gfx/gui/mainGame/n";
        if (centred) {
            double w = 0;
            // Centred text first sums every glyph's width and moves x back by half of it.
            for (char c : txt) w += width(dir + c + ".png");
            x -= w / 2;
        }
        for (char c : txt) {
            // Characters from '2' upward are drawn one pixel lower than '0' and '1'.
            draw(dir + c + ".png", x, y + (c >= '2' ? 1 : 0));
            x += width(dir + c + ".png");
        }
    }

    // Text in the game's decorative font, with the four-corner black outline
    // the game draws under it; `anchor` start, middle or end.
    void text(double x, double top, double size, const std::string& t, const std::string& colour,
              const std::string& anchor = "start", double alpha = 1, const char* font = kTitleFont) {
        // The baseline lies at top + 0.8 size: a top of 250 at size 72 gives 307.6.
        const double base = top + size * 0.8;
        std::string out;
        // Four black copies one pixel off along each diagonal form the outline, then the coloured
        // text goes on top; alpha fades the whole group.
        for (auto [dx, dy] : {std::pair{-1, -1}, {1, 1}, {1, -1}, {-1, 1}})
            out += "<text x=\"" + num(x + dx) + "\" y=\"" + num(base + dy) + "\" font-family=\"" + font +
                   "\" font-size=\"" + num(size) + "\" text-anchor=\"" + anchor + "\" fill=\"#000000\">" + t +
                   "</text>";
        out += "<text x=\"" + num(x) + "\" y=\"" + num(base) + "\" font-family=\"" + font + "\" font-size=\"" +
               num(size) + "\" text-anchor=\"" + anchor + "\" fill=\"" + colour + "\">" + t + "</text>";
        s_.add("<g opacity=\"" + num(alpha) + "\">" + out + "</g>");
    }
    void raw(const std::string& e) { s_.add(e); }
    bool missing() const { return missing_; }
    std::string svg() const { return s_.text(); }

private:
    std::string dir_;
    TSvg s_;
    std::map<std::string, TPic> cache_;
    std::string defs_;
    bool missing_ = false;
};

const std::string kGame = "gfx/gui/mainGame/";

struct TSlotState {
    double charge;  // 0..1; 1 is full
    bool locked;
};

// The game screen's HUD as _drawGUI draws it over a board.
void drawHud(TComposite& c, THero hero, bool timed, int stars, double barFill, const TSlotState (&slots)[6],
             const int (&chips)[6], int activeType, double coolingPower, int glowSlot = -1) {
    using namespace lay;
    // The two button seats come first: one flush with the bottom-right pixel (1023, 767), the
    // other at x -10 with its bottom at 770.
    c.draw(kGame + "podprzycisk.png", 1023 - c.width(kGame + "podprzycisk.png"),
           767 - c.height(kGame + "podprzycisk.png"));
    c.draw(kGame + "podprzycisk2.png", -10, 770 - c.height(kGame + "podprzycisk2.png"));
    // Panels, score bar, labels and numbers.
    c.draw(kGame + "panelup.png", 512 - c.width(kGame + "panelup.png") / 2, 0);
    c.draw(kGame + "panelDown.png", 512 - c.width(kGame + "panelDown.png") / 2, 768 - c.height(kGame + "panelDown.png"));
    // The bar is its frame, then the fill cropped to barFill of its width (0.5 of a 400-wide fill
    // shows 200), then the top layer.
    c.draw(kGame + "pasek0.png", 545, 0);
    const int W = c.width(kGame + "pasek1.png");
    c.drawPart(kGame + "pasek1.png", 546, 1, 0, 0, barFill * W, c.height(kGame + "pasek1.png"));
    c.draw(kGame + "pasek2.png", 545, 0);
    c.draw(kGame + "en/score.png", 570, 12);
    c.draw(kGame + "en/level.png", 190, 14);
    // The level number follows its label's width plus 10; the "37" is centred on x 390.
    c.digits("12", c.width(kGame + "en/level.png") + 200, 15, false);
    c.digits("37", 390, 15, true);
    c.digits(stars >= 3 ? "12480" : "3150", c.width(kGame + "en/score.png") + 580, 14, false);
    // One or two stars use stars0 or stars1 at x 750; three use stars2 further right; none draws
    // nothing.
    if (stars >= 1 && stars <= 2) c.draw(kGame + "stars" + std::to_string(stars - 1) + ".png", 750, 23, true);
    if (stars == 3) c.draw(kGame + "stars2.png", 825, 23, true);
    // Power-up slots.
    const std::string set = hero == kGirl ? "fbonus_" : "bonus_";
    for (int i = 0; i < 6; ++i) {
        const double x = kSlotX0 + kSlotDX * i, y = kSlotY;
        const std::string full = kGame + set + std::to_string(i) + "_0.png";
        const std::string empty = kGame + set + std::to_string(i) + "_1.png";
        if (i == glowSlot) {
            // The glow of a slot that has just filled, halfway through.
            const double t = 0.5, gx = x + c.width(full) / 2.0, gy = y + c.height(full) / 2.0;
            const std::string cyan = c.tint(0, 255, 255), magenta = c.tint(255, 0, 255);
            for (int layer = 0; layer < 4; ++layer) {
                const bool one = layer % 2 == 0;
                const double rot = one ? 320 * t + 90 * (layer / 2) : -320 * t + 45 + 90 * (layer / 2);
                c.drawEx(one ? "gfx/poswiata-1.png" : "gfx/poswiata-2.png", gx, gy, -1, -1, 1, 1, 1, rot,
                         one ? cyan : magenta);
            }
        }
        // A slot still filling shows the empty icon, then the bottom L rows of the full one over
        // it: for a 90-tall icon at 0.62, L is 55 (int truncates 55.8), cropped from row 35 and
        // drawn at y + 35.
        if (slots[i].charge >= 1) {
            c.draw(full, x, y);
        } else {
            c.draw(empty, x, y);
            const int H = c.height(full), L = int(H * slots[i].charge);
            c.drawPart(full, x, y + H - L, 0, H - L, c.width(full), L);
        }
        // Locked slots get neither the plate nor a chip or tick.
        if (slots[i].locked) continue;
        const std::string plate = kGame + "podklad-bonus.png";
        const double pw = c.width(plate), ph = c.height(plate);
        c.draw(plate, x + 60, 720);
        if (slots[i].charge >= 1) {
            c.draw(kGame + "tick.png", x + 60 + pw / 2, 721 + ph / 2, true);
        } else {
            // chips[i] picks the chip picture; its shadow is the same chip drawn inside the black
            // filter save defines, 2 pixels lower right, at half opacity and 0.75 scale.
            const std::string chip = "gfx/chips/chip" + std::to_string(chips[i]) + ".png";
            c.raw("<g filter=\"url(#black)\">");
            c.draw(chip, x + 62 + pw / 2, 722 + ph / 2, true, 0.5, 0.75);
            c.raw("</g>");
            c.draw(chip, x + 60 + pw / 2, 720 + ph / 2, true, 1, 0.75);
        }
    }
    // The time gauge, slid in.
    if (timed) {
        // C is 62 % of the line's height; the lower C rows are drawn at 55 + (H - C), exactly
        // where they would lie if the whole line stood at y 55.
        const double x0 = kGaugeX0, H = c.height(kGame + "timeLine.png"), C = H * 0.62;
        c.draw(kGame + "time-podklad.png", x0 + 36, 50);
        c.drawPart(kGame + "timeLine.png", x0 + 41, H + 40 - C + 15, 0, H - C, c.width(kGame + "timeLine.png"), C);
        // The bar on the line's top edge is drawn only while more than 25 rows show.
        if (H - C < H - 25) c.draw(kGame + "timeBar.png", x0 + 40, H + 40 - C + 15);
        c.draw(kGame + "glass.png", x0 + 42, 54);
        c.draw(kGame + "timeOver.png", x0 + 24, 525);
    }
    // Match-type buttons: the active one in the main place, the others at 70 %.
    const char* const names[3] = {"swap", "chain", "group"};
    // side[t] gives the types shown at places 0 and 2 while t is active.
    const int side[3][2] = {{1, 2}, {0, 2}, {1, 0}};  // which type sits in places 1 and 3
    auto button = [&](int type, int place, double power) {
        // Place 1 is drawn full size and places 0 and 2 at 0.7.
        const double s = place == 1 ? 1 : 0.7, x = kTypePlace[place][0], y = kTypePlace[place][1];
        const std::string img = kGame + "type_" + names[type] + ".png";
        if (power >= 1) {
            c.draw(img, x, y, true, 1, s);
        } else {
            c.draw(img, x, y, true, 0.3, s);
            // A cooling button is drawn whole at 0.3 opacity, then the bottom l rows of its 93 by
            // 94 picture at full opacity; 46 and 47 undo the centring. At power 0.45, l is 42,
            // rows 52 to 94.
            const double l = int(power * 94);
            c.drawPart(img, x - 46 * s, y + (94 - l) * s - 47 * s, 0, 94 - l, 93, l, 1, s);
        }
    };
    // The active type in the middle, a ready type at place 0, and place 2 showing coolingPower.
    button(activeType, 1, 1);
    button(side[activeType][0], 0, 1);
    button(side[activeType][1], 2, coolingPower);
    // The GUI: the menu button's first cell on its seat.
    const std::string menu = kGame + "en/menu.png";
    // The menu picture holds four equal cells across; only the first is shown, and subtracting
    // width / 8, half a cell, centres it on kMenuX.
    c.drawPart(menu, kMenuX - c.width(menu) / 8.0, kMenuY - c.height(menu) / 2.0, 0, 0, c.width(menu) / 4.0,
               c.height(menu));
}

// Zeroes every colour channel and keeps alpha, turning a picture into a black silhouette;
// drawHud's chip shadows refer to it by the id "black".
const char* const kBlackFilter =
    "<filter id=\"black\"><feColorMatrix type=\"matrix\" values=\"0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1 0\"/></filter>";

bool save(const std::string& outDir, const std::string& name, const TComposite& c) {
    std::string svg = c.svg();
    // The black filter the chip shadows use.
    const size_t at = svg.find('>') + 1;
    svg.insert(at, "\n<defs>" + std::string(kBlackFilter) + c.defs() + "</defs>");
    std::filesystem::create_directories(outDir);
    std::ofstream out(outDir + "/" + name, std::ios::binary | std::ios::trunc);
    out << svg;
    // False when the write failed or any picture this composite asked for could not be read.
    return static_cast<bool>(out) && !c.missing();
}

// A pair of swap-hint arrows between two cells, as the game places them.
void hintArrows(TComposite& c, double x1, double y1, double x2, double y2) {
    // e is the direction from the first cell to the second, f the reverse, q a quarter turn.
    const double e = std::atan2(y2 - y1, x2 - x1), f = std::atan2(y1 - y2, x1 - x2), q = M_PI / 2;
    // Each arrow sits 40 units from its cell toward the other and 10 to the side, turned by its
    // direction plus 90 degrees.
    c.draw("gfx/gui/tutorial/arrow2.png", x1 + 40 * std::cos(e) + 10 * std::cos(e + q),
           y1 + 40 * std::sin(e) + 10 * std::sin(e + q), true, 1, 1, e * 180 / M_PI + 90);
    c.draw("gfx/gui/tutorial/arrow.png", x2 + 40 * std::cos(f) + 10 * std::cos(f + q),
           y2 + 40 * std::sin(f) + 10 * std::sin(f + q), true, 1, 1, f * 180 / M_PI + 90);
}

// A lightning bolt drawn as the game draws one: jagged segments of the strip
// pictures, a cap at each segment's start and the body stretched along it.
void bolt(TComposite& c, TRandom& rnd, double x1, double y1, double x2, double y2, double thick, int r, int g, int b) {
    // side is the direction perpendicular to the line, along which the breaks are pushed.
    const double len = std::hypot(x2 - x1, y2 - y1), side = std::atan2(y2 - y1, x2 - x1) + M_PI / 2;
    // One break per 10 units of length: 300 units give 30 random positions, sorted, and 1 is
    // appended so that the last segment ends on the target.
    const int k = int(len / 10);
    std::vector<double> pos;
    for (int i = 0; i < k; ++i) pos.push_back(rnd.uniform(0, 1));
    std::sort(pos.begin(), pos.end());
    pos.push_back(1);
    double px = x1, py = y1, prevPos = 0, prevOff = 0;
    const std::string tintId = c.tint(r, g, b);
    for (double p : pos) {
        // scale is the segment's length over 80; env is 1 until p passes 0.95 and then falls as 20
        // (1 - p), reaching 0 at p 1 so the bolt ends exactly at (x2, y2).
        const double scale = (p - prevPos) * len / 80, env = p > 0.95 ? 20 * (1 - p) : 1;
        double off = rnd.range(-80, 80);
        // The new offset is pulled toward the previous one by 1 - scale, so a short segment bends
        // only a little.
        off = (off - (off - prevOff) * (1 - scale)) * env;
        const double x = x1 + p * (x2 - x1) + std::cos(side) * off, y = y1 + p * (y2 - y1) + std::sin(side) * off;
        const double rot = std::atan2(y - py, x - px) * 180 / M_PI, odl = std::hypot(x - px, y - py);
        const double t = thick * (1 + rnd.uniform(-0.5, 0.5));
        // Each segment is a cap drawn at its start with handle (31, 32), scaled t both ways, and
        // the body with handle (0, 32), stretched by odl along the segment and t across it.
        c.drawEx(kGame + "line0.png", px, py, 31, 32, 1, t, t, rot, tintId);
        c.drawEx(kGame + "line1.png", px, py, 0, 32, 1, odl, t, rot, tintId);
        px = x, py = y, prevPos = p, prevOff = off;
    }
}

// A firework burst a moment after it went off: sparks on their arcs.
void fireworks(TComposite& c, TRandom& rnd, double x, double y, double t) {
    for (int i = 0; i < 36; ++i) {
        // 36 sparks at 1, 11, ... 351 degrees, each with its own speed of 2 to 3 and fall of 0.03
        // to 0.05.
        const double a = (1 + 10 * i) * M_PI / 180, v = rnd.uniform(2, 3), g = rnd.uniform(0.03, 0.05);
        // The position after time t: at t 22 a speed of 2.5 carries a spark 55 units out, and a
        // fall of 0.04 drops it a further 9.68.
        const double sx = x + v * std::cos(a) * t, sy = y + v * std::sin(a) * t + g * t * t / 2;
        // Each spark spins 3 t degrees and gets a white tint, which adds the screen blending.
        c.drawEx(rnd.range(0, 2) ? "gfx/particles/3.png" : "gfx/particles/star.png", sx, sy, -1, -1, 0.9, 0.5, 0.5,
                 3 * t, c.tint(255, 255, 255));
    }
}

}  // namespace

// boardShot is a picture of a board drawn under the game screens; outDir receives the files.
// Returns 0 when every file was written with all its pictures, else 1.
int writeReview(const std::string& gameDir, const std::string& boardShot, const std::string& outDir) {
    using namespace lay;
    bool ok = true;
    // The board path is made absolute, since pic reads a path starting with '/' as it stands
    // instead of under gameDir.
    const std::string board = std::filesystem::absolute(boardShot).string();
    auto withBoard = [&](TComposite& c) {
        c.draw(board, 0, 0);
    };
    // Chip numbers 1 to 6, one per slot.
    const int chips[6] = {1, 2, 3, 4, 5, 6};
    {
        TComposite c(gameDir, 1024, 768);
        withBoard(c);
        // Slots full, 62 %, full, 30 %, 8 % and empty and locked; slot 2 shows the just-filled
        // glow.
        const TSlotState slots[6] = {{1, false}, {0.62, false}, {1, false}, {0.3, false}, {0.08, false}, {0, true}};
        // The bar shows 240 plus 40 % of the rest of kFillW, as a fraction of kFillW; type 0 is
        // active and the third place is 45 % cooled.
        drawHud(c, kGirl, true, 2, (240 + 0.4 * (kFillW - 240)) / kFillW, slots, chips, 0, 0.45, 2);
        // A swap hint between cells (3, 3) and (3, 4) of the 7 x 8 board centred on (512, 386).
        hintArrows(c, 464, 362, 512, 362);
        TRandom rnd(5);
        fireworks(c, rnd, 750, 20, 22);
        // A coin picked up and on its way to the purse, and cash behind it.
        c.draw("gfx/chips/coin/coin-4.png", 420, 120, true);
        c.draw("gfx/cash.png", 420, 120, true);
        c.draw("gfx/cash.png", 560, 150, true, 0.9);
        ok &= save(outDir, "game-timed-girl.svg", c);
    }
    {
        TComposite c(gameDir, 1024, 768);
        withBoard(c);
        const TSlotState slots[6] = {{0.5, false}, {1, false}, {0.15, false}, {1, false}, {0.8, false}, {1, false}};
        drawHud(c, kBoy, false, 3, 1, slots, chips, 1, 1);
        // The boy's lightning power-up striking two chips.
        TRandom rnd(9);
        // Two strikes from (465, 720); each is drawn twice, cyan and magenta, and since rnd moves
        // on between calls, the two copies take different paths.
        for (auto [x, y] : {std::pair{416, 410}, {560, 266}}) {
            bolt(c, rnd, 465, 720, x, y, 0.125, 0, 255, 255);
            bolt(c, rnd, 465, 720, x, y, 0.125, 255, 0, 255);
        }
        c.draw("gfx/gui/mainGame/line2.png", 416, 410, true, 0.8);
        ok &= save(outDir, "game-relaxed-boy.svg", c);
    }
    {
        // The level's start: the match-type sign and the two flying texts over the board.
        TComposite c(gameDir, 1024, 768);
        withBoard(c);
        const TSlotState slots[6] = {{0, false}, {0, false}, {0, false}, {0, false}, {0, false}, {0, true}};
        // All slots empty with slot 5 locked, no stars and an empty bar.
        drawHud(c, kGirl, false, 0, 0, slots, chips, 1, 1);
        c.draw(kGame + "tryb_chain.png", 512, 384, true, 1, 1, 1);
        c.text(312, 250, 72, "Chain", "#00ffff", "middle");
        c.text(612, 460, 72, "Level 12", "#00ffff", "middle");
        ok &= save(outDir, "game-intro.svg", c);
    }
    {
        // The win screen over the empty stage (the tiles have flown away).
        TComposite c(gameDir, 1024, 768);
        // The win screen uses the stage background, not the board.
        c.draw("gfx/backgrounds/back1.jpg", 0, 0);
        const std::string w = "gfx/gui/winScreen/";
        c.draw(w + "panel.png", kWinPanelX, kWinPanelY, true);
        // gained[i] is the k of star<i>_<k>, so stars 0 and 1 show gained and star 2 empty.
        const int gained[3] = {1, 1, 0};
        for (int i = 0; i < 3; ++i)
            c.draw(w + "star" + std::to_string(i) + "_" + std::to_string(gained[i]) + ".png", kWinStar[i][0],
                   kWinStar[i][1], true);
        const struct {
            const char* label;
            const char* value;
            int y;
        } rows[5] = {{"Gold found", "18", 320},
                     {"Coins collected", "7", 365},
                     {"Time bonus", "9", 415},
                     {"Score bonus", "14", 460},
                     {"Total", "48", 510}};
        // Each row's text top is 50 above its listed y; the total uses size 36 and the coin pile,
        // nudged 8 right.
        for (int i = 0; i < 5; ++i) {
            const bool total = i == 4;
            const double size = total ? 36 : 30;
            // Labels end at x 620 minus 50 (the room the coin takes); values start at 640.
            c.text(570, rows[i].y - 50, size, rows[i].label, "#ffffff", "end");
            c.draw(w + (total ? "coins.png" : "coin.png"),
                   620 - c.width(w + (total ? "coins.png" : "coin.png")) / 2.0 + (total ? 8 : 0),
                   rows[i].y - 50 + size * 0.55, true);
            c.text(640, rows[i].y - 50, size, rows[i].value, "#ffff00");
        }
        const std::string okb = w + "en/ok.png";
        // The OK button's first cell, centred on x 512.
        c.drawPart(okb, 512 - c.width(okb) / 8.0, kWinOkY - c.height(okb) / 2.0, 0, 0, c.width(okb) / 4.0,
                   c.height(okb));
        c.draw("gfx/particles/star.png", 640, 150, true, 1, 0.5);
        c.draw("gfx/particles/3.png", 600, 130, true, 1, 0.5);
        c.draw("gfx/particles/3.png", 680, 170, true, 1, 0.5);
        ok &= save(outDir, "win.svg", c);
    }
    {
        TComposite c(gameDir, 1024, 768);
        withBoard(c);
        // The lose screen dims the board with half-opacity black.
        c.raw("<rect width=\"1024\" height=\"768\" fill=\"#000\" opacity=\"0.5\"/>");
        const std::string l = "gfx/gui/loseScreen/";
        c.draw(l + "panel.png", kLosePanelX, kLosePanelY, true);
        c.text(512, 250, 36, "Time is up!", "rgb(247,222,113)", "middle");
        c.text(512, 290, 36, "The stars slipped away", "rgb(247,222,113)", "middle");
        c.text(512, 330, 36, "this time.", "rgb(247,222,113)", "middle");
        const std::string r = l + "en/restart.png", m = l + "en/mainmenu.png";
        // Restart and main menu each show the first of their four cells, centred on their x.
        c.drawPart(r, kLoseRestartX - c.width(r) / 8.0, kLoseButtonsY - c.height(r) / 2.0, 0, 0, c.width(r) / 4.0,
                   c.height(r));
        c.drawPart(m, kLoseMenuX - c.width(m) / 8.0, kLoseButtonsY - c.height(m) / 2.0, 0, 0, c.width(m) / 4.0,
                   c.height(m));
        ok &= save(outDir, "lose.svg", c);
    }
    {
        TComposite c(gameDir, 1024, 768);
        c.draw("gfx/gui/awards/back.jpg", 0, 0);
        c.draw(kGame + "podprzycisk.png", 1023 - c.width(kGame + "podprzycisk.png"),
               767 - c.height(kGame + "podprzycisk.png"));
        // The title's shadow is the same text 3 right and 3 down at half opacity.
        c.text(515, 9, 32, "Awards", "#000000", "middle", 0.5);
        c.text(512, 6, 32, "Awards", "#00ffff", "middle");
        const char* const titles[18] = {"Old Town Keeper", "Three Realms", "Keeper of the Stars", "First Steps",
                                        "Fifteen Lights", "Fifty Lanterns", "Star Collector", "Star Gatherer",
                                        "Million Sparkles", "Hammer Hand", "Fire Dancer", "Storm Caller",
                                        "Shuffle Master", "Wand Weaver", "Colour Thief", "Clean Sweep",
                                        "Park Builder", "Park in Bloom"};
        for (int k = 0; k < 18; ++k) {
            // k / 10 picks the column and k % 10 the row, so awards 0 to 9 fill the first column
            // and 10 to 17 the second.
            const double x = kAwardColX[k / 10], y = kAwardRowY0 + kAwardRowDY * (k % 10);
            // Every third award is drawn at 0.1 opacity, as not yet won.
            const double a = (k % 3 == 2) ? 0.1 : 1;
            c.draw("gfx/gui/awards/award" + std::to_string(k + 1) + ".png", x + kEmblemDX, y + kEmblemDY, true, a);
            c.text(x, y, 32, titles[k], "#ffffff", "middle", a);
            c.text(x, y + 32, 20, "won for a milestone of the quest", "#ffffff", "middle", a);
        }
        const std::string okb = "gfx/gui/awards/en/ok.png";
        c.drawPart(okb, kAwardsOkX - c.width(okb) / 8.0, kAwardsOkY - c.height(okb) / 2.0, 0, 0, c.width(okb) / 4.0,
                   c.height(okb));
        ok &= save(outDir, "awards.svg", c);
    }
    {
        // Both heroes' icons side by side: charged and empty, then half charged.
        TComposite c(gameDir, 6 * 118 + 40, 4 * 110 + 40);
        // The sheet is 748 by 480; row 2 h + j holds the girl's full icons, then her half-charged
        // ones, then the boy's two rows.
        c.raw("<rect width=\"100%\" height=\"100%\" fill=\"#47307a\"/>");
        for (int h = 0; h < 2; ++h)
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 2; ++j) {
                    const double x = 20 + 118 * i, y = 20 + (h * 2 + j) * 110;
                    const std::string set = h == 0 ? "fbonus_" : "bonus_";
                    if (j == 0) {
                        c.draw(kGame + set + std::to_string(i) + "_0.png", x, y);
                    } else {
                        const std::string full = kGame + set + std::to_string(i) + "_0.png";
                        c.draw(kGame + set + std::to_string(i) + "_1.png", x, y);
                        // Half charged: the lower 45 rows of the full icon over the empty one, as
                        // drawHud fills a 90-tall slot.
                        c.drawPart(full, x, y + 45, 0, 45, 90, 45);
                    }
                }
        ok &= save(outDir, "sheet-powerups.svg", c);
    }
    {
        // Everything else at its own size, on the HUD's violet.
        TComposite c(gameDir, 1024, 700);
        c.raw("<rect width=\"100%\" height=\"100%\" fill=\"#2a2350\"/>");
        const char* const names[3] = {"swap", "chain", "group"};
        for (int t = 0; t < 3; ++t) {
            // For each type: its sign, its button, and a cooling button drawn faded with its
            // bottom rows at full opacity.
            c.draw(kGame + "tryb_" + names[t] + ".png", 150 + 290 * t, 130, true);
            c.draw(kGame + "type_" + names[t] + ".png", 120 + 290 * t, 310, true);
            c.draw(kGame + "type_" + names[t] + ".png", 220 + 290 * t, 310, true, 0.3);
            // Rows 50 to 94 of the 93 by 94 button; with the 46 and 47 offsets they land where
            // they lie in the centred picture.
            c.drawPart(kGame + "type_" + names[t] + ".png", 220 + 290 * t - 46, 310 - 47 + 50, 0, 50, 93, 44);
        }
        double x = 30;
        // Each picture is centred at its own width's midpoint, left to right with 18 units between
        // them.
        for (const char* p : {"gfx/particles/3.png", "gfx/particles/1.png", "gfx/particles/star.png",
                              "gfx/particles/star2.png", "gfx/cash.png", "gfx/gui/mainGame/tick.png",
                              "gfx/gui/mainGame/podklad-bonus.png", "gfx/gui/mainGame/star.png",
                              "gfx/gui/winScreen/coin.png", "gfx/gui/winScreen/coins.png",
                              "gfx/gui/mainGame/line2.png"}) {
            c.draw(p, x + c.width(p) / 2.0, 420, true);
            x += c.width(p) + 18;
        }
        // Star i_k sits at x 70 + 120 (2 i + k), so each star's empty and gained forms stand side
        // by side.
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 2; ++k)
                c.draw("gfx/gui/winScreen/star" + std::to_string(i) + "_" + std::to_string(k) + ".png",
                       70 + 120 * (i * 2 + k), 530, true);
        c.draw("gfx/gui/tutorial/arrow.png", 800, 530, true);
        c.draw("gfx/gui/tutorial/arrow2.png", 860, 530, true, 1, 1, 180);
        // The 18 award emblems 56 apart from x 10, placed by their corners.
        for (int id = 1; id <= 18; ++id) c.draw("gfx/gui/awards/award" + std::to_string(id) + ".png", 10 + 56 * (id - 1), 610);
        ok &= save(outDir, "sheet-misc.svg", c);
    }
    return ok ? 0 : 1;
}

}  // namespace gameart
