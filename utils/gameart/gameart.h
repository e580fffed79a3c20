// The art of the game screen: the HUD around the board, the power-up icons,
// the match-type signs and buttons, the lightning strips, fireworks and cash,
// the win and lose panels, the tutorial arrows and the awards. Written as SVG
// on the board art's helpers, in the same look as the board and the UI kit.
//
// The game draws these pictures at fixed places; the `lay` constants below
// are those places, so the pictures are cut to fit them and the review
// composites put them exactly where the game will.
#pragma once

#include <string>
#include <vector>

#include "../boardart/look.h"
#include "../boardart/scene.h"
#include "../boardart/svg.h"
#include "../frontart/frontart.h"

namespace gameart {

using namespace boardart;
using frontart::kBodyFont;
using frontart::kTitleFont;

namespace lay {
// ---- top bar: level, cash and the score bar ----
constexpr int kPanelUpW = 920, kPanelUpH = 60;  // drawn at (512 - w/2, 0)
constexpr int kLevelLabelX = 190, kLevelLabelY = 14;
constexpr int kCashX = 390, kCashY = 15;  // the counter is centred on x
constexpr int kPurseX = 337, kPurseY = 22;  // where flying cash lands
constexpr int kScoreLabelX = 570, kScoreLabelY = 12;
// The score bar: trough and frame at (545, 0), the fill at (546, 1). The fill's
// segments end at 166 (first star), 226 (second) and its full width (third).
constexpr int kBarX = 545, kFillW = 392, kFillH = 44;
constexpr int kBarW = kFillW + 22, kBarH = kFillH + 2;  // room for the last star's cap
// The three stars' seats: the first just past its threshold (so the score's
// digits keep clear of it), the second on the jump from 226 to 240, the last
// at the bar's end.
constexpr double kStarX[3] = {730, kBarX + 1 + 233, kBarX + 1 + kFillW};
// Where the fill stands when each star is earned.
constexpr double kThresholdX[2] = {kBarX + 1 + 166, kBarX + 1 + 233};
constexpr double kStarY = 23, kStarR = 16;
// stars0/stars1 are centred on x 750, stars2 on x 825 (all on y 23).
constexpr double kStars01X = 750, kStars2X = 825;
// ---- bottom: the six power-up slots ----
constexpr int kSlotX0 = 180, kSlotDX = 118, kSlotY = 675;  // icon corner (hover test from y 670)
constexpr int kIconW = 90, kIconH = 90;
constexpr int kPlateDX = 60, kPlateY = 720, kPlateW = 46, kPlateH = 44;  // chip plate at (x + 60, 720)
constexpr int kPanelDownW = 744, kPanelDownH = 110;  // drawn at (512 - w/2, 768 - h)
// Underlays: bottom-right at (1023 - w, 767 - h), behind the menu button;
// bottom-left at (-10, 770 - h), behind the match-type buttons.
constexpr int kPodW = 152, kPodH = 106;
constexpr int kPod2W = 196, kPod2H = 204;
constexpr int kMenuX = 1023 - kPodW + kPodW / 2, kMenuY = 767 - kPodH + kPodH / 2 + 2;
// The match-type buttons' three places: side, main, side.
constexpr int kTypePlace[3][2] = {{33, 632}, {46, 724}, {135, 733}};
constexpr int kTypeW = 93, kTypeH = 94;
// ---- the time gauge (timed mode), with x0 = 944 once it has slid in ----
constexpr int kGaugeX0 = 944;
constexpr int kGaugeBackW = 34, kGaugeBackH = 478;  // at (x0 + 36, 50)
constexpr int kGaugeLineW = 24, kGaugeLineH = 466;  // at (x0 + 41, ...), bottom on y H + 55
constexpr int kGaugeCapW = 26, kGaugeCapH = 12;     // at (x0 + 40, top of the fill)
constexpr int kGaugeGlassW = 22, kGaugeGlassH = 470;  // at (x0 + 42, 54)
constexpr int kGaugeFootW = 58, kGaugeFootH = 78;   // at (x0 + 24, 525)
// ---- win screen: panel centred on (512, 350) ----
constexpr int kWinPanelW = 560, kWinPanelH = 470;
constexpr int kWinPanelX = 512, kWinPanelY = 350;
constexpr double kWinStar[3][2] = {{408, 200}, {616, 200}, {512, 185}};
constexpr int kWinOkY = 594;
// ---- lose screen: panel centred on (512, 370), text from (360, 250), 305 wide ----
constexpr int kLosePanelW = 460, kLosePanelH = 420;
constexpr int kLosePanelX = 512, kLosePanelY = 370;
constexpr int kLoseButtonsY = 500, kLoseRestartX = 412, kLoseMenuX = 612;
// ---- awards screen: two columns of ten at x 256 and 768, rows 70 apart from y 50 ----
constexpr int kAwardColX[2] = {256, 768}, kAwardRowY0 = 50, kAwardRowDY = 70;
constexpr int kEmblem = 64;
// Where an emblem sits beside its award's title (its centre, from the title's x, y).
constexpr int kEmblemDX = -208, kEmblemDY = 28;
constexpr int kAwardsOkX = kMenuX, kAwardsOkY = kMenuY;
}  // namespace lay

// The two heroes' styles: the girl's tools in gold and coral, the boy's in
// steel and sky blue, as on their cursors.
enum THero { kGirl, kBoy };

// ---- shared drawing helpers (main.cpp) ----

// Stroke attributes for a line of colour c.
std::string strokeAttr(const TColor& c, double w, double opacity = 1);
// A soft round glow of colour c, for pictures the game draws with light blending.
std::string softGlow(TSvg& s, double cx, double cy, double r, const TColor& c, double core = 1.0);
// Text with a thick outline, a gradient face and a thin light line inside,
// like the captions; `size` in px, baseline at y.
void outlinedText(TSvg& s, double x, double y, double size, const char* font, const std::string& txt,
                  const TColor& top, const TColor& bottom, const TColor& edge, double edgeW,
                  const std::string& anchor = "middle", const std::string& weight = "normal");
// A five-pointed star, lit, outlined in its darker shade.
void litStar(TSvg& s, double cx, double cy, double r, const TColor& c, double outline = 2);
// A gold coin seen from the front, as on the board.
void coinFace(TSvg& s, double cx, double cy, double r);
// A four-pointed sparkle.
void twinkle(TSvg& s, double cx, double cy, double r, const TColor& c, double opacity = 1);
// Another SVG document set into this one at (x, y), scaled by k.
void embed(TSvg& s, const std::string& svgText, double x, double y, double k, const std::string& extra = "");
// The board's own chip picture `n` (1..8) as SVG text.
const std::string& chipSvg(int n);

// Button states of a four-cell strip: normal, hover, pressed, inactive.
enum TState { kNormal, kHover, kPressed, kInactive };
// A pill button in the UI kit's style in the cell at ox, with an optional
// glyph (path in a 100 x 100 box) left of the caption.
void pillButton(TSvg& s, double ox, double cw, double ch, double w, double h, const TColor& base, TState st,
                const std::string& caption, const std::string& glyph, const TColor& ink);
TArtFile pillStrip(const std::string& path, double w, double h, const TColor& base, const std::string& caption,
                   const std::string& glyph, const TColor& ink);

// Glyph paths in a 100 x 100 box, shared by buttons and emblems.
namespace glyph {
extern const char* const kRestart;
extern const char* const kHome;
extern const char* const kCheck;
extern const char* const kMenu;
}  // namespace glyph

// ---- families ----
std::vector<TArtFile> hudArt();        // bars, score bar, stars, digits, labels, gauge, plates, underlays
std::vector<TArtFile> powerUpArt();    // the 24 power-up icons
std::vector<TArtFile> matchTypeArt();  // big match-type signs and the three buttons
std::vector<TArtFile> fxArt();         // lightning strips, fireworks, cash, tutorial arrows
std::vector<TArtFile> resultArt();     // win and lose panels, coins, stars, buttons
// The pictures that carry words, in one language ("en", "pl"; none for another).
std::vector<TArtFile> hudLabels(const std::string& lang);      // the score and level labels
std::vector<TArtFile> resultButtons(const std::string& lang);  // the captioned buttons
std::vector<TArtFile> awardArt();      // awards background and the 18 emblems

// The power-up tools, drawn in a 100 x 100 box (used by the icons and the
// awards for power-up use). `dim` draws the tool muted, for an empty slot.
void drawTool(TSvg& s, int slot, THero hero, double x, double y, double k, bool dim);

// Review composites: "gameart --review GAMEDIR BOARD.png OUTDIR" writes the
// game screen, win, lose and awards screens as SVG with the built pictures
// embedded, for a person to look at (never shipped).
int writeReview(const std::string& gameDir, const std::string& boardShot, const std::string& outDir);

}  // namespace gameart
