#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "gui/guiobject.h"  // TRGB, TOptRGB
#include "platform/graphics.h"

// Every spark, streak, falling fragment, score number and caption is a
// particle: a small picture moving along a quadratic curve while its opacity,
// size and rotation change linearly over a fixed lifetime; then it removes
// itself. Particles live in lists; drawing a list also advances it, so a
// list that is never drawn never ages. The spawn recipes at the end build
// particles with fixed parameter sets for the board, the chips and the
// screens.

class TParticle;
using PParticle = std::shared_ptr<TParticle>;

// A list of live particles. A particle knows its place in the list, so it
// can remove itself in the middle of a walk over it.
class TParticleList {
public:
    std::list<PParticle> items;
    unsigned thinned = 0;  // sparks offered while crowded; cleared with the list so a run replays the same

    TParticleList() = default;
    ~TParticleList();
    TParticleList(const TParticleList&) = delete;
    TParticleList& operator=(const TParticleList&) = delete;

    void add(const PParticle& p);
    void remove(TParticle& p);
    void clear();
    size_t size() const { return items.size(); }
    bool empty() const { return items.empty(); }
};

// Blend modes as the particle data writes them.
enum { PARTICLE_ALPHA = 3, PARTICLE_LIGHT = 4 };

class TParticle {
public:
    float startA = 0, startS = 0, startR = 0;
    float a = 0, da = 0;  // opacity now and at death
    float s = 0, ds = 0;  // scale
    float r = 0, dr = 0;  // rotation in degrees
    int n = 0;            // picture index (subclasses: their own table)
    TOptRGB rgb;          // none draws white
    float x = 0, y = 0;
    int blend = PARTICLE_LIGHT;
    int64_t startTime = 0;  // inert and invisible before this time
    int64_t bornTime = 0;   // the first update at or after startTime
    int lifeTime = 1;       // ms from bornTime
    float lifePer = 0;      // share of life passed, 0..1
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float per = 0;
    float mx = 0, my = 0;  // control point of the path
    TParticleList* list = nullptr;
    int SpecAlphaChange = 0;  // 1: opacity reaches da at half life and comes back

    bool born = false;
    bool dead = false;
    std::list<PParticle>::iterator place;  // valid while `list` is set

    virtual ~TParticle() = default;
    // Loads the picture table of "data/particles.dat".
    static void setup();
    // False while the particle waits for its start time, and once it is gone.
    bool _updateTime();
    void _updateAlpha();
    void _updateScale();
    void _updatePosition();
    void _updateMove();
    virtual void update();
    virtual void draw();
    // Drawn as draw() does, then added on top at opacity `light`.
    void drawLit(float light);
    void destroy();
    bool visible() const;

protected:
    void applyDrawState(float sx, float sy) const;
};

// A caption picture that wobbles as it rises and settles.
class TTextParticle : public TParticle {
public:
    float px = 1, py = 1, p = 0;

    static void setup();  // loads the caption pictures of the language
    void _updatePer();
    void update() override;
    void draw() override;
};

// "+" and digits of a score.
class TScoreParticle : public TTextParticle {
public:
    float wspX = 0.65f;
    std::vector<int> tab;  // 10 the plus sign, -1 a blank, else a digit

    static void setup();  // loads the score digits
    virtual void przeliczWpis(int value);
    float countWidth() const;
    void draw() override;

protected:
    // Digit pictures and the total width of `tab` in them.
    float widthIn(const std::vector<plat::PImage>& digits) const;
    void drawDigits(const std::vector<plat::PImage>& digits, float step) const;
};

// Plain digits (no sign).
class TNumberParticle : public TScoreParticle {
public:
    static void setup();  // loads the number digits
    void przeliczWpis(int value) override;
    void draw() override;
};

// Score digits followed by a caption picture (the length of a chain).
class TNumberAndTextParticle : public TScoreParticle {
public:
    void przeliczWpis(int value) override;
    void draw() override;
};

// A 12 x 12 fragment of a tile or chest picture.
class TPlateParticle : public TParticle {
public:
    int frame = 0;

    static void setupPlates();
    void draw() override;
};

// ---- picture tables (filled by the set-up functions during loading) ----
// The most picture kinds "data/particles.dat" may list (the effects use 0 to 20).
constexpr int kMaxParticleKinds = 255;
extern std::vector<plat::PImage> particleImages;
extern std::vector<plat::PImage> captionImages;  // 10
extern std::vector<plat::PImage> scoreDigits;    // 0-9 and the plus sign at 10
extern std::vector<plat::PImage> numberDigits;   // 0-9
extern std::vector<plat::PImage> plateImages;    // 4 pictures cut into 16 cells
extern const float scoreScale;                   // 0.65
// The caption pictures, in index order (under "gfx/captions/<language>/").
const std::vector<std::string>& captionFiles();

// ---- lists ----
extern TParticleList allParticles;  // the default list
extern TParticleList blastList;
extern TParticleList numbersList;
extern TParticleList boardParticles;  // drawn by the board with the tiles

// Updates and draws every particle of a list (the default list when none).
void drawParticles(TParticleList* list = nullptr);
// Particles advance while they are drawn; this does nothing.
void updateParticles(TParticleList* list = nullptr);
void clearParticles(TParticleList* list = nullptr);

// A particle of picture `kind` from (x1, y1) to (x2, y2) over the control
// point (mx, my): opacity a0 -> a1, scale s0 -> s1, rotation r0 -> r1,
// starting `delay` ms from now and living `life` ms.
PParticle spawnParticle(int kind, float x1, float y1, float x2, float y2, float mx, float my, TOptRGB colour,
                        float a0, float a1, float s0, float s1, float r0, float r1, int blend, int delay, int life,
                        TParticleList* list = nullptr);
// Caption `index` rising from (x, y); none for the indexes below 4.
std::shared_ptr<TTextParticle> spawnCaption(int index, float x, float y, TParticleList* list = nullptr);
std::shared_ptr<TScoreParticle> spawnScoreNumber(int value, float x, float y, TParticleList* list = nullptr,
                                                 int delay = 0);
std::shared_ptr<TNumberAndTextParticle> spawnNumberCaption(int value, int index, float x, float y,
                                                           TParticleList* list = nullptr);
// 16 fragments of a tile layer (kinds 1, 2) or a chest (3, 4) around (x, y).
void plateBurst(int kind, float x, float y);

// ---- recipes ----
void debrisBurst(float x, float y);
void stageSparkle(float x, float y);
void menuSparkle(float x, float y);
void flashStar(float x, float y, int delay = 0, TOptRGB colour = std::nullopt, TParticleList* list = nullptr);
void glowPop(float x, float y, int delay = 0, TOptRGB colour = std::nullopt, TParticleList* list = nullptr,
             float size = 1);
void fireStreak(float x1, float y1, float x2, float y2, int delay = 0);
void emberSpark(float x, float y, int delay = 0);
void leafStreak(float x1, float y1, float x2, float y2, int delay, int life);
void blueStreak(float x1, float y1, float x2, float y2, int delay = 0);
void burstSpin(float x, float y, TOptRGB colour, int delay = 0);
void burstSoft(float x, float y, TOptRGB colour, int delay = 0);
void burstShort(float x, float y, TOptRGB colour, int delay = 0);
void burstLong(float x, float y, TOptRGB colour, int delay = 0);
void burstBig(float x, float y, TOptRGB colour, int delay = 0);
void burstBigLong(float x, float y, TOptRGB colour, int delay = 0);
void leafDrift(float x, float y, TParticleList* list = nullptr);
