// The picture stories: reading scripts (and mending what would hang or
// break the story), the schedule of pictures, clicks within a part, the
// black cover between parts and the end of a story.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "testsupport.h"
#include "world/story.h"

namespace {

TStoryScript readScript(const std::string& text, std::vector<std::string>* problems = nullptr) {
    TTempDir dir;
    TRCMFile f;
    f.Load(dir.write("gameStory-9.dat", text));
    return readStoryScript(f, problems);
}

// A part of `n` pictures, `ms` each, none of them with a file.
TStoryScript pictures(int n, int ms) {
    TStoryScript s;
    TStoryPartDef part;
    for (int i = 0; i < n; ++i) {
        TStoryImageDef d;
        d.typ = 2;
        d.timeFrame = ms;
        part.images.push_back(d);
    }
    s.parts.push_back(part);
    return s;
}

struct StoryTest : ::testing::Test {
    TStory story;
    void SetUp() override { plat::setVirtualTime(true); }
    void TearDown() override { plat::setVirtualTime(false); }
    void run(int ms) {
        for (int t = 0; t < ms; t += 10) {
            plat::advanceVirtualMs(10);
            story._updateStory();
        }
    }
    TStoryImage& image(int n) { return *story.actPart->images[static_cast<size_t>(n - 1)]; }
};

TEST(StoryScript, NextScreensThatWouldLeaveTheQuestNowhereBecomeTheMap) {
    const struct {
        const char* atEnd;
        const char* want;
        bool problem;
    } cases[] = {
        {"MAPA", "MAPA", false},
        {"get-next-quest-level", "GET-NEXT-QUEST-LEVEL", false},
        {"", "MAPA", true},
        {"GET-NEXT-STAGE", "MAPA", true},
        {"GALERIA", "MAPA", true},
    };
    for (const auto& c : cases) {
        std::vector<std::string> problems;
        TStoryScript s = readScript(std::string("story {\n\tatEnd = \"") + c.atEnd + "\"\n\ti = 0\n}\n", &problems);
        EXPECT_EQ(s.atEnd, c.want) << c.atEnd;
        EXPECT_EQ(!problems.empty(), c.problem) << c.atEnd;
    }
}

TEST(StoryScript, DoubtfulValuesAreMendedAndNamed) {
    std::vector<std::string> problems;
    TStoryScript s = readScript(
        "story {\n\tatEnd = \"MAPA\"\n\ti = 2\n"
        "\tpart1 {\n\t\ti = 3\n\t\ttexts = 1\n"
        "\t\timage1 {\n\t\t\timg = \"../../etc/passwd\"\n\t\t\ttime = 0\n\t\t\ttyp = 1\n\t\t}\n"
        "\t\timage2 {\n\t\t\timg = \"gfx/story/#HERO#.png\"\n\t\t\ttime = -5\n\t\t\ttyp = 2\n\t\t\tvector = 1, 0\n\t\t}\n"
        "\t\ttext1 {\n\t\t\tfont = \"/usr/share/fonts/x.ttf|9000\"\n\t\t\ttxt = 3\n\t\t}\n"
        "\t}\n"
        "\tpart2 {\n\t\ti = 99999999\n\t}\n}\n",
        &problems);
    ASSERT_EQ(s.parts.size(), 2u);
    const auto& p1 = s.parts[0];
    ASSERT_EQ(p1.images.size(), 3u);  // the third picture is missing from the file: an empty one
    EXPECT_EQ(p1.images[0].img, "");  // outside the game folder
    EXPECT_EQ(p1.images[1].img, "gfx/story/#HERO#.png");
    // No motion takes no time: that would divide by zero.
    for (const auto& im : p1.images) EXPECT_GE(im.timeFrame, 1);
    EXPECT_EQ(p1.images[1].vx, 1);
    ASSERT_EQ(p1.texts.size(), 1u);
    EXPECT_EQ(p1.texts[0].fontPath, "gfx/fonts/Magic.ttf");
    EXPECT_EQ(p1.texts[0].fontSize, 200);
    EXPECT_EQ(p1.texts[0].txtLine, 3);
    EXPECT_LE(s.parts[1].images.size(), 64u);
    auto named = [&](const std::string& key) {
        for (const auto& p : problems)
            if (p.find(key) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(named("part1::image1::img"));
    EXPECT_TRUE(named("part1::image1::time"));
    EXPECT_TRUE(named("part1::image2::time"));
    EXPECT_TRUE(named("part1::text1::font"));
    EXPECT_TRUE(named("part2::i"));
}

TEST(StoryScript, HeroPicturesAndSubtitleLines) {
    EXPECT_EQ(storyHeroPath("gfx/#HERO#/a#HERO#.png", 0), "gfx/Girl/aGirl.png");
    EXPECT_EQ(storyHeroPath("gfx/#HERO#/a#HERO#.png", 1), "gfx/Boy/aBoy.png");
    // A hero not chosen yet still gets pictures.
    EXPECT_EQ(storyHeroPath("a#HERO#.png", -1), "aGirl.png");
    EXPECT_EQ(storyLines("one#ENTER#two").size(), 2u);
    EXPECT_EQ(storyLines("one").size(), 1u);
}

TEST_F(StoryTest, PicturesFollowOneAnotherAndTheLastFadesThePartOut) {
    TStoryScript s = pictures(3, 1000);
    s.parts[0].images[1].typ = 3;  // never drawn, but it takes its time
    story.loadScript(2, s, 0);
    story.prepare();
    const int64_t start = plat::millisecs();
    EXPECT_EQ(image(1).time, start);
    EXPECT_EQ(image(2).time, start + 1000);
    EXPECT_EQ(image(3).time, start + 2000);
    run(150);
    EXPECT_NEAR(story.storyFade, 0.5f, 0.05f);  // fading in from black
    run(1750);
    EXPECT_EQ(story.storyFade, 0);
    run(960);
    EXPECT_NEAR(story.storyFade, 0.5f, 0.05f);  // the last 300 ms of the last picture
    run(300);
    // Faded out: the story has no further part and ends on black.
    EXPECT_EQ(story.fade, 1);
    EXPECT_EQ(story.dFade, 1);
}

TEST_F(StoryTest, AClickFinishesTheMovingPictureAndStartsTheNext) {
    story.loadScript(2, pictures(4, 1000), 0);
    story.prepare();
    const int64_t fourth = image(4).time;
    run(1500);  // the second picture is halfway
    story.GetNextPart();
    run(10);
    EXPECT_EQ(image(2).per, 1);
    EXPECT_NE(image(3).started, 0);
    EXPECT_LT(image(3).per, 0.1f);
    EXPECT_EQ(image(4).started, 0);
    EXPECT_EQ(image(4).time, fourth);  // later pictures keep their times
}

TEST_F(StoryTest, MoveAlongCarriesTheClickPastItsPicture) {
    TStoryScript s = pictures(4, 1000);
    s.parts[0].images[2].moveAlong = 1;
    story.loadScript(2, s, 0);
    story.prepare();
    run(1500);
    story.GetNextPart();
    run(10);
    EXPECT_EQ(image(3).per, 1);
    EXPECT_NE(image(4).started, 0);
}

TEST_F(StoryTest, ClicksPastAPartWithoutPicturesOrStartedOnesMoveToTheNextPart) {
    TStoryScript s = pictures(2, 1000);
    s.parts.insert(s.parts.begin(), TStoryPartDef{});  // a part without pictures
    story.loadScript(3, s, 1);
    story.prepare();
    run(5000);  // it never ends by itself, and nothing breaks
    EXPECT_EQ(story.actPart->numer, 1);
    EXPECT_EQ(story.storyFade, 0);
    story.GetNextPart();
    EXPECT_EQ(story.actPart->numer, 2);
    run(10);
    story.GetNextPart();  // starts the second picture
    story.GetNextPart();  // every picture has started: the story is over
    EXPECT_EQ(story.fade, 1);
    EXPECT_EQ(story.dFade, 1);
}

TEST_F(StoryTest, AStoryWithoutPartsEndsAtOnceWithItsNextScreen) {
    TStoryScript s;
    s.atEnd = "GET-NEXT-QUEST-LEVEL";
    s.music = 2;
    story.loadScript(4, s, 0);
    story.prepare();
    EXPECT_EQ(story.fade, 1);
    EXPECT_EQ(story.dFade, 1);
    EXPECT_EQ(story.wynik, "GET-NEXT-QUEST-LEVEL");
}

// The screen object serves every story: one that ended on black must not
// end the next one before its first frame.
TEST_F(StoryTest, TheNextStoryPlaysAfterOneThatEnded) {
    story.loadScript(1, pictures(1, 100), 0);
    story.prepare();
    story.GetNextPart();  // every picture has started: the story is over
    ASSERT_EQ(story.dFade, 1);
    story.loadScript(2, pictures(2, 1000), 0);
    story.prepare();
    EXPECT_EQ(story.dFade, 0);
    EXPECT_EQ(story.actPart->numer, 1);
}

TEST_F(StoryTest, AReleasedSubtitleEndsTheOnesBeforeIt) {
    TStoryScript s = pictures(2, 1000);
    s.parts[0].images[1].txtToRelease = 2;
    for (int start : {0, 5000}) {
        TStoryTxtDef t;
        t.startTime = start;
        t.lifeTime = 3000;
        s.parts[0].texts.push_back(t);
    }
    story.loadScript(2, s, 0);
    story.prepare();
    run(200);
    story.GetNextPart();
    const int64_t now = plat::millisecs();
    EXPECT_LT(story.actPart->texts[0]->endTime, now);
    EXPECT_LE(story.actPart->texts[1]->startTime, now);
}

}  // namespace
