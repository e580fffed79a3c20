// Flying texts, the level-complete caption, fireworks, lightning bolts and the
// effect lists, without a board (no pictures are loaded, so nothing needs a
// display; drawing an empty picture draws nothing).
#include <gtest/gtest.h>

#include <cmath>

#include "app/globals.h"
#include "game/captions.h"
#include "game/effectlist.h"
#include "game/fireworks.h"
#include "game/gameeffects.h"
#include "game/lightning.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace {

// Each test starts with virtual time, a frame delta of 1, a fixed random seed and empty effect
// lists, and the lists are emptied again afterwards, so results repeat from run to run.
class Effects : public ::testing::Test {
protected:
    void SetUp() override {
        plat::setVirtualTime(true);
        frameDelta = 1;
        seedRnd(7);
        clearAllEffects();
    }
    void TearDown() override { clearAllEffects(); }
    // Moves the virtual clock forward by one 60 Hz frame, about 16.67 ms.
    static void frame() { plat::advanceVirtualMs(1000.0 / 60); }
};

TEST_F(Effects, AFlyingTextSlidesInEasedDriftsThenFliesOutFadingAndLeaves) {
    // In its first phase the text travels from x = -300 to 312, which is 612 units.
    PFlyingNapis n = createFlyingNapis("Level 3", 0, -300, 280, 312, TRGB{0, 255, 255}, 1, 0);
    auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            updateFlyingNapisy();
            frame();
        }
    };
    // After 10 of the phase's 20 frames the ease has reached sin(45°) ≈ 0.707 of 612, so x ≈ -300
    // + 432.8 = 132.8, and the opacity is one half.
    step(10);
    // Half way through the first phase the ease has covered sin(45 deg) of 612.
    EXPECT_NEAR(n->x, -300 + 612 * std::sin(3.14159265 / 4), 0.5);
    EXPECT_NEAR(n->opacity(), 0.5f, 1e-4);
    step(10);
    EXPECT_EQ(n->state, "SLOW-MODE");
    EXPECT_NEAR(n->x, 312, 0.01);
    // 100 frames of drift at 2 units a frame carry x from 312 to 512.
    step(100);
    EXPECT_EQ(n->state, "FLY-OUT");
    EXPECT_NEAR(n->x, 512, 0.01);
    EXPECT_EQ(n->opacity(), 1.0f);
    // Flying out, 10 frames add 300 to x and halve the opacity. After 10 more frames the text has
    // left its list.
    step(10);
    EXPECT_NEAR(n->x, 812, 0.5);
    EXPECT_NEAR(n->opacity(), 0.5f, 1e-4);
    step(10);
    EXPECT_TRUE(allFlyingNapisy.empty());

    // Leftward texts mirror it, and nothing moves before the start time.
    PFlyingNapis l = createFlyingNapis("x", 1, 1300, 460, 612, TRGB{}, -1, 1000);
    step(30);
    EXPECT_EQ(l->x, 1300);
    step(60);
    EXPECT_EQ(l->state, "SLOW-MODE");
    EXPECT_LE(l->x, 612);
    EXPECT_GE(l->x, 588) << "drifting left at 2 units a frame";
}

