/*
 * Keeps the particle picture tables and lists and runs each particle through its life. Set-up
 * functions fill the tables, keeping a null for any failed load so an index still names its
 * picture. Spawn functions fill a particle's shared fields in place() and add it to a list, and
 * drawParticles walks that list, advancing each particle by the clock before drawing it. A
 * particle whose life is over marks itself dead and erases itself from its list through the
 * iterator it stores. Subclasses swap the table and the drawing: wobbling captions, rows of digit
 * pictures, cells of a cut-up tile sheet.
 */
#include "game/particles.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "app/globals.h"
#include "app/startup.h"
#include "datafiles/rcmfile.h"
#include "match3/m3count.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/spriteblitter.h"
#include "platform/system.h"

std::vector<plat::PImage> particleImages;
std::vector<plat::PImage> captionImages;
std::vector<plat::PImage> scoreDigits;
std::vector<plat::PImage> numberDigits;
std::vector<plat::PImage> plateImages;
const float scoreScale = 0.65f;

TParticleList allParticles;
TParticleList blastList;
TParticleList numbersList;
TParticleList boardParticles;

namespace {
constexpr float kDeg = 3.14159265f / 180.0f;
constexpr int kFlags = plat::IMAGE_FILTERED | plat::IMAGE_MIPMAPPED;

// A null list means allParticles.
TParticleList& listOr(TParticleList* list) { return list ? *list : allParticles; }

// An index outside the table gives null, and each draw skips a null picture, so a bad n draws
// nothing.
plat::PImage imageAt(const std::vector<plat::PImage>& table, int i) {
    return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<size_t>(i)] : nullptr;
}

plat::PImage loadMid(const std::string& path) {
    plat::PImage img = loadImageChecked(path, kFlags);
    if (img) plat::midHandleImage(img);
    return img;
}

void loadDigits(std::vector<plat::PImage>& table, const std::string& folder, bool plus) {
    table.clear();
    for (int i = 0; i <= 9; ++i) table.push_back(loadMid(dataRoot + folder + std::to_string(i) + ".png"));
    // The plus sign lands at index 10, the value przeliczWpis puts first.
    if (plus) table.push_back(loadMid(dataRoot + folder + "plus.png"));
}

float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Puts back what particles change, so drawing after a list is not tinted, turned, scaled or faded.
void restoreDrawState() {
    plat::setColor(255, 255, 255);
    plat::setRotation(0);
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setScale(1, 1);
    plat::setAlpha(1);
}
}  // namespace

// ---- lists ----------------------------------------------------------------------

TParticleList::~TParticleList() { clear(); }

void TParticleList::add(const PParticle& p) {
    if (!p) return;
    // Taken out of its old list first, so a particle is in at most one list at a time.
    if (p->list) p->list->remove(*p);
    p->list = this;
    items.push_back(p);
    // std::list iterators stay valid while other elements come and go, so this one serves remove()
    // later.
    p->place = std::prev(items.end());
}

void TParticleList::remove(TParticle& p) {
    if (p.list != this) return;
    // Cleared before the erase, which may drop the last reference to p.
    p.list = nullptr;
    items.erase(p.place);  // may free p: nothing after this touches it
}

void TParticleList::clear() {
    // Detached particles still held elsewhere are no longer tied to this list; destroy() on them
    // only marks them dead.
    for (auto& p : items) p->list = nullptr;
    items.clear();
    thinned = 0;
}

namespace {
// Made alike (a glow and its light): the same picture, path, life, turn and size.
bool madeAsPair(const TParticle& p, const TParticle& q) {
    const auto same = [](const TOptRGB& a, const TOptRGB& b) {
        return a.has_value() == b.has_value() && (!a || (a->r == b->r && a->g == b->g && a->b == b->b));
    };
    // typeid must be exactly TParticle, so subclasses never merge, and the alpha particle must
    // come before the light one.
    return typeid(p) == typeid(TParticle) && typeid(q) == typeid(TParticle) && p.blend == PARTICLE_ALPHA &&
           q.blend == PARTICLE_LIGHT && p.n == q.n && p.startTime == q.startTime && p.lifeTime == q.lifeTime &&
           p.startS == q.startS && p.ds == q.ds && p.startR == q.startR && p.dr == q.dr && p.x1 == q.x1 &&
           p.y1 == q.y1 && p.x2 == q.x2 && p.y2 == q.y2 && p.mx == q.mx && p.my == q.my && same(p.rgb, q.rgb);
}

// And where they stand this frame.
bool litPair(const TParticle& p, const TParticle& q) {
    return madeAsPair(p, q) && p.visible() && q.visible() && p.x == q.x && p.y == q.y && p.r == q.r && p.s == q.s;
}
}  // namespace

