// Lightning bolts and strikes.
#include "game/lightning.h"

#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "app/startup.h"
#include "game/effectmath.h"
#include "game/gameeffects.h"
#include "match3/chip.h"
#include "match3/tile.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/spriteblitter.h"

// The lightning textures, filled by loadLightningImages: index 0 is the start cap and 1 the
// stretched body; TLGLine::draw draws nothing while fewer than two are loaded.
std::vector<plat::PImage> lineImages;

namespace {
// The build's constants: largest sideways offset, one segment per 10 units,
// the taper of the last 5 %.
constexpr float kSway = 80;
// A bolt of length L gets trunc(L / 10) random inner points and one segment more: a 400-unit bolt
// has 40 points and 41 segments.
constexpr float kSegment = 10;
// From 95 % of the way on, offsets are scaled by 20 × (1 − pos): 1 at pos 0.95, 0.5 at 0.975 and 0
// at the end, so the last points close in on the target point.
constexpr float kTaperFrom = 0.95f;
constexpr float kTaper = 20;

// Positions of the current build (one build at a time on the game thread).
std::vector<float> scratch;
}  // namespace

// Degrees, not radians: an angle of 90 moves straight along +y, since sin 90 = 1.
void TLGVector::Move(float angle, float distance) {
    x += fxm::cosDeg(angle) * distance;
    y += fxm::sinDeg(angle) * distance;
}

TLGVector createLGVector(int x, int y) {
    TLGVector v;
    v.x = static_cast<float>(x);
    v.y = static_cast<float>(y);
    return v;
}

// Caches the segment's delta, its angle in degrees (atan2 divided by the degree constant) and its
// length, which draw uses to rotate and stretch; p1 equal to p2 gives length 0 and angle 0.
TLGLine createLGLine(const TLGVector& p1, const TLGVector& p2, float thick, int r, int g, int b) {
    TLGLine l;
    l.p1 = p1;
    l.p2 = p2;
    l.thick = thick;
    l.odx = p2.x - p1.x;
    l.ody = p2.y - p1.y;
    l.rot = std::atan2(l.ody, l.odx) / fxm::kDeg;
    l.odl = std::sqrt(l.odx * l.odx + l.ody * l.ody);
    l.r = r;
    l.g = g;
    l.b = b;
    return l;
}

// Nothing is drawn at zero alpha. The cap's handle is its right edge and the body's its left edge,
// so with the rotation the cap sits just behind p1 and the body runs from p1 toward p2, stretched
// by odl along the segment and by thick across it. Rotation and scale are reset and alpha goes
// back to its value on entry.
void TLGLine::draw() const {
    if (a <= 0 || lineImages.size() < 2) return;
    const float A = plat::getAlpha();
    // The jitter may push a component past the ends; it is drawn at the end.
    plat::setColor(fxm::clampColour(r), fxm::clampColour(g), fxm::clampColour(b));
    plat::setRotation(rot);
    plat::setAlpha(a * A);
    plat::setScale(thick, thick);
    plat::drawImage(lineImages[0], p1.x, p1.y);
    plat::setScale(odl, thick);
    plat::drawImage(lineImages[1], p1.x, p1.y);
    plat::setScale(1, 1);
    plat::setRotation(0);
    plat::setAlpha(A);
}

// A picture that fails to load stays a null entry and gets no handle. All three use line0's half
// height as their vertical handle, or 0 when line0 is missing.
void loadLightningImages() {
    lineImages.clear();
    for (int i = 0; i <= 2; ++i)
        lineImages.push_back(loadImageChecked(dataRoot + "gfx/gui/mainGame/line" + std::to_string(i) + ".png"));
    const float h0 = lineImages[0] ? std::trunc(static_cast<float>(lineImages[0]->height) / 2) : 0;
    if (lineImages[0]) plat::setImageHandle(lineImages[0], static_cast<float>(lineImages[0]->width - 1), h0);
    for (int i = 1; i <= 2; ++i)
        if (lineImages[static_cast<size_t>(i)]) plat::setImageHandle(lineImages[static_cast<size_t>(i)], 0, h0);
}

// ---- bolts ---------------------------------------------------------------------------------

float TLightningBolt::CountAlpha(int index) const {
    // Segments with e < index ≤ n are shown: with e = 0 and n = 12.5, segments 1 to 12 are lit.
    const float i = static_cast<float>(index);
    if (i <= e) return 0;
    if (i <= n) return 1;
    return 0;
}