TEST_F(Effects, TheLevelCompleteCaptionSpinsInWobblesAndLeavesOverTheTop) {
    // Creation already runs one update, so 49 more make 50 frames of spin and reach 720 degrees.
    PLCCaption c = createLCCaption();  // one frame already run
    EXPECT_EQ(c->state, 0);
    EXPECT_NEAR(c->scaleX, 0.02f, 1e-5);
    for (int i = 0; i < 49; ++i) c->update();
    EXPECT_EQ(c->state, 1);
    EXPECT_NEAR(c->rot, 720, 1e-3);
    for (int i = 0; i < 100; ++i) c->update();
    EXPECT_EQ(c->state, 2);
    EXPECT_NEAR(c->rot, 0, 1e-3) << "the wobble has died down";
    float lowest = 0;
    // Keeps the largest y seen during phase 2. It must pass 384 before the caption climbs to -100.
    for (int i = 0; i < 50; ++i) {
        c->update();
        lowest = std::max(lowest, c->y);
    }
    EXPECT_EQ(c->state, 3);
    EXPECT_GT(lowest, 384) << "it dips before it rises";
    EXPECT_NEAR(c->y, -100, 1e-3);
    // State 4 is set by hand here; in it, alpha and scaleX shrink to zero within 50 updates.
    c->state = 4;
    for (int i = 0; i < 50; ++i) c->update();
    EXPECT_NEAR(c->alpha, 0, 1e-5);
    EXPECT_NEAR(c->scaleX, 0, 1e-5);
}

TEST_F(Effects, FireworkSparksFlyInARingFallAndFadeOnlyAfterTheirDelay) {
    // One burst makes 36 sparks, each with a speed between 2 and 3 and an n of 2 or 3.
    fireworkBurst(750, 20);
    ASSERT_EQ(allFireWorks.size(), 36u);
    std::vector<PFireWork> sparks = allFireWorks.items;
    for (const auto& s : sparks) {
        const float v = std::hypot(s->ax, s->ay);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 3);
        EXPECT_TRUE(s->n == 2 || s->n == 3);
    }
    // 500 ms: none has started to fade, and each falls faster than it rose.
    const float ay0 = sparks[0]->ay;
    // 29 frames of about 16.7 ms each make about 483 ms, still before any spark starts to fade.
    for (int i = 0; i < 29; ++i) {
        updateFireWorks();
        frame();
    }
    for (const auto& s : sparks) EXPECT_EQ(s->a, 1.0f);
    // The vertical speed has grown by at least 0.03 per frame.
    EXPECT_GT(sparks[0]->ay, ay0 + 29 * 0.03f - 1e-4);
    // By 1 s plus 20 fading frames every spark is gone.
    for (int i = 0; i < 52; ++i) {
        updateFireWorks();
        frame();
    }
    EXPECT_TRUE(allFireWorks.empty());
}

TEST_F(Effects, ABoltIsAJoinedLineFromItsStartToItsEndPointWithASegmentPerTenUnits) {
    struct Case {
        int x1, y1, x2, y2;
        size_t segments;
    };
    // The segment counts match length / 10 + 1, rounded down: 200 units give 21, a 3-4-5 step of
    // length 5 gives 1, and 120 by 160 (length 200) gives 21.
    for (const Case& c : {Case{100, 100, 300, 100, 21}, Case{10, 10, 13, 14, 1}, Case{500, 400, 380, 240, 21}}) {
        PLightningBolt b = createLightningBolt(c.x1, c.y1, c.x2, c.y2, 0.125f, 0, 255, 0, 300, nullptr);
        for (int rebuild = 0; rebuild < 3; ++rebuild) {
            ASSERT_EQ(b->lines.size(), c.segments);
            EXPECT_EQ(b->lines.front().p1.x, static_cast<float>(c.x1));
            EXPECT_EQ(b->lines.front().p1.y, static_cast<float>(c.y1));
            EXPECT_EQ(b->lines.back().p2.x, static_cast<float>(c.x2));
            EXPECT_EQ(b->lines.back().p2.y, static_cast<float>(c.y2));
            for (size_t i = 1; i < b->lines.size(); ++i) {
                EXPECT_EQ(b->lines[i].p1.x, b->lines[i - 1].p2.x);
                EXPECT_EQ(b->lines[i].p1.y, b->lines[i - 1].p2.y);
            }
            // Each segment's odl must equal the length of its (odx, ody).
            for (const TLGLine& l : b->lines) EXPECT_LE(std::fabs(l.odl - std::hypot(l.odx, l.ody)), 1e-3);
            // The same checks run again after each of three rebuilds: the ends stay pinned and the
            // segments stay joined.
            b->RandomizeMe();
        }
    }
}

