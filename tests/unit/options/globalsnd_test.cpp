/*
 * Tests the sound manager against a small catalogue file and one real generated Ogg tone. The
 * catalogue and tone are built once per suite and shared. Each test gets a fresh TGlobalSnd,
 * changes into that folder, turns on virtual time and calls setup. Time then moves only when a
 * test advances it or runs update frames. The tests cover reading the catalogue, the retrigger
 * window for effects, the crossfade through the old and new music slots, pausing at zero volume,
 * the level-music rotation per stage, and requests made with no catalogue.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/globals.h"
#include "options/globalsnd.h"
#include "options/options.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "testsupport.h"

namespace {

// A game folder with a small catalogue of real (tiny) Ogg files.
class SoundManagerTest : public ::testing::Test {
protected:
    // Static because SetUpTestSuite builds the catalogue and tone once for all tests, and
    // TearDownTestSuite deletes the folder.
    static TTempDir* dir;
    std::string cwd = plat::currentDir();
    TOptions opts;
    TGlobalSnd snd;

    static void SetUpTestSuite() {
        openHeadlessDisplay();
        ASSERT_TRUE(plat::openAudio());
        dir = new TTempDir();
        // The catalogue announces 8 musics and 2 sounds. Every music entry is marked as level
        // music and looping, and every entry points at the same tone file.
        std::string cat = "globalSnd {\n\tmusics = 8\n\tsounds = 2\n";
        const char* tracks[] = {"a", "b", "c", "level-music-castle-1", "level-music-castle-2", "level-music-neutral-1",
                                "level-music-neutral-2", "main-menu"};
        int n = 0;
        for (const char* t : tracks) {
            cat += "\tmusic" + std::to_string(++n) + " {\n\t\tid = \"" + t + "\"\n\t\turl = \"sfx/tone.ogg\"\n" +
                   "\t\tlevelMusic = 1\n\t\tloop = 1\n\t}\n";
        }
        cat += "\tsnd1 {\n\t\tid = \"chipMove\"\n\t\turl = \"sfx/tone.ogg\"\n\t}\n";
        cat += "\tsnd2 {\n\t\tid = \"building 1\"\n\t\turl = \"sfx/tone.ogg\"\n\t}\n}\n";
        dir->write("data/globalSnd.dat", cat);
        plat::createFolders(dir->file("sfx"));
        // Needs sox and oggenc on the path: a 3-second 440 Hz mono sine is written as WAV, then
        // encoded to Ogg. A non-zero exit fails the whole suite's setup.
        std::string cmd = "sox -q -n -r 44100 -c 1 -b 16 " + dir->file("sfx/tone.wav") + " synth 3 sine 440 && oggenc -Q -o " +
                          dir->file("sfx/tone.ogg") + " " + dir->file("sfx/tone.wav");
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    static void TearDownTestSuite() {
        delete dir;
        dir = nullptr;
    }
    void SetUp() override {
        // Relative paths such as "data/globalSnd.dat" and "sfx/tone.ogg" resolve against the
        // current folder, so each test must start inside the suite's folder.
        plat::changeDir(dir->path());
        plat::setVirtualTime(true);
        // The manager reads volumes through the global options pointer, so it is aimed at this
        // test's own settings and cleared again in TearDown.
        options = &opts;
        frameDelta = 1;
        snd.setup();
    }
    void TearDown() override {
        options = nullptr;
        plat::changeDir(cwd);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) snd.update();
    }
};
TTempDir* SoundManagerTest::dir = nullptr;

TEST_F(SoundManagerTest, ReadsTheCatalogue) {
    EXPECT_EQ(snd.musics.size(), 8u);
    EXPECT_EQ(snd.levelMusics.size(), 8u);
    ASSERT_EQ(snd.sounds.size(), 2u);
    EXPECT_NE(snd.sounds[0]->snd, nullptr);
    EXPECT_NE(snd.getSoundData("BUILDING 1"), nullptr);
    // Lookup ignores letter case ("BUILDING 1" finds "building 1") but not punctuation.
    EXPECT_EQ(snd.getSoundData("building-1"), nullptr);  // a blank and a hyphen differ
    // Tracks past the catalogue are ignored, not read past its end.
    snd._setupExactMusicByNR(9);
    // Asking for track 1 loads musics[0], so numbers count from 1; 0 and 9 fall outside 1..8.
    snd._setupExactMusicByNR(0);
    snd._setupExactMusicByNR(1);
    EXPECT_NE(snd.musics[0]->snd, nullptr);
}

TEST_F(SoundManagerTest, EffectsRetriggerOnlyAfter25ms) {
    snd.playChipMove();
    plat::PChannel first = snd.sounds[0]->chn[0];
    ASSERT_NE(first, nullptr);
    plat::advanceVirtualMs(10);
    // Only 10 ms after the first start the channel stays the same; 20 ms later (30 ms in all) a
    // new channel starts.
    snd.playChipMove();
    EXPECT_EQ(snd.sounds[0]->chn[0], first);
    plat::advanceVirtualMs(20);
    snd.playChipMove();
    EXPECT_NE(snd.sounds[0]->chn[0], first);
    // With the effect volume at 0 nothing starts at all.
    opts.soundVol = 0;
    plat::advanceVirtualMs(100);
    plat::PChannel before = snd.sounds[0]->chn[0];
    snd.playChipMove();
    EXPECT_EQ(snd.sounds[0]->chn[0], before);
    // An unknown id only has to return without effect.
    snd.playMySound("no such sound");
}

TEST_F(SoundManagerTest, CrossFadeAndItsTracks) {
    snd.playMyMusic("a");
    ASSERT_NE(snd.newMusicData, nullptr);
    EXPECT_EQ(snd.newMusicData->id, "a");
    // A new track starts at 0 and reaches full volume within 20 update frames at frameDelta 1.
    EXPECT_EQ(snd.newPer, 0.0f);
    frames(20);
    EXPECT_FLOAT_EQ(snd.newPer, 1.0f);
    plat::PChannel aChannel = snd.newMusicCHN;
    // The current track asked again (in any letter case) neither restarts nor re-fades.
    snd.playMyMusic("A");
    EXPECT_EQ(snd.newMusicCHN, aChannel);
    EXPECT_FLOAT_EQ(snd.newPer, 1.0f);

    snd.playMyMusic("b");
    EXPECT_EQ(snd.oldMusicData->id, "a");
    EXPECT_EQ(snd.newMusicData->id, "b");
    // The previous track moves to the old slot at full volume and fades out from there.
    EXPECT_EQ(snd.oldPer, 1.0f);
    frames(5);
    // A second change inside the fade stops the first outgoing track for good.
    snd.playMyMusic("c");
    EXPECT_FALSE(plat::channelPlaying(aChannel));
    EXPECT_EQ(snd.oldMusicData->id, "b");
    // After the second change only two streams remain, "b" fading out and "c" fading in. Once the
    // fade ends the old slot is released, leaving one stream.
    EXPECT_EQ(plat::activeStreams(), 2);
    frames(20);
    EXPECT_EQ(snd.oldMusicCHN, nullptr);
    EXPECT_EQ(plat::activeStreams(), 1);
    EXPECT_TRUE(plat::channelPlaying(snd.newMusicCHN));
}

TEST_F(SoundManagerTest, MusicVolumeZeroPausesAndResumes) {
    snd.playMyMusic("a");
    frames(25);
    plat::PChannel ch = snd.newMusicCHN;
    // 0.005 is stored as 0, so a volume that small counts as silence. It pauses the channel
    // instead of stopping it, and a later non-zero volume resumes that same channel.
    snd.setMusicVol(0.005f);
    EXPECT_EQ(snd.musicVol, 0.0f);
    EXPECT_TRUE(plat::channelPaused(ch));
    snd.setMusicVol(0.5f);
    EXPECT_EQ(snd.newMusicCHN, ch);
    EXPECT_FALSE(plat::channelPaused(ch));
    // A track faded out while paused is still released.
    snd.playMyMusic("b");
    snd.setMusicVol(0);
    frames(25);
    EXPECT_EQ(snd.oldMusicCHN, nullptr);
}

TEST_F(SoundManagerTest, LevelMusicRotatesPerStage) {
    int stage = 2;
    // currentStage is a callable; capturing stage by reference lets the test change the stage
    // between calls.
    snd.currentStage = [&] { return stage; };
    std::vector<std::string> heard;
    for (int i = 0; i < 5; ++i) {
        snd.playLevelMusic();
        frames(25);
        heard.push_back(snd.newMusicData->id);
    }
    // For stage 2 the observed order is castle-1, castle-2, one neutral track, then castle-1
    // twice.
    EXPECT_EQ(heard[0], "level-music-castle-1");
    EXPECT_EQ(heard[1], "level-music-castle-2");
    EXPECT_EQ(heard[2].rfind("level-music-neutral-", 0), 0u);
    EXPECT_EQ(heard[3], "level-music-castle-1");
    EXPECT_EQ(heard[4], "level-music-castle-1");
    // Another stage starts its rotation at -1; stage 0 plays nothing.
    stage = 0;
    snd.playLevelMusic();
    EXPECT_EQ(snd.lastStage, 0);
    EXPECT_EQ(snd.ktoraMuzyczka, 0);
}

TEST_F(SoundManagerTest, SuspendPausesAndResumesTheMusic) {
    snd.playMyMusic("a");
    frames(25);
    snd.stopAllSounds();
    EXPECT_TRUE(plat::channelPaused(snd.newMusicCHN));
    snd.resumeAllSounds();
    EXPECT_FALSE(plat::channelPaused(snd.newMusicCHN));
}

// Without data/globalSnd.dat, setup leaves every list empty and each request returns without
// choosing a track.
TEST(SoundManagerNoCatalogue, RequestsAreIgnored) {
    TTempDir d;
    std::string cwd = plat::currentDir();
    plat::changeDir(d.path());
    TGlobalSnd snd;
    snd.setup();
    EXPECT_TRUE(snd.musics.empty());
    snd.playMyMusic("main-menu");
    snd.playWINMusic();
    snd.playBOMB(7);
    snd.playLevelMusic();
    snd.update();
    EXPECT_EQ(snd.newMusicData, nullptr);
    plat::changeDir(cwd);
}

}  // namespace
