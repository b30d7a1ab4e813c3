// Mirun's script inside whole battle frames: the beam super's freeze, which
// the driver runs through while carrying the move's frame on, and a dive cut
// short by a hit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/input.h"
#include "battle/battle_start.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/driver.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "platform/testing.h"

namespace {

namespace kt = kit::testing;

constexpr int MIRUN = 1;

int SoundHandle(int slot) { return 5000 + slot; }

class MirunBattleFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kt::ResetKit();
    kt::UseHeadless(true);
    kt::SkipDrawing(true);  // these tests read the draw log, not the picture
    kt::UseManualClock(1000);
    root_ = std::filesystem::temp_directory_path() /
            ("mirun_script_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_);
    kt::SetFileRoot(root_.string());
    ASSERT_EQ(kit::InitializeKit(), 0);

    std::memset(gFighters, 0, sizeof gFighters);
    std::memset(gPlayerInput, 0, sizeof gPlayerInput);
    std::memset(gMoveRequests, 0, sizeof gMoveRequests);
    std::memset(gProjectiles, 0, sizeof gProjectiles);
    std::memset(gSuperAuras, 0, sizeof gSuperAuras);
    for (int i = 0; i < SOUND_COUNT; ++i) gSounds[i] = SoundHandle(i);
    for (int p = 0; p < 2; ++p) {
      for (int i = 0; i < VOICE_SLOT_COUNT; ++i) gVoices[p][i] = 7000 + 100 * p + i;
    }
    // No data files: the tables stay empty, so every move row shows pose 0
    // and no move ends by itself.
    gFighters[0].character = CHARACTER_ARKEL;
    gFighters[MIRUN].character = CHARACTER_MIRUN;
    InitBattle();
    for (Fighter& f : gFighters) f.airborne = 0;
    gRoundIntroTimer = 0;
  }

  void TearDown() override {
    kit::ShutdownKit();
    kt::ResetKit();
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // One battle frame; how often gSounds entry `slot` played in it.
  static int FrameCountingSound(int slot) {
    kt::ClearSoundLog();
    UpdateBattle();
    int count = 0;
    for (const auto& call : kt::SoundLog()) count += call.handle == SoundHandle(slot);
    return count;
  }

  static const Projectile* Beam() {
    for (const Projectile& p : gProjectiles) {
      if (p.age > 0 && p.kind == PROJ_BEAM) return &p;
    }
    return nullptr;
  }

  std::filesystem::path root_;
};

TEST_F(MirunBattleFrameTest, BeamComesInTheFirstUpdateAfterTheFreeze) {
  Fighter& mirun = gFighters[MIRUN];
  mirun.facingLeft = 1;  // faces player 0, on its left
  mirun.moveId = 17;
  mirun.moveFrame = 1;

  int superFrame = 0;
  int beamFrame = 0;
  for (int frame = 1; frame <= 50 && beamFrame == 0; ++frame) {
    if (FrameCountingSound(6) == 1) superFrame = frame;
    if (Beam() != nullptr) {
      beamFrame = frame;
      EXPECT_EQ(kt::SoundLog().back().handle, SoundHandle(26));
    }
    if (frame == superFrame + 32 - 1 && superFrame > 0) {
      // The last frame of the freeze: the driver has carried the frame to 32
      // and the fighters have not moved since the super started.
      EXPECT_EQ(mirun.moveFrame, 32);
      EXPECT_GT(gSuperAuras[MIRUN].timer, 0);
      EXPECT_EQ(gHitStop, 1);
    }
  }
  EXPECT_EQ(superFrame, 4) << "the script sees frame 4 in the fourth update";
  EXPECT_EQ(beamFrame, superFrame + 33);
  EXPECT_EQ(gSuperAuras[MIRUN].timer, 0) << "the aura ends with the freeze";
  EXPECT_EQ(gSuperAuras[0].timer, 0);
  ASSERT_NE(Beam(), nullptr);
  EXPECT_EQ(Beam()->owner, MIRUN);
  EXPECT_EQ(Beam()->x, mirun.x - 440);
  EXPECT_EQ(Beam()->y, mirun.y + 60);
  EXPECT_EQ(Beam()->age, 2) << "stepped by the pool in the frame it was spawned";
  EXPECT_EQ(mirun.moveFrame, 33);
}

TEST_F(MirunBattleFrameTest, DiveCutShortByAHitSwishesOnceMore) {
  Fighter& mirun = gFighters[MIRUN];
  mirun.airborne = 1;
  mirun.y -= 300.0f;
  mirun.moveId = 27;
  mirun.moveFrame = 4;
  mirun.hitStun = 10;
  mirun.hitReaction = 3;

  EXPECT_EQ(FrameCountingSound(9), 0);  // frame 4, then the stun ends the move
  EXPECT_EQ(mirun.moveFrame, 0);
  EXPECT_EQ(mirun.moveId, 27);

  mirun.vy = 12.0f;
  EXPECT_EQ(FrameCountingSound(9), 1) << "frame 0 counts as a third frame";
  EXPECT_EQ(mirun.moveId, 0) << "the idle move timer drops the id";

  EXPECT_EQ(FrameCountingSound(9), 0);
  EXPECT_EQ(FrameCountingSound(9), 0);
}

}  // namespace
