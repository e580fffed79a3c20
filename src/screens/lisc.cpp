#include "screens/lisc.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "app/globals.h"
#include "app/startup.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {
// The software renderer turns a picture on every draw (a scratch copy and a
// rotation each time). A feather's turns are made once, per step of 3
// degrees, at most a few new ones a frame, and drawn upright afterwards.
constexpr int kTurnStep = 3, kTurnSteps = 360 / kTurnStep, kNewTurnsPerFrame = 4;
std::map<std::pair<int, int>, plat::PImage> turned;  // (picture, step); null: cannot be made
uint64_t turnsFrame = 0;
int turnsMade = 0;

// The picture turned clockwise by step * kTurnStep about its handle, or null.
plat::PImage turnedFeather(int n, int step) {
    const auto key = std::make_pair(n, step);
    if (auto it = turned.find(key); it != turned.end()) return it->second;
    if (plat::framesPresented() != turnsFrame) turnsFrame = plat::framesPresented(), turnsMade = 0;
    if (turnsMade >= kNewTurnsPerFrame) return nullptr;
    ++turnsMade;
    const plat::PImage& img = TLisc::pictures[static_cast<size_t>(n)];
    // The box of the turned picture about its handle (either way round, so
    // it holds whatever the renderer's sense of a turn).
    const float deg = static_cast<float>(step * kTurnStep), rad = deg * static_cast<float>(M_PI) / 180.0f;
    const float c = std::cos(rad), sn = std::sin(rad);
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (float px : {-img->handleX, static_cast<float>(img->width) - img->handleX})
        for (float py : {-img->handleY, static_cast<float>(img->height) - img->handleY})
            for (float sg : {1.0f, -1.0f}) {
                const float rx = px * c - sg * py * sn, ry = sg * px * sn + py * c;
                x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
            }
    const float hx = std::ceil(-x0) + 1, hy = std::ceil(-y0) + 1;
    plat::PImage made = plat::renderToImage(static_cast<int>(hx + std::ceil(x1)) + 2, static_cast<int>(hy + std::ceil(y1)) + 2, [&] {
        plat::setRotation(deg);
        plat::drawImage(img, hx, hy);
    });
    if (made) plat::setImageHandle(made, hx, hy);
    turned[key] = made;
    return made;
}
}  // namespace

std::vector<plat::PImage> TLisc::pictures;
std::vector<std::shared_ptr<TLisc>> TLisc::feathers;
int64_t TLisc::nextFeather = 0;

void TLisc::setup() {
    pictures.clear();
    turned.clear();
    for (int i = 0; i <= 6; ++i) {
        plat::PImage img = loadImageChecked(dataRoot + "gfx/gui/mainMenu/feather" + std::to_string(i) + ".png");
        // The first three turn about their middle; the others about their quill's end.
        if (img && i <= 2) plat::midHandleImage(img);
        pictures.push_back(img);
    }
}

std::shared_ptr<TLisc> TLisc::createNew() {
    auto f = std::make_shared<TLisc>();
    f->x = static_cast<float>(Rand(400, 700));
    f->y = static_cast<float>(Rand(-100, -50));
    f->rS = Rnd(-4, 4);
    f->ax = Rnd(0.3f, 0.6f);
    f->ay = Rnd(0.4f, 1.0f);
    f->a = 0;
    f->n = Rand(0, 6);
    f->as = Rnd(0.002f, 0.005f);
    feathers.push_back(f);
    return f;
}

void TLisc::updateAll() {
    // A copy: a feather that fades out leaves the list while it is walked.
    auto live = feathers;
    for (const auto& f : live) f->update();
    const int64_t now = plat::millisecs();
    if (now > nextFeather) {
        nextFeather = now + 500;
        createNew();
    }
}

void TLisc::drawAll() {
    for (const auto& f : feathers) f->draw();
    plat::setAlpha(1);
    plat::setRotation(0);
}

void TLisc::update() {
    x += ax * frameDelta;
    y += ay * frameDelta;
    r += rS * frameDelta;
    a += as * frameDelta;
    if (a > 1) {
        a = 1;
        as = -as / 2;
    }
    if (a < 0) {
        a = 0;
        destroy();
    }
}

void TLisc::draw() const {
    if (n < 0 || n >= static_cast<int>(pictures.size()) || !pictures[static_cast<size_t>(n)]) return;
    plat::setBlend(plat::BLEND_ALPHA);
    plat::setAlpha(a);
    plat::setScale(1, 1);
    plat::setColor(255, 255, 255);
    const float turn = std::fmod(std::fmod(r, 360.0f) + 360.0f, 360.0f);
    const int step = static_cast<int>(std::lround(turn / kTurnStep)) % kTurnSteps;
    if (plat::PImage t = std::isfinite(turn) ? turnedFeather(n, step) : nullptr) {
        plat::setRotation(0);
        plat::drawImage(t, x, y);
        return;
    }
    plat::setRotation(r);
    plat::drawImage(pictures[static_cast<size_t>(n)], x, y);
}

void TLisc::destroy() {
    gone = true;
    feathers.erase(std::remove_if(feathers.begin(), feathers.end(), [this](const auto& f) { return f.get() == this; }),
                   feathers.end());
}
