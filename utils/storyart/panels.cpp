// The shared pieces of the story art: panels, figures and backdrops.
#include <cmath>

#include "storyart.h"

namespace storyart {

using namespace characterart;

// Builds a canvas larger than the panel by kPanelMargin on every side, leaving room for the
// blurred shadow offset by 6 and 9. The scene is drawn inside an inner frame inset 8 pixels, so a
// 420 x 320 panel gives the scene a 404 x 304 area.
std::string panel(int w, int h, const TScene& scene) {
    const int m = kPanelMargin;
    TSvg s(w + 2 * m, h + 2 * m);
    // the soft shadow the panel casts on the page below
    s.add(rect(m + 6, m + 9, w, h, "#140f2a", "rx=\"18\" opacity=\"0.45\" filter=\"" + s.blur(5) + "\""));
    // The clip id comes from newId and is referenced by the group opened below, so the scene
    // cannot paint outside the inner rounded rectangle.
    const std::string clip = s.newId("clip");
    s.def("<clipPath id=\"" + clip + "\"><rect x=\"" + num(m + 8) + "\" y=\"" + num(m + 8) + "\" width=\"" +
          num(w - 16) + "\" height=\"" + num(h - 16) + "\" rx=\"12\"/></clipPath>");
    s.add(rect(m, m, w, h, css(pal::cream), "rx=\"18\" stroke=\"" + css(outlineOf(pal::gold)) + "\" stroke-width=\"3\""));
    s.add("<g clip-path=\"url(#" + clip + ")\">");
    // Scenes often place feet below this area (the witch's door panel puts them 40 below) and rely
    // on this clip to cut the figure off.
    scene(s, m + 8, m + 8, w - 16, h - 16);
    s.add("</g>");
    // The inner border is drawn after the scene, so it covers the clipped edge of whatever the
    // scene painted.
    s.add(rect(m + 8, m + 8, w - 16, h - 16, "none",
               "rx=\"12\" stroke=\"" + css(pal::gold) + "\" stroke-width=\"3.5\""));
    // a small gold star pinned on each upper corner, like the menu's panels
    for (double x : {double(m + 14), double(m + w - 14)})
        s.add(path(roundedPolygon(starPoints({x, double(m + 14)}, 5, 10, 4.5), 1), css(pal::gold),
                   "stroke=\"" + css(outlineOf(pal::gold)) + "\" stroke-width=\"1.6\""));
    // A faint white stripe along the top of the frame, drawn last so it lies over the stars and
    // border.
    s.add(rect(m + 24, m + 10, w - 48, 3, "#ffffff", "rx=\"1.5\" opacity=\"0.5\""));
    return s.text();
}

TWho heroOf(bool girl) { return girl ? TWho::Girl : TWho::Boy; }
// Always the opposite of heroOf for the same flag, so heroOf(true) is Girl and friendOf(true) is
// Boy.
TWho friendOf(bool girl) { return girl ? TWho::Boy : TWho::Girl; }

void figure(TSvg& s, TWho who, const TOutfit& wear, const TPose& pose, TPt feet, double scale) {
    // Any TWho other than Witch or Girl falls through to hero().
    const TIdentity id = who == TWho::Witch ? witch() : who == TWho::Girl ? heroine() : hero();
    drawCharacter(s, id, wear, pose, feet, scale);
}

void nightSky(TSvg& s, double x, double y, double w, double h, uint32_t seed, double dusk) {
    // With dusk 0 the horizon stop is plain violet and with 1 plain coral; 0.35 mixes a third of
    // the way.
    const TColor horizon = mix(pal::violet, pal::coral, dusk);
    s.add(rect(x, y, w, h,
               s.linear(0, y, 0, y + h,
                        {{0, hex("#1d1838")}, {0.45, pal::indigo}, {0.8, pal::violet}, {1, lighten(horizon, 0.1)}})));
    TRandom rnd(seed);
    // The star count grows with the area: a 1024 x 768 sky gets 786432 / 2200, truncated to 357.
    // Stars stay in the top 70% of the height.
    stars(s, rnd, static_cast<int>(w * h / 2200), x, y, x + w, y + h * 0.7, 1.8);
}

void meadow(TSvg& s, double x, double y, double w, double h, const TColor& grass) {
    s.add(path("M" + num(x - 10) + " " + num(y + 30) + " Q" + num(x + w * 0.35) + " " + num(y - 12) + " " +
                   num(x + w * 0.62) + " " + num(y + 8) + " T" + num(x + w + 10) + " " + num(y + 4) + " L" +
                   num(x + w + 10) + " " + num(y + h + 10) + " L" + num(x - 10) + " " + num(y + h + 10) + " Z",
               s.linear(0, y, 0, y + h, {{0, lighten(grass, 0.15)}, {1, darken(grass, 0.35)}}),
               "stroke=\"" + css(outlineOf(grass)) + "\" stroke-width=\"2.5\""));
    // The seed comes from the meadow's own geometry, so repeating the same call gives the same
    // tufts.
    TRandom rnd(static_cast<uint32_t>(x * 7 + y * 13 + w));
    // One tuft per 14 pixels of width, so a 420-wide meadow gets 30. They start 24 below y,
    // beneath the hill's crest.
    for (int i = 0; i < static_cast<int>(w / 14); ++i) {
        const double gx = rnd.uniform(x, x + w), gy = rnd.uniform(y + 24, y + h);
        s.add(path("M" + num(gx - 4) + " " + num(gy) + " Q" + num(gx - 3) + " " + num(gy - 9) + " " + num(gx) + " " +
                       num(gy - 12) + " Q" + num(gx + 1) + " " + num(gy - 5) + " " + num(gx + 4) + " " + num(gy) + " Z",
                   css(darken(grass, 0.2)), "opacity=\"0.7\""));
    }
}

void sparkles(TSvg& s, TRandom& rnd, int count, double x0, double y0, double x1, double y1, const TColor& c) {
    for (int i = 0; i < count; ++i) {
        // Each star's glow has a radius of 2.6 times its own radius of 4 to 10.
        const double x = rnd.uniform(x0, x1), y = rnd.uniform(y0, y1), r = rnd.uniform(4, 10);
        glowSpot(s, x, y, r * 2.6, c, 0.35);
        s.add(path(roundedPolygon(starPoints({x, y}, 4, r, r * 0.3), 0.6), css(lighten(c, 0.6))));
    }
}

}  // namespace storyart
