// The map's moving parts: the car routes and their cars, and the clouds.
#include <algorithm>
#include <cmath>

#include "app/globals.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "world/mapa.h"

namespace {
// Passed as mx, this value makes CreateRoutePart put the control point at the truncated midpoint,
// so the curve runs nearly straight.
constexpr float kMid = -2500;  // a control point at the segment's middle
constexpr float kPi = 3.14159265f;
}  // namespace

PCarRoutePart TMapa::CreateRoutePart(int id, float x1, float y1, float x2, float y2, float mx, float my, float speed,
                                     std::vector<int> frames, float startScale, float endScale) {
    auto p = std::make_shared<TCarRoutePart>();
    p->id = id;
    p->x1 = x1, p->y1 = y1, p->x2 = x2, p->y2 = y2;
    if (mx == kMid) {
        // For example, route 1 part 1 from (475, 780) to (490, 452) gives mx = 475 + int(7.5) =
        // 482 and my = 780 - 164 = 616.
        mx = x1 + static_cast<float>(static_cast<int>((x2 - x1) / 2));
        my = y1 + static_cast<float>(static_cast<int>((y2 - y1) / 2));
    }
    p->mx = mx, p->my = my;
    p->speed = speed;
    p->frames = std::move(frames);
    p->startScale = startScale, p->endScale = endScale;
    return p;
}

void TMapa::setupCarsRoutes() {
    routes.clear();
    auto route = [&](int id, std::vector<PCarRoutePart> parts) {
        auto r = std::make_shared<TRoute>();
        r->id = id;
        r->parts = std::move(parts);
        routes.push_back(r);
    };
    // Parts are listed in driving order, each starting where the previous one ends, and frames
    // lists the pictures shown in turn over a part. Ends off-screen or at scale 0 let cars appear
    // and vanish out of view, since draw skips scale <= 0.
    route(1, {CreateRoutePart(1, 475, 780, 490, 452, kMid, 0, 0.002f, {10}, 0.7f, 0.65f),
              CreateRoutePart(2, 490, 452, 505, 437, 496, 439, 0.03f, {9, 8}, 0.65f, 0.6f),
              CreateRoutePart(3, 505, 437, 664, 363, kMid, 0, 0.005f, {8}, 0.6f, 0.6f),
              CreateRoutePart(4, 664, 363, 694, 359, 680, 358, 0.025f, {8, 7}, 0.6f, 0.6f),
              CreateRoutePart(5, 694, 359, 1060, 355, kMid, 0, 0.003f, {7}, 0.6f, 0.5f)});
    route(2, {CreateRoutePart(1, 1060, 349, 705, 350, kMid, 0, 0.002f, {13}, 0.5f, 0.6f),
              CreateRoutePart(2, 705, 350, 670, 341, 687, 350, 0.025f, {13, 12}, 0.6f, 0.6f),
              CreateRoutePart(3, 670, 341, 553, 271, kMid, 0, 0.005f, {12}, 0.6f, 0.5f),
              CreateRoutePart(4, 553, 271, 557, 243, 545, 263, 0.015f, {12, 11, 10, 9}, 0.5f, 0.5f),
              CreateRoutePart(5, 557, 243, 662, 157, 598, 192, 0.0025f, {9, 8}, 0.5f, 0)});
    route(3, {CreateRoutePart(1, 646, 162, 536, 245, 593, 188, 0.002f, {1}, 0, 0.55f),
              CreateRoutePart(2, 536, 245, 435, 299, 508, 270, 0.005f, {1, 0, 0}, 0.55f, 0.65f),
              CreateRoutePart(3, 435, 299, 396, 295, 421, 306, 0.025f, {0, 13, 12}, 0.65f, 0.65f),
              CreateRoutePart(4, 396, 295, 238, 219, kMid, 0, 0.005f, {12}, 0.65f, 0)});
    route(4, {CreateRoutePart(1, 243, 225, 395, 311, kMid, 0, 0.002f, {6}, 0, 0.55f),
              CreateRoutePart(2, 395, 311, 389, 333, 405, 320, 0.017f, {6, 5, 4, 3, 2, 1, 0}, 0.55f, 0.6f),
              CreateRoutePart(3, 389, 333, 343, 366, kMid, 0, 0.01f, {0}, 0.6f, 0.65f),
              CreateRoutePart(4, 343, 366, 311, 376, 330, 370, 0.03f, {0, 13}, 0.65f, 0.6f),
              CreateRoutePart(5, 311, 376, -60, 450, kMid, 0, 0.0025f, {13}, 0.6f, 0.55f)});
    route(5, {CreateRoutePart(1, -60, 460, 327, 381, 129, 415, 0.002f, {7}, 0.55f, 0.55f),
              CreateRoutePart(2, 327, 381, 363, 386, 345, 379, 0.017f, {7, 6}, 0.55f, 0.6f),
              CreateRoutePart(3, 363, 386, 458, 433, kMid, 0, 0.007f, {6}, 0.6f, 0.65f),
              CreateRoutePart(4, 458, 433, 474, 466, 476, 441, 0.017f, {6, 5, 4, 3}, 0.65f, 0.65f),
              CreateRoutePart(5, 474, 466, 458, 790, kMid, 0, 0.002f, {3}, 0.65f, 0.7f)});
}

