#include "effects_fixture.h"

namespace {

using SpawnTest = EffectsTest;

TEST_F(SpawnTest, TakesFirstFreeRecordAndSetsEveryField) {
  gGuardSparks[0].timer = 5;
  gGuardSparks[2].timer = 3;
  SpawnEffect(gGuardSparks, 101, -7, 1, 3);
  const EffectRecord& r = gGuardSparks[1];
  EXPECT_EQ(r.timer, 1);
  EXPECT_EQ(r.x, 101);
  EXPECT_EQ(r.y, -7);
  EXPECT_EQ(r.facing, 1);
  EXPECT_EQ(r.kind, 3);
  // One call fills one record.
  EXPECT_EQ(LiveCount(gGuardSparks, GUARD_SPARK_COUNT), 3);
  EXPECT_EQ(gGuardSparks[3].timer, 0);

  // The next one skips the taken records and fills the hole after them.
  SpawnEffect(gGuardSparks, 1, 2, 0, 0);
  EXPECT_EQ(gGuardSparks[3].timer, 1);
  EXPECT_EQ(gGuardSparks[3].x, 1);
}

TEST_F(SpawnTest, FullListDropsTheSpawnAndChangesNothing) {
  for (int32_t i = 0; i < DUST_EFFECT_COUNT; ++i) SpawnEffect(gDustEffects, i, i, 0, 0);
  for (int32_t i = 0; i < DUST_EFFECT_COUNT; ++i) EXPECT_EQ(gDustEffects[i].x, i);

  EffectRecord before[DUST_EFFECT_COUNT];
  std::memcpy(before, gDustEffects, sizeof before);
  SpawnEffect(gDustEffects, 999, 999, 1, 1);
  EXPECT_EQ(std::memcmp(before, gDustEffects, sizeof before), 0);
  // The neighbouring lists take nothing of the dropped spawn.
  EXPECT_EQ(LiveCount(gAirDashTrails, AIR_DASH_TRAIL_COUNT), 0);
  EXPECT_EQ(LiveCount(gGuardCancelFlashes, GUARD_CANCEL_FLASH_COUNT), 0);
}

TEST_F(SpawnTest, SlashSparkTypesTakeOnlyTheirOwnRow) {
  for (int32_t type = 1; type <= SLASH_SPARK_ROWS; ++type) {
    ASSERT_EQ(SlashSparkRow(type), gSlashSparks[type - 1]);
  }
  // Fill row 2 (type 3): type 3 drops, type 4 still spawns.
  for (int32_t i = 0; i < SLASH_SPARK_COUNT; ++i) {
    SpawnEffect(SlashSparkRow(3), SLASH_SPARK_COUNT, i, 0, 0, 0);
  }
  SpawnEffect(SlashSparkRow(3), SLASH_SPARK_COUNT, 500, 0, 0, 0);
  SpawnEffect(SlashSparkRow(4), SLASH_SPARK_COUNT, 600, 0, 1, 0);
  EXPECT_EQ(gSlashSparks[2][SLASH_SPARK_COUNT - 1].x, SLASH_SPARK_COUNT - 1);
  EXPECT_EQ(gSlashSparks[3][0].x, 600);
  EXPECT_EQ(LiveCount(gSlashSparks[3], SLASH_SPARK_COUNT), 1);
  EXPECT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_ROWS * SLASH_SPARK_COUNT),
            SLASH_SPARK_COUNT + 1);
}

TEST_F(SpawnTest, SparkTypeWithoutRowSpawnsNothing) {
  for (int32_t type : {0, -1, SLASH_SPARK_ROWS + 1, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(SlashSparkRow(type), nullptr);
    SpawnEffect(SlashSparkRow(type), SLASH_SPARK_COUNT, 1, 1, 0, 0);
  }
  EXPECT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_ROWS * SLASH_SPARK_COUNT), 0);
}

// Fifty guard sparks alive at once: the fifty-first shows nothing, and the
// first to end gives its record to the next spark.
TEST_F(SpawnTest, FiftyLiveGuardSparksThenTheOldestRecordIsReused) {
  for (int32_t frame = 0; frame < GUARD_SPARK_COUNT; ++frame) {
    if (frame % 10 == 0 && frame > 0) AgeEffects();
    SpawnEffect(gGuardSparks, frame, 0, 0, 0);
  }
  // Sparks were spawned over five ageing steps, none past its 12.
  ASSERT_EQ(LiveCount(gGuardSparks, GUARD_SPARK_COUNT), GUARD_SPARK_COUNT);
  SpawnEffect(gGuardSparks, 777, 0, 0, 0);
  for (const EffectRecord& r : gGuardSparks) EXPECT_NE(r.x, 777);

  // Records 0..9 (timer 5) end after 8 more steps, the rest later.
  for (int step = 0; step < 8; ++step) AgeEffects();
  EXPECT_EQ(LiveCount(gGuardSparks, GUARD_SPARK_COUNT), GUARD_SPARK_COUNT - 10);
  SpawnEffect(gGuardSparks, 888, 0, 0, 0);
  EXPECT_EQ(gGuardSparks[0].x, 888);
  EXPECT_EQ(gGuardSparks[0].timer, 1);
}

}  // namespace