// sideRot is perpendicular to the bolt, the direction of the sideways offsets. firstPoint is the
// start truncated to whole units, like the inner points.
void TLightningBolt::CreateBasicInfo(float ax, float ay, float bx, float by, int r, int g, int b) {
    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    red = r;
    green = g;
    blue = b;
    odx = bx - ax;
    ody = by - ay;
    length = std::sqrt(odx * odx + ody * ody);
    rot = std::atan2(ody, odx) / fxm::kDeg;
    sideRot = rot + 90;
    firstPoint.x = std::trunc(ax);
    firstPoint.y = std::trunc(ay);
}

// Draws k random positions between 0 and 1 into the shared scratch buffer and sizes lines to k +
// 1. A bolt shorter than 10 units gets no inner points and one straight segment.
void TLightningBolt::CreateInitialization(float thick, int r, int g, int b) {
    _r = r;
    _g = g;
    _b = b;
    _thick = thick;
    const int k = std::max(0, static_cast<int>(length / kSegment));
    scratch.resize(static_cast<size_t>(k));
    for (float& p : scratch) p = Rnd(0, 1);
    // Sorting puts the points in order from start to end, so each segment joins a point to the
    // next one along.
    std::sort(scratch.begin(), scratch.end());
    lines.resize(static_cast<size_t>(k) + 1);
}

void TLightningBolt::CreateBasicLine(float thick, int r, int g, int b) {
    CreateInitialization(thick, r, g, b);
    TLGVector prevPoint = firstPoint;
    float prevPos = 0, prevOffset = 0;
    for (size_t i = 0; i < scratch.size(); ++i) {
        const float pos = scratch[i];
        // Short gaps keep the offset near the last one; long ones let it jump.
        const float scale = (pos - prevPos) * length / kSway;
        const float envelope = pos > kTaperFrom ? kTaper * (1 - pos) : 1;
        float offset = static_cast<float>(Rand(-static_cast<int>(kSway), static_cast<int>(kSway)));
        // Pulls the new offset toward the last one by 1 − scale. On a 400-unit bolt, a gap of 0.1
        // gives scale 0.5, and the offset lands midway between the new random value and the last
        // offset. A gap of 80 units (scale 1) keeps the random value as drawn.
        offset = offset - (offset - prevOffset) * (1 - scale);
        offset *= envelope;
        TLGVector point;
        point.x = std::trunc(x1 + pos * (x2 - x1));
        point.y = std::trunc(y1 + pos * (y2 - y1));
        point.Move(sideRot, offset);
        // Each segment's thickness varies by up to ±50 %, and each colour component independently
        // by up to ±25; TLGLine::draw clamps the components.
        lines[i] = createLGLine(prevPoint, point, thick * (1 + Rnd(-0.5f, 0.5f)), r + Rand(-25, 25),
                                g + Rand(-25, 25), b + Rand(-25, 25));
        prevPoint = point;
        prevPos = pos;
        prevOffset = offset;
    }
    // The closing segment runs to the exact end at the plain thickness, with one shift shared by
    // all three components.
    const int j = Rand(-15, 15);
    TLGVector end;
    end.x = std::trunc(x2);
    end.y = std::trunc(y2);
    lines.back() = createLGLine(prevPoint, end, thick, r + j, g + j, b + j);
}

// length and rot come from the current end points before the rebuild; the base colour is shifted
// by one jitter shared by all components.
void TLightningBolt::RandomizeMe() {
    odx = x2 - x1;
    ody = y2 - y1;
    length = std::sqrt(odx * odx + ody * ody);
    rot = std::atan2(ody, odx) / fxm::kDeg;
    const int j = Rand(-25, 25);
    CreateBasicLine(_thick, red + j, green + j, blue + j);
}

void TLightningBolt::draw() {
    const int64_t now = plat::millisecs();
    // stepTime starts at 0, so the first draw rebuilds at once; after that the bolt takes a new
    // random shape every 40 ms.
    if (stepTime < now) {
        stepTime = now + 40;
        RandomizeMe();
    }
    const float count = static_cast<float>(lines.size());
    // The head grows by 10 segments per unit of frameDelta. Once lifeTime has passed, the tail
    // follows at the same rate, so the bolt vanishes from its start. Both stop at the segment
    // count, which is what ended() tests.
    if (lifeTime < now) e = std::min(count, e + 10 * frameDelta);
    n = std::min(count, n + 10 * frameDelta);
    plat::setColor(fxm::clampColour(_r), fxm::clampColour(_g), fxm::clampColour(_b));
    // Light blending and the sprite blitter are on only for the segments; the caller's blend and
    // blitter settings are put back and the colour is left white.
    const plat::TBlend before = plat::getBlend();
    const bool wasBlitting = plat::spriteBlitter();
    plat::setBlend(plat::BLEND_LIGHT);
    plat::setSpriteBlitter(true);
    for (size_t i = 0; i < lines.size(); ++i) {
        TLGLine& l = lines[i];
        l.a = l.da = CountAlpha(static_cast<int>(i));
        l.draw();
    }
    plat::setSpriteBlitter(wasBlitting);
    plat::setBlend(before);
    plat::setColor(255, 255, 255);
}

