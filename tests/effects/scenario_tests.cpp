// An arrow hits player 1 and a super freeze follows, through whole battle
// frames: the effect lists age in every frame, the arrow's burst only in
// the frames in which the fighters move.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/input.h"
#include "battle/battle_start.h"
#include "battle/driver.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/tables.h"
#include "effects_fixture.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace kt = kit::testing;

namespace {

class EffectsScenarioTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    kt::ResetKit();
    kt::UseHeadless(true);
    kt::SkipDrawing(true);  // these tests read the draw log, not the picture
    kt::UseManualClock(1000);
    root_ =
        std::filesystem::temp_directory_path() / ("effects_tests_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
    kt::SetFileRoot(root_.string());
    ASSERT_EQ(kit::InitializeKit(), 0);

    std::memset(gFighters, 0, sizeof gFighters);
    std::memset(gProjectiles, 0, sizeof gProjectiles);
    std::memset(gPlayerInput, 0, sizeof gPlayerInput);
    gFighters[0].character = CHARACTER_ARKEL;
    gFighters[1].character = CHARACTER_MIRUN;
    std::memset(gBoxTable, 0, sizeof gBoxTable);
    std::memset(gAnimTable, 0, sizeof gAnimTable);
    InitBattle();  // no data files: the tables stay empty
    for (Fighter& f : gFighters) {
      f.airborne = 0;
      for (int32_t i = 0; i < BODY_BOX_COUNT; ++i) {
        f.bodyBoxLeft[i] = f.bodyBoxRight[i] = -1000;
        f.bodyBoxTop[i] = f.bodyBoxBottom[i] = -1000;
      }
    }
    gRoundIntroTimer = 0;
  }

  void TearDown() override {
    kit::ShutdownKit();
    kt::ResetKit();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
    EffectsTest::TearDown();
  }

  std::filesystem::path root_;
};

TEST_F(EffectsScenarioTest, ArrowHitThenSuperFreeze) {
  // Player 1 (mirun, x 560, y 482, facing left) with one body box in world
  // 660..860 x 582..882, from slot 0 of pose 0 (every tick of its empty
  // animation table shows pose 0); player 0's arrow flies into it in the
  // first frame.
  Fighter& victim = gFighters[1];
  ASSERT_EQ(victim.x, 560.0f);
  ASSERT_EQ(victim.y, 482.0f);
  gBoxTable[1][BOX_LEFT][0][0] = -60;  // mirrored about the centre line 240
  gBoxTable[1][BOX_RIGHT][0][0] = 140;
  gBoxTable[1][BOX_TOP][0][0] = 100;
  gBoxTable[1][BOX_BOTTOM][0][0] = 400;
  SpawnProjectile(0, PROJ_ARROW, 600.0f, 650.0f, 10.0f, 0.0f, 128, 32, 0);

  struct Seen {
    int frame;
    int32_t spark;  // gSlashSparks[0][0].timer
    int32_t burst;  // gBurstEffects[0].timer
    int32_t aura;   // gSuperAuras[0].timer
  };
  // Frame 1: the hit spawns the spark after the ageing (1) and the burst
  // before its own ageing (2), with 3 frames of hit-stop. Frames 2..4: the
  // spark ages alone. At the end of frame 5 player 0's super starts: frames
  // 6..37 are the freeze, the aura counts 2..32 and ends in frame 37, the
  // spark ends in frame 15, and the burst waits for frame 38.
  const Seen timeline[] = {
      {1, 1, 2, 0},   {2, 2, 2, 0},   {4, 4, 2, 0},  {5, 5, 3, 1},  {6, 6, 3, 2},   {14, 14, 3, 10},
      {15, 0, 3, 11}, {36, 0, 3, 32}, {37, 0, 3, 0}, {38, 0, 4, 0}, {53, 0, 19, 0}, {54, 0, 0, 0},
  };

  int frame = 0;
  for (const Seen& s : timeline) {
    while (frame < s.frame) {
      UpdateBattle();
      ++frame;
      if (frame == 5) {
        // What player 0's super move does in its update.
        gSuperFreeze = 32;
        gSuperAuras[0].timer = 1;
        gSuperAuras[0].x = 320;
        gSuperAuras[0].y = 600;
      }
    }
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    EXPECT_EQ(gSlashSparks[0][0].timer, s.spark);
    EXPECT_EQ(gBurstEffects[0].timer, s.burst);
    EXPECT_EQ(gSuperAuras[0].timer, s.aura);
    EXPECT_EQ(gSuperAuras[1].timer, 0);
    if (frame == 1) {
      EXPECT_EQ(victim.comboCount, 1);
      EXPECT_EQ(gProjectiles[0].age, 0);
      // The spark sits over the overlap of arrow and body, facing the
      // arrow's way; the burst at the arrow's front end.
      EXPECT_EQ(gSlashSparks[0][0].x, 699);
      EXPECT_EQ(gSlashSparks[0][0].y, 665);
      EXPECT_EQ(gSlashSparks[0][0].facing, 0);
      EXPECT_EQ(gBurstEffects[0].x, 738);
      EXPECT_EQ(gBurstEffects[0].y, 650);
      EXPECT_EQ(gBurstEffects[0].kind, PROJ_ARROW);
    }
  }
  // One spark, one burst: nothing else was spawned along the way.
  EXPECT_EQ(LiveCount(gSlashSparks[0], SLASH_SPARK_ROWS * SLASH_SPARK_COUNT), 0);
  EXPECT_EQ(LiveCount(gBurstEffects, BURST_EFFECT_COUNT), 0);
  EXPECT_EQ(gBurstEffects[0].x, 738);  // arrow bursts fade where they are
}

}  // namespace