void drawParticles(TParticleList* list) {
    TParticleList& l = listOr(list);
    // The caller's sprite blitter setting is saved here and put back at the end.
    const bool wasBlitting = plat::spriteBlitter();
    plat::setSpriteBlitter(true);
    for (auto it = l.items.begin(); it != l.items.end();) {
        // Step on before the update: a particle at its end takes itself out.
        PParticle p = *it;
        ++it;
        p->update();
        if (p->dead) continue;
        // A glow and its light (the same picture, place, turn and size, blended
        // then added) are drawn in one pass over the pixels.
        if (it != l.items.end() && madeAsPair(*p, **it)) {
            // Held by copy, like p, so its update can erase it from the list without freeing it.
            PParticle q = *it;
            ++it;
            // q is updated here and stepped past, so each particle still updates once per call.
            q->update();
            if (!q->dead && litPair(*p, *q)) {
                // drawLit does not test visibility; litPair already did.
                p->drawLit(q->a);
                continue;
            }
            // One of them not yet born, or the two apart: each draws alone, and draw() skips one
            // that is not visible.
            p->draw();
            if (!q->dead) q->draw();
            continue;
        }
        p->draw();
    }
    restoreDrawState();
    plat::setSpriteBlitter(wasBlitting);
}

void updateParticles(TParticleList*) {}

void clearParticles(TParticleList* list) { listOr(list).clear(); }

// ---- TParticle --------------------------------------------------------------------

void TParticle::setup() {
    particleImages.clear();
    PRCMFile f = loadRCMFile(dataRoot + "data/particles.dat");
    // A damaged count must not make start-up try millions of pictures.
    const int last = cappedCount(f->getInt("particles::i"), "data/particles.dat particles::i", kMaxParticleKinds);
    // Inclusive: the key holds the highest index, so particles::i = 20 loads 21 pictures.
    for (int i = 0; i <= last; ++i) {
        std::string path = dataRoot + f->getString("particles::p" + std::to_string(i));
        plat::PImage img = plat::loadImage(path, kFlags);
        if (img) plat::midHandleImage(img);
        else plat::messageBox("NO PARTICLE IMG: " + path);
        particleImages.push_back(img);
    }
}

bool TParticle::_updateTime() {
    if (dead) return false;
    const int64_t now = plat::millisecs();
    // Before startTime nothing changes and update() stops here; born stays false, so visible() is
    // false too.
    if (now < startTime) return false;
    if (!born) {
        born = true;
        // Life counts from the first update at or after startTime: a start of 1000 first drawn at
        // 1040 gives bornTime 1040.
        bornTime = now;
    }
    const int64_t age = now - bornTime;
    // A lifetime of 0 (or less) would divide by zero: such a particle is at
    // its end from its first update and goes at the next.
    lifePer = lifeTime > 0 ? std::min(1.0f, static_cast<float>(age) / static_cast<float>(lifeTime)) : 1.0f;
    // Past its life the particle is destroyed but true is still returned, so this last update sets
    // the end values (lifeTime 500, age 520 gives lifePer 1) before drawParticles skips it as
    // dead.
    if (age > lifeTime) destroy();
    return true;
}

void TParticle::_updateAlpha() {
    if (!SpecAlphaChange) {
        a = lerp(startA, da, lifePer);
    } else if (lifePer <= 0.5f) {
        a = lerp(startA, da, lifePer / 0.5f);
    } else {
        // The second half runs back: lifePer 0.75 gives t = 0.5, halfway from da back toward
        // startA.
        a = lerp(startA, da, 1 - (lifePer - 0.5f) / 0.5f);
    }
}

void TParticle::_updateScale() { s = lerp(startS, ds, lifePer); }

// Only the rotation r moves here.
void TParticle::_updatePosition() { r = lerp(startR, dr, lifePer); }

