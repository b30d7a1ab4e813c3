#include "effects_fixture.h"

namespace {

using BurstTest = EffectsTest;

// The thrown sword's burst, step by step: y change and timer after it.
TEST_F(BurstTest, SwordBurstRisesStandsThenFalls) {
  const int32_t dy[] = {-9, -9, -8, -8, -7, -7, -6, -6, -5, -5, -4, -4,
                        -3, -3, -2, -2, -1, -1, 0,  0,  1,  1,  2,  2};
  SpawnEffect(gBurstEffects, 100, 500, 0, 1);
  int32_t y = 500;
  for (size_t i = 0; i < std::size(dy); ++i) {
    SCOPED_TRACE(i);
    AgeBurstEffects();
    y += dy[i];
    ASSERT_EQ(gBurstEffects[0].timer, static_cast<int32_t>(i) + 2);
    ASSERT_EQ(gBurstEffects[0].y, y);
    ASSERT_EQ(gBurstEffects[0].x, 100 - 5 * (static_cast<int32_t>(i) + 1));
  }
  EXPECT_EQ(y, 500 - 90 + 6);
}

TEST_F(BurstTest, SwordBurstDriftsAgainstItsFacing) {
  SpawnEffect(gBurstEffects, 100, 500, 0, 1);
  SpawnEffect(gBurstEffects, 100, 500, 1, 1);
  for (int step = 0; step < 3; ++step) AgeBurstEffects();
  EXPECT_EQ(gBurstEffects[0].x, 85);
  EXPECT_EQ(gBurstEffects[1].x, 115);
}

// Spawned near the bottom it still rises first, and ends on the first step
// its y passes gCameraY + 480; exactly on the edge it stays.
TEST_F(BurstTest, SwordBurstEndsBelowTheScreen) {
  struct Case {
    float cameraY;
    int32_t spawnY;
    int32_t lastTimer;  // the timer of the step before it ends
  };
  // With the camera at 480 the edge is 960; from 950 the burst rises 90,
  // stands, falls 90 over the timers 22..39, stays at 960 (timer 40) and
  // ends at 970 (41).
  const Case cases[] = {{480.0f, 950, 40}, {470.0f, 950, 39}, {480.0f, 961, 38}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spawnY);
    ClearAll();
    gCameraY = c.cameraY;
    SpawnEffect(gBurstEffects, 0, c.spawnY, 0, 1);
    AgeBurstEffects();
    EXPECT_LT(gBurstEffects[0].y, c.spawnY);
    while (gBurstEffects[0].timer != 0 && gBurstEffects[0].timer < 100) {
      const int32_t timer = gBurstEffects[0].timer;
      AgeBurstEffects();
      if (gBurstEffects[0].timer == 0) {
        EXPECT_EQ(timer, c.lastTimer);
        EXPECT_GT(static_cast<float>(gBurstEffects[0].y), gCameraY + 480.0f);
      }
    }
    EXPECT_EQ(gBurstEffects[0].timer, 0);
  }
}

// Arrow bursts (2..6) fade after 19 steps. Chain and beam bursts (7, 8) are
// never drawn; they end the same way so their records come back.
TEST_F(BurstTest, EveryOtherKindLivesNineteenStepsInPlace) {
  for (int32_t kind = 2; kind <= 8; ++kind) {
    SCOPED_TRACE(kind);
    ClearAll();
    SpawnEffect(gBurstEffects, 30, 40, 1, kind);
    for (int32_t expected = 2; expected <= 19; ++expected) {
      AgeBurstEffects();
      ASSERT_EQ(gBurstEffects[0].timer, expected);
    }
    EXPECT_EQ(gBurstEffects[0].x, 30);
    EXPECT_EQ(gBurstEffects[0].y, 40);
    AgeBurstEffects();
    EXPECT_EQ(gBurstEffects[0].timer, 0);
  }
}

// A hundred clash bursts do not use the list up for good.
TEST_F(BurstTest, ClashBurstsGiveTheirRecordsBack) {
  for (int32_t i = 0; i < BURST_EFFECT_COUNT; ++i) {
    SpawnEffect(gBurstEffects, 0, 0, 0, 7 + i % 2);
  }
  SpawnEffect(gBurstEffects, 0, 0, 0, 2);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), BURST_EFFECT_COUNT);
  for (int step = 0; step < 19; ++step) AgeBurstEffects();
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 0);
  SpawnEffect(gBurstEffects, 5, 6, 0, 2);
  EXPECT_EQ(gBurstEffects[0].kind, 2);
  EXPECT_EQ(gBurstEffects[0].timer, 1);
}

}  // namespace
