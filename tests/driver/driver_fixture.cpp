/*
 * Gives each driver test a headless kit with a manual clock and its own temporary file root,
 * clears every battle global the frame loop reads, and fills the sound and voice tables with
 * handles that name each slot in the kit's sound log. StartBattle and StartFighting build on the
 * state SetUp leaves, and Frame and FrameMovedFighters each run one UpdateBattle on top of it.
 * TearDown puts the scene entry points back, because tests may replace them, then shuts the kit
 * down and deletes the file root.
 */
#include "driver_fixture.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "app/input.h"
#include "app/scene_table.h"
#include "app/shell.h"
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

namespace kt = kit::testing;

namespace {

// Clears the object byte by byte over its whole size, so it suits only objects and arrays for
// which all-zero bytes are a usable starting state.
template <typename T>
void Zero(T& object) {
  std::memset(&object, 0, sizeof object);
}

}  // namespace

// Sound slot i becomes 7000 + i and a voice becomes 8000 + 100 * player + slot, so player 1's slot
// 21 is 8121; the two ranges stay apart while SOUND_COUNT is below 1000 and VOICE_SLOT_COUNT below
// 100.
int SoundHandle(int slot) { return 7000 + slot; }
int VoiceHandle(int player, int slot) { return 8000 + 100 * player + slot; }

int Count(const std::vector<int>& sounds, int handle) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), handle));
}

void DriverTest::SetUp() {
  kt::ResetKit();
  kt::UseHeadless(true);
  kt::SkipDrawing(true);  // these tests read the draw log, not the picture
  kt::UseManualClock(1000);
  // The process id and the test name in the directory name keep parallel test processes and
  // successive tests out of each other's files.
  root_ = std::filesystem::temp_directory_path() /
          ("driver_tests_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::create_directories(root_);
  kt::SetFileRoot(root_.string());
  ASSERT_EQ(kit::InitializeKit(), 0);

  Zero(gFighters);
  Zero(gPlayerInput);
  Zero(gPrevButtons);
  Zero(gPrevVertical);
  Zero(gStickDir);
  Zero(gPrevStickDir);
  Zero(gStickHoldFrames);
  Zero(gMotionProgress);
  Zero(gProjectiles);
  Zero(gImpactEffects);
  Zero(gGuardSparks);
  Zero(gSlashSparks);
  Zero(gJustDefendSparks);
  Zero(gAirDashTrails);
  Zero(gLaunchFlashes);
  Zero(gDustEffects);
  Zero(gGuardCancelFlashes);
  Zero(gSuperAuras);
  Zero(gBurstEffects);
  Zero(gThrowAnims);
  Zero(gHitCounterDisplays);
  Zero(gMoveRequests);
  Zero(gPrevGauge);
  Zero(gLastStockLost);
  gCameraX = gCameraY = 0.0f;
  gShakeX = gShakeY = 0;
  gShakeYTimer = 0.0f;
  gHitStop = gSuperFreeze = gRoundIntroTimer = gKoTimer = 0;
  gDownBannerTimer = gLaunchOverlayAlpha = gHudBlink = gBackdropScroll = 0;
  gScene = SCENE_BATTLE;
  gFade = 0;
  // A test may point these at stub functions, so each test starts from the real table again.
  for (int s = 0; s < 4; ++s) gSceneEntryPoints[s] = kSceneEntryPoints[s];

  for (int i = 0; i < SOUND_COUNT; ++i) gSounds[i] = SoundHandle(i);
  for (int p = 0; p < 2; ++p) {
    for (int i = 0; i < VOICE_SLOT_COUNT; ++i) gVoices[p][i] = VoiceHandle(p, i);
  }
}

void DriverTest::TearDown() {
  for (int s = 0; s < 4; ++s) gSceneEntryPoints[s] = kSceneEntryPoints[s];
  kit::ShutdownKit();
  kt::ResetKit();
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

void DriverTest::StartBattle() {
  gFighters[0].character = CHARACTER_ARKEL;
  gFighters[1].character = CHARACTER_MIRUN;
  InitBattle();
}

void DriverTest::StartFighting() {
  StartBattle();
  for (Fighter& f : gFighters) f.airborne = 0;
  gRoundIntroTimer = 0;
}

std::vector<int> DriverTest::Frame() {
  kt::ClearSoundLog();
  UpdateBattle();
  std::vector<int> handles;
  for (const auto& call : kt::SoundLog()) handles.push_back(call.handle);
  return handles;
}

bool DriverTest::FrameMovedFighters() {
  // With the gauge at 0.0f, a fighter update leaves its remembered gauge at 0, so an entry that is
  // still -1 after the frame means that fighter was not updated.
  gPrevGauge[0] = gPrevGauge[1] = -1;
  gFighters[0].gauge = gFighters[1].gauge = 0.0f;
  Frame();
  const bool moved0 = gPrevGauge[0] == 0;
  const bool moved1 = gPrevGauge[1] == 0;
  EXPECT_EQ(moved0, moved1) << "both fighters move in the same frames";
  return moved0;
}
