// The two young keepers as a posable figure: who they are (skin, hair, eyes),
// what they wear (an outfit per place), how they stand (a pose) and what
// they hold (props). Stories and comic dialogs pose them the same way.
#pragma once

#include <string>
#include <vector>

#include "svg.h"

namespace characterart {

using boardart::TColor;
using boardart::TPt;
using boardart::TSvg;

enum class THairStyle { Ponytail, Tousled };

// Who the hero is: the same in every outfit.
struct TIdentity {
    bool girl = true;
    TColor skin, hair, eyes;
    THairStyle hairStyle = THairStyle::Ponytail;
};

enum class TTop { Shirt, StripedShirt, Dress, WrapTop, Cardigan, Hoodie, Tabard, Happi, Varsity, Tunic };
enum class TBottom { Skirt, Shorts, Trousers, Leggings };
enum class THat { None, Beret, FlatCap, Circlet, SquireCap, HairSticks, Headband, PithHelmet, CapBackwards, WitchHat };
enum class TProp { None, Map, PocketWatch, Pennant, WoodenSword, Lantern, Fan, Magnifier, Fossil, Phone, Skateboard, Wand };

// What the hero wears and carries.
struct TOutfit {
    TTop top = TTop::Shirt;
    TColor topColor, topAccent;   // main fabric; trim, stripes, sash
    TColor innerColor;            // shirt under an open jacket or cardigan
    bool longSleeves = false;
    TBottom bottom = TBottom::Trousers;
    TColor bottomColor;
    TColor shoeColor, sockColor;
    THat hat = THat::None;
    TColor hatColor, hatAccent;
    bool cape = false;
    TColor capeColor;
    bool scarf = false;
    TColor scarfColor;
    bool satchel = false;
    bool glasses = false;
    bool headphones = false;
    bool suspenders = false;
    bool belt = false;
    bool starBadge = false;       // the keepers' gold star
    bool shield = false;          // on the arm that does not hold the prop
    TProp prop = TProp::None;
    TColor tieColor;              // the girl's hair tie
};

enum class TExpression { Smile, Grin, Surprised, Wink };

// Angles in degrees. An arm's `raise` is 0 hanging down, 90 held out
// sideways, 180 straight up; `bend` turns the forearm further (positive, out
// and up) or across the body (negative).
struct TArm {
    double raise = 12, bend = -8;
};

struct TPose {
    TArm near, far;           // the arm on the viewer's left (near) and right (far)
    double headTilt = 0;      // degrees, positive toward the viewer's right
    double turn = 0;          // -1 .. 1: the face turns toward the viewer's left or right
    double stance = 13;       // half the distance between the feet
    TExpression expression = TExpression::Smile;
    int propHand = 1;         // 0 near hand, 1 far hand
};

// Draws the figure standing with its feet at `feet`, `scale` times the
// nominal size (about 300 units from soles to crown).
void drawCharacter(TSvg& s, const TIdentity& who, const TOutfit& wear, const TPose& pose, TPt feet, double scale);

// The heroes and their wardrobe.
TIdentity heroine();
TIdentity hero();
// The five places in quest order: "oldTown", "castle", "asia", "museum", "city".
const std::vector<std::string>& stageWords();
TOutfit stageOutfit(bool girl, int stage);  // stage 0..4
TPose stagePose(bool girl, int stage);
TOutfit keeperOutfit(bool girl);            // the hero choice
TPose greetingPose(bool girl);
// The park's witch, who keeps the stars: the same figure in stories and dialogs.
TIdentity witch();
TOutfit witchOutfit();
TPose witchPose();

}  // namespace characterart
