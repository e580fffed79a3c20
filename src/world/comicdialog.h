#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "datafiles/rcmfile.h"
#include "platform/font.h"
#include "platform/graphics.h"

class TEkran;
class TProfile;

// Comic-strip conversations over the park: the player's hero (left), the
// friend (the other hero) and the witch (right) speak in turn in speech
// bubbles, their portraits sliding up from the bottom. Each dialog is shown
// once per profile: the profile keeps the ids still pending. The park starts
// most of them by id when a phase or an object is finished; others start by
// themselves when the park opens at their stage and level.
//
// The global miniStory holds the catalogue from "data/dialogs.dat". The park
// calls update("PARK") and draw(park) every frame and asks isActive(); it
// sets onSpecEnd to its goPlay, for dialogs that send the player on to play.

// ---- the catalogue as the file gives it ---------------------------------------------------------
struct TTalkDef {
    int player = 1;  // 1 the hero (left), 0 the friend, 2 the witch (right)
    int line = 0;    // 1-based line of txt/dialogs.txt
    int width = 300;
    int adX = 0, adY = 0;
    int fontN = 0;
    int picture = 0;  // p + 1 for gfx/comic/image<p>.png; 0 none
    int imgAdX = 0, imgAdY = 0;
};
struct TDialogDef {
    int id = 0, level = 0, stage = 0, both = 0, spec = 0;
    std::string screen;  // "PARK", "MAIN-GAME" or ""
    std::vector<TTalkDef> talks;
};
// Reads the catalogue; bounds every count and value and describes each mend
// (naming the key) in `problems` when it is given.
std::vector<TDialogDef> readDialogCatalogue(TRCMFile& f, std::vector<std::string>* problems = nullptr);

class TMiniStory;

// One speech bubble.
class TTalk {
public:
    std::string txt;
    int player = 1;
    int fontN = 0;
    int adX = 0, adY = 0;
    int imgAdX = 0, imgAdY = 0;
    int width = 300;
    plat::PImage img;
    float showPer = 0, dShowPer = 0;
    float h = 0;  // half the height of the laid-out text

    void draw(const TMiniStory& m, int stage, int hero);
    float CountVY(const plat::PImage& image) const;
};
using PTalk = std::shared_ptr<TTalk>;

// One conversation. `script` is the catalogue's bubbles; each showing works
// on its own copy, so a dialog seen by one player is whole for the next.
class TDialog {
public:
    PTalk actTalk, oldTalk;
    int id = 0;
    std::vector<PTalk> script;
    std::vector<PTalk> talks;  // bubbles still to come in this showing
    int level = 0, stage = 0;
    std::string screen;
    int spec = 0;

    // Fresh bubbles from the script, nothing shown yet.
    void begin();
    void draw(const TMiniStory& m, int stage, int hero);
    // One frame; `clicked` is a left press this frame. Returns true when the dialog is over.
    bool update(bool clicked);
    void GetNextTalk();
};
using PDialog = std::shared_ptr<TDialog>;

class TMiniStory {
public:
    std::vector<PDialog> dialogs;
    PDialog actDialog;
    std::array<plat::PFont, 3> talkFonts;
    plat::PImage bubbleImage;
    // The bubble turned to face the hero, made once: a mirrored draw costs
    // the software renderer a scratch copy of the whole bubble every frame.
    plat::PImage mirroredBubble() const;
    static constexpr float bubbleLift = 50;
    mutable plat::PImage mirrored;  // of mirroredBubble
    mutable plat::PImage mirroredOf;  // the bubble it was made from
    // [stage - 1][sex]: 0 female, 1 male
    std::array<std::array<plat::PImage, 2>, 5> heroPortraits;
    plat::PImage witchPortrait;
    // The park's goPlay: a dialog with spec 1 sends the player on when it ends.
    std::function<void()> onSpecEnd;
    // The player whose pending dialogs count (the current profile by default).
    std::function<TProfile*()> currentProfile;
    std::vector<int> waiting;  // ids started while another dialog was shown

    TMiniStory();
    void setup();
    // Builds the catalogue from dialogs already read (tests and tools); no pictures.
    void setDialogs(const std::vector<TDialogDef>& defs, const std::vector<std::string>& lines);
    void draw(const TEkran* screen);
    void update(const std::string& screenName);
    int isActive() const { return actDialog ? 1 : 0; }
    // Shows `dialog` when the player has not seen it yet; it is then no longer pending.
    void StartDialog(const PDialog& dialog);
    void StartDialogById(int id) { StartDialog(getDialogByID(id)); }
    // The screen closes under the dialog shown (the player left): it is
    // pending again, so one that starts by itself comes back whole, and
    // nothing carries over to the next visit or another player.
    void close();
    PDialog getDialogByID(int id) const;
    // Every id of the catalogue (a new quest makes them all pending).
    std::vector<int> allIds() const;
};

extern TMiniStory* miniStory;

// Shows one dialog alone over `under` (authors and end-to-end scripts): it is
// made pending for the current player first. Returns when its last bubble
// has faded out; the answer is "shown", or "none" without a player or dialog.
std::string showDialogAlone(int id, TEkran* under);