void TParticle::_updateMove() {
    per = lifePer;
    const float t = per, u = 1 - per;
    // Quadratic curve through the control point: x1 0, mx 0, x2 100 gives x = 25 at per 0.5.
    x = u * u * x1 + 2 * t * u * mx + t * t * x2;
    y = u * u * y1 + 2 * t * u * my + t * t * y2;
}

void TParticle::update() {
    // Time comes first because the other steps read lifePer.
    if (!_updateTime()) return;
    _updateAlpha();
    _updateScale();
    _updatePosition();
    _updateMove();
}

bool TParticle::visible() const { return born && !dead; }

void TParticle::applyDrawState(float sx, float sy) const {
    // Any blend value other than PARTICLE_LIGHT draws as alpha.
    plat::setBlend(blend == PARTICLE_LIGHT ? plat::BLEND_LIGHT : plat::BLEND_ALPHA);
    plat::setRotation(r);
    if (rgb) plat::setColor(rgb->r, rgb->g, rgb->b);
    else plat::setColor(255, 255, 255);
    plat::setAlpha(a);
    plat::setScale(sx, sy);
}

void TParticle::draw() {
    if (!visible()) return;
    plat::PImage img = imageAt(particleImages, n);
    if (!img) return;
    applyDrawState(s, s);
    // The position is cut to whole pixels; captions and digits are not.
    plat::drawImage(img, std::trunc(x), std::trunc(y));
}

void TParticle::drawLit(float light) {
    plat::PImage img = imageAt(particleImages, n);
    if (!img) return;
    applyDrawState(s, s);
    plat::drawImageLit(img, std::trunc(x), std::trunc(y), light);
}

void TParticle::destroy() {
    dead = true;
    // Marked dead first; remove() may free this, so nothing follows it.
    if (list) list->remove(*this);
}

// ---- captions ------------------------------------------------------------------------

const std::vector<std::string>& captionFiles() {
    // spawnCaption refuses the first four indexes.
    static const std::vector<std::string> files = {
        "excellent.png", "great.png",   "spectacular.png", "terrific.png", "go.png", "level_complited.png",
        "noMatch.png",   "ready.png",   "times_up.png",    "matched.png"};
    return files;
}

void TTextParticle::setup() {
    captionImages.clear();
    for (const auto& f : captionFiles()) captionImages.push_back(loadMid(dataRoot + "gfx/captions/" + language + "/" + f));
}

void TTextParticle::_updatePer() {
    p = lifePer;
    // A damped wobble: at p 0.1, sin 90° makes px 1 + 0.8 × 0.9 = 1.72; at p 1 both px and py are
    // 1.
    px = 1 + 0.8f * std::sin(900 * kDeg * p) * (1 - p);
    py = 1 + 0.2f * std::cos(720 * kDeg * p) * (1 - p);
}

// No _updatePosition, so a caption keeps its starting rotation.
void TTextParticle::update() {
    if (!_updateTime()) return;
    _updateAlpha();
    _updateScale();
    _updateMove();
    _updatePer();
}

void TTextParticle::draw() {
    if (!visible()) return;
    plat::PImage img = imageAt(captionImages, n);
    if (!img) return;
    applyDrawState(s * px, s * py);
    plat::drawImage(img, x, y);
}

// ---- numbers ------------------------------------------------------------------------------

void TScoreParticle::setup() { loadDigits(scoreDigits, "gfx/particles/cyfry/", true); }

void TScoreParticle::przeliczWpis(int value) {
    // 250 gives {10, 2, 5, 0}; the minus of a negative value is dropped.
    tab.assign(1, 10);  // the plus sign
    for (char c : std::to_string(value)) {
        if (c == ' ') tab.push_back(-1);
        else if (c >= '0' && c <= '9') tab.push_back(c - '0');
    }
}

float TScoreParticle::widthIn(const std::vector<plat::PImage>& digits) const {
    float w = 0;
    for (int e : tab) {
        // A blank takes the width of digit 0.
        plat::PImage d = imageAt(digits, e < 0 ? 0 : e);
        if (d) w += static_cast<float>(d->width) * wspX * scoreScale;
    }
    return w;
}

float TScoreParticle::countWidth() const { return widthIn(scoreDigits); }

