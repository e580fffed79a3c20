// The tutorial: the tip file, the start conditions on a real board, the tip
// scripts frame by frame on virtual time, and one tip at a time per profile.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/globals.h"
#include "game/tutorial.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "match3/chip.h"
#include "match3/chipdata.h"
#include "match3/level.h"
#include "match3/m3game.h"
#include "match3/tile.h"
#include "match3/tiledata.h"
#include "platform/clock.h"
#include "testsupport.h"
#include "util/strings.h"
#include "world/profilemanager.h"

namespace {
// A tip file from tips given as their inner lines.
std::string tipFile(const std::vector<std::string>& tips) {
    // Tips go in as blocks named tut1, tut2 and so on, after a count i that matches the list size.
    std::string s = "tutorial {\n\ti = " + std::to_string(tips.size()) + "\n\ttxtFile = \"txt/tutorial.txt\"\n";
    for (size_t i = 0; i < tips.size(); ++i) s += "\ttut" + std::to_string(i + 1) + " {\n" + tips[i] + "\t}\n";
    return s + "}\n";
}

// One tip's lines: its id and screen, its texts on lines 1 and 2, then its lists.
std::string tip(const std::string& id, const std::vector<std::string>& conds, const std::vector<std::string>& actions,
                const std::vector<std::string>& erase, const std::string& screen = "main-game") {
    // title, txt and secondTxt are line numbers into the text lines that readTips receives, so 1,
    // 2 and 3 pick "Title", "Text" and "Boy's text".
    std::string s = "\t\tid = \"" + id + "\"\n\t\tshowTitle = 1\n\t\ttitle = 1\n\t\ttxt = 2\n\t\tsecondTxt = 3\n\t\tscreen = \"" +
                    screen + "\"\n";
    // Writes a count key, then keys numbered from 1 under the given stem, one per line.
    auto list = [&s](const std::string& count, const std::string& stem, const std::vector<std::string>& lines) {
        s += "\t\t" + count + " = " + std::to_string(lines.size()) + "\n";
        for (size_t j = 0; j < lines.size(); ++j)
            s += "\t\t" + stem + std::to_string(j + 1) + " = \"" + lines[j] + "\"\n";
    };
    list("conds", "condition", conds);
    list("actions", "action", actions);
    list("eraseConds", "eraseCondition", erase);
    return s;
}

// A board with plain chips 1-6, a puzzle piece (50), a coin (56) and a bomb (104).
class TBoard : public TM3Game {
public:
    // Tiles 2 and 3 match chip kinds 1 and 2; tiles 0 and 1 match 0. The bomb (104) goes into
    // bonusList, not chipsList, which is why a board with no 104 has no bonus.
    TBoard() {
        loadImages = false;
        settings->sizeX = settings->sizeY = 48;
        settings->xSpeed = 18;
        settings->ySpeed = 14;
        for (int id = 0; id <= 3; ++id) {
            auto td = std::make_shared<TTileData>();
            td->id = id;
            td->match = id >= 2 ? id - 1 : 0;
            td->m3Game = this;
            tilesList.push_back(td);
        }
        auto chip = [this](int id, std::vector<PChipData>& list) {
            auto cd = std::make_shared<TChipData>();
            cd->id = id;
            cd->puzzleChip = id == 50;
            cd->isCoin = id == 56;
            cd->typ = id == 104 ? "BOMB" : "";
            cd->m3Game = this;
            list.push_back(cd);
            return cd;
        };
        for (int id : {1, 2, 3, 4, 5, 6, 50, 56}) chip(id, chipsList);
        chip(104, bonusList);
    }
    // Rows of chip ids on plain tiles.
    void play(const std::vector<std::string>& rows) {
        // The column count comes from the first row only, so every row must hold the same number
        // of ids.
        const int cols = static_cast<int>(split(rows[0], " ").size());
        std::string s = "level {\n\tdata {\n\t\tdims = " + std::to_string(rows.size()) + ", " + std::to_string(cols) +
                        "\n\t\tavailableChips = \"1 2 3 4 5 6\"\n\t}\n\ttiles {\n";
        std::string ones;
        for (int c = 0; c < cols; ++c) ones += c ? " 1" : "1";
        for (size_t r = 0; r < rows.size(); ++r) s += "\t\trow" + std::to_string(r) + " = \"" + ones + "\"\n";
        s += "\t}\n\tchips {\n";
        for (size_t r = 0; r < rows.size(); ++r) s += "\t\trow" + std::to_string(r) + " = \"" + rows[r] + "\"\n";
        s += "\t}\n}\n";
        // Every tile is plain tile 1, and only the chip rows differ between boards.
        setLevel(loadLevelText(s, this, "SWAP"));
        setLevelPosition(512, 386);
    }
};

// A screen the tips show on.
class TScreen : public TEkran {
public:
    TScreen() {
        // Upper case because tip screens are compared upper-cased ("main-game" is read as
        // "MAIN-GAME").
        id = "MAIN-GAME";
        Gui = std::make_shared<TGui>();
    }
};

// The tutorial with a current profile, a board, a mouse and virtual time.
struct TSetup {
    TTutorial tut;
    TProfileManager pm;
    PProfile p = std::make_shared<TProfile>();
    TBoard board;
    TScreen screen;
    TMouse m;
    // The global mouse is saved here and restored by the destructor, so the next test gets its own
    // pointer back.
    TMouse* oldMouse = mouse;
    int hidden = 0;  // hint hides asked for

