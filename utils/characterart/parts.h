// Pieces of the figure in its local frame (origin between the feet, y down):
// limbs, shoes, clothing details, hats and the props the heroes hold.
#pragma once

#include <vector>

#include "character.h"

namespace characterart {

TPt lerp(TPt a, TPt b, double t);
// A rounded limb through the points, outlined in a darker shade of its colour.
void limb(TSvg& s, const std::vector<TPt>& pts, double width, const TColor& c);
// A lit, outlined disc (hands, ears, hair ties).
void blob(TSvg& s, TPt c, double r, const TColor& col);
void star(TSvg& s, TPt c, double r, const TColor& col);
void shoe(TSvg& s, TPt ankle, double side, const TColor& c);

void cape(TSvg& s, const TColor& c);
void hood(TSvg& s, const TColor& c);
// Belt, suspenders, satchel and badge: what lies over the torso.
void bodyExtras(TSvg& s, const TOutfit& wear);
void scarf(TSvg& s, const TColor& c);
void headphones(TSvg& s);
void glasses(TSvg& s, double turn);
void hat(TSvg& s, const TOutfit& wear);

// A prop is drawn in two passes around the hand that holds it: what the
// fingers close over, then what lies in front of them. `side` is -1 for the
// near hand, 1 for the far one.
void propBehindHand(TSvg& s, TProp prop, TPt hand, double side);
void propOverHand(TSvg& s, TProp prop, TPt hand, double side);
void shieldOnArm(TSvg& s, TPt hand);

}  // namespace characterart
