// The order of DrawBattle's steps, the stage, and the draw state it leaves.
#include <algorithm>
#include <cstring>
#include <set>

#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/renderer.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "battle/throws.h"
#include "app/shell.h"
#include "platform/kit.h"
#include "renderer_fixture.h"

namespace {

bool InScene(const DrawCall& c, int32_t from, int32_t to) {
  return c.graph >= Scene(from) && c.graph <= Scene(to);
}
bool InCells(const DrawCall& c, int32_t base, int32_t count) {
  return c.graph >= base && c.graph < base + count;
}

// Made-up sprite cells of both players, pose p of player q at base + 500 q + p.
constexpr int32_t FIGHTER_SPRITE_BASE = 5000;

// The step of the picture that made a draw, numbered as DrawBattle runs
// them; -1 for a draw no step should make.
int StepOf(const DrawCall& c) {
  const bool blackTint = c.tint[0] == 0 && c.tint[1] == 0 && c.tint[2] == 0;
  if (c.graph == Scene(1)) {
    if (!blackTint) return 1;         // far backdrop
    return c.trans == 0 ? 26 : 29;    // letterbox, fade
  }
  if (InScene(c, 0, 0) || InScene(c, 32, 32)) return 1;
  if (InScene(c, 40, 41)) return 2;
  if (InScene(c, 3, 4)) return 3;
  if (InScene(c, 2, 2) || InScene(c, 101, 102)) return 4;
  if (InScene(c, 16, 21)) return 5;
  if (InScene(c, 61, 64)) return 6;
  if (InCells(c, THROW_SPRITE_BASE, 300)) return 7;
  if (InScene(c, 110, 110)) return 8;
  if (InCells(c, FIGHTER_SPRITE_BASE, 2 * FIGHTER_SPRITE_COUNT)) return 9;
  if (InScene(c, 73, 73) || InScene(c, 111, 111) || InCells(c, ARROW_BASE, 2) ||
      InCells(c, DIAG_ARROW_BASE, 2) || InCells(c, BIG_ARROW_BASE, 2) ||
      InCells(c, BIG_ARROW_GLOW_BASE, 2) || InCells(c, BEAM_BASE, 3))
    return 10;
  if (InCells(c, ARROW_REMAIN_BASE, 5)) return 11;
  if (InScene(c, 74, 80)) return 12;
  if (InCells(c, CIRCLE_BASE, 8)) return 13;
  if (InCells(c, LAUNCH_FLASH1_BASE, 4) || InCells(c, LAUNCH_FLASH2_BASE, 4)) return 14;
  if (InScene(c, 89, 94)) return 15;
  if (InScene(c, 65, 68)) return 16;
  if (InScene(c, 69, 72)) return 17;
  if (InScene(c, 25, 30)) return 18;
  if (InScene(c, 112, 120)) return 19;
  if (InScene(c, 8, 13)) return 20;
  if (InScene(c, 95, 98)) return 21;
  if (InScene(c, 15, 15)) return 22;
  if (InScene(c, 81, 88) || InScene(c, 103, 109)) return 23;
  if (InScene(c, 100, 100)) return 24;
  if (InScene(c, 99, 99)) return 25;
  if (InScene(c, 5, 7)) return 26;
  if (InScene(c, 50, 60)) return 27;
  if (InCells(c, FPS_DIGIT_BASE, 10)) return 28;
  return -1;
}

// Something for every step to draw. Player 0 is mirun in its small-circle
// move; player 1 is mirun summoning, or dashing when `dashing`. Every move
// row shows pose 0, so both fighters draw a sprite.
void FillBusyBattle(bool dashing) {
  std::memset(gAnimTable, 0, sizeof gAnimTable);
  for (int32_t p = 0; p < 2; ++p) {
    for (int32_t pose = 0; pose < FIGHTER_SPRITE_COUNT; ++pose) {
      gFighterSprites[p][pose] = FIGHTER_SPRITE_BASE + p * FIGHTER_SPRITE_COUNT + pose;
    }
  }
  gScreenBits = 32;
  gSuperFreeze = 20;
  gSuperAuras[0] = {400, 500, 12, 0, 0};
  gLaunchOverlayAlpha = 100;
  for (int p = 0; p < 2; ++p) {
    Fighter& f = gFighters[p];
    f.character = CHARACTER_MIRUN;
    f.spriteWidth = 480;
    f.spriteHeight = 448;
    f.life = 9000.0f;
    f.maxLife = 18000.0f;
    f.stocks = 2;
    f.style = p;
    f.gauge = 120.0f;
    f.x = 200.0f + 400.0f * static_cast<float>(p);
    f.y = 482.0f;
    f.moveFrame = 6;
  }
  gFighters[0].moveId = 15;
  gFighters[1].moveId = dashing ? 20 : 17;
  gProjectiles[0] = Projectile{};
  gProjectiles[0].kind = PROJ_SWORD;
  gProjectiles[0].age = 3;
  gProjectiles[0].width = 100;
  gProjectiles[0].height = 50;
  gProjectiles[1].kind = PROJ_ARROW;
  gProjectiles[1].age = 5;
  gBurstEffects[0] = {300, 300, 3, 0, PROJ_ARROW};
  gDustEffects[0] = {100, 700, 1, 0, 0};
  gLaunchFlashes[0] = {100, 400, 1, 0, 1};
  gImpactEffects[0] = {100, 400, 1, 0, 0};
  gAirDashTrails[0] = {100, 400, 1, 0, 0};
  gSlashSparks[3][0] = {100, 400, 1, 0, 0};
  gGuardCancelFlashes[0] = {100, 400, 2, 0, 0};
  gGuardSparks[0] = {100, 400, 1, 0, 0};
  gJustDefendSparks[0] = {100, 400, 1, 1, 0};
  gThrowAnims[1] = {0, 0, 1, 0, THROW_KIND_ARKEL_ARKEL};
  gKoTimer = 50;
  gDownBannerTimer = 20;
  gRoundIntroTimer = 100;
  gHitCounterDisplays[0].shownCount = 5;
  gFade = 100;
}

class DrawOrderTest : public RendererTest {};

TEST_F(DrawOrderTest, StepsDrawInTheirFixedOrder) {
  for (bool dashing : {false, true}) {
    SCOPED_TRACE(dashing ? "player 1 dashing" : "player 1 summoning");
    ResetBattleGlobals();
    FillBusyBattle(dashing);
    const auto draws = Draw();
    std::vector<int> steps;
    for (const DrawCall& c : draws) steps.push_back(StepOf(c));
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
    // Every step (but the circle or the dash trail, whichever player 1 is
    // not doing) made at least one draw.
    std::set<int> expected;
    for (int s = 1; s <= 29; ++s) expected.insert(s);
    expected.erase(dashing ? 13 : 17);
    EXPECT_EQ(std::set<int>(steps.begin(), steps.end()), expected);
  }
}

// No step leaks its blend, tint or clip into the next: with every step
// drawing, the unblended elements come out with blend none, only the stage,
// letterbox, fade and the thrown and standing fighters' reflections are
// tinted, and only the bars, gauges and counter digits are clipped.
TEST_F(DrawOrderTest, NoStepLeaksItsDrawState) {
  FillBusyBattle(false);
  const std::set<int> unblended = {1, 3, 4, 5, 6, 23, 24, 25, 28};
  const std::set<int> tinted = {1, 7, 9, 26, 29};
  const std::set<int> clipped = {5, 23, 27};
  for (const DrawCall& c : Draw()) {
    const int step = StepOf(c);
    SCOPED_TRACE(testing::Message() << "step " << step << " image " << c.graph);
    if (unblended.count(step) || c.graph == Scene(73)) {
      EXPECT_EQ(c.blendMode, 0);
    }
    if (!tinted.count(step)) {
      EXPECT_EQ(c.tint[0], 255);
    }
    if (!clipped.count(step) || c.graph == Scene(60)) {
      EXPECT_EQ((std::vector<int>{c.clip[0], c.clip[1], c.clip[2], c.clip[3]}),
                (std::vector<int>{0, 0, 640, 480}));
    }
  }
}

TEST_F(DrawOrderTest, LeavesBlendTintAndClipAtDefault) {
  FillBusyBattle(false);
  DrawBattle();
  kit::testing::ClearDrawLog();
  kit::DrawExtendGraph(0, 0, 1, 1, Scene(0), 1);
  ASSERT_EQ(kit::testing::DrawLog().size(), 1u);
  EXPECT_TRUE(IsDefaultState(kit::testing::DrawLog()[0]));
}

// A quiet battle draws only stage, HUD, life bars, gauges and the frame
// counter, each without blend, tint or clip except the bars' own clips.
TEST_F(DrawOrderTest, QuietBattleDrawsOnlyTheStandingPicture) {
  gFighters[0].stocks = 0;
  gFighters[1].stocks = 0;
  gFighters[0].character = -1;  // no fighter sprites: neither character draws
  gFighters[1].character = -1;
  const auto draws = Draw();
  std::vector<int32_t> graphs;
  for (const DrawCall& c : draws) graphs.push_back(c.graph);
  const std::vector<int32_t> expected = {
      Scene(1),  Scene(0),  Scene(2),  Scene(101), Scene(102), Scene(16),      Scene(16),
      Scene(81), Scene(82), Scene(81), Scene(82),  FPS_DIGIT_BASE, FPS_DIGIT_BASE};
  EXPECT_EQ(graphs, expected);
  for (const DrawCall& c : draws) {
    if (c.graph == Scene(16) || c.graph == Scene(82)) continue;
    EXPECT_TRUE(IsDefaultState(c)) << c.graph;
  }
}

TEST_F(DrawOrderTest, ScrollingLayerOnlyOnA32BitScreen) {
  gCameraY = 301.0f;
  gBackdropScroll = 300;
  for (int bits : {16, 32}) {
    SCOPED_TRACE(bits);
    gScreenBits = bits;
    const auto draws = Draw();
    const auto layer = DrawsOf(draws, Scene(32));
    if (bits == 16) {
      EXPECT_TRUE(layer.empty());
      continue;
    }
    ASSERT_EQ(layer.size(), 2u);
    EXPECT_EQ((std::vector<int>{layer[0].x[0], layer[0].y[0], layer[0].x[1], layer[0].y[1]}),
              (std::vector<int>{300, -301, 1580, 659}));
    EXPECT_EQ((std::vector<int>{layer[1].x[0], layer[1].x[1]}), (std::vector<int>{-980, 300}));
  }
  // The far backdrop moves at half the camera's vertical speed.
  const auto backdrop = DrawsOf(Draw(), Scene(1));
  ASSERT_EQ(backdrop.size(), 1u);
  EXPECT_EQ(backdrop[0].y[0], 150 - 301);
}

TEST_F(DrawOrderTest, SuperFreezeTintsOnlyTheStage) {
  gScreenBits = 32;
  gSuperFreeze = 5;
  // No fighter sprites: their floor reflections are black by their own tint.
  gFighters[0].character = -1;
  gFighters[1].character = -1;
  const auto draws = Draw();
  for (const DrawCall& c : draws) {
    const bool stage = c.graph == Scene(0) || c.graph == Scene(1) || c.graph == Scene(32);
    EXPECT_EQ(c.tint[0], stage ? 0 : 255) << c.graph;
    EXPECT_EQ(c.tint[2], stage ? 150 : 255) << c.graph;
  }
}

}  // namespace
