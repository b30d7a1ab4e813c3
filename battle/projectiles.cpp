// The projectile pool: spawning into the first free slot and the per-frame
// step that ages, moves and resolves every live projectile.
#include "battle/projectiles.h"

#include "battle/battle_state.h"
#include "battle/fighter.h"

void SpawnProjectile(int32_t owner, int32_t kind, float x, float y, float vx,
                     float vy, int32_t width, int32_t height, int32_t facing) {
  // Only the two players shoot; anything else could not name a victim.
  if (owner < 0 || owner > 1) return;
  for (Projectile& p : gProjectiles) {
    if (p.age != 0) continue;
    // The boxes and attack properties stay as this slot last held them until
    // its first step rewrites them.
    p.owner = owner;
    p.age = 1;
    p.kind = kind;
    p.vy = vy;
    p.height = height;
    p.width = width;
    p.y = y;
    p.hitsLeft = 1;
    p.x = x;
    p.vx = vx;
    p.facing = facing;
    return;
  }
  // A full pool drops the shot.
}

namespace {

// Ages, moves and frees one live projectile (everything before its boxes).
void AgeAndMoveProjectile(Projectile& p) {
  // A falling arrow that misses lives until battle start, so its age must
  // stop at the top of the range rather than wrap.
  if (p.age < INT32_MAX) p.age += 1;

  if (p.kind == PROJ_CHAIN) {
    if (p.age == 15) p.vx = -p.vx;  // the chain comes back
    if (p.age == 31) p.age = 0;
  }
  if (p.kind == PROJ_BEAM) {
    if (p.age % 5 == 0) p.hitsLeft = 1;  // the beam is armed again
    if (p.age == 60) p.age = 0;
  }

  p.x = p.x + p.vx;
  p.y = p.y + p.vy;

  if (p.x < gCameraX - 700.0f) p.age = 0;
  if (p.x > gCameraX + 1240.0f) p.age = 0;

  // The sword speeds up after it moved, so its first step is at spawn speed.
  if (p.kind == PROJ_SWORD) p.vx = p.facing == 0 ? p.vx + 0.5f : p.vx - 0.5f;

  // The flag is the one the slot's previous property step left.
  if (p.vanishOnOwnerHit == 1 && p.owner >= 0 && p.owner <= 1 &&
      gFighters[p.owner].hitStun > 0) {
    p.age = 0;
  }
}

}  // namespace

void UpdateProjectiles() {
  // One slot at a time through all its steps: a slot's clash test sees the
  // slots below it already moved this frame and those above it not yet.
  for (int32_t slot = 0; slot < PROJECTILE_COUNT; ++slot) {
    if (gProjectiles[slot].age <= 0) continue;
    AgeAndMoveProjectile(gProjectiles[slot]);
    // A projectile freed just now still clashes and hits once more at its
    // new position: these tests look at its hits left, not at its age.
    SetProjectileBoxes(slot);
    SetProjectileAttackProps(slot);
    CollideProjectiles(slot);
    HitFightersWithProjectile(slot);
  }
}
