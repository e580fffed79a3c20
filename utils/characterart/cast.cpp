// The two heroes, what they wear in each place of the quest, and how they
// stand there.
#include "character.h"

namespace characterart {

using boardart::hex;
namespace pal = boardart::pal;

// Builds the heroine's look. `girl = true` gives her eye lashes and thinner brows in face().
// Ponytail selects the swinging tail in backHair() and the bangs, side locks and hair tie in
// frontHair().
TIdentity heroine() {
    TIdentity who;
    who.girl = true;
    who.skin = hex("#f7d3b9");
    who.hair = hex("#c4562c");
    who.eyes = hex("#3f9a62");
    who.hairStyle = THairStyle::Ponytail;
    return who;
}

// Builds the hero's look. Tousled hair draws a plain ellipse behind the head in backHair() and the
// rounded tuft polygon in frontHair(). With `girl = false`, face() draws thicker brows and no
// lashes.
TIdentity hero() {
    TIdentity who;
    who.girl = false;
    who.skin = hex("#c98f66");
    who.hair = hex("#4a2e22");
    who.eyes = hex("#7a4a26");
    who.hairStyle = THairStyle::Tousled;
    return who;
}

// Word i names stage i: the case comments of stageOutfit and stagePose give 0 old town, 1 castle,
// 2 lantern quarter, 3 museum, and the default branch the city. The vector is a function-local
// static, built on the first call, so the returned reference stays valid for the whole run.
const std::vector<std::string>& stageWords() {
    static const std::vector<std::string> words{"oldTown", "castle", "asia", "museum", "city"};
    return words;
}

namespace {
// File-local colours shared by several outfits, next to the common palette in `pal`.
const TColor kDenim = hex("#4f6fb0"), kKhaki = hex("#cdb07a"), kBrown = hex("#8a5a3a"), kWhite = hex("#fbf7f0"),
             kMail = hex("#aab4c8"), kMustard = hex("#e0a936"), kForest = hex("#3f8f6a"), kNavy = hex("#34406e");
}

// The stage index chooses one fixed outfit per hero. Any stage other than 0 to 3, negative ones
// included, falls into the default city outfit. Each line uses the comma operator to set several
// fields at once.
TOutfit stageOutfit(bool girl, int stage) {
    TOutfit o;
    // Black here means "no socks". legs() draws socks only when the red channel is above zero, so
    // a sock colour with zero red would also draw no socks.
    o.sockColor = {0, 0, 0};
    // The tie colour is only drawn by frontHair() for ponytail hair, as the blob where the tail
    // starts.
    o.tieColor = pal::coral;
    if (girl) {
        switch (stage) {
        case 0:  // old town: a café stroll
            o.top = TTop::StripedShirt, o.topColor = pal::cream, o.topAccent = pal::indigo;
            o.bottom = TBottom::Skirt, o.bottomColor = pal::mint;
            o.shoeColor = pal::coral, o.hat = THat::Beret, o.hatColor = pal::coral, o.hatAccent = pal::gold;
            o.satchel = true, o.prop = TProp::Map, o.tieColor = pal::gold;
            break;
        case 1:  // castle: a banner and a cape
            // With a Dress top, drawCharacter paints the skirt in topColor and topAccent down to y
            // -58, so bottomColor is not used for it.
            o.top = TTop::Dress, o.topColor = pal::violet, o.topAccent = pal::gold, o.longSleeves = true;
            o.bottom = TBottom::Skirt, o.bottomColor = pal::violet, o.sockColor = hex("#f0e6f7");
            o.shoeColor = pal::gold, o.hat = THat::Circlet, o.hatAccent = pal::mint;
            o.cape = true, o.capeColor = pal::coral, o.prop = TProp::Pennant, o.tieColor = pal::gold;
            break;
        case 2:  // the lantern quarter at dusk
            o.top = TTop::WrapTop, o.topColor = pal::coral, o.topAccent = pal::gold;
            o.bottom = TBottom::Shorts, o.bottomColor = pal::indigo;
            o.shoeColor = pal::mint, o.hat = THat::HairSticks, o.hatAccent = pal::sky;
            o.prop = TProp::Lantern, o.tieColor = pal::sky;
            break;
        case 3:  // the museum: a curator's cardigan and a glass
            // Cardigan is an open jacket: torso() fills the body with innerColor and lays two
            // topColor panels over it.
            o.top = TTop::Cardigan, o.topColor = kMustard, o.topAccent = kBrown, o.innerColor = kWhite;
            o.longSleeves = true, o.bottom = TBottom::Skirt, o.bottomColor = kBrown, o.sockColor = kNavy;
            o.shoeColor = pal::coral, o.glasses = true, o.prop = TProp::Magnifier, o.tieColor = pal::mint;
            break;
        default:  // the city at night
            o.top = TTop::Hoodie, o.topColor = pal::sky, o.topAccent = pal::mint, o.longSleeves = true;
            o.bottom = TBottom::Leggings, o.bottomColor = pal::indigo;
            o.shoeColor = kWhite, o.headphones = true, o.prop = TProp::Phone, o.tieColor = pal::mint;
            break;
        }
    } else {
        switch (stage) {
        case 0:  // old town: cap, suspenders and a pocket watch
            o.top = TTop::Shirt, o.topColor = kWhite, o.topAccent = pal::coral;
            o.bottom = TBottom::Shorts, o.bottomColor = kNavy, o.sockColor = pal::cream;
            o.shoeColor = kBrown, o.hat = THat::FlatCap, o.hatColor = hex("#8f7a62"), o.hatAccent = pal::coral;
            o.suspenders = true, o.prop = TProp::PocketWatch;
            break;
        case 1:  // castle: a squire with a wooden sword
            // Tabard uses innerColor twice: as the body fill under the tabard and, darkened, for
            // the mail rings at the sides.
            o.top = TTop::Tabard, o.topColor = pal::sky, o.topAccent = pal::gold, o.innerColor = kMail;
            o.longSleeves = true, o.bottom = TBottom::Trousers, o.bottomColor = kBrown;
            o.shoeColor = hex("#5e3c28"), o.hat = THat::SquireCap, o.hatColor = pal::coral, o.hatAccent = pal::gold;
            // drawCharacter hangs the shield on the hand that does not hold the prop.
            o.belt = true, o.shield = true, o.prop = TProp::WoodenSword;
            break;
        case 2:  // the lantern quarter: festival jacket and fan
            o.top = TTop::Happi, o.topColor = pal::indigo, o.topAccent = pal::sky, o.innerColor = kWhite;
            o.bottom = TBottom::Shorts, o.bottomColor = hex("#3b3566");
            o.shoeColor = pal::coral, o.hat = THat::Headband, o.hatColor = pal::coral, o.hatAccent = pal::gold;
            o.prop = TProp::Fan;
            break;
        case 3:  // the museum: an explorer with a find
            o.top = TTop::Shirt, o.topColor = kKhaki, o.topAccent = kBrown;
            o.bottom = TBottom::Shorts, o.bottomColor = kForest, o.sockColor = pal::cream;
            o.shoeColor = kBrown, o.hat = THat::PithHelmet, o.hatColor = hex("#e8d7a8"), o.hatAccent = kBrown;
            o.satchel = true, o.belt = true, o.prop = TProp::Fossil;
            break;
        default:  // the city: varsity jacket and a board
            o.top = TTop::Varsity, o.topColor = pal::coral, o.topAccent = pal::cream, o.innerColor = pal::mint;
            o.longSleeves = true, o.bottom = TBottom::Trousers, o.bottomColor = kDenim;
            o.shoeColor = kWhite, o.hat = THat::CapBackwards, o.hatColor = pal::indigo, o.hatAccent = pal::gold;
            o.prop = TProp::Skateboard;
            break;
        }
    }
    return o;
}

// Each TArm is {raise, bend} in degrees. The upper arm points `raise` degrees from straight down
// and the forearm `raise + bend`. Example for wave {125, 40} on the near side: the shoulder is at
// (-27,-176), the elbow comes to about (-60,-199) and the hand to about (-69,-234). That hand lies
// outside the head's edge at x -42.
TPose stagePose(bool girl, int stage) {
    TPose p;
    // A waving arm stays clear of the head.
    const TArm relaxed{14, -6}, onHip{38, -78}, atChest{32, -148}, wave{125, 40};
    // The sign of turn moves the eyes, nose and mouth toward +x or -x. It also narrows the eye on
    // that side.
    p.turn = girl ? 0.25 : -0.2;
    // 1 puts the prop in the far (right-side, +x) hand; 0 puts it in the near hand.
    p.propHand = 1;
    switch (stage) {
    case 0:
        p.far = atChest, p.near = girl ? relaxed : onHip;
        p.expression = girl ? TExpression::Smile : TExpression::Grin;
        // The hero's far arm is set again after the shared assignment above, so his arm sits a
        // little differently from hers.
        if (!girl) p.far = {40, -150};
        p.headTilt = girl ? 4 : -3;
        break;
    case 1:
        p.far = girl ? TArm{60, -50} : TArm{120, 30};
        p.near = girl ? onHip : TArm{22, -70};
        p.expression = girl ? TExpression::Smile : TExpression::Grin;
        // stance is the ankle's distance from the centre line. legs() places each knee halfway
        // between hip and ankle.
        p.stance = girl ? 12 : 17;
        break;
    case 2:
        p.far = girl ? TArm{55, -20} : TArm{60, -75};
        p.near = girl ? relaxed : wave;
        p.expression = girl ? TExpression::Smile : TExpression::Wink;
        p.headTilt = girl ? -4 : 3;
        break;
    case 3:
        p.far = girl ? TArm{48, -140} : atChest;
        p.near = onHip;
        p.expression = girl ? TExpression::Surprised : TExpression::Grin;
        p.headTilt = girl ? 5 : 0;
        break;
    default:
        p.far = girl ? TArm{30, -135} : TArm{8, -4};
        p.near = girl ? wave : onHip;
        p.expression = girl ? TExpression::Wink : TExpression::Grin;
        p.stance = girl ? 12 : 16;
        break;
    }
    return p;
}

// Outfit for the board's keeper figure. No hat or prop is set here, and sockColor black means no
// socks.
TOutfit keeperOutfit(bool girl) {
    TOutfit o;
    o.sockColor = {0, 0, 0};
    if (girl) {
        o.top = TTop::Tunic, o.topColor = pal::cream, o.topAccent = pal::violet;
        o.bottom = TBottom::Leggings, o.bottomColor = pal::indigo, o.shoeColor = pal::coral;
        o.cape = true, o.capeColor = pal::violet, o.starBadge = true, o.tieColor = pal::gold;
        o.belt = true;
    } else {
        o.top = TTop::Varsity, o.topColor = pal::violet, o.topAccent = pal::cream, o.innerColor = pal::sky;
        o.longSleeves = true, o.bottom = TBottom::Trousers, o.bottomColor = kDenim, o.shoeColor = pal::coral;
        o.scarf = true, o.scarfColor = pal::mint, o.starBadge = true;
    }
    return o;
}

// The two poses mirror each other. The girl waves with her near arm and the boy with his far one.
// propHand points at the on-hip hand in both cases, so the waving hand stays empty.
TPose greetingPose(bool girl) {
    TPose p;
    p.turn = girl ? 0.3 : -0.3;
    p.near = girl ? TArm{125, 40} : TArm{38, -78};
    p.far = girl ? TArm{38, -78} : TArm{125, 40};
    p.expression = TExpression::Grin;
    p.headTilt = girl ? -5 : 5;
    p.propHand = girl ? 1 : 0;
    return p;
}

// Shares the ponytail drawing with the heroine; only the colours differ.
TIdentity witch() {
    TIdentity who;
    who.girl = true;
    who.skin = hex("#f2cfb8");
    who.hair = hex("#b9a6e6");  // lilac silver
    who.eyes = hex("#5b3f8c");
    who.hairStyle = THairStyle::Ponytail;
    return who;
}

// Both a Dress top and a Skirt bottom. drawCharacter draws one skirt in the dress colours, the
// cape behind the body, and the scarf after the head.
TOutfit witchOutfit() {
    TOutfit o;
    o.top = TTop::Dress, o.topColor = hex("#4b3a86"), o.topAccent = pal::gold, o.longSleeves = true;
    o.bottom = TBottom::Skirt, o.bottomColor = hex("#4b3a86");
    o.sockColor = hex("#2f2a55"), o.shoeColor = hex("#2f2a55");
    o.hat = THat::WitchHat, o.hatColor = hex("#3a2e6e"), o.hatAccent = pal::coral;
    o.cape = true, o.capeColor = hex("#2a2350");
    o.scarf = true, o.scarfColor = pal::mint;
    o.starBadge = true;
    o.prop = TProp::Wand;
    o.tieColor = pal::coral;
    return o;
}

// The far arm is raised to about (82,-225) at the hand, above the shoulder. With propHand 1 it
// holds the wand; the near arm hangs bent at the side.
TPose witchPose() {
    TPose p;
    p.far = {118, 28};
    p.near = {22, -30};
    p.headTilt = -4;
    p.turn = -0.25;
    p.expression = TExpression::Smile;
    p.propHand = 1;
    return p;
}

}  // namespace characterart
