// The park catalogue: every object with its pictures, places, drawing order,
// price and links, the catalogue file written from it, and the round button
// icons that show each offered object in its own picture.
#include <cmath>
#include <cstdio>
#include <map>

#include "objects.h"

namespace parkart {

namespace {

using TDraw = std::function<void(TSvg&)>;

// Pictures sit on whole pixels: the catalogue keeps their corners as integers.
TPicture pic(double x, double y, double w, double h, int position, TDraw d) {
    return {std::floor(x), std::floor(y), std::ceil(w), std::ceil(h), position, std::move(d)};
}

// A lamp post's picture: standing at (x, y), with room for its glow.
TPicture lampPic(double x, double y, bool lit) {
    const double k = depthScale(y);
    return pic(x - 64 * k - 14, y - 160 * k, 128 * k + 28, 164 * k + 6, int(y),
               [=](TSvg& s) { lit ? newLamp(s, x, y) : deadLamp(s, x, y); });
}
TPicture benchPic(double x, double y, bool fresh) {
    const double k = depthScale(y);
    return pic(x - 6, y - 54 * k, 110 * k + 12, 62 * k, int(y),
               [=](TSvg& s) { fresh ? newBench(s, x, y) : brokenBenches(s, x, y); });
}
TPicture bedPic(double cx, double cy, double rx, bool dry, uint32_t seed) {
    return pic(cx - rx - 10, cy - rx * 0.9 - 8, rx * 2 + 20, rx * 1.3 + 16, int(cy),
               [=](TSvg& s) { flowerBed(s, cx, cy, rx, dry, seed); });
}

const std::pair<double, double> kBenches[] = {{365, 505}, {690, 455}};
const std::pair<double, double> kLamps[] = {{420, 470}, {562, 500}, {712, 420}};

std::vector<TPicture> benches(bool fresh) {
    std::vector<TPicture> v;
    for (auto [x, y] : kBenches) v.push_back(benchPic(x, y, fresh));
    return v;
}
std::vector<TPicture> lamps(bool lit) {
    std::vector<TPicture> v;
    for (auto [x, y] : kLamps) v.push_back(lampPic(x, y, lit));
    return v;
}

std::vector<TParkObject> makeObjects() {
    const bool R = true;  // rubbish
    const bool F = false;
    // Each price is what a modest player earns in about three levels where
    // the quest brings them to it (36 objects paid for by the quest's 102
    // levels, whose pay rises smoothly), so the park is cleared in the castle,
    // rebuilt in the lanterns and finished within the quest's last levels:
    // the final stage still has the park to build, and cash never piles up
    // with nothing left to buy. tests/e2e/test-economy.sh plays the whole
    // quest to check it.
    // The branch stays within the new quest's 20 cash: the first purchase opens the way on.
    // id, name, price, removes, better, toClean, offered, pictures
    return {
        {1, "mud and weeds", 0, 0, 0, F, F, {pic(0, 250, 1024, 518, 2, mudAndWeeds)}},
        {2, "broken benches", 0, 0, 36, F, F, benches(false)},
        {3, "dead lamp posts", 0, 0, 39, F, F, lamps(false)},
        {4, "ruined kiosk", 0, 0, 24, F, F, {pic(585, 480, 140, 120, 592, [](TSvg& s) { kiosk(s, 0); })}},
        {5, "dry flower bed", 0, 0, 25, F, F, {bedPic(340, 630, 40, true, 405)}},
        {6, "rubbish heap", 405, 0, 0, R, R, {pic(130, 570, 150, 85, 642, rubbishHeap)}},
        {7, "fallen branch", 15, 0, 0, R, R, {pic(385, 600, 175, 80, 668, fallenBranch)}},
        {8, "old tyres", 415, 0, 0, R, R, {pic(690, 575, 100, 50, 616, oldTyres)}},
        {9, "broken cart", 440, 0, 0, R, R, {pic(280, 385, 140, 60, 436, brokenCart)}},
        {10, "weeds", 465, 0, 0, R, R, {pic(740, 480, 130, 110, 582, weeds)}},
        {11, "broken fountain", 0, 0, 21, F, F, {pic(390, 500, 220, 90, 575, [](TSvg& s) { fountainPiece(s, false); })}},
        {12, "crates", 435, 0, 0, R, R, {pic(875, 405, 90, 95, 488, crates)}},
        {13, "rubble", 485, 0, 0, R, R, {pic(495, 345, 90, 60, 394, rubble)}},
        {14, "broken fence", 475, 0, 0, R, R, {pic(240, 290, 190, 56, 336, brokenFence)}},
        {15, "wrecked car", 520, 0, 0, R, R, {pic(50, 405, 175, 82, 478, wreckedCar)}},
        {16, "overgrown thicket", 495, 0, 0, R, R, {pic(890, 530, 134, 110, 628, thicket)}},
        {17, "old oak", 0, 0, 0, F, F, {pic(95, 110, 240, 232, 332, oldOak)}},
        {18, "rotten gazebo", 0, 0, 40, F, F, {pic(760, 380, 160, 175, 540, [](TSvg& s) { gazebo(s, false); })}},
        {19, "gate and fence", 585, 0, 0, F, R, {pic(250, 255, 320, 90, 338, gateAndFence)}},
        {20, "sandbox", 605, 0, 0, F, R, {pic(680, 600, 140, 52, 646, sandbox)}},
        {21, "fountain", 675, 11, 0, F, R, {pic(390, 450, 165, 140, 575, [](TSvg& s) { fountainPiece(s, true); })}},
        {22, "keepers' cabin", 580, 0, 35, F, R, {pic(595, 222, 180, 128, 342, [](TSvg& s) { cabin(s, false); })}},
        {23, "pond", 615, 0, 0, F, R, {pic(0, 560, 190, 80, 560, pond)}},
        {24, "ice-cream kiosk", 630, 4, 37, F, R, {pic(585, 466, 150, 134, 592, [](TSvg& s) { kiosk(s, 1); })}},
        {25, "flower beds", 635, 5, 0, F, R, {bedPic(340, 630, 40, false, 425), bedPic(120, 520, 34, false, 426)}},
        {26, "gravel paths", 550, 1, 0, F, R, {pic(0, 250, 1024, 518, 3, gravelPaths)}},
        {27, "magic tree", 640, 0, 0, F, R, {pic(830, 250, 194, 230, 472, magicTree)}},
        {28, "swings", 710, 0, 0, F, R, {pic(430, 395, 120, 80, 470, swings)}},
        {29, "carousel", 675, 0, 0, F, R, {pic(795, 505, 150, 150, 650, carousel)}},
        {30, "slide", 715, 0, 0, F, R, {pic(290, 338, 100, 90, 422, slide)}},
        {31, "keeper's statue", 720, 0, 0, F, R, {pic(255, 370, 75, 116, 480, statue)}},
        {32, "bandstand", 675, 0, 0, F, R, {pic(760, 236, 135, 126, 356, bandstand)}},
        {33, "birdhouses", 805, 0, 0, F, R, {pic(160, 220, 100, 80, 333, birdhouses)}},
        {34, "rose pergola", 835, 0, 0, F, R, {pic(130, 430, 100, 122, 548, pergola)}},
        {35, "cabin in bloom", 900, 22, 0, F, R, {pic(590, 218, 195, 132, 342, [](TSvg& s) { cabin(s, true); })}},
        {36, "new benches", 835, 2, 0, F, R, benches(true)},
        {37, "starlight café", 830, 24, 0, F, R, {pic(560, 466, 195, 139, 592, [](TSvg& s) { kiosk(s, 2); })}},
        {38, "paper lanterns", 810, 0, 0, F, R, {pic(690, 290, 220, 120, 398, lanterns)}},
        {39, "new lamps", 850, 3, 0, F, R, lamps(true)},
        {40, "white gazebo", 875, 18, 0, F, R, {pic(760, 366, 165, 190, 541, [](TSvg& s) { gazebo(s, true); })}},
        {41, "little bridge", 755, 0, 0, F, R, {pic(55, 560, 80, 62, 606, bridge)}},
        {42, "topiary", 735, 0, 0, F, R, {pic(890, 470, 134, 85, 545, topiary)}},
        {43, "bunting", 785, 0, 0, F, R, {pic(255, 232, 365, 75, 250, bunting)}},
        {44, "magic portal", 800, 0, 0, F, R, {pic(0, 125, 125, 115, 236, portal)}},
    };
}

std::string pictureSvg(const TPicture& p) {
    TSvg s{int(std::ceil(p.w)), int(std::ceil(p.h))};
    s.add(translated(-p.x, -p.y));
    p.draw(s);
    s.add(kEnd);
    return s.text();
}

// A round badge: the object's pictures set inside, scaled to fit above the
// price tag; gold for builds, coral for rubbish to clear.
std::string buttonSvg(const TParkObject& o) {
    const double size = 90, cx = 45, cy = 42, r = 38;
    TSvg s{int(size), int(size)};
    const TColor rim = o.toClean ? pal::coral : pal::gold;
    s.add(circle(cx + 1, cy + 4, r, "#140f2a", "opacity=\"0.3\" filter=\"" + s.blur(2) + "\""));
    s.add(circle(cx, cy, r, litFill(s, rim, cx - 14, cy - 18, r * 2, 0.5), outlined(rim, 2.5)));
    s.add(circle(cx, cy, r - 6, s.radial(cx - 10, cy - 14, r * 1.6, {{0, pal::white}, {1, hex("#fde9c8")}}),
                 outlined(darken(rim, 0.1), 1.5)));
    // The first picture, fitted into the badge's upper part (an object of
    // several pictures repeats one thing: two benches, three lamps). Wide
    // objects fill the badge's width and are cut by its rim; thin ones are
    // brought closer.
    const TPicture& p = o.pictures.front();
    static const std::map<int, double> kCloser = {{26, 1.6}, {39, 1.8}, {41, 1.2}};
    const auto closer = kCloser.find(o.id);
    const double boxW = 56, boxH = 46;
    const double k = std::min(boxH / p.h, 1.7 * boxW / p.w) * (closer == kCloser.end() ? 1.0 : closer->second);
    const double ox = cx - p.w * k / 2, oy = 12 + (boxH - p.h * k) / 2;
    const std::string clip = s.newId("badge");
    s.def("<clipPath id=\"" + clip + "\">" + circle(cx, cy, r - 7, "#fff") + "</clipPath>");
    s.add("<g clip-path=\"url(#" + clip + ")\"><g transform=\"translate(" + num(ox) + " " + num(oy) + ") scale(" + num(k) + ")\">");
    // The picture as its own document, so its gradients keep their ids apart.
    s.add(frontart::innerSvg(pictureSvg(p), "b" + std::to_string(o.id) + "p"));
    s.add("</g></g>");
    gloss(s, cx - 16, cy - 22, 12, 5, -30, 0.7);
    return s.text();
}

}  // namespace

const std::vector<TParkObject>& parkObjects() {
    static const std::vector<TParkObject> all = makeObjects();
    return all;
}

std::string picturePath(int id, int picture) {
    char b[64];
    std::snprintf(b, sizeof b, "gfx/gui/park/objects/o%02d_%d", id, picture);
    return b;
}

std::string buttonPath(int id) {
    char b[64];
    std::snprintf(b, sizeof b, "gfx/gui/park/buttons/b%02d", id);
    return b;
}

std::string catalogueText() {
    std::string t = "objects {\n\ti = " + std::to_string(parkObjects().size()) + "\n";
    int n = 0;
    for (const TParkObject& o : parkObjects()) {
        const std::string P = "\t\t";
        t += "\tobj" + std::to_string(++n) + " {\n";
        t += P + "objects = " + std::to_string(o.pictures.size()) + "\n";
        t += P + "id = " + std::to_string(o.id) + "\n";
        t += P + "price = " + std::to_string(o.price) + "\n";
        t += P + "removes = " + std::to_string(o.removes) + "\n";
        t += P + "button = \"" + (o.offered ? buttonPath(o.id) + ".png" : std::string()) + "\"\n";
        t += P + "toClean = " + std::to_string(o.toClean ? 1 : 0) + "\n";
        t += P + "better = " + std::to_string(o.better) + "\n";
        for (size_t j = 0; j < o.pictures.size(); ++j) {
            const TPicture& p = o.pictures[j];
            const std::string J = std::to_string(j + 1);
            t += P + "gfx" + J + " = \"" + picturePath(o.id, int(j + 1)) + ".png\"\n";
            t += P + "drawXY" + J + " = " + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + "\n";
            t += P + "position" + J + " = " + std::to_string(p.position) + "\n";
        }
        t += "\t}\n";
    }
    return t + "}\n";
}

std::vector<TArtFile> objectArt() {
    std::vector<TArtFile> out;
    for (const TParkObject& o : parkObjects()) {
        for (size_t j = 0; j < o.pictures.size(); ++j)
            out.push_back({picturePath(o.id, int(j + 1)) + ".svg", pictureSvg(o.pictures[j])});
        if (o.offered) out.push_back({buttonPath(o.id) + ".svg", buttonSvg(o)});
    }
    return out;
}

}  // namespace parkart