void TScoreParticle::drawDigits(const std::vector<plat::PImage>& digits, float step) const {
    // Starts half the total width left of x, so the row is centred.
    float x0 = x - widthIn(digits) / 2;
    for (int e : tab) {
        plat::PImage d = imageAt(digits, e < 0 ? 0 : e);
        if (!d) continue;
        // A blank advances without drawing.
        if (e >= 0) plat::drawImage(d, x0, y);
        x0 += static_cast<float>(d->width) * wspX * scoreScale * step;
    }
}

void TScoreParticle::draw() {
    if (!visible()) return;
    applyDrawState(s * scoreScale, s * scoreScale);
    drawDigits(scoreDigits, 1);
}

void TNumberParticle::setup() { loadDigits(numberDigits, "gfx/particles/cyfry1/", false); }

void TNumberParticle::przeliczWpis(int value) {
    // Like the score version, without the leading plus.
    tab.clear();
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') tab.push_back(c - '0');
        else if (c == ' ') tab.push_back(-1);
}

void TNumberParticle::draw() {
    if (!visible()) return;
    applyDrawState(s * scoreScale, s * scoreScale);
    drawDigits(numberDigits, 1);
}

void TNumberAndTextParticle::przeliczWpis(int value) {
    tab.clear();
    // Digits only: no plus and no blanks.
    for (char c : std::to_string(value))
        if (c >= '0' && c <= '9') tab.push_back(c - '0');
}

void TNumberAndTextParticle::draw() {
    if (!visible()) return;
    applyDrawState(s * scoreScale, s * scoreScale);
    float x0 = x - countWidth() / 2;
    for (int e : tab) {
        plat::PImage d = imageAt(scoreDigits, e < 0 ? 0 : e);
        if (!d) continue;
        if (e >= 0) plat::drawImage(d, x0, y);
        // The step grows with s, and the caption is set 50 × s past the last digit.
        x0 += static_cast<float>(d->width) * wspX * scoreScale * s;
    }
    if (plat::PImage cap = imageAt(captionImages, n)) plat::drawImage(cap, x0 + 50 * s, y);
}

// ---- plates -------------------------------------------------------------------------------

void TPlateParticle::setupPlates() {
    plateImages.clear();
    for (const char* f : {"gfx/tiles/tile2.png", "gfx/tiles/tile3.png", "gfx/tiles/chest.png", "gfx/tiles/chest1.png"}) {
        // Each sheet is cut into 16 cells of 12 x 12; a failed load keeps its null slot, so plate
        // index = kind - 1.
        plat::PImage img = plat::loadAnimImage(dataRoot + f, 12, 12, 0, 16, kFlags);
        if (img) plat::midHandleImage(img);
        else plat::messageBox(std::string("Couldn't load image file: ") + dataRoot + f);
        plateImages.push_back(img);
    }
}

void TPlateParticle::draw() {
    if (!visible()) return;
    plat::PImage img = imageAt(plateImages, n);
    if (!img) return;
    applyDrawState(s, s);
    // frame picks the cell, numbered row by row.
    plat::drawImage(img, std::trunc(x), std::trunc(y), frame);
}

// ---- spawning --------------------------------------------------------------------------------

namespace {
// Fills the fields every particle kind shares and puts it in its list.
template <class T>
std::shared_ptr<T> place(std::shared_ptr<T> p, int kind, float x1, float y1, float x2, float y2, float mx, float my,
                         TOptRGB colour, float a0, float a1, float s0, float s1, float r0, float r1, int blend,
                         int delay, int life, TParticleList* list) {
    p->n = kind;
    // Current values begin at the start values, so a particle not yet updated already holds its
    // first state.
    p->x = p->x1 = x1;
    p->y = p->y1 = y1;
    p->x2 = x2;
    p->y2 = y2;
    p->mx = mx;
    p->my = my;
    p->rgb = colour;
    p->a = p->startA = a0;
    p->da = a1;
    p->s = p->startS = s0;
    p->ds = s1;
    p->r = p->startR = r0;
    p->dr = r1;
    p->blend = blend;
    // An absolute start time, compared with the clock in _updateTime.
    p->startTime = plat::millisecs() + delay;
    p->lifeTime = life;
    listOr(list).add(p);
    return p;
}
}  // namespace

