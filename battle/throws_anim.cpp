// The thrown fighter's animation record: ageing and drawing from the throw
// sprite sheets.
#include <cstdint>

#include "app/sprites.h"
#include "app/truncate.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/resources.h"
#include "battle/tables.h"
#include "battle/throws.h"

namespace {

// How each throw kind is shown: its row of the throw table, the update at
// which its record ends, the drawn size and the x shift used when the
// thrower faces left.
struct ThrowKindLook {
  int32_t kind;
  int32_t row;
  int32_t endTimer;
  int32_t size;
  int32_t leftShift;
};

constexpr ThrowKindLook kThrowKindLooks[] = {
    {THROW_KIND_ARKEL_ARKEL, 0, 27, 288, 0},
    {THROW_KIND_ARKEL_MIRUN, 1, 27, 400, -122},
    {THROW_KIND_MIRUN_ARKEL, 20, 23, 400, 50},
    {THROW_KIND_MIRUN_MIRUN, 21, 23, 400, 80},
};

// The look of a kind, or null for a kind no throw makes.
const ThrowKindLook* LookOf(int32_t kind) {
  for (const ThrowKindLook& look : kThrowKindLooks) {
    if (look.kind == kind) return &look;
  }
  return nullptr;
}

}  // namespace

void AgeThrowAnims() {
  for (EffectRecord& anim : gThrowAnims) {
    if (anim.timer <= 0) continue;
    if (anim.timer < INT32_MAX) anim.timer += 1;
    const ThrowKindLook* look = LookOf(anim.kind);
    if (look != nullptr && anim.timer == look->endTimer) anim.timer = 0;
  }
}

void DrawThrows() {
  for (int32_t thrown = 0; thrown < 2; thrown++) {
    const EffectRecord& anim = gThrowAnims[thrown];
    if (anim.timer <= 0) continue;
    const ThrowKindLook* look = LookOf(anim.kind);
    if (look == nullptr) continue;

    // The thrown fighter follows the thrower's current place and move frame.
    const Fighter& thrower = gFighters[1 - thrown];
    const int32_t tick = thrower.moveFrame;
    if (tick < 0 || tick >= THROW_TICKS) continue;
    const int32_t cell = ThrowAt(THROW_CELL, look->row, tick);
    if (cell < 0 || cell >= THROW_SPRITE_COUNT) continue;
    const int32_t xo = ThrowAt(THROW_X, look->row, tick);
    const int32_t yo = ThrowAt(THROW_Y, look->row, tick);
    const int32_t image = ThrowSpriteAt(gFighters[thrown].colourVariant, cell);

    const int32_t x = TruncateToInt(thrower.x);
    const int32_t y = TruncateToInt(thrower.y);
    const int32_t size = look->size;
    if (anim.facing == 1) {
      DrawWorldSpriteWithShadow(x + xo, y + yo, x + xo + size, y + yo + size, image, 1, 1);
    } else {
      const int32_t left = x - xo + look->leftShift;
      DrawWorldSpriteWithShadow(left, y + yo, left + size, y + yo + size, image, 1, 0);
    }
  }
}