    explicit TSetup(const std::vector<std::string>& tips) {
        plat::setVirtualTime(true);
        frameDelta = 1;
        tutorial = &tut;
        mouse = &m;
        pm.profile = p;
        profileManager = &pm;
        tutorialLinks = TTutorialLinks{};
        tutorialLinks.board = [this] { return &board; };
        tutorialLinks.hideHint = [this] { ++hidden; };
        // Every tip starts out pending for the profile, in file order. The default board puts the
        // puzzle chip (50) at row 1, column 1.
        tut.readTips(tipFile(tips), {"Title", "Text", "Boy's text"});
        for (const auto& t : allTutorialTips) p->lekcjeTutoriala.push_back(t->id);
        board.play({"1 2 3 4", "2 50 4 1", "3 4 1 2"});
    }
    ~TSetup() {
        tutorial = nullptr;
        profileManager = nullptr;
        mouse = oldMouse;
        tutorialLinks = TTutorialLinks{};
        // The tutorial, profile manager, links and noTutorial globals are all reset, so one test's
        // setup cannot start tips in another.
        noTutorial = 0;
    }
    // One frame of the game screen's play state; `click` presses the left button in it.
    void frame(bool click = false) {
        plat::advanceVirtualFrame();
        // The button is set on every frame, so a click lasts for a single frame only.
        m.leftPressed = click ? 1 : 0;
        tutorialUpdate(&screen);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    TTutorialTip* current() const { return tut.actTip.get(); }
};
}  // namespace

TEST(Tutorial, LinesSplitAtEveryBlank) {
    struct {
        const char* line;
        TWords words;
    } cases[] = {
        {"WAIT 2000", {"WAIT", "2000"}},
        {"ARROW  PUZZLE", {"ARROW", "", "PUZZLE"}},
        {"SHOW-ME ", {"SHOW-ME"}},
        {"ARROW 968 300 90\r", {"ARROW", "968", "300", "90"}},
        {"", {}},
    };
    // A double blank gives an empty word, a trailing blank gives none, a trailing \r is dropped
    // and an empty line gives no words.
    for (const auto& c : cases) EXPECT_EQ(compileLine(c.line), c.words) << c.line;
}

TEST(Tutorial, TheTipFileGivesIdsTextsAndLists) {
    TSetup s({tip("swap", {"GAME-TYPE 0", "MATCH"}, {"SHOW-ME", "ARROW MATCH"}, {"MATCHED"}),
              "\t\tid = \"plain\"\n\t\ttxt = 2\n\t\tsecondTxt = 9\n\t\tscreen = \"park\"\n"});
    ASSERT_EQ(allTutorialTips.size(), 2u);
    const TTutorialTip& a = *allTutorialTips[0];
    EXPECT_EQ(a.id, "SWAP");
    EXPECT_EQ(a.screen, "MAIN-GAME");
    EXPECT_EQ(a.title, "Title");
    EXPECT_EQ(a.conditions, (std::vector<TWords>{{"GAME-TYPE", "0"}, {"MATCH"}}));
    EXPECT_EQ(a.script, (std::vector<TWords>{{"SHOW-ME"}, {"ARROW", "MATCH"}}));
    EXPECT_EQ(a.eraseConds, (std::vector<TWords>{{"MATCHED"}}));
    // A missing second wording is no wording at all.
    EXPECT_EQ(allTutorialTips[1]->secondTxt, "");
    EXPECT_EQ(allTutorialTips[1]->screen, "PARK");
    // Ids are matched without regard to case.
    EXPECT_EQ(s.tut.getTipById("Plain"), allTutorialTips[1]);
    EXPECT_EQ(s.tut.getTipById("nope"), nullptr);
}

// The script waits 2 s before its arrow; a click while it waits is ignored,
// the next one fades the tip and its arrow out.
TEST(Tutorial, ATipFadesInWaitsPointsAndGoesAtAClick) {
    TSetup s({tip("PUZZLE", {"IS-CHIP 50"}, {"SHOW-ME", "WAIT 2000", "ARROW PUZZLE"}, {"MOUSE"})});
    s.frame();
    ASSERT_NE(s.current(), nullptr);
    // Starting a tip removes its id from the profile's pending list straight away.
    EXPECT_TRUE(s.p->lekcjeTutoriala.empty());
    s.frames(30);
    EXPECT_EQ(s.current()->a, 1.0f);
    // This press falls inside the WAIT, so neither erase nor an arrow follows from it.
    s.frame(true);
    EXPECT_EQ(s.current()->erase, 0);
    EXPECT_TRUE(s.current()->arrows.empty());
    s.frames(130);
    ASSERT_EQ(s.current()->arrows.size(), 1u);
    float x, y;
    s.current()->arrows[0]->target(x, y);
    const PTile t = s.board.level->getTile(1, 1);
    // The arrow's target is the puzzle chip's tile, 40 units above its position.
    EXPECT_EQ(x, t->dim.x);
    EXPECT_EQ(y, t->dim.y - 40);
    EXPECT_GT(s.hidden, 0);  // the hint arrows stay off while the tip points
    s.frame(true);
    EXPECT_EQ(s.current()->erase, 1);
    // After the press the arrow stops fading in (dA is 0), and after 25 more frames the tip is
    // gone.
    EXPECT_EQ(s.current()->arrows[0]->dA, 0);
    s.frames(25);
    EXPECT_EQ(s.current(), nullptr);
    // Shown once: it never starts again for this profile.
    s.frames(5);
    EXPECT_EQ(s.current(), nullptr);
    // The lookup ignores case, so "puzzle" finds "PUZZLE".
    EXPECT_EQ(s.tut.bylTutorial("puzzle"), 1);
}

TEST(Tutorial, ATipWithoutEraseConditionsEndsUnseen) {
    TSetup s({tip("GONE", {}, {"SHOW-ME"}, {})});
    float shown = 0;
    for (int i = 0; i < 5; ++i) {
        s.frame();
        if (s.current()) shown = std::max(shown, s.current()->a);
    }
    EXPECT_EQ(s.current(), nullptr);
    // With no erase conditions the tip ends before its opacity ever climbs above 0.
    EXPECT_EQ(shown, 0.0f);
}

TEST(Tutorial, TheFirstPendingTipWhoseConditionsHoldStartsAlone) {
    TSetup s({tip("COIN", {"IS-CHIP 56"}, {"SHOW-ME"}, {"MOUSE"}),
              tip("BOMB-LATER", {"ANY-BONUS"}, {"SHOW-ME"}, {"MOUSE"}),
              tip("FIRST", {"LEVEL 1", "GAME-TYPE 0"}, {"SHOW-ME"}, {"MOUSE"}),
              tip("SECOND", {"IS-CHIP 50"}, {"SHOW-ME"}, {"MOUSE"}),
              tip("PARK-ONLY", {}, {"SHOW-ME"}, {"MOUSE"}, "PARK")});
    // The profile's own order decides, not the file's.
    s.p->lekcjeTutoriala = {"PARK-ONLY", "COIN", "BOMB-LATER", "SECOND", "FIRST"};
    s.frame();
    ASSERT_NE(s.current(), nullptr);
    // In profile order, PARK-ONLY waits for another screen, the board has no coin (56) and no
    // bonus, and chip 50 is there, so SECOND starts. FIRST is never tried because a tip is already
    // running.
    EXPECT_EQ(s.current()->id, "SECOND");
    s.frames(3);
    EXPECT_EQ(s.current()->id, "SECOND");
    // Only the started id leaves the list; the rest keep their order.
    EXPECT_EQ(s.p->lekcjeTutoriala, (std::vector<std::string>{"PARK-ONLY", "COIN", "BOMB-LATER", "FIRST"}));
}

TEST(Tutorial, NoTipStartsUnderAClickOrADrag) {
    TSetup s({tip("FIRST", {"LEVEL 1"}, {"SHOW-ME"}, {"MOUSE"})});
    s.p->nrLevelu = 1;
    // A press blocks the start, and so does a held button; the tip starts on the first frame with
    // neither.
    s.frame(true);
    EXPECT_EQ(s.current(), nullptr);
    s.m.leftHolded = 1;
    s.frame();
    EXPECT_EQ(s.current(), nullptr);
    s.m.leftHolded = 0;
    s.frame();
    ASSERT_NE(s.current(), nullptr);
    EXPECT_EQ(s.current()->id, "FIRST");
}

TEST(Tutorial, ConditionsOnTheBoardAndTheProfile) {
    TSetup s({});
    TTutorialTip t;
    // Only a return value of 1 counts as holding.
    auto holds = [&](const std::string& line) { return t.checkCondition(compileLine(line), &s.screen) == 1; };
    s.p->nrLevelu = 3;
    s.p->gameMode = "TIMED";
    EXPECT_TRUE(holds("LEVEL 3"));
    EXPECT_FALSE(holds("LEVEL 2"));
    EXPECT_TRUE(holds("TIMED"));
    EXPECT_TRUE(holds("IS-CHIP 50"));
    EXPECT_FALSE(holds("IS-CHIP 56"));
    // The test board is expected to count as game type 0.
    EXPECT_TRUE(holds("GAME-TYPE 0"));
    EXPECT_FALSE(holds("MATCHED"));
    EXPECT_FALSE(holds("ANY-BONUS"));
    EXPECT_FALSE(holds("NO-SUCH-KEYWORD"));
    // A power-up slot counts when unlocked and full; slots outside 1..6 name none.
    s.p->powerUpUnlocked[0] = 1;
    s.board.level->powerUp[0] = powerUpMax[0];
    // Slot numbers are 1-based: "ACTIVEPOWER-UP 1" reads profile slot 0 and level slot 0.
    EXPECT_TRUE(holds("ACTIVEPOWER-UP 1"));
    EXPECT_FALSE(holds("ACTIVEPOWER-UP 0"));
    EXPECT_FALSE(holds("ACTIVEPOWER-UP 7"));
    // Nothing starts while a comic dialog is up.
    tutorialLinks.dialogShowing = [] { return true; };
    EXPECT_FALSE(holds("LEVEL 3"));
    // While a dialog is up, real conditions fail but an empty line still holds.
    EXPECT_TRUE(holds(""));
}

TEST(Tutorial, AnUnknownActionEndsItsTipAndAnEndedTipGivesTheGuiBack) {
    TLogCapture log;
    TSetup s({tip("TYPO", {}, {"LOCK-GUI", "SHOW-ME", "SHOWME"}, {"MOUSE"})});
    s.frames(3);
    ASSERT_NE(s.current(), nullptr);
    // LOCK-GUI locks the screen's own gui; ending the tip because of the unknown action unlocks it
    // again.
    EXPECT_EQ(s.screen.Gui->_locked, 1);
    s.frames(30);
    EXPECT_EQ(s.current(), nullptr);
    EXPECT_EQ(s.screen.Gui->_locked, 0);
    EXPECT_TRUE(log.contains("unknown action \"SHOWME\""));
}

TEST(Tutorial, EachProfileSeesATipFromTheBeginningOfItsScript) {
    TSetup s({tip("HELLO", {}, {"SHOW-ME", "ARROW 500 500 0"}, {"MOUSE"})});
    s.frames(40);
    s.frame(true);
    s.frames(30);
    ASSERT_EQ(s.current(), nullptr);
    // Another player, the same shared tip.
    s.pm.profile = std::make_shared<TProfile>();
    s.pm.profile->lekcjeTutoriala = {"HELLO"};
    s.frames(40);
    ASSERT_NE(s.current(), nullptr);
    EXPECT_EQ(s.current()->a, 1.0f);
    EXPECT_EQ(s.current()->arrows.size(), 1u);
}

TEST(Tutorial, NoTipWithTheMarkerFileOrWithoutAProfile) {
    TSetup s({tip("HELLO", {}, {"SHOW-ME"}, {"MOUSE"})});
    noTutorial = 1;
    // The noTutorial flag and a missing profile each block tips by themselves.
    s.frames(3);
    EXPECT_EQ(s.current(), nullptr);
    noTutorial = 0;
    s.pm.profile.reset();
    s.frames(3);
    EXPECT_EQ(s.current(), nullptr);
}

TEST(Tutorial, TheBoysWordingAndTheBandOutOfAHighArrowsWay) {
    TSetup s({tip("HIGH", {}, {"SHOW-ME", "ARROW 500 250 180"}, {"MOUSE"}),
              tip("LOW", {}, {"SHOW-ME", "ARROW 500 650 180"}, {"MOUSE"})});
    s.p->hero = 0;
    s.frames(6);
    ASSERT_NE(s.current(), nullptr);
    EXPECT_EQ(s.current()->shownText(), "Text");
    s.p->hero = 1;
    // The hero value chooses the wording at the moment it is read, so switching it mid-tip changes
    // the text shown.
    EXPECT_EQ(s.current()->shownText(), "Boy's text");
    // An arrow at y 250 pushes the band down to 600, and one at y 650 keeps it up at 50.
    EXPECT_EQ(s.current()->bandTop(), 600);
    // Kill ends the current tip, so the next pending tip, LOW, starts.
    s.tut.Kill();
    s.frames(6);
    ASSERT_NE(s.current(), nullptr);
    EXPECT_EQ(s.current()->id, "LOW");
    EXPECT_EQ(s.current()->bandTop(), 50);
}

TEST(Tutorial, AMatchArrowNeedsAMove) {
    TSetup s({tip("SWAP", {}, {"SHOW-ME", "ARROW MATCH"}, {"MOUSE"})});
    s.board.play({"1 2 3", "4 5 6", "1 2 3"});
    s.frames(6);
    ASSERT_NE(s.current(), nullptr);
    // This board has no move that makes a match, so ARROW MATCH draws nothing.
    EXPECT_TRUE(s.current()->arrows.empty());
    s.tut.Kill();
    // Starting SWAP took it off the list, so it is put back before the second board.
    s.p->lekcjeTutoriala = {"SWAP"};
    s.board.play({"1 1 2", "4 5 1", "1 2 3"});
    s.frames(6);
    ASSERT_NE(s.current(), nullptr);
    ASSERT_EQ(s.current()->arrows.size(), 2u);
    EXPECT_EQ(s.current()->arrows[0]->rot, 135);
}
