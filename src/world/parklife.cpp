/*
 * Runs the park's moving life: walking figures, birds and clouds, plus a cache of figure frames
 * pre-scaled for drawing. A TManChar takes the parts of its route in turn, moving along each as a
 * quadratic curve from (x1, y1) through the control point (mx, my) to (x2, y2) while its scale
 * blends between the part's two scales; a finished part goes to the back of the queue, so the
 * route loops. Birds fly straight and wrap across the screen, and clouds drift right and wrap.
 * Figures and birds draw through drawSized, which keys scaled frames by picture, size step and
 * side.
 */
#include "world/parklife.h"

#include <cmath>
#include <map>
#include <tuple>

#include "app/globals.h"
#include "platform/clock.h"
#include "platform/random.h"

std::vector<PCharAnimData> charAnims;
std::vector<plat::PImage> TParkCloud::cloudImages;
std::vector<std::shared_ptr<TParkCloud>> TParkCloud::parkClouds;

namespace {
// A frame scaled and mirrored on every draw costs the software renderer a
// scratch picture each time; a figure's frames are made once at the size
// and side they are shown at (sizes in steps of 1/50, finer than a pixel
// on these figures) and drawn plainly from then on.
struct TSizedKey {
    const plat::TImage* img;
    int step;
    bool mirrored;
    bool operator<(const TSizedKey& o) const {
        return std::tie(img, step, mirrored) < std::tie(o.img, o.step, o.mirrored);
    }
};
struct TSized {
    plat::PImage source;  // held, so its address names no other picture
    plat::PImage made;    // null: the renderer cannot make pictures
};
constexpr int kSizeSteps = 50;
// Once the cache holds this many entries it is emptied whole rather than trimmed.
constexpr size_t kMaxSized = 1024;  // a few hundred in a full park
std::map<TSizedKey, TSized> sizedFrames;

// Draws `frame` at (x, y) at `scale` (negative: mirrored) with the current
// colour, alpha and blend.
void drawSized(const plat::PImage& frame, float x, float y, float scale) {
    // Example: scale -0.73 gives step 37 (size 0.74), mirrored; any scale whose size is under 0.01
    // rounds to step 0 and draws nothing.
    const int step = static_cast<int>(std::lround(std::fabs(scale) * kSizeSteps));
    if (step == 0) return;
    // Full size unmirrored needs no scratch picture, so the frame is drawn as is.
    if (step == kSizeSteps && scale > 0) {
        plat::drawImage(frame, x, y);
        return;
    }
    const TSizedKey key{frame.get(), step, scale < 0};
    auto it = sizedFrames.find(key);
    if (it == sizedFrames.end()) {
        if (sizedFrames.size() >= kMaxSized) sizedFrames.clear();
        const float s = static_cast<float>(step) / kSizeSteps;
        // The handle moves with the picture: mirroring reflects it across the width, so a frame
        // 100 wide with handle 30 gets 70 before scaling.
        const float hx = (key.mirrored ? static_cast<float>(frame->width) - frame->handleX : frame->handleX) * s;
        const float hy = frame->handleY * s;
        // Sizes round up so the scaled frame's last row and column are not cut off.
        const int w = static_cast<int>(std::ceil(static_cast<float>(frame->width) * s));
        const int h = static_cast<int>(std::ceil(static_cast<float>(frame->height) * s));
        // The frame is drawn with its handle at (hx, hy) inside the new picture, and that point
        // becomes the made picture's handle, so it lands where the scaled original would.
        plat::PImage made = plat::renderToImage(w, h, [&] {
            plat::setScale(key.mirrored ? -s : s, s);
            plat::drawImage(frame, hx, hy);
        });
        if (made) plat::setImageHandle(made, hx, hy);
        // A failed make is stored too, with made null, so the attempt is not repeated for this
        // key.
        it = sizedFrames.emplace(key, TSized{frame, made}).first;
    }
    if (it->second.made) {
        plat::drawImage(it->second.made, x, y);
        return;
    }
    // Fallback: scales on the fly; the vertical scale stays positive so a mirrored frame flips
    // only sideways, and the scale is reset for later draws.
    plat::setScale(scale, std::fabs(scale));
    plat::drawImage(frame, x, y);
    plat::setScale(1, 1);
}
}  // namespace

