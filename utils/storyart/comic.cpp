// The comic dialogs' art: waist-up portraits of the heroes in each place's
// outfit and of the witch (bottom edge on the screen's), the speech bubble
// and the small pictures a bubble may show.
#include <cmath>

#include "storyart.h"

namespace storyart {

using namespace characterart;

namespace {
constexpr int kPortraitW = 320, kPortraitH = 250;

// Drawn large with the feet below the picture: only head and shoulders to the waist show.
std::string portrait(TWho who, const TOutfit& wear, TPose pose, double scale) {
    TSvg s(kPortraitW, kPortraitH);
    // A portrait has no hand-held prop: the hands are out of the picture.
    pose.near.raise = std::min(pose.near.raise, 30.0);
    pose.far.raise = std::min(pose.far.raise, 30.0);
    TOutfit w = wear;
    w.prop = TProp::None;
    w.shield = false;
    const double top = who == TWho::Witch ? 104 : 22;  // the witch's hat rises far above her head
    figure(s, who, w, pose, {kPortraitW / 2.0, top + 300 * scale}, scale);
    return s.text();
}

// The bubble: a round cloud of cream with its tail at the bottom right,
// pointing down at the speaker on the right (the hero's is drawn mirrored).
std::string bubble() {
    TSvg s(520, 300);
    const std::string body = "M40 112 C30 40 140 12 262 14 C392 16 500 46 494 114 C490 176 420 206 318 210 "
                             "L452 290 L384 206 C300 214 180 214 110 198 C52 184 44 150 40 112 Z";
    s.add(path(body, "#140f2a", "opacity=\"0.3\" transform=\"translate(6 8)\" filter=\"" + s.blur(5) + "\""));
    s.add(path(body, s.radial(200, 70, 360, {{0, pal::white}, {0.6, hex("#fffaf0")}, {1, pal::cream}}),
               "stroke=\"" + css(hex("#3a2e6e")) + "\" stroke-width=\"5\" stroke-linejoin=\"round\""));
    s.add(path("M78 76 Q120 34 200 30", "none",
               "stroke=\"#ffffff\" stroke-width=\"7\" stroke-linecap=\"round\" opacity=\"0.9\""));
    return s.text();
}

std::string bubbleStar() {
    TSvg s(120, 120);
    glowSpot(s, 60, 60, 58, hex("#ffd98a"), 0.6);
    s.add(path(roundedPolygon(starPoints({60, 62}, 5, 42, 19), 4), litFill(s, pal::gold, 48, 46, 50),
               outlined(pal::gold, 3)));
    gloss(s, 50, 48, 7, 4, -30);
    return s.text();
}

std::string bubbleFlower() {
    TSvg s(120, 120);
    s.add(path("M60 112 Q56 86 60 64", "none", "stroke=\"" + css(hex("#3f8f6a")) + "\" stroke-width=\"6\""));
    s.add(path("M60 96 Q40 80 30 92 Q44 104 60 96 Z", litFill(s, pal::mint, 40, 88, 30), outlined(pal::mint)));
    for (int i = 0; i < 6; ++i) {
        const TPt p = polar({60, 46}, 20, i * 60);
        s.add(circle(p.x, p.y, 15, litFill(s, pal::coral, p.x - 5, p.y - 5, 20), outlined(pal::coral)));
    }
    s.add(circle(60, 46, 12, litFill(s, pal::gold, 56, 42, 14), outlined(pal::gold)));
    return s.text();
}
}  // namespace

std::vector<TArtFile> comicArt() {
    std::vector<TArtFile> out;
    for (int stage = 0; stage < 5; ++stage)
        for (bool girl : {true, false}) {
            const std::string name = "gfx/comic/" + stageWords()[static_cast<size_t>(stage)] +
                                     (girl ? "_female.svg" : "_male.svg");
            out.push_back({name, portrait(heroOf(girl), stageOutfit(girl, stage), stagePose(girl, stage), 1.2)});
        }
    TPose w = witchPose();
    w.turn = -0.3;
    out.push_back({"gfx/comic/witch.svg", portrait(TWho::Witch, witchOutfit(), w, 1.1)});
    out.push_back({"gfx/comic/comic.svg", bubble()});
    out.push_back({"gfx/comic/image0.svg", bubbleStar()});
    out.push_back({"gfx/comic/image1.svg", bubbleFlower()});
    return out;
}

}  // namespace storyart