// life is in milliseconds from now. The shape is built here, so the bolt can be drawn at once.
PLightningBolt createLightningBolt(int x1, int y1, int x2, int y2, float thick, int r, int g, int b, int life,
                                   const PChip& chip) {
    auto bolt = std::make_shared<TLightningBolt>();
    bolt->chip = chip;
    bolt->lifeTime = plat::millisecs() + life;
    bolt->CreateBasicInfo(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                          static_cast<float>(y2), r, g, b);
    bolt->CreateBasicLine(thick, r, g, b);
    return bolt;
}

// ---- strikes -------------------------------------------------------------------------------

PLightning createLightning(int x, int y, const std::vector<PChip>& chips) {
    auto l = std::make_shared<TLightning>();
    l->startX = x;
    l->startY = y;
    l->chips.assign(chips.begin(), chips.end());
    l->timeToNext = 150;  // a time long past: the first hop comes at once
    // The bolts' life grows with the chip count: 5 chips give 20 × 5 + 150 = 250 ms before each
    // bolt starts to fade.
    l->life = 20 * static_cast<int>(chips.size()) + 150;
    return l;
}

void TLightning::update() {
    const int64_t now = plat::millisecs();
    // At most one hop per call, and none before timeToNext.
    if (now < timeToNext) return;
    // A chip that left the board since it was picked is passed over.
    while (!chips.empty()) {
        actChip = chips.front();
        chips.pop_front();
        PTile t = actChip ? actChip->getTile() : nullptr;
        if (!t || t->chip != actChip) continue;
        const int tx = static_cast<int>(t->dim.x), ty = static_cast<int>(t->dim.y);
        // Hero 0 gets green and yellow bolts and any other hero cyan and magenta. Both bolts of a
        // hop run from the current start to the tile's dim position and carry the chip.
        const bool girl = gameEffects.hero() == 0;
        const TRGB c1 = girl ? TRGB{0, 255, 0} : TRGB{0, 255, 255};
        const TRGB c2 = girl ? TRGB{255, 255, 0} : TRGB{255, 0, 255};
        lightnings.push_back(createLightningBolt(startX, startY, tx, ty, 0.125f, c1.r, c1.g, c1.b, life, actChip));
        lightnings.push_back(createLightningBolt(startX, startY, tx, ty, 0.125f, c2.r, c2.g, c2.b, life, actChip));
        timeToNext = now + 50;
        // The next hop starts where this one ended, so the strike chains from chip to chip; once
        // the list is empty, update adds no more bolts.
        startX = tx;
        startY = ty;
        return;
    }
}

namespace {
// The struck chip goes. Its own destruction breaks one layer of its cell, so
// the cell takes one hit however many bolts reached it.
void strike(const PChip& chip) {
    // Skips a chip that has left its tile or is already being destroyed, so a chip reached again
    // on a later frame is not destroyed twice.
    PTile t = chip->getTile();
    if (!t || t->chip != chip || chip->state == "DESTROY") return;
    chip->FinishChanging();
    chip->destroy(0);
}
}  // namespace

int TLightning::draw() {
    // update runs first, so a strike with no chip left on the board returns 1 at its first draw.
    // struck holds only this frame's chips; strike's own state test covers later frames.
    update();
    std::vector<const TChip*> struck;
    for (auto it = lightnings.begin(); it != lightnings.end();) {
        TLightningBolt& bolt = **it;
        bolt.draw();
        // Bolts still showing, and bolts without a chip, stay in the list.
        if (!bolt.ended() || !bolt.chip) {
            ++it;
            continue;
        }
        // Both bolts of a hop end together: the chip is struck once.
        if (std::find(struck.begin(), struck.end(), bolt.chip.get()) == struck.end()) {
            struck.push_back(bolt.chip.get());
            strike(bolt.chip);
        }
        it = lightnings.erase(it);
    }
    return lightnings.empty() ? 1 : 0;
}
