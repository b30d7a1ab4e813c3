// Projectile contacts: clashes between the two players' projectiles and the
// hit, guard or just-defend of the fighter a projectile reaches.
#include "app/truncate.h"
#include "battle/battle_state.h"
#include "battle/controls.h"
#include "battle/effects.h"
#include "battle/fighter.h"
#include "battle/projectiles.h"
#include "battle/resources.h"
#include "battle/strike.h"
#include "platform/kit.h"

namespace {

constexpr int32_t JUST_DEFEND_SOUND = 5;

struct WorldBox {
  float left, right, top, bottom;
};

// Box i of a projectile from the pair of the given facing, in world units.
WorldBox ProjectileBox(const Projectile& p, int32_t facing, int32_t i) {
  const int32_t left = facing == 0 ? p.boxLeft[i] : p.boxLeftMirrored[i];
  const int32_t right = facing == 0 ? p.boxRight[i] : p.boxRightMirrored[i];
  return {p.x + left, p.x + right, p.y + p.boxTop[i], p.y + p.boxBottom[i]};
}

WorldBox BodyBox(const Fighter& f, int32_t i) {
  return {f.x + f.bodyBoxLeft[i], f.x + f.bodyBoxRight[i], f.y + f.bodyBoxTop[i],
          f.y + f.bodyBoxBottom[i]};
}

// Touching edges do not overlap.
bool Overlap(const WorldBox& a, const WorldBox& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void PlaySound(int32_t index) { kit::PlaySoundHandle(SoundAt(index), 1, 1); }

// The burst a projectile leaves when its hits run out; placed at its front
// end when the burst faces right.
void SpawnBurst(const Projectile& p, int32_t facing) {
  const int32_t x = TruncateToInt(p.x) + (facing == 0 ? p.width : 0);
  SpawnEffect(gBurstEffects, x, TruncateToInt(p.y), facing, p.kind);
}

// Middle height of box i, as the sparks are placed.
int32_t BoxMiddleY(const Projectile& p, int32_t i) {
  return TruncateToInt(p.y + p.boxTop[i] + p.y + p.boxBottom[i]) / 2;
}

// The victim's push-box edge on the side it faces.
int32_t FrontEdgeX(const Fighter& v) {
  return TruncateToInt(v.x) + (v.facingLeft ? v.pushBoxLeft : v.pushBoxRight);
}

void CleanHit(int32_t slot, int32_t victim, int32_t box, int32_t body) {
  Projectile& p = gProjectiles[slot];
  Fighter& v = gFighters[victim];
  v.gauge += p.victimGaugeOnHit;
  v.gauge += p.gaugeGainOnContact;
  if (p.hitSound > 0) PlaySound(p.hitSound);
  if (v.airborne == 0 && p.launchSpeed != 0) {
    v.vy = p.launchSpeed;
    v.airborne = 1;
    v.downCounter = 1;
    p.launchSpeed = 0;  // until the next property step restores it
  }
  if (v.airborne != 0) v.vy = p.airHitSpeed;
  if (v.airborne != 0) {
    if (p.noAirRecovery == 1) {
      v.recoveryBlocked = 1;
      v.downCounter = 1;
    } else {
      v.recoveryBlocked = 0;
    }
  }
  v.comboCount += 1;
  v.hitReaction = p.reactionGiven;
  gHitStop = p.hitStopOnHit;
  v.hitStun = p.hitStunGiven;
  // Damage after the combo count went up.
  v.life -= ComputeProjectileDamage(slot, p.damageFactor);

  if (p.sparkType > 0) {
    const WorldBox pb = ProjectileBox(p, p.facing, box);
    int32_t x;
    if (p.facing == 0) {
      const WorldBox vb = BodyBox(v, body);
      const float left = pb.left > vb.left ? pb.left : vb.left;
      x = TruncateToInt(left + pb.right) / 2;
    } else {
      x = TruncateToInt(p.x + p.x + p.boxRightMirrored[box] + p.boxLeftMirrored[box]) / 2;
    }
    SpawnEffect(SlashSparkRow(p.sparkType), SLASH_SPARK_COUNT, x, BoxMiddleY(p, box), p.facing, 0);
  }
}

void JustDefend(int32_t slot, int32_t victim, int32_t box) {
  Projectile& p = gProjectiles[slot];
  Fighter& v = gFighters[victim];
  PlaySound(JUST_DEFEND_SOUND);
  v.gauge += 4.0f;
  gMotionProgress[victim][2] = 0;
  v.pushSlide = 0;
  // A fighter falling through the air is bounced up and back.
  if (v.airborne != 0 && v.vy < 0) {
    v.vy = 5.0f;
    v.pushSlide = p.facing == 0 ? -3 : 3;
  }
  gHitStop = p.justDefendFreeze;
  v.forwardTapTimer = 24;
  v.justDefendTimer = p.justDefendFreeze;
  SpawnEffect(gJustDefendSparks, FrontEdgeX(v), BoxMiddleY(p, box), 1, 0);
}

void Guard(int32_t slot, int32_t victim, int32_t box) {
  Projectile& p = gProjectiles[slot];
  Fighter& v = gFighters[victim];
  // The guard gauge is given twice, around the guard sound.
  v.gauge += p.victimGaugeOnGuard;
  if (p.guardSound > 0) PlaySound(p.guardSound);
  v.gauge += p.victimGaugeOnGuard;
  gHitStop = p.hitStopOnGuard;
  v.guardStun = p.guardStunGiven;
  // Every projectile chips a quarter of its damage through the guard.
  v.life -= ComputeProjectileDamage(slot, p.damageFactor) / 4;
  SpawnEffect(gGuardSparks, FrontEdgeX(v) - 40, BoxMiddleY(p, box) - 40, 0, 0);
}

}  // namespace

void CollideProjectiles(int32_t slot) {
  if (slot < 0 || slot >= PROJECTILE_COUNT) return;
  Projectile& self = gProjectiles[slot];
  for (Projectile& o : gProjectiles) {
    if (o.owner == self.owner || o.age <= 0) continue;
    bool clashed = false;
    for (int32_t j = 0; j < PROJECTILE_BOX_COUNT && !clashed; ++j) {
      for (int32_t k = 0; k < PROJECTILE_BOX_COUNT && !clashed; ++k) {
        if (self.hitsLeft <= 0 || o.hitsLeft <= 0) break;
        // The other one's box is read as if the two flew toward each other.
        if (!Overlap(ProjectileBox(self, self.facing, j), ProjectileBox(o, 1 - self.facing, k)))
          continue;
        clashed = true;
        if (self.priority == o.priority) {
          self.hitsLeft -= 1;
          o.hitsLeft -= 1;
        } else if (o.priority < self.priority) {
          o.hitsLeft -= 1;
        } else {
          self.hitsLeft -= 1;
        }
        // A chain or beam spent in a clash is freed like any other.
        if (o.hitsLeft < 1) {
          o.age = 0;
          SpawnBurst(o, 1 - self.facing);
        }
        if (self.hitsLeft < 1) {
          self.age = 0;
          SpawnBurst(self, self.facing);
        }
      }
    }
  }
}

void HitFightersWithProjectile(int32_t slot) {
  if (slot < 0 || slot >= PROJECTILE_COUNT) return;
  Projectile& p = gProjectiles[slot];
  if (p.owner < 0 || p.owner > 1) return;
  const int32_t owner = p.owner;
  const int32_t victim = 1 - owner;
  Fighter& v = gFighters[victim];
  if (v.invulnerable != 0) return;

  int32_t box = -1;
  int32_t body = -1;
  for (int32_t j = 0; j < PROJECTILE_BOX_COUNT && box < 0 && p.hitsLeft > 0; ++j) {
    for (int32_t k = 0; k < BODY_BOX_COUNT; ++k) {
      if (Overlap(ProjectileBox(p, p.facing, j), BodyBox(v, k))) {
        box = j;
        body = k;
        break;
      }
    }
  }
  if (box < 0) return;

  v.pushSlide = p.facing == 0 ? p.pushGiven : -p.pushGiven;
  v.travelDirX = 0;
  gFighters[owner].gauge += p.gaugeGainOnContact;
  UpdateGuardStance(victim);
  // A victim already at the screen edge it is pushed toward stays put.
  if (p.facing == 0) {
    if (v.x + v.pushBoxRight > gCameraX + 639.0f) v.pushSlide = 0;
  } else {
    if (v.x + v.pushBoxLeft < gCameraX + 1.0f) v.pushSlide = 0;
  }
  p.hitsLeft -= 1;
  // The chain and the beam stay in flight; the rest burst. The contact goes
  // on with the spent projectile's values either way.
  if (p.hitsLeft < 1 && p.persistsWhenSpent == 0) {
    p.age = 0;
    SpawnBurst(p, p.facing);
  }

  // No high or low here: any guard stance guards a projectile, and only the
  // forward-tap window just-defends one.
  if (v.guardStance == 0 && v.justDefendWindow != 1) {
    CleanHit(slot, victim, box, body);
  } else if (v.justDefendWindow == 1) {
    JustDefend(slot, victim, box);
  } else {
    Guard(slot, victim, box);
  }
}
