// Particles: lifetimes, paths, lists that lose members while they are walked,
// number and caption particles, fragments and the spawn recipes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/globals.h"
#include "game/particles.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "testsupport.h"

namespace {

// Every test runs on the virtual clock with empty lists and no pictures
// (particles without a picture draw nothing, so no display is needed).
class Particles : public ::testing::Test {
protected:
    // Virtual time lets after() set the clock exactly, and the fixed seed makes every random
    // choice in the recipes repeat from run to run. The four shared lists are emptied because
    // particles left by an earlier test would otherwise be drawn and counted here.
    void SetUp() override {
        plat::setVirtualTime(true);
        seedRnd(3);
        for (TParticleList* l : {&allParticles, &blastList, &numbersList, &boardParticles}) l->clear();
    }
    void TearDown() override {
        // The digit pictures pushed by the score test are dropped as well, so a later test never
        // measures with them.
        for (TParticleList* l : {&allParticles, &blastList, &numbersList, &boardParticles}) l->clear();
        scoreDigits.clear();
    }
    // Only moves the clock; a particle's state changes only at the next drawParticles call, which
    // reads the clock.
    static void after(double ms) { plat::advanceVirtualMs(ms); }
};

// With start (0,0), end (100,0) and middle (50,100), half life gives x = 0/4 + 50/2 + 100/4 = 50
// and y = 0 + 100/2 + 0 = 50. Alpha goes from 1 to 0, scale from 0.5 to 1.5 and rotation from 0 to
// 90, each halfway at 500 ms.
TEST_F(Particles, MovesAlongItsCurveAndFadesLinearlyThenLeavesItsList) {
    TParticleList list;
    PParticle p = spawnParticle(0, 0, 0, 100, 0, 50, 100, std::nullopt, 1, 0, 0.5f, 1.5f, 0, 90, PARTICLE_LIGHT, 0,
                                1000, &list);
    // The first draw marks it born, so its age is counted from here and not from the spawn call.
    drawParticles(&list);  // born now
    after(500);
    drawParticles(&list);
    EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
    // B(0.5) = P1/4 + M/2 + P2/4.
    EXPECT_FLOAT_EQ(p->x, 50);
    EXPECT_FLOAT_EQ(p->y, 50);
    EXPECT_FLOAT_EQ(p->a, 0.5f);
    EXPECT_FLOAT_EQ(p->s, 1.0f);
    EXPECT_FLOAT_EQ(p->r, 45);
    // At exactly 1000 ms lifePer is 1 and it stays; the 17 ms after that, about one frame, takes
    // it past its end, so that draw unlinks it and sets dead.
    after(500);
    drawParticles(&list);
    EXPECT_EQ(list.size(), 1u) << "alive at exactly its lifetime";
    EXPECT_FLOAT_EQ(p->x, 100);
    after(17);
    drawParticles(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(p->dead);
}

// A lifetime of 0 or -5 must not produce NaN. The first draw already shows the end state (alpha
// 0.25, x at the end point 30), and the next frame removes it.
TEST_F(Particles, ALifetimeOfZeroOrLessEndsAtOnceWithoutDividingByZero) {
    for (int life : {0, -5}) {
        TParticleList list;
        PParticle p = spawnParticle(1, 10, 20, 30, 40, 20, 30, std::nullopt, 1, 0.25f, 1, 2, 0, 0, PARTICLE_ALPHA, 0,
                                    life, &list);
        drawParticles(&list);
        EXPECT_FALSE(std::isnan(p->lifePer)) << life;
        EXPECT_FLOAT_EQ(p->a, 0.25f) << life;
        EXPECT_FLOAT_EQ(p->x, 30) << life;
        after(17);
        drawParticles(&list);
        EXPECT_TRUE(list.empty()) << life;
    }
}

// The delay is 300 ms and the lifetime 100 ms. At 200 ms it is unborn with lifePer 0. At 300 ms it
// is born, and 50 ms later lifePer is 50/100 = 0.5, so ageing starts at birth.
TEST_F(Particles, ADelayedParticleWaitsUnbornAndAgesFromItsStart) {
    TParticleList list;
    PParticle p = spawnParticle(0, 5, 5, 105, 5, 55, 5, std::nullopt, 1, 0, 1, 1, 0, 0, PARTICLE_LIGHT, 300, 100, &list);
    after(200);
    drawParticles(&list);
    EXPECT_FALSE(p->born);
    EXPECT_FLOAT_EQ(p->lifePer, 0);
    after(100);
    drawParticles(&list);
    EXPECT_TRUE(p->born);
    after(50);
    drawParticles(&list);
    EXPECT_FLOAT_EQ(p->lifePer, 0.5f);
}

// With SpecAlphaChange the opacity climbs linearly from 0.2 to 1 over the first half of the life
// and falls back over the second. A quarter of the way in it is halfway up: 0.2 + 0.8/2 = 0.6.
TEST_F(Particles, TheRiseAndFallOpacityPeaksAtHalfLife) {
    TParticleList list;
    PParticle p = spawnParticle(0, 0, 0, 0, 0, 0, 0, std::nullopt, 0.2f, 1, 1, 1, 0, 0, PARTICLE_LIGHT, 0, 1000, &list);
    p->SpecAlphaChange = 1;
    drawParticles(&list);
    after(250);
    drawParticles(&list);
    EXPECT_FLOAT_EQ(p->a, 0.6f);
    after(250);
    drawParticles(&list);
    EXPECT_FLOAT_EQ(p->a, 1);
    after(500);
    drawParticles(&list);
    EXPECT_FLOAT_EQ(p->a, 0.2f);
}

// A crowded list makes only some of the new glowing sparks, each brighter;
// other pictures, alpha-blended sparks and uncrowded lists are untouched.
TEST_F(Particles, ACrowdOfGlowingSparksIsThinnedOutAndBrightened) {
    TParticleList list;
    auto spark = [&](int kind, int blend) {
        return spawnParticle(kind, 0, 0, 0, 0, 0, 0, std::nullopt, 0.5f, 0, 1, 1, 0, 0, blend, 0, 1000, &list);
    };
    // None of the first hundred sparks may be dropped, whatever the list size at that moment.
    for (int i = 0; i < 100; ++i) ASSERT_NE(spark(0, PARTICLE_LIGHT), nullptr) << "a list of " << i;
    while (list.size() < 200) spark(3, PARTICLE_LIGHT);
    const struct {
        int kind, blend;
        // How many of the 12 spawns should reach the list at 200 members.
        size_t made;  // of 12
    } cases[] = {{0, PARTICLE_LIGHT, 6}, {1, PARTICLE_LIGHT, 6}, {2, PARTICLE_LIGHT, 6},
                 {0, PARTICLE_ALPHA, 12}, {7, PARTICLE_LIGHT, 12}};
    for (const auto& c : cases) {
        const size_t before = list.size();
        for (int i = 0; i < 12; ++i)
            if (PParticle p = spark(c.kind, c.blend); p && c.made < 12) EXPECT_FLOAT_EQ(p->startA, 0.7f);
        // Trimming from the back after each case brings every case back to the same 200-member
        // list.
        EXPECT_EQ(list.size() - before, c.made) << "kind " << c.kind << ", blend " << c.blend;
        while (list.size() > 200) list.remove(*list.items.back());
    }
    // Past twice the crowd, one in three.
    while (list.size() < 400) spark(3, PARTICLE_LIGHT);
    const size_t before = list.size();
    for (int i = 0; i < 12; ++i) spark(0, PARTICLE_LIGHT);
    // At 400 members only 4 of 12 are made.
    EXPECT_EQ(list.size() - before, 4u);
}

// The short lifetimes sit first, in the middle and last, so a single walk has to unlink neighbours
// and both ends. After 20 ms only the two 1000 ms particles remain.
TEST_F(Particles, AWalkSurvivesParticlesEndingAnywhereInTheList) {
    TParticleList list;
    // Lifetimes mixed so that first, middle and last members end in the same walk.
    for (int life : {10, 1000, 10, 10, 1000, 10})
        spawnParticle(0, 0, 0, 0, 0, 0, 0, std::nullopt, 1, 0, 1, 1, 0, 0, PARTICLE_LIGHT, 0, life, &list);
    drawParticles(&list);
    after(20);
    drawParticles(&list);
    ASSERT_EQ(list.size(), 2u);
    for (const auto& p : list.items) EXPECT_EQ(p->lifeTime, 1000);
    // Clearing lets go of the rest; one that still ends on its own is harmless.
    PParticle kept = list.items.front();
    // Clearing detaches every member but leaves it alive while something still holds it. Its list
    // pointer is set to null, so the later destroy() has no list to touch.
    clearParticles(&list);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(kept->list, nullptr);
    kept->destroy();
}

// Eleven pictures: slots 0 to 9 are digits 40 wide and slot 10 is the plus sign, 30 wide. For 1250
// the tab holds the plus and then 1, 2, 5, 0. The width is (30 + 4·40)·0.65·0.65 = 190·0.4225 =
// 80.275.
TEST_F(Particles, AScoreShowsAPlusAndItsDigitsCentredOnTheSpot) {
    for (int d = 0; d <= 10; ++d) {
        auto img = std::make_shared<plat::TImage>();
        img->width = d == 10 ? 30 : 40;
        scoreDigits.push_back(img);
    }
    auto p = spawnScoreNumber(1250, 512, 384, &numbersList, 100);
    EXPECT_EQ(p->tab, (std::vector<int>{10, 1, 2, 5, 0}));
    EXPECT_FLOAT_EQ(p->countWidth(), (30 + 4 * 40) * 0.65f * 0.65f);
    // It rises 40 units over 3 s, starting after its delay.
    EXPECT_EQ(p->startTime, plat::millisecs() + 100);
    after(100);
    drawParticles(&numbersList);
    after(3000);
    drawParticles(&numbersList);
    EXPECT_FLOAT_EQ(p->y, 344);
    EXPECT_FLOAT_EQ(p->a, 0);
}

TEST_F(Particles, CaptionsBelowFourAreNeverShownAndOthersRiseAfterAQuarterSecond) {
    // Values 0 and 3 return null and add nothing, which the empty allParticles confirms.
    for (int i : {0, 3}) EXPECT_EQ(spawnCaption(i, 512, 384), nullptr) << i;
    EXPECT_TRUE(allParticles.empty());
    auto c = spawnCaption(8, 512, 384);
    ASSERT_TRUE(c);
    after(250);
    drawParticles();
    after(1000);
    drawParticles();
    // After the 250 ms wait, one more second is enough to finish the 40-unit rise.
    EXPECT_FLOAT_EQ(c->y, 344);
    // The wobble has settled by the end.
    after(1000);
    drawParticles();
    EXPECT_FLOAT_EQ(c->px, 1);
    EXPECT_FLOAT_EQ(c->py, 1);
}

// Of the four calls, only plateBurst(2, 100, 100) is expected to make fragments. They form a 4×4
// grid spaced 12 apart, starting 21 to the left of and above the centre. Frame 5 (column 1, row
// 1), for example, starts at 91, 91. Each fragment is held in both boardParticles and
// allParticles, and its end lies at least 200 below its start.
TEST_F(Particles, PlateBurstsBreakIntoSixteenFragmentsOfTheirPicture) {
    plateBurst(2, 100, 100);
    plateBurst(4, 200, 200);
    plateBurst(0, 0, 0);
    plateBurst(5, 0, 0);
    ASSERT_EQ(boardParticles.size(), 16u);
    ASSERT_EQ(allParticles.size(), 16u);
    int frame = 0;
    for (const auto& p : boardParticles.items) {
        auto f = std::dynamic_pointer_cast<TPlateParticle>(p);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->n, 1);
        EXPECT_EQ(f->frame, frame);
        EXPECT_FLOAT_EQ(f->x1, 100 - 21 + 12 * (frame % 4));
        EXPECT_FLOAT_EQ(f->y1, 100 - 21 + 12 * (frame / 4));
        EXPECT_GE(f->y2 - f->y1, 200);
        ++frame;
    }
}

// Each recipe makes the particles it should, with pictures the data lists,
// colours in range and a lifetime.
TEST_F(Particles, RecipesMakeWellFormedParticles) {
    struct TRecipe {
        const char* name;
        std::function<void()> run;
        size_t count;
        int minKind, maxKind;
    };
    const TRGB red{255, 0, 0};
    const TRecipe recipes[] = {
        {"debrisBurst", [] { debrisBurst(10, 10); }, 10, 15, 20},
        {"stageSparkle", [] { stageSparkle(10, 10); }, 1, 0, 1},
        {"menuSparkle", [] { menuSparkle(10, 10); }, 1, 0, 0},
        {"flashStar", [] { flashStar(10, 10); }, 1, 7, 7},
        {"glowPop", [&] { glowPop(10, 10, 0, red, nullptr, 2); }, 2, 7, 7},
        {"fireStreak", [] { fireStreak(0, 0, 40, -30); }, 1, 2, 2},
        {"emberSpark", [] { emberSpark(10, 10); }, 1, 2, 2},
        {"leafStreak", [] { leafStreak(0, 0, 40, 30, 0, 400); }, 1, 4, 4},
        {"blueStreak", [] { blueStreak(0, 0, 40, 30); }, 1, 2, 2},
        {"burstSpin", [&] { burstSpin(10, 10, red); }, 1, 0, 1},
        {"burstSoft", [&] { burstSoft(10, 10, red); }, 1, 0, 1},
        {"burstShort", [&] { burstShort(10, 10, red); }, 1, 0, 1},
        {"burstLong", [&] { burstLong(10, 10, red); }, 1, 0, 1},
        {"burstBig", [&] { burstBig(10, 10, red); }, 1, 1, 1},
        {"burstBigLong", [&] { burstBigLong(10, 10, red); }, 1, 1, 1},
        {"leafDrift", [] { leafDrift(10, 10); }, 1, 9, 13},
    };
    // Each recipe runs 30 times so that its random branches get covered; the seed keeps these
    // rounds the same on every run.
    for (const auto& r : recipes)
        for (int round = 0; round < 30; ++round) {
            allParticles.clear();
            r.run();
            ASSERT_EQ(allParticles.size(), r.count) << r.name;
            for (const auto& p : allParticles.items) {
                EXPECT_GE(p->n, r.minKind) << r.name;
                EXPECT_LE(p->n, r.maxKind) << r.name;
                EXPECT_GT(p->lifeTime, 0) << r.name;
                // Colour is optional, so only particles that carry one are range-checked.
                if (p->rgb)
                    for (int v : {p->rgb->r, p->rgb->g, p->rgb->b}) {
                        EXPECT_GE(v, 0) << r.name;
                        EXPECT_LE(v, 255) << r.name;
                    }
            }
        }
    // A streak bends through its integer midpoint.
    allParticles.clear();
    // The midpoint uses integer division, which truncates toward zero: 41/2 = 20 and -31/2 = -15.
    fireStreak(0, 0, 41, -31);
    EXPECT_FLOAT_EQ(allParticles.items.front()->mx, 20);
    EXPECT_FLOAT_EQ(allParticles.items.front()->my, -15);
}

// A count of two billion has to be clamped, leaving kMaxParticleKinds + 1 picture slots (kinds 0
// to kMaxParticleKinds), and a log line reports the cut.
TEST_F(Particles, ADamagedKindCountNeverMakesTheLoadTryMillionsOfPictures) {
    TTempDir dir;
    dir.write("data/particles.dat", "particles {\n\ti = 2000000000\n\tp0 = \"gfx/spark.png\"\n}\n");
    TLogCapture log;
    dataRoot = dir.path() + "/";
    TParticle::setup();
    // dataRoot and the images are reset so that later tests load from the default place and start
    // with no pictures.
    dataRoot.clear();
    EXPECT_EQ(particleImages.size(), static_cast<size_t>(kMaxParticleKinds) + 1);
    EXPECT_TRUE(log.contains("particles::i cut to"));
    particleImages.clear();
}

}  // namespace