void TMapa::_prepareCars() {
    if (!carsList.empty()) return;
    // The three starting cars are spread over random points of their segments rather than sitting
    // at the route starts.
    for (int i = 0; i < 3; ++i) addNewCar()->Randomize();
}

PCar TMapa::addNewCar() {
    // With Rand(0, 2) giving 0, 1 or 2, the next automatic car comes in 2, 3 or 4 seconds.
    nextCar = plat::millisecs() + 2000 + Rand(0, 2) * 1000;
    return CreateCar(Rand(0, 6), GetRandomRoute());
}

PRoute TMapa::GetRandomRoute() {
    // With no routes, the car gets an empty route and removes itself at its first update.
    if (routes.empty()) return std::make_shared<TRoute>();
    PRoute r;
    // With one route only there is nothing else to choose.
    for (int tries = 0; tries < 100; ++tries) {
        // Draws up to 100 times to avoid handing out the last route again; after that the last
        // draw stands.
        r = routes[Rand(0, static_cast<int>(routes.size()) - 1)];
        if (r->id != lastRoute || routes.size() == 1) break;
    }
    lastRoute = r->id;
    // Each car gets its own copy, because getNextRoute pops parts off the front of the list.
    return r->Copy();
}

PCar TMapa::CreateCar(int typ, const PRoute& route) {
    auto c = std::make_shared<TCar>();
    c->typ = typ;
    c->actRoute = route;
    c->map = this;
    carsList.push_back(c);
    return c;
}

void TMapa::removeCar(const TCar* car) {
    carsList.erase(std::remove_if(carsList.begin(), carsList.end(), [&](const PCar& c) { return c.get() == car; }),
                   carsList.end());
}

plat::PImage TMapa::carImage(int typ, int dir) const {
    // For example, model 2 with picture 5 is index 33. A model or picture out of range gives null.
    const size_t i = static_cast<size_t>(typ) * 14 + static_cast<size_t>(dir);
    return typ >= 0 && dir >= 0 && dir < 14 && i < carImages.size() ? carImages[i] : nullptr;
}

void TMapa::_drawCars() {
    // New cars are spawned here in the draw pass, on the timer set by addNewCar.
    if (nextCar < plat::millisecs()) addNewCar();
    // A car that leaves removes itself from the list: walk a copy.
    const std::vector<PCar> cars = carsList;
    for (const auto& c : cars) {
        c->update();
        // A car that finished this frame has already removed itself and is not drawn.
        if (std::find(carsList.begin(), carsList.end(), c) != carsList.end()) c->draw();
    }
}

// ---- a car ------------------------------------------------------------------------------

void TCar::getNextRoute() {
    // An exhausted route ends the car: it takes itself out of the map's list.
    if (!actRoute || actRoute->parts.empty()) {
        actPart.reset();
        if (map) map->removeCar(this);
        return;
    }
    actPart = actRoute->parts.front();
    actRoute->parts.erase(actRoute->parts.begin());
    per = 0;
    bylo = 0;
    dir = actPart->frames.empty() ? 0 : actPart->frames.front();
}

