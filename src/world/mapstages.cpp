// The map's stages: the clickable polygons read from their files, the hit
// test, and the three-star marker each reached stage shows.
#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "datafiles/rcmfile.h"
#include "datafiles/textcodec.h"
#include "datafiles/txtfile.h"
#include "game/particles.h"
#include "match3/levelmanager.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "world/mapa.h"
#include "world/profile.h"

// Polygon files by stage index: stage number i + 1 uses entry i, the same pairing the map check
// uses.
const char* const kStagePolygonFiles[5] = {"data/oldTownPoly.dat", "data/castlePoly.dat", "data/chinaPoly.dat",
                                           "data/museumPoly.dat", "data/cityPoly.dat"};

namespace {
constexpr float kPi = 3.14159265f;
// Corners beyond this are not a stage outline but a damaged file.
constexpr int kMaxCorners = 256;
// With every coordinate held within ±100000, a difference is at most 200000, and the products in
// pointInPolygon stay far inside 64-bit range.
constexpr int kFarOff = 100000;

// "line N: " of the first line that sets `entry` ("i", "point3"), so a
// problem names where to look; empty when the file has no such line.
std::string lineOf(const std::string& text, const std::string& entry) {
    // Walks the text one line at a time, counting lines from 1. A line matches when, after leading
    // blanks, it starts with the entry name and the next non-blank character is '='. For example,
    // "  point3 = 10 20" matches "point3", while "items=4" does not match "i".
    int n = 1;
    size_t start = 0;
    // The <= also checks a last line that has no newline: end is clamped to the text's size, and
    // start then moves past it, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const size_t first = text.find_first_not_of(" \t", start);
        if (first < end && text.compare(first, entry.size(), entry) == 0) {
            const size_t after = text.find_first_not_of(" \t", first + entry.size());
            if (after < end && text[after] == '=') return "line " + std::to_string(n) + ": ";
        }
        start = end + 1;
        ++n;
    }
    return "";
}

// Every problem goes to the debug log; it is also collected only when the caller passed a list, as
// the map check does.
void problem(std::vector<std::string>* problems, const std::string& text) {
    plat::debugLog("Napotkano problem : " + text);
    if (problems) problems->push_back(text);
}
}  // namespace

bool TStagePosition::loadFromFile(const std::string& path, std::vector<std::string>* problems) {
    std::string text;
    // An unreadable file empties the outline, so corners from an earlier load cannot stay
    // clickable.
    if (!readTextFile(path, text)) {
        polyX.clear();
        polyY.clear();
        problem(problems, path + ": missing; the stage cannot be clicked");
        return false;
    }
    return loadFromText(text, path, problems);
}

bool TStagePosition::loadFromText(const std::string& bytes, const std::string& name,
                                  std::vector<std::string>* problems) {
    // Both vectors are cleared first, so a failed or partial parse never mixes with corners from a
    // previous load.
    polyX.clear();
    polyY.clear();
    TRCMFile f;
    f._path = name;
    f._txt = decodeText(bytes);
    // The group table is filled only when checkTxt returns 1.
    if (f.checkTxt() == 1) f._grupa = f.readAll(f._txt, "MAINGROUP");
    int n = f.getInt("poly::i");
    // A count above kMaxCorners is reported and capped, so a damaged file cannot drive the loop
    // through millions of keys.
    if (n > kMaxCorners) {
        problem(problems, name + ": " + lineOf(f._txt, "i") + "poly::i = " + std::to_string(n) +
                              " is more corners than a stage outline has");
        n = kMaxCorners;
    }
    // Corners are read in order from point1. The first missing or single-value entry ends the
    // reading, and the corners before it are kept: i = 5 with point4 missing keeps three corners.
    for (int i = 1; i <= n; ++i) {
        const std::string key = "poly::point" + std::to_string(i);
        if (f.valueCount(key) < 2) {
            // The message points at the missing point's own line when one exists, and otherwise at
            // the line that sets i.
            const std::string at = lineOf(f._txt, "point" + std::to_string(i));
            problem(problems, name + ": " + (at.empty() ? lineOf(f._txt, "i") : at) + "poly::i = " +
                                  std::to_string(n) + " but " + key + " is missing or short");
            break;
        }
        // Screen positions: a value far off the screen is held near it, so
        // no sum or product of corners can overflow.
        polyX.push_back(std::clamp(f.getInt(key, 0), -kFarOff, kFarOff));
        polyY.push_back(std::clamp(f.getInt(key, 1), -kFarOff, kFarOff));
    }
    // With fewer than three corners there is no area to click, so the outline is emptied and false
    // is returned.
    if (polyX.size() < 3) {
        problem(problems, name + ": fewer than three corners; the stage cannot be clicked");
        polyX.clear();
        polyY.clear();
        return false;
    }
    return true;
}

