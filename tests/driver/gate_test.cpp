// Which frames move the fighters and the pools: hit-stop, the super freeze,
// odd KO values; and what still runs in the frames that don't.
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "driver_fixture.h"

namespace {

TEST_F(DriverTest, HitStopCountsOnlyOnEvenKoValues) {
  struct Case {
    int32_t ko;
    int held;  // frames without fighter update for a hit-stop of 3
  };
  // Standing KO values hold n frames; a counting KO timer holds 2n (or
  // 2n + 1 from an odd value).
  for (const Case c : {Case{0, 3}, Case{200, 3}, Case{300, 3}, Case{10, 6}, Case{11, 7}}) {
    StartFighting();
    gFighters[0].life = gFighters[0].prevLife = 0.0f;  // loser, at rest
    gFighters[0].downCounter = 20;
    gFighters[1].moveFrame = 3;  // keeps the sequence waiting at 200
    gKoTimer = c.ko;
    gHitStop = 3;
    int held = 0;
    for (;;) {
      const int32_t ko = gKoTimer;
      const int32_t before = gHitStop;
      const bool moved = FrameMovedFighters();
      if (moved) break;
      ++held;
      EXPECT_EQ(gHitStop, ko % 2 == 0 ? before - 1 : before) << "ko " << ko;
      ASSERT_LT(held, 20);
    }
    EXPECT_EQ(held, c.held) << "KO timer " << c.ko;
    EXPECT_EQ(gHitStop, 0);
  }
}

TEST_F(DriverTest, SuperFreezeHoldsTheFightersAndEndsTheAuras) {
  StartFighting();
  gSuperFreeze = 4;
  gSuperAuras[0].timer = 1;
  gSuperAuras[1].timer = 9;
  for (int frame = 1; frame <= 4; ++frame) {
    EXPECT_FALSE(FrameMovedFighters()) << frame;
    EXPECT_EQ(gSuperFreeze, 4 - frame);
    EXPECT_EQ(gHitStop, 4 - frame) << "refreshed from the freeze, then counted";
    const bool over = frame == 4;
    EXPECT_EQ(gSuperAuras[0].timer == 0, over) << frame;
    EXPECT_EQ(gSuperAuras[1].timer == 0, over) << frame;
  }
  EXPECT_TRUE(FrameMovedFighters());
}

TEST_F(DriverTest, HitStopFrameCountsJustDefendAndMirunsRunningMove) {
  struct Case {
    int32_t character, moveId, moveFrame, after;
  };
  for (const Case c : {Case{CHARACTER_MIRUN, 17, 5, 6}, Case{CHARACTER_MIRUN, 17, 31, 32},
                       Case{CHARACTER_MIRUN, 17, 4, 4}, Case{CHARACTER_MIRUN, 17, 32, 32},
                       Case{CHARACTER_MIRUN, 16, 5, 5}, Case{CHARACTER_ARKEL, 17, 5, 5}}) {
    StartFighting();
    for (Fighter& f : gFighters) {
      f.character = c.character;
      f.moveId = c.moveId;
      f.moveFrame = c.moveFrame;
    }
    gFighters[0].justDefendTimer = 2;
    gFighters[1].justDefendTimer = 0;
    gHitStop = 5;
    Frame();
    EXPECT_EQ(gHitStop, 4);
    for (const Fighter& f : gFighters) {
      EXPECT_EQ(f.moveFrame, c.after) << c.character << " " << c.moveId << " " << c.moveFrame;
    }
    EXPECT_EQ(gFighters[0].justDefendTimer, 1);
    EXPECT_EQ(gFighters[1].justDefendTimer, 0);
  }
}

// Effect ageing runs in every frame; bursts and throw animations only with
// the fighters.
TEST_F(DriverTest, EffectsAgeEveryFramePoolsOnlyInLogicFrames) {
  StartFighting();
  gImpactEffects[0].timer = 1;
  gBurstEffects[0] = {500, 500, 1, 0, 2};
  gThrowAnims[0] = {0, 0, 1, 1, 1};
  gHitStop = 1;
  Frame();  // hit-stop frame
  gKoTimer = 11;
  gFighters[0].life = gFighters[0].prevLife = 0.0f;
  Frame();  // odd KO frame: no gate at all
  EXPECT_EQ(gImpactEffects[0].timer, 3);
  EXPECT_EQ(gBurstEffects[0].timer, 1);
  EXPECT_EQ(gThrowAnims[0].timer, 1);
  Frame();  // KO 12: a logic frame
  EXPECT_EQ(gImpactEffects[0].timer, 4);
  EXPECT_EQ(gBurstEffects[0].timer, 2);
  EXPECT_EQ(gThrowAnims[0].timer, 2);
}

}  // namespace
