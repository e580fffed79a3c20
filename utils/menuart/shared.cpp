// Helpers every family of the menu art shares (and the story art with them).
#include <string>

#include "menuart.h"

namespace menuart {

const char* const kScriptFont = "Kaushan Script";
const char* const kRoundFont = "Comfortaa";

std::string textEl(double x, double y, double size, const std::string& font, const std::string& text,
                   const std::string& attrs, const std::string& anchor) {
    std::string t;
    for (char c : text) {
        if (c == '&') t += "&amp;";
        else if (c == '<') t += "&lt;";
        else if (c == '\'') t += "&#39;";
        else t += c;
    }
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" font-family=\"" + font + "\" font-size=\"" + num(size) +
           "\" text-anchor=\"" + anchor + "\" " + attrs + ">" + t + "</text>";
}

std::string softGlow(TSvg& s, double cx, double cy, double r, const TColor& c, double core) {
    return circle(cx, cy, r,
                  s.radial(cx, cy, r, {{0, c, core}, {0.25, c, core * 0.6}, {0.6, c, core * 0.18}, {1, c, 0}}));
}

void crescentMoon(TSvg& s, double cx, double cy, double r, double dx, double dy, double bite) {
    glowSpot(s, cx, cy, r * 3.6, pal::cream, 0.24);
    const std::string id = s.newId("moon");
    s.def("<mask id=\"" + id + "\" maskUnits=\"userSpaceOnUse\" x=\"" + num(cx - r - 2) + "\" y=\"" + num(cy - r - 2) +
          "\" width=\"" + num(2 * r + 4) + "\" height=\"" + num(2 * r + 4) + "\">" + circle(cx, cy, r + 1, "#ffffff") +
          circle(cx + dx, cy + dy, bite, "#000000") + "</mask>");
    s.add(circle(cx, cy, r, s.radial(cx - r * 0.4, cy - r * 0.4, r * 1.5, {{0, pal::white}, {1, pal::cream}}),
                 "mask=\"url(#" + id + ")\""));
}

}  // namespace menuart
