// A whole battle frame drawn from the stand-in data set: every image the
// renderer picks is one the battle's loaders made.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/fps.h"
#include "app/loaders.h"
#include "app/shell.h"
#include "battle/battle_start.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/renderer.h"
#include "battle/resources.h"
#include "platform/kit.h"
#include "renderer_fixture.h"

namespace {

std::filesystem::path gDataDir;

class StandInFrameTest : public RendererTest {
 protected:
  static void SetUpTestSuite() {
    gDataDir = std::filesystem::temp_directory_path() /
               ("renderer_standin_" + std::to_string(::getpid()));
    std::filesystem::remove_all(gDataDir);
    const std::string command =
        std::string("\"") + STANDIN_TOOL + "\" \"" + gDataDir.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  static void TearDownTestSuite() { std::filesystem::remove_all(gDataDir); }

  void SetUp() override {
    RendererTest::SetUp();
    kit::testing::SetFileRoot(gDataDir.string());
  }
  void TearDown() override {
    kit::ShutdownKit();
    RendererTest::TearDown();
  }

  // The battle's images as the versus scene loads them, then battle start.
  void LoadBattle(int bits, int character0, int character1) {
    kit::SetScreenMode(640, 480, bits, -1);
    ASSERT_EQ(kit::InitializeKit(), 0);
    kit::SetColorKey(0, 255, 0);
    gFighters[0].character = character0;
    gFighters[1].character = character1;
    LoadEncodedDivGraphWithMask("awp\\se\\fps.awp", "awp\\se\\fpsmasu.awp", 10, 10, 1, 8, 6,
                                gFpsDigitImages);
    LoadBattleCommonImages();
    LoadFirstPlayerSprites();
    LoadSecondPlayerSprites();
    InitBattle();
  }
};

// Everything the renderer can show at once, at timers inside each list's life.
void FillBusyBattle() {
  gSuperFreeze = 20;
  gSuperAuras[0] = {700, 600, 12, 0, 0};
  gSuperAuras[1] = {900, 600, 5, 1, 0};
  gLaunchOverlayAlpha = 200;
  gKoTimer = 5;
  gDownBannerTimer = 35;
  gRoundIntroTimer = 170;
  gFade = 265;
  gHitCounterDisplays[0] = {0, 0, 0, 120, 30};
  gHitCounterDisplays[1] = {-100, 0, 10, 9, 0};
  for (int p = 0; p < 2; ++p) {
    gFighters[p].gauge = 300.0f;
    gFighters[p].style = p;
  }
  gFighters[1].moveId = 17;
  gFighters[1].moveFrame = 40;
  const int kinds[] = {PROJ_SWORD, PROJ_ARROW, PROJ_DIAG_ARROW, PROJ_BIG_ARROW,
                       PROJ_VOLLEY_ARROW, PROJ_FALLING_ARROW, PROJ_CHAIN, PROJ_BEAM};
  for (int i = 0; i < 8; ++i) {
    Projectile& shot = gProjectiles[i];
    shot.kind = kinds[i];
    shot.age = 1 + 3 * i;
    shot.x = 500.0f + 40.0f * static_cast<float>(i);
    shot.y = 600.0f;
    shot.width = 128;
    shot.height = 32;
    shot.facing = i % 2;
  }
  gBurstEffects[0] = {600, 600, 5, 0, PROJ_SWORD};
  gBurstEffects[1] = {600, 600, 19, 1, PROJ_ARROW};
  gDustEffects[0] = {600, 700, 7, 0, 0};
  gLaunchFlashes[0] = {600, 600, 15, 1, 1};
  gLaunchFlashes[1] = {600, 600, 1, 0, 2};
  gImpactEffects[0] = {600, 600, 19, 0, 0};
  gAirDashTrails[0] = {600, 600, 10, 1, 0};
  gSlashSparks[6][0] = {600, 600, 14, 1, 0};
  gGuardCancelFlashes[0] = {600, 600, 17, 0, 0};
  gGuardSparks[0] = {600, 600, 12, 1, 0};
  gJustDefendSparks[0] = {600, 600, 16, 1, 0};
}

TEST_F(StandInFrameTest, FullFrameDrawsOnlyLoadedImages) {
  for (auto [character0, character1] : {std::pair{CHARACTER_ARKEL, CHARACTER_MIRUN},
                                        {CHARACTER_MIRUN, CHARACTER_ARKEL}}) {
    SCOPED_TRACE(character0);
    LoadBattle(32, character0, character1);
    FillBusyBattle();
    kit::ClearDrawTarget();
    const auto draws = Draw();
    EXPECT_GT(draws.size(), 60u);
    for (const DrawCall& c : draws) EXPECT_EQ(c.result, 0) << "image " << c.graph;
    // The last frame of the fade is fully black.
    const auto pixels = kit::testing::ReadBackBuffer();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels[240 * 640 + 320], 0xFF000000u);
    kit::ShutdownKit();
  }
}

// On a 16-bit screen the scrolling layer's entry is never loaded; the frame
// still draws only live images.
TEST_F(StandInFrameTest, SixteenBitFrameSkipsTheScrollingLayer) {
  gSceneImages[32] = -1;
  LoadBattle(16, CHARACTER_ARKEL, CHARACTER_ARKEL);
  const auto draws = Draw();
  for (const DrawCall& c : draws) EXPECT_EQ(c.result, 0) << "image " << c.graph;
  // Stage, HUD and the round-start picture are on screen: not all black.
  const auto pixels = kit::testing::ReadBackBuffer();
  ASSERT_FALSE(pixels.empty());
  int lit = 0;
  for (uint32_t p : pixels) lit += (p & 0xFFFFFF) != 0 ? 1 : 0;
  EXPECT_GT(lit, 640 * 480 / 2);
}

}  // namespace