// Even-odd ray casting. For each edge (j, i) that crosses the horizontal line at y, the x of the
// crossing is computed, and each crossing left of x flips the result. The result is 1 inside and 0
// outside, or 0 with fewer than three corners; extra entries in the longer vector are ignored. For
// the square (0,0), (10,0), (10,10), (0,10) and the point (5,5), only the edge at x = 0 crosses
// left of 5, so the result is 1.
int pointInPolygon(int x, int y, const std::vector<int>& xs, const std::vector<int>& ys) {
    const size_t n = std::min(xs.size(), ys.size());
    if (n < 3) return 0;
    int inside = 0;
    // j starts at the last corner, so the closing edge from the last corner back to the first is
    // tested too.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const int64_t xi = xs[i], yi = ys[i], xj = xs[j], yj = ys[j];
        // The half-open test (one end below y, the other at or above it) counts a corner lying
        // exactly on y once, and it skips horizontal edges, so yj - yi is never zero in the
        // division below.
        if ((yi < y && yj >= y) || (yj < y && yi >= y)) {
            // 64-bit: corner values from a file must not overflow the product.
            if (xi + (y - yi) * (xj - xi) / (yj - yi) < x) inside ^= 1;
        }
    }
    return inside;
}

// ---- the marker --------------------------------------------------------------------------------

void markerFill(float starPer, float fill[3]) {
    // Non-finite or out-of-range progress is clamped to 0..1 first. Each third of the range fills
    // one star: p = 0.5 gives {1, 0.515, 0}, and p = 0.8 gives {1, 1, 0.412}. The last third
    // divides by 0.34 so that p = 1 reaches a full third star.
    const float p = std::isfinite(starPer) ? std::clamp(starPer, 0.0f, 1.0f) : 0.0f;
    fill[0] = fill[1] = fill[2] = 0;
    if (p <= 0.33f) {
        fill[0] = p / 0.33f;
    } else if (p <= 0.66f) {
        fill[0] = 1;
        fill[1] = (p - 0.33f) / 0.33f;
    } else {
        fill[0] = fill[1] = 1;
        fill[2] = std::min(1.0f, (p - 0.66f) / 0.34f);
    }
}

namespace {

struct TMarker {
    float X, Y;
};

TMarker markerAt(const TProfileStage& st) {
    // A record without a catalogue stage gets position (0, 0); every caller returns early for such
    // a record.
    return {st.stage ? static_cast<float>(st.stage->posX) : 0, st.stage ? static_cast<float>(st.stage->posY) : 0};
}

// The star progress of the fly-in for the three places and the count's.
void flyIn(float a, float& p1, float& p2, float& p3, float& t) {
    // The three stars start 0.2 apart and each takes 0.6 of the animation, so at a = 0.5 they
    // stand at p1 = 0.833, p2 = 0.5 and p3 = 0.167. The count's progress t stays 0 until a = 0.5
    // and reaches 1 at a = 1.
    p1 = a > 0 && a < 0.6f ? a / 0.6f : (a >= 0.6f ? 1.0f : 0.0f);
    p2 = a >= 0.2f && a < 0.8f ? (a - 0.2f) / 0.6f : (a >= 0.2f ? 1.0f : 0.0f);
    p3 = a >= 0.4f && a < 1 ? (a - 0.4f) / 0.6f : (a >= 0.4f ? 1.0f : 0.0f);
    t = a > 0.5f ? (a - 0.5f) / 0.5f : 0.0f;
}

// Where a star flying to (x, y) stands at progress p: one turn around the marker's centre.
void orbit(const TMarker& m, float x, float y, float p, float& ox, float& oy) {
    // The star keeps its distance d from the marker's centre. Its angle starts at the direction
    // from the centre to its place and adds 360·sin(90p°), easing out, so at p = 1 it has made one
    // full turn and stands back at (x, y).
    const float dx = m.X - x, dy = m.Y - y, d = std::sqrt(dx * dx + dy * dy);
    const float e = std::atan2(dy, dx) * 180 / kPi + 180;
    const float ang = (e + 360 * std::sin(90 * p * kPi / 180)) * kPi / 180;
    ox = m.X + d * std::cos(ang);
    oy = m.Y + d * std::sin(ang);
}

void drawStarPart(const plat::PImage& star, float x, float y, float p) {
    // An empty fill draws nothing, and a fill above 1 is held at 1.
    if (!star || p <= 0) return;
    p = std::min(p, 1.0f);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
    const float h = static_cast<float>(star->height) * p, w = static_cast<float>(star->width);
    // Only the bottom part, in place: the star fills from the bottom up.
    plat::drawSubImageRect(star, x - star->handleX, y - star->handleY + static_cast<float>(star->height) - h, w, h, 0,
                           static_cast<float>(star->height) - h, w, h);
}

void drawCount(const TProfileStage& st, const plat::PFont& font, float x, float y, float p) {
    if (!font || !st.stage) return;
    // Possible stars are three per level: all of the stage's levels once its additional levels are
    // unlocked, and otherwise the count in ile. For example, ile = 12 gives "n/36".
    const int possible = 3 * (st.additionalUnlocked ? static_cast<int>(st.stage->levels.size()) : st.stage->ile);
    const std::string text = std::to_string(st.stars) + "/" + std::to_string(possible);
    // The count grows in as sin(90p°) and is full size at p = 1. Its width is scaled by the same
    // factor, so it stays centred on x.
    const float s = std::sin(90 * std::clamp(p, 0.0f, 1.0f) * kPi / 180);
    plat::setScale(s, s);
    plat::setRotation(0);
    plat::setBlend(plat::BLEND_ALPHA);
    const float left = x - static_cast<float>(plat::textWidth(font, text)) * s / 2;
    plat::setColor(0, 0, 0);
    // Four black copies, each offset one pixel diagonally, outline the white text drawn after
    // them.
    for (int dx = -1; dx <= 1; dx += 2)
        for (int dy = -1; dy <= 1; dy += 2) plat::drawText(font, text, left + static_cast<float>(dx), y + static_cast<float>(dy));
    plat::setColor(255, 255, 255);
    plat::drawText(font, text, left, y);
    plat::setScale(1, 1);
}

}  // namespace

