/*
 * Puts the renderer's globals and image tables into a known state before each test and narrows the
 * kit's draw log to image draws. SetUp resets the kit, runs it headless on a manual clock, clears
 * the battle globals, fills every image table with consecutive handles, and only then turns on and
 * empties the draw log, so that nothing from set-up is recorded. Draw then logs one DrawBattle
 * frame, and DrawsOf and IsDefaultState filter and check those records.
 */
#include "renderer_fixture.h"

#include <cstring>

#include "app/fps.h"
#include "app/shell.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/renderer.h"
#include "battle/resources.h"
#include "battle/tables.h"

namespace {

// Clears the whole object byte by byte, so an array of plain records comes back with every field,
// float or integer, at zero.
template <typename T>
void Zero(T& object) {
  std::memset(&object, 0, sizeof object);
}

// Cell i gets base + i: with base 2000 and N = 3 the cells hold 2000, 2001 and 2002, so a draw's
// graph tells both the table and the cell.
template <std::size_t N>
void Fill(int32_t (&cells)[N], int32_t base) {
  for (std::size_t i = 0; i < N; ++i) cells[i] = base + static_cast<int32_t>(i);
}

}  // namespace

void ResetBattleGlobals() {
  Zero(gFighters);
  Zero(gThrowTable);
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
  gCameraX = 0.0f;
  gCameraY = 0.0f;
  gShakeX = 0;
  gShakeY = 0;
  gSuperFreeze = 0;
  gRoundIntroTimer = 0;
  gKoTimer = 0;
  gDownBannerTimer = 0;
  gLaunchOverlayAlpha = 0;
  gHudBlink = 0;
  gBackdropScroll = 0;
  // Unlike the other globals, this one rests at 16 rather than zero.
  gScreenBits = 16;
  gFade = 0;
  gFpsLastTime = 0;
  gFpsFrameCount = 0;
  gFpsTens = 0;
  gFpsOnes = 0;
  // Zero cleared the fighters too, so life and sprite size are restored after it; a zero-sized
  // sprite would place everything drawn from the fighter differently.
  for (Fighter& f : gFighters) {
    f.life = 20000.0f;
    f.maxLife = 20000.0f;
    f.spriteWidth = 288;
    f.spriteHeight = 320;
  }
}

void FillMadeUpHandles() {
  Fill(gSceneImages, SCENE_BASE);
  Fill(gArrowImages, ARROW_BASE);
  Fill(gArrowRemainImages, ARROW_REMAIN_BASE);
  Fill(gLaunchFlash1Images, LAUNCH_FLASH1_BASE);
  Fill(gDiagArrowImages, DIAG_ARROW_BASE);
  Fill(gLaunchFlash2Images, LAUNCH_FLASH2_BASE);
  Fill(gBigArrowImages, BIG_ARROW_BASE);
  Fill(gBigArrowGlowImages, BIG_ARROW_GLOW_BASE);
  Fill(gCircleImages, CIRCLE_BASE);
  Fill(gBeamImages, BEAM_BASE);
  Fill(gFpsDigitImages, FPS_DIGIT_BASE);
  // Both players' throw tables get the same handles, so a throw sprite's graph does not tell which
  // player's table it came from.
  Fill(gThrowSprites[0], THROW_SPRITE_BASE);
  Fill(gThrowSprites[1], THROW_SPRITE_BASE);
}

void RendererTest::SetUp() {
  kit::testing::ResetKit();
  kit::testing::UseHeadless(true);
  kit::testing::UseManualClock(0);
  ResetBattleGlobals();
  FillMadeUpHandles();
  kit::testing::EnableDrawLog(true);
  kit::testing::ClearDrawLog();
}

void RendererTest::TearDown() { kit::testing::ResetKit(); }

// The log is cleared first so only this frame's calls remain; of them, only the Extend and Modi
// kinds are kept as image draws.
std::vector<DrawCall> RendererTest::Draw() {
  kit::testing::ClearDrawLog();
  DrawBattle();
  std::vector<DrawCall> draws;
  for (const DrawCall& call : kit::testing::DrawLog()) {
    if (call.kind == kit::testing::DrawKind::Extend || call.kind == kit::testing::DrawKind::Modi)
      draws.push_back(call);
  }
  return draws;
}

std::vector<DrawCall> DrawsOf(const std::vector<DrawCall>& draws, int32_t graph) {
  std::vector<DrawCall> found;
  for (const DrawCall& call : draws) {
    if (call.graph == graph) found.push_back(call);
  }
  return found;
}

// True for no blending, weight 0, a white tint and a clip rectangle covering the whole 640 x 480
// screen.
bool IsDefaultState(const DrawCall& call) {
  return call.blendMode == 0 && call.blendWeight == 0 && call.tint[0] == 255 &&
         call.tint[1] == 255 && call.tint[2] == 255 && call.clip[0] == 0 && call.clip[1] == 0 &&
         call.clip[2] == 640 && call.clip[3] == 480;
}