void TCar::Randomize() {
    getNextRoute();
    // Two cars on the same segment of the same route would drive through each other.
    auto clash = [&] {
        if (!map || !actPart) return false;
        for (const auto& c : map->carsList)
            if (c.get() != this && c->actRoute && actRoute && c->actRoute->id == actRoute->id && c->actPart &&
                c->actPart->id == actPart->id)
                return true;
        return false;
    };
    // Up to two tries to get past a clash, each skipping to the following segment.
    if (clash()) getNextRoute();
    if (clash()) getNextRoute();
    // Starts at a random point along the segment.
    per = Rnd(0, 1);
}

void TCar::update() {
    if (!actPart) {
        getNextRoute();
        if (!actPart) return;
    }
    const TCarRoutePart& p = *actPart;
    const int nf = static_cast<int>(p.frames.size());
    // The picture is chosen from the progress before this frame's step. With 4 frames and per 0.6,
    // k = 2.
    const int k = nf > 0 ? std::min(static_cast<int>(per * static_cast<float>(nf)), nf - 1) : 0;
    per += p.speed * frameDelta;
    // On the frame it first passes 1, the car is clamped to the end and shown there. The next
    // overrun drops the part, and the following update takes the next segment.
    if (per > 1) {
        per = 1;
        if (bylo) {
            actPart.reset();
        } else {
            bylo = 1;
        }
    }
    // A quadratic Bezier point at t = per, expanded. For example, per 0.5 gives x = (x1 + 2 mx +
    // x2) / 4.
    x = p.x1 + 2 * per * (p.mx - p.x1) + per * per * (p.x1 + p.x2 - 2 * p.mx);
    y = p.y1 + 2 * per * (p.my - p.y1) + per * per * (p.y1 + p.y2 - 2 * p.my);
    // The scale changes linearly from startScale to endScale over the part.
    scale = p.startScale + per * (p.endScale - p.startScale);
    if (nf > 0) dir = p.frames[static_cast<size_t>(std::max(0, k))];
}

void TCar::draw() {
    if (!map) return;
    const plat::PImage img = map->carImage(typ, dir);
    if (!img || scale <= 0) return;
    plat::resetDrawState();
    plat::setScale(scale, scale);
    plat::drawImage(img, x, y);
    plat::resetDrawState();
}

// ---- clouds ------------------------------------------------------------------------------

PMapCloud createMapCloud(int n, float x, float y) {
    auto c = std::make_shared<TMapCloud>();
    c->n = n;
    c->x = x;
    c->y = y;
    // The drift speed, used only by the clouds that move straight.
    c->ax = Rnd(0.1f, 0.5f);
    return c;
}

void TMapCloud::draw(const plat::PImage& img) {
    plat::resetDrawState();
    if (n == 0 || n == 1) {
        drawRotated(img);
        return;
    }
    if (!img) return;
    x += ax * frameDelta;
    // Wraps past the right edge. For example, a 200-wide cloud jumps back to x -200 once x passes
    // 1124.
    if (x > static_cast<float>(img->width) / 2 + 1024) x = -static_cast<float>(img->width);
    plat::drawImage(img, x, y);
}

void TMapCloud::drawRotated(const plat::PImage& img) {
    // x is the angle along a wide arc over the top of the map.
    x = std::max(x, 65.0f);
    // Keeps the angle in 65..110, starting again at 65.
    if (x > 110) x = 65;
    x += 0.01f * frameDelta;
    if (!img) return;
    // The arc is centred at (512, 2100) with radius 2000, so x = 90 puts the cloud at (512, 100).
    // Its tilt is x - 90, plus 15 for cloud 0 and minus 15 for cloud 1.
    const float a = (x - 180) * kPi / 180;
    turned.draw(img, 512 + 2000 * std::cos(a), 2100 + 2000 * std::sin(a), x - 90 + (n == 0 ? 15.0f : -15.0f));
}
