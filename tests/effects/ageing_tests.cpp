#include "effects_fixture.h"

namespace {

struct ListLife {
  const char* name;
  EffectRecord* list;
  int32_t count;
  int32_t life;
};

const ListLife kLives[] = {
    {"impact", gImpactEffects, IMPACT_EFFECT_COUNT, 19},
    {"guard spark", gGuardSparks, GUARD_SPARK_COUNT, 12},
    {"slash spark row 0", gSlashSparks[0], SLASH_SPARK_COUNT, 14},
    {"slash spark row 6", gSlashSparks[6], SLASH_SPARK_COUNT, 14},
    {"just-defend spark", gJustDefendSparks, JUST_DEFEND_SPARK_COUNT, 16},
    {"air-dash trail", gAirDashTrails, AIR_DASH_TRAIL_COUNT, 10},
    {"launch flash", gLaunchFlashes, LAUNCH_FLASH_COUNT, 15},
    {"dust", gDustEffects, DUST_EFFECT_COUNT, 7},
    {"guard-cancel flash", gGuardCancelFlashes, GUARD_CANCEL_FLASH_COUNT, 17},
};

using AgeingTest = EffectsTest;

// A record spawned with timer 1 shows 1..life and is free after life steps;
// its neighbours stay free and its other fields are kept.
TEST_F(AgeingTest, EachListLivesItsFrames) {
  for (const ListLife& l : kLives) {
    SCOPED_TRACE(l.name);
    ClearAll();
    const int32_t last = l.count - 1;
    l.list[last].timer = 1;  // the last record, to see the whole list aged
    l.list[last].x = 40;
    l.list[last].y = 50;
    l.list[last].facing = 1;
    l.list[last].kind = 2;
    for (int32_t expected = 2; expected <= l.life; ++expected) {
      AgeEffects();
      ASSERT_EQ(l.list[last].timer, expected);
    }
    AgeEffects();
    EXPECT_EQ(l.list[last].timer, 0);
    EXPECT_EQ(l.list[last].x, 40);
    EXPECT_EQ(l.list[last].kind, 2);
    EXPECT_EQ(LiveCount(l.list, l.count), 0);
    // A free record never starts by itself.
    for (int step = 0; step < 3; ++step) AgeEffects();
    EXPECT_EQ(LiveCount(l.list, l.count), 0);
  }
}

// A guard-cancel flash is spawned before the frame's ageing, so the frames
// draw it with the timers 2..17.
TEST_F(AgeingTest, FlashSpawnedBeforeTheAgeingIsDrawnFromTwo) {
  SpawnEffect(gGuardCancelFlashes, 0, 0, 0, 0);
  int32_t drawn = 0;
  for (int frame = 0; frame < 30; ++frame) {
    AgeEffects();
    if (gGuardCancelFlashes[0].timer == 0) break;
    ++drawn;
    EXPECT_EQ(gGuardCancelFlashes[0].timer, frame + 2);
  }
  EXPECT_EQ(drawn, 16);
}

TEST_F(AgeingTest, AgeEffectsLeavesBurstsAndThrowAnimationsAlone) {
  gBurstEffects[0] = {10, 20, 1, 0, 2};
  gThrowAnims[1].timer = 4;
  for (int step = 0; step < 40; ++step) AgeEffects();
  EXPECT_EQ(gBurstEffects[0].timer, 1);
  EXPECT_EQ(gThrowAnims[1].timer, 4);
}

TEST_F(AgeingTest, BurstAgeingLeavesTheOtherListsAlone) {
  gGuardSparks[0].timer = 1;
  gSuperAuras[0].timer = 1;
  gThrowAnims[0].timer = 3;
  for (int step = 0; step < 40; ++step) AgeBurstEffects();
  EXPECT_EQ(gGuardSparks[0].timer, 1);
  EXPECT_EQ(gSuperAuras[0].timer, 1);
  EXPECT_EQ(gThrowAnims[0].timer, 3);
}

TEST_F(AgeingTest, SuperAurasCountUpPerPlayerWithoutEnd) {
  gSuperAuras[1] = {300, 400, 1, 1, 0};
  for (int step = 0; step < 40; ++step) AgeEffects();
  EXPECT_EQ(gSuperAuras[0].timer, 0);  // player 0 started none
  EXPECT_EQ(gSuperAuras[1].timer, 41);
  EXPECT_EQ(gSuperAuras[1].x, 300);
  EXPECT_EQ(gSuperAuras[1].facing, 1);

  // Player 0 starts one; player 1 restarts its running one at 1.
  gSuperAuras[0].timer = 1;
  gSuperAuras[1].timer = 1;
  for (int step = 0; step < 1000; ++step) AgeEffects();
  EXPECT_EQ(gSuperAuras[0].timer, 1001);
  EXPECT_EQ(gSuperAuras[1].timer, 1001);
}

}  // namespace
