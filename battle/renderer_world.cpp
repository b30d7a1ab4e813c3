// What moves in the world around the fighters: the landing dust, mirun's
// small circle, the projectiles and the bursts they leave, the super auras and
// mirun's summoning circle.
#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/renderer_steps.h"
#include "battle/resources.h"
#include "platform/kit.h"

namespace battle_draw {

namespace {

// Dust cells 61..64, picked by timer / 2 % 4: a timer of 5 gives 2, so image 63.
constexpr int32_t IMG_DUST = 61;     // + cell 0..3
constexpr int32_t IMG_SWORD = 73;
constexpr int32_t IMG_AURA_BURST = 74;  // + cell 0..4
constexpr int32_t IMG_AURA_LATE = 76;   // + cell 0..2
constexpr int32_t IMG_AURA_RING = 79;
constexpr int32_t IMG_AURA_FLASH = 80;
constexpr int32_t IMG_SMALL_CIRCLE = 110;
constexpr int32_t IMG_CHAIN = 111;

constexpr int32_t MOVE_SMALL_CIRCLE = 15;
constexpr int32_t MOVE_SUMMONING_CIRCLE = 17;
// The summoning circle forms before this frame and turns after it; on frame 32 itself neither
// branch draws.
constexpr int32_t SUMMONING_TURN_FRAME = 32;

// p must be 0 or 1; every caller loops over exactly those two.
bool IsMirun(int32_t p) { return gFighters[p].character == CHARACTER_MIRUN; }

// The box runs from the truncated position to position plus size. Every additive draw is followed
// by a reset to BLEND_NONE, so the next step starts from plain drawing.
void DrawProjectile(const Projectile& shot) {
  const int32_t x = TruncateToInt(shot.x);
  const int32_t y = TruncateToInt(shot.y);
  const int32_t mirror = shot.facing;
  const int32_t x2 = x + shot.width;
  const int32_t y2 = y + shot.height;
  // Two cells alternating every four ages: ages 0..3 give cell 0, 4..7 cell 1, 8..11 cell 0 again.
  const int32_t cell = shot.age / 4 % 2;
  switch (shot.kind) {
    case PROJ_SWORD:
      DrawWorldSpriteCentred(x, y, x2, y2, SceneImageAt(IMG_SWORD), 1, mirror);
      break;
    case PROJ_ARROW:
    case PROJ_VOLLEY_ARROW:
      kit::SetDrawBlend(BLEND_ADD, 255);
      DrawWorldSpriteCentred(x, y, x2, y2, CellAt(gArrowImages, cell), 1, mirror);
      kit::SetDrawBlend(BLEND_NONE, 0);
      break;
    case PROJ_DIAG_ARROW:
      kit::SetDrawBlend(BLEND_ADD, 255);
      DrawWorldSpriteCentred(x, y, x2, y2, CellAt(gDiagArrowImages, cell), 1, mirror);
      kit::SetDrawBlend(BLEND_NONE, 0);
      break;
    case PROJ_BIG_ARROW:
      kit::SetDrawBlend(BLEND_ADD, 255);
      DrawWorldSpriteCentred(x, y, x2, y2, CellAt(gBigArrowImages, cell), 1, mirror);
      // The glow trails behind the arrow's head.
      if (shot.facing == 0) {
        // Both branches draw the same 256 by 256 box from y - 55 to y + 201; facing 0 it starts
        // 152 left of the arrow, otherwise at the arrow's x.
        DrawWorldSpriteCentred(x - 152, y - 55, x + 104, y + 201, CellAt(gBigArrowGlowImages, cell),
                               1, mirror);
      } else {
        DrawWorldSpriteCentred(x, y - 55, x + 256, y + 201, CellAt(gBigArrowGlowImages, cell), 1,
                               mirror);
      }
      kit::SetDrawBlend(BLEND_NONE, 0);
      break;
    case PROJ_FALLING_ARROW:
      // An arrow image turned to point down: its size is given height first.
      kit::SetDrawBlend(BLEND_ADD, 255);
      DrawTurnedSpriteZoomed(x, y, shot.height, shot.width, 0, 90, CellAt(gArrowImages, cell), 1,
                             0);
      kit::SetDrawBlend(BLEND_NONE, 0);
      break;
    case PROJ_CHAIN:
      DrawWorldSpriteCentred(x, y, x2, y2, SceneImageAt(IMG_CHAIN), 1, mirror);
      break;
    case PROJ_BEAM:
      kit::SetDrawBlend(BLEND_ADD, 255);
      // The beam ignores the shot's width and height and always fills 720 by 480; its three cells
      // cycle by age / 4 % 3, so age 10 gives cell 2.
      DrawWorldSpriteCentred(x, y, x + 720, y + 480, CellAt(gBeamImages, shot.age / 4 % 3), 1,
                             mirror);
      kit::SetDrawBlend(BLEND_NONE, 0);
      break;
    // Any other kind draws nothing.
    default:
      break;
  }
}

}  // namespace

void DrawLandingDust() {
  for (const EffectRecord& e : gDustEffects) {
    // A timer of 0 or less marks an unused record.
    if (e.timer <= 0) continue;
    DrawWorldSprite(e.x, e.y, e.x + 240, e.y + 240, SceneImageAt(IMG_DUST + e.timer / 2 % 4), 1, 0);
  }
}

void DrawSmallCircles() {
  for (int32_t p = 0; p < 2; ++p) {
    if (!IsMirun(p)) continue;
    const Fighter& f = gFighters[p];
    // The blend is switched for every Mirun fighter, even when no circle is drawn, and reset at
    // the end of each pass.
    kit::SetDrawBlend(BLEND_ADD, 255);
    // The test is on the move id alone: a move cut short keeps its circle.
    if (f.moveId == MOVE_SMALL_CIRCLE) {
      // The circle sits on the sprite's left edge facing right and its right edge facing left, 300
      // below y; it turns 10 degrees a move frame, so frame 40 gives 400 % 360 = 40.
      const int32_t cx = f.facingLeft == 0 ? TruncateToInt(f.x)
                                           : TruncateToInt(f.x + static_cast<float>(f.spriteWidth));
      const int32_t cy = TruncateToInt(f.y + 300.0f);
      DrawTurnedSprite(cx, cy, 128, 128, 45, f.moveFrame * 10 % 360, SceneImageAt(IMG_SMALL_CIRCLE),
                       1, 0);
    }
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawProjectiles() {
  for (const Projectile& shot : gProjectiles) {
    // Only live shots are drawn, so DrawProjectile never sees an age of 0 or less.
    if (shot.age > 0) DrawProjectile(shot);
  }
}

void DrawProjectileBursts() {
  for (const EffectRecord& e : gBurstEffects) {
    if (e.timer <= 0) continue;
    // The sword turns 40 degrees a tick inside a 60 by 60 box, its corner 30 in from the record:
    // timer 10 gives 400 % 360 = 40.
    if (e.kind == PROJ_SWORD) {
      // The spent sword spins as it falls.
      DrawTurnedSpriteZoomed(e.x + 30, e.y + 30, 60, 60, 0, e.timer * 40 % 360,
                             SceneImageAt(IMG_SWORD), 1, e.facing);
    } else if (e.kind >= PROJ_ARROW && e.kind <= PROJ_FALLING_ARROW) {
      kit::SetDrawBlend(BLEND_ADD, 255);
      // The remains cell is timer / 4, so from timer 20 on CellAt gives -1 and nothing shows.
      DrawTurnedSpriteZoomed(e.x, e.y, 200, 200, 0, 0, CellAt(gArrowRemainImages, e.timer / 4), 1,
                             e.facing);
      kit::SetDrawBlend(BLEND_NONE, 0);
    }
    // A spent chain or beam leaves nothing to see.
  }
}

void DrawSuperAuras() {
  for (int32_t p = 0; p < 2; ++p) {
    const EffectRecord& a = gSuperAuras[p];
    const int32_t t = a.timer;
    // Timers of 0 or 1 draw nothing, so the flash below shows only for timers 2..9.
    if (t <= 1) continue;
    // The ring grows and turns with the timer: t = 10 gives size 180 and a turn of 200 degrees.
    const int32_t size = t * 8 + 100;
    const int32_t turn = t * 20 % 360;
    kit::SetDrawBlend(BLEND_ADD, 255);
    DrawTiltedSprite(a.x, a.y, size, size, turn, 0, SceneImageAt(IMG_AURA_RING), 1, a.facing);
    DrawTurnedSprite(a.x, a.y, size, size, turn, 0, SceneImageAt(IMG_AURA_RING), 1, a.facing);
    if (t < 10) DrawTurnedSprite(a.x, a.y, 640, 640, 0, 0, SceneImageAt(IMG_AURA_FLASH), 1, a.facing);
    // Past timer 19 the three late cells cycle, otherwise the five burst cells: t = 24 gives 76 +
    // 0, t = 12 gives 74 + 3.
    const int32_t burst =
        t > 19 ? SceneImageAt(IMG_AURA_LATE + t / 4 % 3) : SceneImageAt(IMG_AURA_BURST + t / 4 % 5);
    // Drawn twice in the same place, so under additive blending its light adds twice.
    DrawTurnedSprite(a.x, a.y, 400, 400, 0, 0, burst, 1, 0);
    DrawTurnedSprite(a.x, a.y, 400, 400, 0, 0, burst, 1, 0);
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

void DrawSummoningCircles() {
  for (int32_t p = 0; p < 2; ++p) {
    const Fighter& f = gFighters[p];
    if (!IsMirun(p) || f.moveId != MOVE_SUMMONING_CIRCLE) continue;
    const int32_t m = f.moveFrame;
    // The circle stands in front of the fighter.
    const int32_t cx = f.facingLeft == 0 ? TruncateToInt(f.x + 420.0f) : TruncateToInt(f.x + 60.0f);
    const int32_t cy = TruncateToInt(f.y + 320.0f);
    kit::SetDrawBlend(BLEND_ADD, 255);
    if (m < SUMMONING_TURN_FRAME) {
      // The circle forming.
      DrawTurnedSpriteZoomed(cx, cy, 320, 320, 45, 0, CellAt(gCircleImages, m / 4 % 8), 1, 0);
    } else if (m > SUMMONING_TURN_FRAME) {
      // The circle turning.
      DrawTurnedSpriteZoomed(cx, cy, 320, 320, 45, m * 10 % 360, CellAt(gCircleImages, 7), 1, 0);
    }
    kit::SetDrawBlend(BLEND_NONE, 0);
  }
}

}  // namespace battle_draw