// Drops every made frame together with the source pictures the entries hold.
void forgetSizedFrames() { sizedFrames.clear(); }

PCharAnimData TCharAnimData::geTCharAnimDataById(int id) {
    for (const auto& a : charAnims)
        if (a->id == id) return a;
    return nullptr;
}

void TChar::draw() {
    if (!ad || ad->img.empty()) return;
    // The modulo keeps the index inside the frame list even if actFrame has run past its size.
    const plat::PImage& frame = ad->img[static_cast<size_t>(actFrame) % ad->img.size()];
    if (!frame) return;
    // Draw state is reset first because drawSized draws with the current colour, alpha and blend.
    plat::setColor(255, 255, 255);
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(1);
    plat::setBlend(plat::BLEND_ALPHA);
    drawSized(frame, x, y, scale);
}

// Advances one frame every frameTime milliseconds and returns 1 on the step that wraps back to
// frame 0, that is, when a loop of the animation ends.
int TChar::updateAnim() {
    const int64_t now = plat::millisecs();
    if (now <= nextFrame) return 0;
    nextFrame = now + frameTime;
    ++actFrame;
    const int frames = ad ? static_cast<int>(ad->img.size()) : 0;
    if (actFrame >= frames) {
        actFrame = 0;
        return 1;
    }
    return 0;
}

PRoutePart TRoutePart::CreateRoutePart(int x1, int y1, int x2, int y2, int mx, int my, int side, float scale1,
                                       float scale2, float speed) {
    auto r = std::make_shared<TRoutePart>();
    r->x1 = float(x1), r->y1 = float(y1), r->x2 = float(x2), r->y2 = float(y2), r->mx = float(mx), r->my = float(my);
    r->side = side;
    r->scale1 = scale1, r->scale2 = scale2, r->speed = speed;
    return r;
}

void TManChar::getNextActRoute() {
    // With an empty route actRoute is left as it was; otherwise the taken part is put back at the
    // end so the route repeats.
    if (route.empty()) return;
    actRoute = route.front();
    route.pop_front();
    route.push_back(actRoute);
    per = 0;
    actMove = actRoute->side;
}

void TManChar::update() {
    if (!actRoute) getNextActRoute();
    if (!actRoute) return;
    // The part's side picks the look: 0 and 1 use the first animation, 2 and 3 the second; even
    // values face one way and odd ones are mirrored through a negative scale.
    ad = actMove < 2 ? ad1 : ad2;
    scaleMN = actMove % 2 == 0 ? 1.f : -1.f;
    updateAnim();
    // Progress is capped at 1; with speed 0.005 and frameDelta 1, a part takes 200 updates.
    per = std::min(1.f, per + actRoute->speed * frameDelta);
    scale = (actRoute->scale1 + (actRoute->scale2 - actRoute->scale1) * per) * scaleMN;
    const float t = per, u = 1 - per;
    // At per 0.5 the point is a quarter of each end plus half the control point; on route A's
    // first part x = 0.25*291 + 0.5*260 + 0.25*379 = 297.5.
    x = u * u * actRoute->x1 + 2 * t * u * actRoute->mx + t * t * actRoute->x2;
    y = u * u * actRoute->y1 + 2 * t * u * actRoute->my + t * t * actRoute->y2;
    if (per >= 1) getNextActRoute();
    const int64_t now = plat::millisecs();
    // A figure with dog set to 1 barks again 6 seconds plus Rand(1, 5) seconds later, and only
    // when onBark is set.
    if (dog == 1 && now > dogTime) {
        dogTime = now + 1000 * Rand(1, 5) + 6000;
        if (onBark) onBark();
    }
}

void TBirdChar::update() {
    // Until startTime the bird neither moves nor animates, and draw shows nothing either.
    if (plat::millisecs() < startTime) return;
    updateAnim();
    // The sign of side sets both the direction of flight and the mirroring.
    scale = side * baseScale;
    x += side * speed * frameDelta;
    // Leaving past either edge by 200 pixels puts the bird at the opposite edge.
    if (x < -200) x = 1200;
    else if (x > 1200) x = -200;
}

