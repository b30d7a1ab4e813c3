// Battle effects: short-lived records in fixed lists. A record with timer 0
// is free; a spawn takes the first free record in index order.
#pragma once

#include <cstdint>

struct EffectRecord {
  int32_t x;       // world x
  int32_t y;       // world y, growing downward
  int32_t timer;   // 0 free; 1 at spawn; +1 per ageing step
  int32_t facing;  // the spawner's side, 1 = mirrored
  int32_t kind;    // variant within the list
};

constexpr int32_t IMPACT_EFFECT_COUNT = 50;
constexpr int32_t GUARD_SPARK_COUNT = 50;
constexpr int32_t SLASH_SPARK_ROWS = 7;
constexpr int32_t SLASH_SPARK_COUNT = 50;
constexpr int32_t JUST_DEFEND_SPARK_COUNT = 50;
constexpr int32_t AIR_DASH_TRAIL_COUNT = 10;
constexpr int32_t LAUNCH_FLASH_COUNT = 10;
constexpr int32_t DUST_EFFECT_COUNT = 10;
constexpr int32_t GUARD_CANCEL_FLASH_COUNT = 100;
constexpr int32_t BURST_EFFECT_COUNT = 100;

extern EffectRecord gImpactEffects[IMPACT_EFFECT_COUNT];
extern EffectRecord gGuardSparks[GUARD_SPARK_COUNT];
// Row t - 1 holds the sparks of hit-spark type t.
extern EffectRecord gSlashSparks[SLASH_SPARK_ROWS][SLASH_SPARK_COUNT];
extern EffectRecord gJustDefendSparks[JUST_DEFEND_SPARK_COUNT];
extern EffectRecord gAirDashTrails[AIR_DASH_TRAIL_COUNT];
extern EffectRecord gLaunchFlashes[LAUNCH_FLASH_COUNT];
extern EffectRecord gDustEffects[DUST_EFFECT_COUNT];
// Not freed at battle start.
extern EffectRecord gGuardCancelFlashes[GUARD_CANCEL_FLASH_COUNT];
// Entry p belongs to player p; ends with the super freeze.
extern EffectRecord gSuperAuras[2];
// Bursts left by spent projectiles; not freed at battle start.
extern EffectRecord gBurstEffects[BURST_EFFECT_COUNT];
// Throw animations, record p animates player p being thrown; not freed at
// battle start.
extern EffectRecord gThrowAnims[2];

// Spawns a record into a list: the first record whose timer is 0, counted
// from index 0, gets timer 1 and the values passed. A full list spawns
// nothing. A null list (see SlashSparkRow) spawns nothing either.
void SpawnEffect(EffectRecord* list, int32_t count, int32_t x, int32_t y, int32_t facing,
                 int32_t kind);

template <int32_t N>
inline void SpawnEffect(EffectRecord (&list)[N], int32_t x, int32_t y, int32_t facing,
                        int32_t kind) {
  SpawnEffect(list, N, x, y, facing, kind);
}

// The row of gSlashSparks that sparks of hit-spark type sparkType take
// (type t uses row t - 1), or null for a type without a row (0 = no spark,
// or a value out of range from the data); pass it with SLASH_SPARK_COUNT.
EffectRecord* SlashSparkRow(int32_t sparkType);

// Ages every list but the bursts and throw animations by one step and frees
// the records past their list's life. Runs in every battle frame.
void AgeEffects();

// Ages and moves the bursts by one step. Runs only in the frames in which
// the fighters are updated.
void AgeBurstEffects();