void drawStageMarker(const TProfileStage& st, const plat::PImage& star, const plat::PFont& font) {
    if (!st.stage) return;  // a record the catalogue does not know has no place on the map
    const TMarker m = markerAt(st);
    // The stars' places are one 50 above the centre and two at 70 to its left and right;
    // stageMarkerParticles uses the same three places.
    const TMarker places[3] = {{m.X, m.Y - 50}, {m.X - 70, m.Y}, {m.X + 70, m.Y}};
    plat::resetDrawState();
    // While showPer is below 1, the stars fly in along their orbits instead of standing filled,
    // and the count appears only in the second half, once t is above 0.
    if (st.showPer < 1) {
        float p[3], t;
        flyIn(st.showPer, p[0], p[1], p[2], t);
        plat::setColor(0, 0, 0);
        for (int i = 0; i < 3; ++i) {
            if (!star || p[i] <= 0) continue;
            float ox, oy;
            orbit(m, places[i].X, places[i].Y, p[i], ox, oy);
            plat::setAlpha(0.75f * p[i]);
            plat::setRotation(720 * std::sin(90 * p[i] * kPi / 180));
            plat::setScale(p[i], p[i]);
            plat::drawImage(star, ox, oy);
        }
        plat::resetDrawState();
        if (t != 0) drawCount(st, font, m.X, m.Y, t);
        plat::resetDrawState();
        return;
    }
    plat::setColor(0, 0, 0);
    plat::setAlpha(0.75f);
    // Once the stars stand, dark copies at 0.75 alpha form empty sockets, and the filled part of
    // each star is drawn over them.
    if (star)
        for (const auto& pl : places) plat::drawImage(star, pl.X, pl.Y);
    float fill[3];
    markerFill(st.starPer, fill);
    for (int i = 0; i < 3; ++i) drawStarPart(star, places[i].X, places[i].Y, fill[i]);
    drawCount(st, font, m.X, m.Y, 1);
    plat::resetDrawState();
}

// Sparkles follow the stars while they are in flight, at most one burst every 25 ms. A star that
// has not started yet, or has reached its place, gets none.
void stageMarkerParticles(TProfileStage& st) {
    if (!st.stage) return;
    const int64_t now = plat::millisecs();
    if (now < st.partTime) return;
    st.partTime = now + 25;
    const TMarker m = markerAt(st);
    const TMarker places[3] = {{m.X, m.Y - 50}, {m.X - 70, m.Y}, {m.X + 70, m.Y}};
    float p[3], t;
    flyIn(st.showPer, p[0], p[1], p[2], t);
    for (int i = 0; i < 3; ++i) {
        if (p[i] <= 0 || p[i] >= 1) continue;
        float ox, oy;
        orbit(m, places[i].X, places[i].Y, p[i], ox, oy);
        stageSparkle(ox, oy);
    }
}
