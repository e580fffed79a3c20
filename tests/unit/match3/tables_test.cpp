// The board's data tables and small records.
#include <gtest/gtest.h>

#include "app/globals.h"
#include "m3fixture.h"
#include "match3/chipdata.h"
#include "match3/framedata.h"
#include "match3/m3records.h"
#include "match3/tiledata.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "testsupport.h"

namespace {
std::string groups(const std::string& outer, const std::string& prefix, int count, int first, int last,
                   const std::string& body) {
    std::string s = outer + " {\n\ti = " + std::to_string(count) + "\n";
    for (int n = first; n <= last; ++n)
        s += "\t" + prefix + std::to_string(n) + " {\n\t\tid = " + std::to_string(n * 10) + "\n" + body + "\t}\n";
    return s + "}\n";
}
}  // namespace

TEST(Tables, TilesAndFramesCountFromZeroToTheCountChipsFromOne) {
    TTempDir dir;
    TM3Board b;
    b.loadImages = false;
    b.loadTiles(dir.write("tiles.dat", groups("tiles", "tile", 3, 0, 3, "")));
    b.loadFrame(dir.write("frames.dat", groups("frames", "frame", 3, 0, 3, "\t\ttyp = \"IN\"\n\t\tdir = -1, 1\n")));
    b.loadChips(dir.write("chips.dat", groups("chips", "chip", 3, 0, 3, "")));
    ASSERT_EQ(b.tilesList.size(), 4u);
    EXPECT_EQ(b.tilesList[0]->id, 0);
    ASSERT_EQ(b.frameList.size(), 4u);
    EXPECT_EQ(b.getFrameDataByDir(-1, 1, "IN")->id, 0);
    EXPECT_FALSE(b.getFrameDataByDir(-1, 1, ""));
    ASSERT_EQ(b.chipsList.size(), 3u);
    EXPECT_EQ(b.chipsList[0]->id, 10);
    EXPECT_EQ(b.chipsList[0]->m3Game, &b);
    EXPECT_EQ(b.getChipData(30)->id, 30);
    EXPECT_FALSE(b.getChipData(0));
}

TEST(Tables, ChipKeysIncludingTheBonusOnes) {
    TTempDir dir;
    PRCMFile f = loadRCMFile(dir.write("chips.dat", R"(chips {
	i = 2
	chip1 {
		id = 105
		frames = 1
		framesDim = 48, 40
		gfx = "gfx/chips/bonus105.png"
		puzzleChip = 0
		isCoin = 0
		ilosc = 4
		rgb = 250, 5, 128
		BonusId = 5
		Moc = 2
		Typ = "BOMB"
		res = -3
	}
	chip2 {
		id = 7
	}
}
)"));
    dataRoot = "root/";
    PChipData cd = readChipData(*f, 1, 1, false);
    PChipData plain = readChipData(*f, 2, 0, false);
    dataRoot = "";
    EXPECT_EQ(cd->url, "root/gfx/chips/bonus105.png");
    EXPECT_EQ(cd->frameH, 40);
    EXPECT_EQ(cd->moc, 2);
    EXPECT_EQ(cd->typ, "BOMB");
    EXPECT_EQ(cd->bonusId, 5);
    EXPECT_EQ(cd->ilosc, 4);
    EXPECT_EQ(cd->res, -1);  // negative values are not kept
    EXPECT_EQ(cd->score, 50);
    EXPECT_EQ(plain->res, 0);
    // The colour jitters by up to 15 and stays within 0..255.
    for (int i = 0; i < 200; ++i) {
        TRGB c = cd->getRGB();
        EXPECT_LE(c.r, 255);
        EXPECT_GE(c.r, 235);
        EXPECT_GE(c.g, 0);
        EXPECT_LE(c.g, 20);
        EXPECT_NEAR(c.b, 128, 15);
    }
}

TEST(Tables, KindsAndBonusEffects) {
    TChipData k;
    struct Case {
        int id, puzzle;
        int proper, bonus;
    };
    for (const Case& cs : {Case{1, 0, 1, 0}, Case{99, 0, 1, 0}, Case{100, 0, 0, 0}, Case{101, 0, 0, 1},
                           Case{50, 1, 0, 0}}) {
        k.id = cs.id;
        k.puzzleChip = cs.puzzle;
        EXPECT_EQ(k.proper(), cs.proper) << cs.id;
        EXPECT_EQ(k.isBonus(), cs.bonus) << cs.id;
    }
    TTempDir dir;
    TM3Board b;
    b.loadImages = false;
    b.loadBonusChips(dir.write("bonusy.dat", R"(chips {
	i = 4
	chip1 {
		id = 104
		Typ = "bomb"
	}
	chip2 {
		id = 105
		Typ = "BOMB"
	}
	chip3 {
		id = 107
		Typ = "CROSSFIRE"
	}
	chip4 {
		id = 106
		Typ = "Bomb"
	}
}
)"));
    EXPECT_EQ(b.bonusyByType, (std::vector<std::string>{"BOMB", "CROSSFIRE"}));
    EXPECT_EQ(b.getBonusChipData(106)->typ, "Bomb");
}

TEST(Tables, SettingsWithoutAKeyReadZero) {
    TTempDir dir;
    PM3Settings s = readM3Settings(dir.write("settings.dat", "settings {\n\tsize = 48, 40\n\txSpeed = 18.5\n}\n"));
    EXPECT_EQ(s->sizeX, 48);
    EXPECT_EQ(s->sizeY, 40);
    EXPECT_FLOAT_EQ(s->xSpeed, 18.5f);
    EXPECT_EQ(s->swap_bonusMatch, 0);
    EXPECT_EQ(TM3Settings().swap_bonusMatch, 3);
    // A missing file: every field 0, every table empty.
    TM3Board b;
    b.loadImages = false;
    b.loadChips(dir.file("none.dat"));
    EXPECT_TRUE(b.chipsList.empty());
    EXPECT_EQ(readM3Settings(dir.file("none.dat"))->sizeX, 0);
}

TEST(Tables, HintFadesOutBeforeItsDeadline) {
    plat::setVirtualTime(true);
    frameDelta = 1;
    TMatchInfo m;
    int64_t deadline = plat::millisecs() + 2000;
    for (int i = 0; i < 30; ++i) m.update(deadline);
    EXPECT_FLOAT_EQ(m.a, 1.0f);
    deadline = plat::millisecs() + 400;
    m.update(deadline);
    EXPECT_EQ(m.da, 0);
    EXPECT_FLOAT_EQ(m.a, 0.95f);
}
