// What each kind of projectile is: its hit boxes (one pair of x edges per
// facing, drawn rather than mirrored) and its attack properties.
#include "battle/fighter.h"
#include "battle/projectiles.h"

namespace {

constexpr int32_t NO_BOX = -10000;  // no width: never overlaps anything

struct KindBox {
  int32_t left, right;                  // travelling right
  int32_t leftMirrored, rightMirrored;  // travelling left
  int32_t top, bottom;
};

struct KindBoxes {
  int32_t count;
  KindBox box[2];
};

// Index = kind - 1.
constexpr KindBoxes kKindBoxes[8] = {
    {1, {{1, 59, 0, 58, 17, 41}}},                                  // sword
    {1, {{6, 128, 4, 121, 9, 21}}},                                 // arrow
    {2, {{11, 54, 49, 92, 12, 37}, {53, 97, 6, 50, 32, 59}}},       // diagonal arrow
    {2, {{2, 51, 52, 101, 25, 62}, {52, 101, 2, 51, 3, 37}}},       // big arrow
    {1, {{6, 128, 4, 121, 9, 21}}},                                 // volley arrow
    {1, {{11, 20, 11, 20, 120, 124}}},                              // falling arrow
    {1, {{600, 640, 0, 40, 10, 30}}},                               // chain
    {2, {{97, 375, 334, 621, 73, 417}, {362, 720, 0, 350, 96, 366}}},  // beam
};

struct KindProps {
  int32_t pushGiven, hitSound, launchSpeed, airHitSpeed, reactionGiven;
  int32_t hitStopOnHit, hitStunGiven, sparkType, priority, hitStopOnGuard;
  int32_t guardStunGiven, justDefendFreeze, damageDivides, gaugeGainOnContact;
  int32_t victimGaugeOnHit, victimGaugeOnGuard, guardSound, persistsWhenSpent;
  int32_t vanishOnOwnerHit, noAirRecovery;
  float damageFactor;
};

// Index = kind - 1.
constexpr KindProps kKindProps[8] = {
    // push snd launch air reac hsHit stun spark prio hsGrd gstun jd div gain vHit vGrd gsnd persist vanish noAir factor
    {2, 3, 0, 3, 0, 2, 15, 1, 0, 4, 8, 12, 0, 4, 6, 3, 23, 0, 0, 0, 0.5f},    // sword
    {6, 3, 0, 3, 3, 3, 19, 1, 0, 4, 12, 12, 0, 4, 6, 3, 23, 0, 0, 0, 1.0f},   // arrow
    {6, 3, 0, 3, 3, 3, 19, 1, 0, 4, 12, 12, 0, 4, 6, 3, 23, 0, 0, 0, 1.0f},   // diagonal arrow
    {40, 14, 20, 20, 3, 3, 19, 1, 0, 12, 8, 12, 1, 0, 8, 5, 24, 0, 0, 1, 10.0f},  // big arrow
    {3, 3, 0, 3, 3, 3, 19, 1, 0, 3, 8, 12, 0, 0, 6, 0, 0, 0, 0, 0, 0.5f},     // volley arrow
    {3, 3, 0, 20, 3, 3, 19, 1, 0, 3, 8, 12, 0, 0, 6, 0, 0, 0, 0, 0, 1.0f},    // falling arrow
    {3, 3, 0, 20, 3, 3, 19, 1, 0, 3, 8, 12, 0, 0, 6, 0, 0, 1, 1, 0, 1.0f},    // chain
    {3, 3, 0, 20, 3, 3, 19, 1, 10, 3, 8, 12, 0, 0, 6, 0, 0, 1, 1, 1, 1.0f},   // beam
};

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < PROJECTILE_COUNT; }
bool KnownKind(int32_t kind) { return kind >= PROJ_SWORD && kind <= PROJ_BEAM; }

}  // namespace

void SetProjectileBoxes(int32_t slot) {
  if (!ValidSlot(slot)) return;
  Projectile& p = gProjectiles[slot];
  for (int32_t i = 0; i < PROJECTILE_BOX_COUNT; ++i) {
    p.boxLeftMirrored[i] = NO_BOX;
    p.boxRightMirrored[i] = NO_BOX;
    p.boxLeft[i] = NO_BOX;
    p.boxRight[i] = NO_BOX;
    p.boxTop[i] = NO_BOX;
    p.boxBottom[i] = NO_BOX;
  }
  if (!KnownKind(p.kind)) return;
  const KindBoxes& boxes = kKindBoxes[p.kind - 1];
  for (int32_t i = 0; i < boxes.count; ++i) {
    const KindBox& b = boxes.box[i];
    // Only the pair of the way it travels is written; the other stays empty.
    if (p.facing == 0) {
      p.boxLeft[i] = b.left;
      p.boxRight[i] = b.right;
    } else {
      p.boxLeftMirrored[i] = b.leftMirrored;
      p.boxRightMirrored[i] = b.rightMirrored;
    }
    p.boxTop[i] = b.top;
    p.boxBottom[i] = b.bottom;
  }
}

void SetProjectileAttackProps(int32_t slot) {
  if (!ValidSlot(slot)) return;
  Projectile& p = gProjectiles[slot];
  // A slot freed earlier in this step keeps the properties of its last step.
  if (p.age <= 0 || !KnownKind(p.kind)) return;
  const KindProps& k = kKindProps[p.kind - 1];
  p.pushGiven = k.pushGiven;
  p.hitSound = k.hitSound;
  p.launchSpeed = k.launchSpeed;  // restored every step after a launch used it
  p.airHitSpeed = k.airHitSpeed;
  p.reactionGiven = k.reactionGiven;
  p.hitStopOnHit = k.hitStopOnHit;
  p.hitStunGiven = k.hitStunGiven;
  p.sparkType = k.sparkType;
  p.priority = k.priority;
  p.hitStopOnGuard = k.hitStopOnGuard;
  p.guardStunGiven = k.guardStunGiven;
  p.justDefendFreeze = k.justDefendFreeze;
  p.damageDivides = k.damageDivides;
  p.gaugeGainOnContact = k.gaugeGainOnContact;
  p.victimGaugeOnHit = k.victimGaugeOnHit;
  p.victimGaugeOnGuard = k.victimGaugeOnGuard;
  p.guardSound = k.guardSound;
  p.persistsWhenSpent = k.persistsWhenSpent;
  p.vanishOnOwnerHit = k.vanishOnOwnerHit;
  p.noAirRecovery = k.noAirRecovery;
  p.damageFactor = k.damageFactor;
  // The beam hits harder for a style-1 owner.
  if (p.kind == PROJ_BEAM && p.owner >= 0 && p.owner <= 1 && gFighters[p.owner].style == 1) {
    p.damageFactor = 1.7f;
  }
}
