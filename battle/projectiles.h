// Projectiles: swords, arrows, the chain and the beam, in one fixed pool.
#pragma once

#include <cstdint>

constexpr int32_t PROJ_SWORD = 1;
constexpr int32_t PROJ_ARROW = 2;
constexpr int32_t PROJ_DIAG_ARROW = 3;
constexpr int32_t PROJ_BIG_ARROW = 4;
constexpr int32_t PROJ_VOLLEY_ARROW = 5;
constexpr int32_t PROJ_FALLING_ARROW = 6;
constexpr int32_t PROJ_CHAIN = 7;
constexpr int32_t PROJ_BEAM = 8;

constexpr int32_t PROJECTILE_BOX_COUNT = 10;

struct Projectile {
  int32_t facing;  // 0 travels right, 1 travels left (mirrored)
  int32_t age;     // 0 free slot; 1 at spawn; +1 per step
  int32_t kind;    // PROJ_SWORD .. PROJ_BEAM
  int32_t width;   // drawn size in px
  int32_t height;
  int32_t boxLeftMirrored[PROJECTILE_BOX_COUNT];   // hit boxes while facing 1, relative to x
  int32_t boxRightMirrored[PROJECTILE_BOX_COUNT];
  int32_t boxLeft[PROJECTILE_BOX_COUNT];           // hit boxes while facing 0
  int32_t boxRight[PROJECTILE_BOX_COUNT];
  int32_t boxTop[PROJECTILE_BOX_COUNT];            // relative to y, both facings
  int32_t boxBottom[PROJECTILE_BOX_COUNT];
  int32_t owner;               // player who shot it; never touches its owner
  int32_t hitsLeft;            // contacts left; 1 at spawn
  int32_t pushGiven;
  int32_t hitSound;            // gSounds index on a clean hit, 0 none
  int32_t launchSpeed;
  int32_t airHitSpeed;
  int32_t reactionGiven;
  int32_t hitStopOnHit;
  int32_t hitStunGiven;
  int32_t sparkType;           // 1..7, 0 none
  int32_t priority;            // clash priority
  int32_t hitStopOnGuard;
  int32_t guardStunGiven;
  int32_t justDefendFreeze;
  int32_t damageDivides;
  int32_t gaugeGainOnContact;
  int32_t victimGaugeOnHit;
  int32_t victimGaugeOnGuard;
  int32_t guardSound;          // gSounds index on a guard, 0 none
  int32_t persistsWhenSpent;
  int32_t vanishOnOwnerHit;
  int32_t noAirRecovery;
  float x;                     // world x of the drawn rectangle's left edge
  float vx;                    // px per step, + to the right
  float y;                     // world y of the top edge
  float vy;                    // px per step, + downward
  float damageFactor;
};

constexpr int32_t PROJECTILE_COUNT = 100;
extern Projectile gProjectiles[PROJECTILE_COUNT];

// Takes the first free slot (age 0) and starts a projectile there: owner,
// age 1, kind, speeds, size, position, one hit and the facing. The slot's
// other fields keep what they last held until the next projectile step
// rewrites them. A full pool drops the shot.
void SpawnProjectile(int32_t owner, int32_t kind, float x, float y, float vx,
                     float vy, int32_t width, int32_t height, int32_t facing);

// The pool step, once per logic frame after both fighters' updates: every
// live slot in index order ages, moves, takes its kind's boxes and attack
// properties, clashes with the other player's projectiles and tests the
// fighter it may hit.
void UpdateProjectiles();

// The four parts of one slot's step (slot 0..99), run by UpdateProjectiles
// in this order.
void SetProjectileBoxes(int32_t slot);
void SetProjectileAttackProps(int32_t slot);
void CollideProjectiles(int32_t slot);
void HitFightersWithProjectile(int32_t slot);
