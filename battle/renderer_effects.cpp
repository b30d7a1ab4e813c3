// The effect lists: shot flashes, impacts, air-dash and dash trails, slash
// sparks, guard-cancel flashes, guard sparks and just-defend sparks.
#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/renderer_steps.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace battle_draw {

namespace {

// DrawGuardSparks picks the cell as (timer - 1) / 2, so timers 1 and 2 show cell 0 and a timer of
// 12 shows cell 5.
constexpr int32_t IMG_GUARD_SPARK = 8;         // + cell 0..5
constexpr int32_t IMG_DASH_TRAIL = 69;         // + cell 0..3
constexpr int32_t IMG_JUST_DEFEND_SPARK = 95;  // + cell 0..3
// The cell is timer / 2 % 9, so the flash loops: a timer of 18 gives 9 % 9 = 0, back to the first
// cell.
constexpr int32_t IMG_GUARD_CANCEL_FLASH = 112;  // + cell 0..8

// DrawDashTrails draws a trail only while moveId is one of these two moves and moveFrame is above
// 0.
constexpr int32_t MOVE_DASH = 20;
constexpr int32_t MOVE_BACK_DASH = 22;

// Image numbers looked up by the effect's timer through TableImageAt; repeated entries hold one
// image for several timer steps.
constexpr int32_t IMPACT_CELLS[20] = {89, 89, 89, 89, 90, 90, 90, 90, 91, 91,
                                      91, 91, 92, 92, 92, 93, 93, 93, 94, 94};
constexpr int32_t AIR_DASH_TRAIL_CELLS[11] = {65, 65, 66, 66, 67, 67, 67, 68, 68, 68, 68};
constexpr int32_t SLASH_SPARK_CELLS[15] = {25, 25, 25, 26, 26, 26, 27, 27,
                                           27, 28, 28, 29, 29, 30, 30};

}  // namespace

// The cell steps every four timer counts; a record whose kind is neither 1 nor 2 sets and resets
// the blend but draws nothing.
void DrawLaunchFlashes() {
  for (const EffectRecord& e : gLaunchFlashes) {
    if (e.timer <= 0) continue;
    kit::SetDrawBlend(BLEND_ADD, 128);
    if (e.kind == 1) {
      DrawWorldSpriteCentred(e.x, e.y, e.x + 288, e.y + 320, CellAt(gLaunchFlash1Images, e.timer / 4),
                             1, e.facing);
    } else if (e.kind == 2) {
      DrawWorldSpriteCentred(e.x, e.y, e.x + 288, e.y + 320, CellAt(gLaunchFlash2Images, e.timer / 4),
                             1, e.facing);
    }
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawImpacts() {
  for (const EffectRecord& e : gImpactEffects) {
    if (e.timer <= 0) continue;
    kit::SetDrawBlend(BLEND_ADD, 210);
    DrawWorldSpriteCentred(e.x, e.y, e.x + 200, e.y + 200, TableImageAt(IMPACT_CELLS, e.timer), 1, 0);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawAirDashTrails() {
  for (const EffectRecord& e : gAirDashTrails) {
    if (e.timer <= 0) continue;
    kit::SetDrawBlend(BLEND_ADD, 128);
    DrawWorldSpriteCentred(e.x, e.y, e.x + 160, e.y + 160, TableImageAt(AIR_DASH_TRAIL_CELLS, e.timer),
                           1, e.facing);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawDashTrails() {
  // Drawn from the fighters' own move state rather than from an effect list.
  for (int32_t p = 0; p < 2; ++p) {
    const Fighter& f = gFighters[p];
    if (f.moveFrame <= 0 || (f.moveId != MOVE_DASH && f.moveId != MOVE_BACK_DASH)) continue;
    // The trail sits behind the fighter's centre: the integer halves of the
    // sprite size added to the float position, the sums truncated.
    const int32_t cx = TruncateToInt(f.x + static_cast<float>(f.spriteWidth / 2));
    const int32_t cy = TruncateToInt(f.y + static_cast<float>(f.spriteHeight / 2));
    // Four cells, four frames each, looping: moveFrame 13 gives 13 / 4 % 4 = 3, and 16 wraps back
    // to 0.
    const int32_t image = SceneImageAt(IMG_DASH_TRAIL + f.moveFrame / 4 % 4);
    const bool left = f.facingLeft != 0;
    kit::SetDrawBlend(BLEND_ADD, 128);
    // The trail is 160 px wide behind the centre and mirrored when facing left; Arkel's is centred
    // on cy, while Mirun's starts at cy and hangs 160 px below it.
    if (f.character == CHARACTER_ARKEL) {
      if (!left) DrawWorldSpriteCentred(cx - 160, cy - 80, cx, cy + 80, image, 1, 0);
      else DrawWorldSpriteCentred(cx, cy - 80, cx + 160, cy + 80, image, 1, 1);
    } else if (f.character == CHARACTER_MIRUN) {
      if (!left) DrawWorldSpriteCentred(cx - 160, cy, cx, cy + 160, image, 1, 0);
      else DrawWorldSpriteCentred(cx, cy, cx + 160, cy + 160, image, 1, 1);
    }
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawSlashSparks() {
  // Entry by entry across the rows: every spark type looks the same.
  for (int32_t i = 0; i < SLASH_SPARK_COUNT; ++i) {
    // Rows are the inner loop, so entry i of every row is drawn before entry i + 1 of any row.
    for (int32_t row = 0; row < SLASH_SPARK_ROWS; ++row) {
      const EffectRecord& e = gSlashSparks[row][i];
      if (e.timer <= 0) continue;
      kit::SetDrawBlend(BLEND_ADD, 255);
      DrawTurnedSpriteZoomed(e.x, e.y, 320, 320, 0, 0, TableImageAt(SLASH_SPARK_CELLS, e.timer), 1,
                             e.facing);
      kit::SetDrawBlend(BLEND_NONE, 0);
    }
  }
}

void DrawGuardCancelFlashes() {
  for (const EffectRecord& e : gGuardCancelFlashes) {
    if (e.timer <= 0) continue;
    kit::SetDrawBlend(BLEND_ADD, 255);
    DrawTurnedSpriteZoomed(e.x, e.y, 400, 400, 0, 0,
                           SceneImageAt(IMG_GUARD_CANCEL_FLASH + e.timer / 2 % 9), 1, e.facing);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawGuardSparks() {
  for (const EffectRecord& e : gGuardSparks) {
    if (e.timer <= 0) continue;
    kit::SetDrawBlend(BLEND_ADD, 225);
    // The 128 px sprite is centred 64 px past the stored corner; Guard spawns it 40 px up and left
    // of the victim's front edge, which puts the centre 24 px right of and below that edge.
    DrawTurnedSpriteZoomed(e.x + 64, e.y + 64, 128, 128, e.facing == 1 ? 60 : 240, 0,
                           SceneImageAt(IMG_GUARD_SPARK + (e.timer - 1) / 2), 1, 0);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawJustDefendSparks() {
  for (const EffectRecord& e : gJustDefendSparks) {
    if (e.timer <= 0) continue;
    // The spark grows more opaque as its timer falls: timer 4 gives 215. Cells step every four
    // counts, so timer 16 shows cell 3.
    kit::SetDrawBlend(BLEND_ADD, 255 - e.timer * 10);
    DrawTurnedSpriteZoomed(e.x, e.y, 200, 200, 0, 0,
                           SceneImageAt(IMG_JUST_DEFEND_SPARK + (e.timer - 1) / 4), 1, e.facing);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

}  // namespace battle_draw