TEST_F(Effects, ABoltGrowsInTwoFramesLivesItsTimeThenVanishesFromItsStart) {
    PLightningBolt b = createLightningBolt(100, 100, 300, 100, 0.125f, 0, 255, 255, 100, nullptr);
    // Before the first draw, no segment shows.
    EXPECT_EQ(b->CountAlpha(0), 0);
    b->draw();
    // The first draw grows the bolt to 10 of its 21 segments. The second draw, one frame later,
    // shows them all.
    EXPECT_EQ(b->n, 10);
    EXPECT_EQ(b->CountAlpha(10), 1);
    EXPECT_EQ(b->CountAlpha(11), 0);
    frame();
    b->draw();
    EXPECT_EQ(b->CountAlpha(20), 1) << "fully grown: segment 0 never shows";
    EXPECT_EQ(b->e, 0);
    for (int i = 0; i < 6; ++i) {
        frame();
        b->draw();
    }
    // By now the fade from segment 0 has begun (e > 0), yet segment 20 still shows; three more
    // frames end the bolt.
    EXPECT_FALSE(b->ended()) << "100 ms of life";
    EXPECT_GT(b->e, 0);
    EXPECT_EQ(b->CountAlpha(0), 0);
    EXPECT_EQ(b->CountAlpha(20), 1);
    for (int i = 0; i < 3; ++i) {
        frame();
        b->draw();
    }
    EXPECT_TRUE(b->ended());

    // A bolt shorter than a segment has only segment 0, which never shows.
    PLightningBolt tiny = createLightningBolt(0, 0, 5, 5, 0.125f, 0, 0, 0, 0, nullptr);
    tiny.get()->draw();
    EXPECT_EQ(tiny->lines.size(), 1u);
    EXPECT_EQ(tiny->CountAlpha(0), 0);
}

TEST_F(Effects, AStrikeWithoutChipsEndsAtItsFirstDraw) {
    // With an empty chip list the strike has a life of 150, and its first draw returns 1.
    PLightning l = createLightning(512, 384, {});
    EXPECT_EQ(l->life, 150);
    EXPECT_EQ(l->draw(), 1);
}

// Counts its updates and records whether the list called dropped on it.
struct Counted : TEffect {
    int updates = 0;
    bool wasDropped = false;
    void dropped() override { wasDropped = true; }
};

TEST_F(Effects, ListsSurviveEffectsThatLeaveAddOrClearDuringAWalk) {
    TEffectList<Counted> list;
    std::vector<std::shared_ptr<Counted>> made;
    for (int i = 0; i < 4; ++i) {
        made.push_back(std::make_shared<Counted>());
        list.add(made.back());
    }
    // During the walk, made[1] destroys made[2] before the walk reaches it, and made[3] adds a
    // newcomer.
    list.each([&](Counted& c) {
        ++c.updates;
        if (&c == made[1].get()) made[2]->destroy();  // a later one leaves
        if (&c == made[3].get()) list.add(std::make_shared<Counted>());  // one joins
    });
    EXPECT_EQ(made[2]->updates, 0);
    // Four entries: three of the originals plus the newcomer.
    EXPECT_EQ(list.size(), 4u);
    EXPECT_EQ(list.items.back()->updates, 0) << "a newcomer waits for the next walk";
    list.each([&](Counted& c) {
        // Clearing inside the walk calls dropped on every member still listed and stops the walk
        // after the current one.
        if (&c == made[0].get()) list.clear();
        ++c.updates;
    });
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(made[0]->wasDropped);
    EXPECT_TRUE(made[1]->wasDropped);
    EXPECT_EQ(made[1]->updates, 1) << "the walk stops with the list";
    EXPECT_FALSE(made[2]->wasDropped) << "it had already gone";
}

}  // namespace