namespace {
// A crowd of glowing sparks adds up to white: past kSparkCrowd live
// particles in a list, only one new spark in two is made (one in three past
// twice that), each a little brighter, so a cascade over the whole board
// looks the same at a fraction of the drawing. The random draws of the
// recipes happen all the same, so the game's random sequence does not change.
constexpr size_t kSparkCrowd = 160;

bool thinnedOut(int kind, int blend, TParticleList& list, float& a0) {
    // Only light-blended kinds 0 to 2 are thinned.
    if (blend != PARTICLE_LIGHT || kind < 0 || kind > 2) return false;
    const size_t n = list.size();
    if (n < kSparkCrowd) return false;
    const unsigned keep = n < 2 * kSparkCrowd ? 2 : 3;
    // The counter runs over every spark offered while crowded: with 200 live, offers 1 and 3 are
    // dropped and offer 2 is kept.
    if (++list.thinned % keep != 0) return true;
    // Kept sparks brighten: a0 0.5 becomes 0.7 at one in two; 0.85 at one in three gives 1.445,
    // capped to 1.
    a0 = std::min(1.0f, a0 * (keep == 2 ? 1.4f : 1.7f));
    return false;
}
}  // namespace

PParticle spawnParticle(int kind, float x1, float y1, float x2, float y2, float mx, float my, TOptRGB colour,
                        float a0, float a1, float s0, float s1, float r0, float r1, int blend, int delay, int life,
                        TParticleList* list) {
    // Null when thinned, so callers must allow for getting no particle.
    if (thinnedOut(kind, blend, listOr(list), a0)) return nullptr;
    return place(std::make_shared<TParticle>(), kind, x1, y1, x2, y2, mx, my, colour, a0, a1, s0, s1, r0, r1, blend,
                 delay, life, list);
}

std::shared_ptr<TTextParticle> spawnCaption(int index, float x, float y, TParticleList* list) {
    if (index < 4) return nullptr;
    // Rises 80 in a straight line over 2 s, after a 250 ms delay.
    return place(std::make_shared<TTextParticle>(), index, x, y, x, y - 80, x, y - 40, TRGB{}, 1, 0, 1, 1, 0, 0,
                 PARTICLE_ALPHA, 250, 2000, list);
}

std::shared_ptr<TScoreParticle> spawnScoreNumber(int value, float x, float y, TParticleList* list, int delay) {
    // TScoreParticle::draw reads tab, not n; tab is filled just after, before any draw.
    auto p = place(std::make_shared<TScoreParticle>(), 0, x, y, x, y - 40, x, y - 20, TRGB{}, 1, 0, 1, 1, 0, 0,
                   PARTICLE_ALPHA, delay, 3000, list);
    p->przeliczWpis(value);
    return p;
}

std::shared_ptr<TNumberAndTextParticle> spawnNumberCaption(int value, int index, float x, float y,
                                                           TParticleList* list) {
    // Drawn at twice size; index picks the caption drawn after the digits.
    auto p = place(std::make_shared<TNumberAndTextParticle>(), index, x, y, x, y - 50, x, y - 25, TRGB{}, 1, 0, 2, 2,
                   0, 0, PARTICLE_ALPHA, 0, 3000, list);
    p->przeliczWpis(value);
    return p;
}

void plateBurst(int kind, float x, float y) {
    // Kinds outside 1 to 4 make nothing.
    if (kind < 1 || kind > 4) return;
    // Chests go to the default list, tile layers to the board's list.
    TParticleList* list = kind >= 3 ? &allParticles : &boardParticles;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            // Cells 12 apart from -21: columns at x - 21, -9, 3 and 15.
            const float sx = x - 21 + 12 * j, sy = y - 21 + 12 * i;
            const float ex = sx + static_cast<float>(Rand(-50, 50)), ey = sy + static_cast<float>(Rand(200, 300));
            const float my = sy - static_cast<float>(Rand(50, 70));
            // Each fragment rises 50 to 70 above its cell and falls 200 to 300, turning 100 to 200
            // degrees in 1125 ms.
            auto p = place(std::make_shared<TPlateParticle>(), kind - 1, sx, sy, ex, ey, ex, my, TRGB{}, 1, 0, 1, 1, 0,
                           static_cast<float>(Rand(100, 200)), PARTICLE_ALPHA, 0, 1125, list);
            p->frame = i * 4 + j;
        }
}
