// The stage with its far backdrop and scrolling layer, the launch overlay and
// the super cut-ins.
#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/renderer_steps.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace battle_draw {

namespace {

constexpr int32_t IMG_STAGE = 0;
constexpr int32_t IMG_FAR_BACKDROP = 1;
constexpr int32_t IMG_CUT_IN = 3;  // + player
constexpr int32_t IMG_SCROLL_LAYER = 32;
constexpr int32_t IMG_LAUNCH_OVERLAY = 40;  // + cell 0..1

constexpr int32_t STAGE_WIDTH = 1280;
constexpr int32_t STAGE_HEIGHT = 960;

}  // namespace

void DrawStage() {
  // The whole stage goes blue while a super freezes the fight.
  if (gSuperFreeze > 0) kit::SetDrawTint(0, 0, 150);
  // The far backdrop scrolls at half the camera's vertical speed.
  const int32_t backdropY = TruncateToInt(gCameraY / 2.0f);
  DrawWorldSprite(0, backdropY, STAGE_WIDTH, backdropY + STAGE_HEIGHT,
                  SceneImageAt(IMG_FAR_BACKDROP), 1, 0);
  DrawWorldSprite(0, 0, STAGE_WIDTH, STAGE_HEIGHT, SceneImageAt(IMG_STAGE), 1, 0);
  // The scrolling layer exists only on a 32-bit screen; on 16 bits its entry
  // holds whatever an earlier scene left there.
  if (gScreenBits == 32) {
    const int32_t s = gBackdropScroll;
    DrawWorldSprite(s, 0, s + STAGE_WIDTH, STAGE_HEIGHT, SceneImageAt(IMG_SCROLL_LAYER), 1, 0);
    DrawWorldSprite(s - STAGE_WIDTH, 0, s, STAGE_HEIGHT, SceneImageAt(IMG_SCROLL_LAYER), 1, 0);
  }
  kit::SetDrawTint(255, 255, 255);
}

void DrawLaunchOverlay() {
  if (gLaunchOverlayAlpha <= 0) return;
  kit::SetDrawBlend(BLEND_ADD, gLaunchOverlayAlpha);
  DrawScreenSprite(0, 0, 640, 480, SceneImageAt(IMG_LAUNCH_OVERLAY + gLaunchOverlayAlpha / 4 % 2),
                   1, 0);
  kit::SetDrawBlend(BLEND_NONE, 0);
}

void DrawSuperCutIns() {
  for (int32_t p = 0; p < 2; ++p) {
    const int32_t t = gSuperAuras[p].timer;
    if (t <= 1) continue;
    const int32_t image = SceneImageAt(IMG_CUT_IN + p);
    const bool facingLeft = gFighters[p].facingLeft != 0;
    const int32_t mirror = facingLeft ? 1 : 0;
    if (gSuperFreeze <= 10) {
      // The picture swells as the freeze runs out.
      const int32_t v = (10 - gSuperFreeze) * 10;
      DrawScreenSprite(-v, -v, 640 + v, 480 + v, image, 1, mirror);
    } else if (t >= 10) {
      DrawScreenSprite(0, 0, 640, 480, image, 1, mirror);
    } else {
      // Sliding in from the side the fighter faces away from.
      const int32_t e = (10 - t) * 100;
      if (!facingLeft) {
        DrawScreenSprite(-e, 0, 640 - e, 480, image, 1, mirror);
      } else {
        DrawScreenSprite(e, 0, 640 + e, 480, image, 1, mirror);
      }
    }
  }
}

}  // namespace battle_draw