void TBirdChar::draw() {
    if (plat::millisecs() < startTime) return;
    if (!ad || ad->img.empty()) return;
    const plat::PImage& frame = ad->img[static_cast<size_t>(actFrame) % ad->img.size()];
    if (!frame) return;
    plat::setColor(r, g, b);
    plat::setRotation(0);
    plat::setScale(1, 1);
    plat::setAlpha(0.9f);
    plat::setBlend(plat::BLEND_ALPHA);
    drawSized(frame, x, y, scale);
    plat::setColor(255, 255, 255);
    plat::setAlpha(1);
}

void TParkCloud::update() {
    x += speed * frameDelta;
    const plat::PImage img = n >= 0 && n < static_cast<int>(cloudImages.size()) ? cloudImages[n] : nullptr;
    // Restarts its own width left of the screen, so the cloud slides in from the edge; a missing
    // picture restarts at 0.
    if (x > 1024) x = -static_cast<float>(img ? img->width : 0);
}

void TParkCloud::draw() {
    if (n < 0 || n >= static_cast<int>(cloudImages.size()) || !cloudImages[n]) return;
    plat::resetDrawState();
    plat::drawImage(cloudImages[n], x, y);
}

void TParkCloud::Setup() {
    // Rebuilds four clouds, one per picture index 0 to 3, each with a random speed, start x and
    // height.
    parkClouds.clear();
    for (int i = 0; i < 4; ++i) {
        auto c = std::make_shared<TParkCloud>();
        c->speed = Rnd(0.1f, 0.2f);
        c->x = float(Rand(0, 1024));
        c->y = float(Rand(0, 100));
        c->n = i;
        parkClouds.push_back(c);
    }
}

// Each cloud is moved right before it is drawn, so clouds move only while this is called.
void TParkCloud::drawAll() {
    for (const auto& c : parkClouds) {
        c->update();
        c->draw();
    }
}

// Fixed looping routes by letter: each part ends where the next begins and the last ends at the
// first's start, so looping shows no jump. Any other letter gives an empty route, on which a
// TManChar does not move.
std::vector<PRoutePart> parkRoute(char name) {
    using R = TRoutePart;
    switch (name) {
        case 'A':
            return {R::CreateRoutePart(291, 508, 379, 429, 260, 460, 3, 0.8f, 0.7f, 0.0025f),
                    R::CreateRoutePart(379, 429, 200, 452, 283, 462, 2, 0.7f, 0.6f, 0.003f),
                    R::CreateRoutePart(200, 452, 291, 508, 232, 475, 1, 0.6f, 0.8f, 0.005f)};
        case 'B':
            return {R::CreateRoutePart(1080, 400, 925, 420, 976, 416, 0, 0.7f, 0.7f, 0.0025f),
                    R::CreateRoutePart(925, 420, 930, 470, 937, 446, 1, 0.7f, 0.7f, 0.003f),
                    R::CreateRoutePart(930, 470, 1080, 400, 963, 420, 3, 0.7f, 0.7f, 0.005f)};
        case 'C':
            return {R::CreateRoutePart(400, 661, 661, 650, 516, 660, 3, 0.9f, 1, 0.005f),
                    R::CreateRoutePart(661, 650, 500, 610, 590, 630, 2, 1, 1, 0.005f),
                    R::CreateRoutePart(500, 610, 400, 661, 493, 626, 0, 1, 0.9f, 0.01f)};
        case 'D':
            return {R::CreateRoutePart(180, 540, 293, 515, 226, 540, 3, 0.7f, 0.8f, 0.005f),
                    R::CreateRoutePart(293, 515, 337, 600, 308, 572, 1, 0.8f, 0.7f, 0.005f),
                    R::CreateRoutePart(337, 600, 180, 540, 240, 600, 2, 0.7f, 0.7f, 0.005f)};
        case 'E':
            return {R::CreateRoutePart(582, 384, 643, 412, 604, 391, 1, 0.5f, 0.6f, 0.005f),
                    R::CreateRoutePart(643, 412, 694, 334, 658, 375, 3, 0.6f, 0.5f, 0.005f),
                    R::CreateRoutePart(694, 334, 624, 337, 667, 337, 2, 0.5f, 0.5f, 0.005f),
                    R::CreateRoutePart(624, 337, 582, 384, 598, 363, 0, 0.5f, 0.5f, 0.005f)};
        default:
            return {};
    }
}
