// The shots, flashes, super starts and the throw landing of arkel's moves.
// Every position is worked out for the fighter's facing as the move places
// it on that side; nothing is mirrored afterwards.
#include <cstdint>

#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/strike.h"
#include "fighters/arkel/move_script.h"
#include "platform/kit.h"

namespace {

constexpr int32_t SUPER_FREEZE_FRAMES = 32;
constexpr int32_t SUPER_SOUND = 6;
constexpr int32_t THROW_LANDING_SOUND = 4;
constexpr int32_t SCREEN_WIDTH = 640;

bool FacesRight(const Fighter& f) { return f.facingLeft == 0; }

// A shot leaving the fighter: x picked by facing, y below the sprite's top,
// horizontal speed +speed facing right and -speed facing left.
void Shoot(int player, int32_t kind, int32_t rightX, int32_t leftX, int32_t yOffset,
           float speed, float vy, int32_t width, int32_t height) {
  const Fighter& f = gFighters[player];
  const bool right = FacesRight(f);
  const float x = f.x + (right ? rightX : leftX);
  SpawnProjectile(player, kind, x, f.y + yOffset, right ? speed : -speed, vy, width, height,
                  f.facingLeft);
}

// The arrow rain asks for more slots than may be free; only an arrow that
// gets a slot rolls its place.
bool ProjectileSlotFree() {
  for (const Projectile& p : gProjectiles) {
    if (p.age == 0) return true;
  }
  return false;
}

}  // namespace

void SpawnLaunchFlashArkel(int player, int32_t kind) {
  const Fighter& f = gFighters[player];
  SpawnEffect(gLaunchFlashes, TruncateToInt(f.x), TruncateToInt(f.y), f.facingLeft, kind);
}

void StartSuperArkel(int player, int32_t auraRightX, int32_t auraLeftX, int32_t auraY) {
  const Fighter& f = gFighters[player];
  gSuperFreeze = SUPER_FREEZE_FRAMES;
  PlayBattleSoundArkel(SUPER_SOUND);
  // A running aura of this player simply starts again.
  EffectRecord& aura = gSuperAuras[player];
  aura.timer = 1;
  aura.x = TruncateToInt(f.x) + (FacesRight(f) ? auraRightX : auraLeftX);
  aura.y = TruncateToInt(f.y) + auraY;
}

void SpawnSwordArkel(int player) {
  Shoot(player, PROJ_SWORD, 168, 28, 145, 5.0f, 0.0f, 60, 60);
}

void SpawnArrowArkel(int player, int32_t yOffset) {
  Shoot(player, PROJ_ARROW, 196, -60, yOffset, 20.0f, 0.0f, 128, 32);
}

void SpawnDiagonalArrowArkel(int player) {
  Shoot(player, PROJ_DIAG_ARROW, 196, -12, 110, 10.0f, 10.0f, 104, 64);
}

void SpawnBigArrowArkel(int player) {
  Shoot(player, PROJ_BIG_ARROW, 144, 40, 80, 20.0f, -20.0f, 104, 64);
}

void SpawnVolleyArrowArkel(int player) {
  Shoot(player, PROJ_VOLLEY_ARROW, 80, 80, 115, 20.0f, 0.0f, 128, 32);
}

void SpawnFallingArrowsArkel(int player, int count) {
  const Fighter& f = gFighters[player];
  const Fighter& o = gFighters[1 - player];
  for (int i = 0; i < count; ++i) {
    if (!ProjectileSlotFree()) continue;
    const int32_t height = kit::rand() % 300;
    const int32_t spread = kit::rand() % 100;
    const float x = o.x + o.spriteWidth / 2 - 50 + spread;
    SpawnProjectile(player, PROJ_FALLING_ARROW, x, static_cast<float>(height), 0.0f, 40.0f, 128,
                    32, f.facingLeft);
  }
}

void SpawnEdgeArrowsArkel(int player, int count, bool fromRight) {
  const Fighter& f = gFighters[player];
  for (int i = 0; i < count; ++i) {
    if (!ProjectileSlotFree()) continue;
    const int32_t rise = kit::rand() % 100;
    const int32_t distance = kit::rand() % 400;
    const float y = f.y + f.spriteHeight / 2 - 50 + rise;
    if (fromRight) {
      SpawnProjectile(player, PROJ_VOLLEY_ARROW, gCameraX + SCREEN_WIDTH + distance, y, -20.0f,
                      0.0f, 128, 32, 1);
    } else {
      SpawnProjectile(player, PROJ_VOLLEY_ARROW, gCameraX - 128 - distance, y, 20.0f, 0.0f, 128,
                      32, 0);
    }
  }
}

void LandThrowArkel(int player) {
  Fighter& f = gFighters[player];
  Fighter& o = gFighters[1 - player];
  // The victim lands behind the thrower.
  const float centred = f.x + f.spriteWidth / 2 - o.spriteWidth / 2;
  o.x = FacesRight(f) ? centred - 50 : centred + 50;
  o.downCounter = 12;
  o.hitStun = 0;
  o.life -= ComputeStrikeDamage(player, 2.0f);
  f.gauge += 10.0f;
  o.gauge += 4.0f;
  o.facingLeft = FacesRight(f) ? 1 : 0;
  SpawnEffect(gDustEffects, TruncateToInt(o.x + o.spriteWidth / 2 - 120), 810, 0, 0);
  gShakeYTimer = 10.0f;
  PlayBattleSoundArkel(THROW_LANDING_SOUND);
}
